/*
 * Turns the device's language code and two stored settings into a language number, with a table
 * scan as the fallback wherever the stored tag is not used.
 */
#include "frame/GameLanguage.h"

#include "frame/SettingsKeys.h"

#include "engine/platform/Platform.h"
#include "engine/services/SettingsStore.h"

namespace {

struct CodeRow {
    const char* code;
    int languageId;
};

constexpr CodeRow kCodes[] = {
    {"zh", 0}, {"fr", 1}, {"de", 2}, {"es", 3}, {"ru", 4}, {"ko", 5},
    {"ja", 6}, {"nl", 7}, {"hi", 9}, {"en", 10}, {"it", 11},
};

}  // namespace

int GameLanguage::forCode(const std::string& deviceCode) {
    for (const CodeRow& row : kCodes) {
        if (deviceCode == row.code) return row.languageId;
    }
    return kEnglish;
}

int GameLanguage::decide(const std::string& deviceCode, int setManually, int languageTag) {
    if (setManually != 1) return forCode(deviceCode);
    // Tag 8 passes here although no table row yields it. Tag 11 does not pass: with device code
    // "hu" it ends as 11, with "fr" as 1.
    if (languageTag >= 0 && languageTag <= 10) return languageTag;
    if (deviceCode == "hu") return kOtherLanguage;
    return forCode(deviceCode);
}

int GameLanguage::fromDevice() {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    const int languageTag = store.getInt(keys::LanguageTag);
    eng::log("value of var_get_key is=%d", languageTag);
    return decide(eng::Device::language(), store.getInt(keys::IsSeTLanguageManually), languageTag);
}
