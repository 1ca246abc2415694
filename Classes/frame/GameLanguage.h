#pragma once
// The game language `LanguageID` (0..11) from the device language, honouring the two keys the
// Java side writes when its language popup fixed the language.
//
//   device code   zh fr de es ru ko ja nl hi en it   any other
//   LanguageID     0  1  2  3  4  5  6  7  9 10 11   10
//
// When "IsSeTLanguageManually" is 1, "LanguageTag" 0..10 is the LanguageID itself; a tag
// outside 0..10 falls back to the device code, and then "hu" gives 11 too. Arabic (8) is
// reachable only through a tag or a choice inside the game. LanguageID 11 shows English texts.

#include <string>

class GameLanguage {
public:
    // The device-language query with the Java side's override. Logs
    // "value of var_get_key is=%d" with "LanguageTag" on every call. Reads the store.
    static int fromDevice();
    // The same from given values (no store, no log).
    static int decide(const std::string& deviceCode, int setManually, int languageTag);
    // The plain mapping of a two-letter code (English, 10, for codes not in the table).
    static int forCode(const std::string& deviceCode);

    static constexpr int kEnglish = 10;
    static constexpr int kOtherLanguage = 11;
};
