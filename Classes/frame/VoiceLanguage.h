#pragma once
// The spoken lines in the child's language. The voice lines are recorded for every language
// of the game, each set under "lang/<code>/" in the asset folder with the English file names;
// English (LanguageID 10) and LanguageID 11, which reads the English texts, hear English.
//
//   LanguageID   0 Chinese  1 French  2 German  3 Spanish  4 Russian  5 Korean  6 Japanese
//   folder code  zh         fr        de        es         ru         ko        ja
//   LanguageID   7 Dutch    8 Arabic  9 Hindi
//   folder code  nl         ar        hi
//
// Once followed, every asset look-up takes the copy for the current `LanguageID` where there is
// one, so the scenes keep asking for "its working.mp3" and a language chosen in the game takes
// effect with the next line.

class VoiceLanguage {
public:
    // Folder code of a LanguageID's voice set; "" when that language has none.
    static const char* folderFor(int languageId);
    // From now on asset look-ups follow the global `LanguageID` (called at start-up).
    static void follow();
};
