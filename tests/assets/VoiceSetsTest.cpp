// The voice lines of every language that has its own set ("lang/<code>/" under the asset
// folder, the English names).
#include "AssetIndex.h"
#include "SoundMeasures.h"
#include "SoundTables.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace assets_test {
namespace {

// The level the sound tool aims every voice line at (gated RMS, dB full scale) and how far a
// line may sit from it.
constexpr double kLoudness = -16.0;
// With the aim of -16 dB, the accepted levels run from -20 to -13 dB.
constexpr double kAllowedBelow = 4.0;
constexpr double kAllowedAbove = 3.0;

// Each code is both the folder name under the language folder and the suffix of the test name, so
// it may hold only characters GoogleTest accepts there.
const char* const kVoiceLanguages[] = {"zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi"};

class VoiceSet : public ::testing::TestWithParam<const char*> {
protected:
    fs::path folder() const { return fs::path(assetRoot()) / kLanguageFolder / GetParam(); }
};

// Compares names in both directions, so a missing recording and a stray file are reported
// separately.
TEST_P(VoiceSet, HoldsEveryVoiceLineUnderItsEnglishName) {
    const std::set<std::string> expected = voiceLineNames();
    // Stops here if the table gives another count; with an empty table the check for missing lines
    // would pass without comparing anything.
    ASSERT_EQ(expected.size(), 60u) << "the voice line table was not read";
    std::set<std::string> found;
    std::error_code ec;
    // The error_code forms do not throw: a folder that cannot be opened leaves found empty, and
    // every voice line is then listed as missing. Subfolders are searched too, but only the file
    // name counts.
    for (fs::recursive_directory_iterator it(folder(), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) found.insert(it->path().filename().string());
    std::vector<std::string> missing, extra;
    std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(), std::back_inserter(missing));
    std::set_difference(found.begin(), found.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << folder() << " lacks " << ::testing::PrintToString(missing);
    EXPECT_TRUE(extra.empty()) << folder() << " has files no voice line names " << ::testing::PrintToString(extra);
}

// Gathers the problems of all lines before the single check at the end, so one run shows them all,
// and one line can appear several times.
TEST_P(VoiceSet, EveryLineIsSpokenClearlyAndIsNotTheEnglishRecording) {
    // Must stay open through the loop, as decodeSound relies on its mixer.
    MediaSession media;
    ASSERT_TRUE(media.ok()) << media.error();
    const AssetIndex index(assetRoot());
    std::vector<std::string> failures;
    for (const auto& name : voiceLineNames()) {
        const fs::path path = folder() / name;
        std::vector<int16_t> s;
        std::string error;
        if (!decodeSound(path.string(), s, error)) {
            failures.push_back(name + ": " + error);
            continue;
        }
        // The samples are mono, so their count over the rate is the length: 22050 samples at 44100
        // Hz last 0.5 s.
        const double seconds = static_cast<double>(s.size()) / media.rate();
        const double level = gatedLoudness(s, media.rate());
        // 3000 is about 9% of the 16-bit full scale of 32767.
        if (peak(s) < 3000) failures.push_back(name + ": nearly silent");
        if (seconds < 0.2 || seconds > 8.0) failures.push_back(name + ": " + std::to_string(seconds) + " s");
        if (level < kLoudness - kAllowedBelow || level > kLoudness + kAllowedAbove)
            failures.push_back(name + ": " + std::to_string(level) + " dB");
        // Compares whole files byte for byte, so this catches a plain copy of the English
        // recording, not the same speech encoded again.
        if (readFile(path.string()) == readFile(index.find(name))) failures.push_back(name + ": the English file");
        // small: every set ships with the app
        if (fs::file_size(path) > 40000) failures.push_back(name + ": " + std::to_string(fs::file_size(path)) + " bytes");
    }
    EXPECT_TRUE(failures.empty()) << GetParam() << ": " << ::testing::PrintToString(failures);
}

// The last argument names each case by its language code, so a failure reads as ".../fr" instead
// of an index.
INSTANTIATE_TEST_SUITE_P(Assets, VoiceSet, ::testing::ValuesIn(kVoiceLanguages),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
}  // namespace assets_test
