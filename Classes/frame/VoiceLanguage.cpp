/*
 * Maps a language number to a voice folder code and hands the file utilities a callback that
 * answers with it.
 */
#include "frame/VoiceLanguage.h"

#include "frame/GameGlobals.h"

#include "engine/platform/Platform.h"

#include <string>

namespace {

struct VoiceSet {
    int languageId;
    const char* folder;
};
constexpr VoiceSet kVoiceSets[] = {{0, "zh"}, {1, "fr"}, {2, "de"}, {3, "es"}, {4, "ru"},
                                   {5, "ko"}, {6, "ja"}, {7, "nl"}, {8, "ar"}, {9, "hi"}};

}  // namespace

const char* VoiceLanguage::folderFor(int languageId) {
    for (const VoiceSet& set : kVoiceSets) {
        if (set.languageId == languageId) return set.folder;
    }
    return "";
}

void VoiceLanguage::follow() {
    // LanguageID is read on each call of the lambda, so a language change needs no second
    // follow().
    eng::FileUtils::instance().setLanguageSource([] { return std::string(folderFor(LanguageID)); });
}
