/*
 * Decides which language the game runs in and translates a word by using that language's number as
 * a column in the text table. A lookup first refreshes the global LanguageID, so its result
 * follows the stored choice even when nobody called OrbDecideLanguage() beforehand.
 */
#include "frame/OrbMultiLanguageString.h"

#include "frame/GameGlobals.h"
#include "frame/GameLanguage.h"
#include "frame/SettingsKeys.h"

#include "engine/platform/Platform.h"
#include "engine/services/Plist.h"
#include "engine/services/SettingsStore.h"

namespace {
constexpr const char* kTextTable = "Level.plist";
}  // namespace

int OrbDecideLanguage() {
    LanguageID = GameLanguage::fromDevice();
    eng::SettingsStore& store = eng::SettingsStore::instance();
    if (store.getBool(keys::IsLocalAppLanguage)) LanguageID = store.getInt(keys::MyLanguageCode);
    return LanguageID;
}

std::string OrbMultiLanguageString(const std::string& key) {
    OrbDecideLanguage();
    std::string error;
    const eng::PlistValue table = eng::Plist::readFile(kTextTable, &error);
    // A reference into `table`, so the table has to outlive it; the text is copied out below
    // before the return.
    const eng::PlistValue& words = table[key];
    // 11 (a device language the game does not speak) reads English; so does any value a
    // damaged store could hand back.
    const size_t index = LanguageID >= 0 && LanguageID <= GameLanguage::kEnglish
                             ? static_cast<size_t>(LanguageID) : GameLanguage::kEnglish;
    if (!words.isArray() || index >= words.size()) {
        eng::log("OrbMultiLanguageString: no text for \"%s\" in %s %s", key.c_str(), kTextTable,
                 error.c_str());
        return key;
    }
    const std::string text = words[index].asString();
    eng::log("String %s", text.c_str());
    // Logs the column used, so a LanguageID of 11 shows up here as 10.
    eng::log("LanguageID %d", static_cast<int>(index));
    return text;
}
