// Voice lines in the child's language: the names the game asks for lead to the language's own
// recording where it has a set, else to the English one.

#include "FrameTestSupport.h"

#include "frame/GameGlobals.h"
#include "frame/SettingsKeys.h"
#include "frame/VoiceLanguage.h"
#include "kit/PlayVocal.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// The folder (relative to the asset folder) a sound name leads to, "" when none.
std::string folderOf(const std::string& name) {
    const std::string path = eng::FileUtils::instance().fullPathFor(name);
    if (path.empty()) return "";
    return fs::relative(fs::path(path).parent_path(), eng::FileUtils::defaultSearchPath()).generic_string();
}

struct VoiceCase {
    const char* device;
    int languageId;
    const char* folder;  // where its voice lines come from
};

class VoiceLanguageAtStart : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(VoiceLanguageAtStart, PicksTheLanguagesSetOrEnglish) {
    const VoiceCase c = GetParam();
    BootOptions options;
    options.language = c.device;
    BootedGame game(options);
    ASSERT_EQ(LanguageID, c.languageId);
    EXPECT_EQ(folderOf("its working.mp3"), c.folder);
    EXPECT_EQ(folderOf("Go.m4a"), c.folder);  // the countdown is spoken too
    EXPECT_EQ(folderOf("other button.mp3"), "sounds");  // effects have no language
    EXPECT_EQ(folderOf("Wellbo_Main_Bg.png"), "images");
}

INSTANTIATE_TEST_SUITE_P(
    Devices, VoiceLanguageAtStart,
    ::testing::Values(VoiceCase{"fr", 1, "lang/fr"}, VoiceCase{"de", 2, "lang/de"}, VoiceCase{"es", 3, "lang/es"},
                      VoiceCase{"ru", 4, "lang/ru"}, VoiceCase{"nl", 7, "lang/nl"}, VoiceCase{"zh", 0, "lang/zh"},
                      VoiceCase{"ko", 5, "lang/ko"}, VoiceCase{"ja", 6, "lang/ja"}, VoiceCase{"hi", 9, "lang/hi"},
                      // English, and Italian that reads the English texts: the English lines
                      VoiceCase{"en", 10, "sounds"}, VoiceCase{"it", 11, "sounds"}),
    [](const ::testing::TestParamInfo<VoiceCase>& p) { return std::string(p.param.device); });

TEST(VoiceLanguage, ALanguageChosenInTheGameSpeaksFromTheNextLine) {
    BootedGame game;
    ASSERT_EQ(LanguageID, 10);
    idVocal = 1;
    PlayVocal::playVocals();
    LanguageID = 3;  // what the language chooser does
    EXPECT_EQ(folderOf("its working.mp3"), "lang/es");
    PlayVocal::playVocals();
    // the scenes and the trace keep the names the game asks for
    EXPECT_EQ(game.harness().audio().countPlays("its working.mp3"), 2u);
    LanguageID = 8;  // Arabic, which no device code gives
    EXPECT_EQ(folderOf("its working.mp3"), "lang/ar");
    LanguageID = 11;  // Italian reads the English texts and hears the English lines
    EXPECT_EQ(folderOf("its working.mp3"), "sounds");
}

TEST(VoiceLanguage, EveryFolderCodeHasItsSetAndNoSetIsLeftUnused) {
    std::set<std::string> used;
    for (int id = -1; id <= 12; ++id) {
        const std::string code = VoiceLanguage::folderFor(id);
        if (code.empty()) continue;
        EXPECT_TRUE(used.insert(code).second) << code << " serves two languages";
        EXPECT_TRUE(fs::is_directory(fs::path(eng::FileUtils::defaultSearchPath()) / "lang" / code)) << code;
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(eng::FileUtils::defaultSearchPath()) / "lang", ec))
        EXPECT_TRUE(used.count(entry.path().filename().string())) << entry.path() << " is never played";
    EXPECT_EQ(std::string(VoiceLanguage::folderFor(10)), "");  // English is the ordinary set
    EXPECT_EQ(std::string(VoiceLanguage::folderFor(11)), "");
}

}  // namespace
