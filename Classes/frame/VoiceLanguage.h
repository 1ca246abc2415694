#pragma once
// The spoken lines in the child's language. The voice lines are recorded for the game's
// languages that a speech engine speaks well, each set under "lang/<code>/" in the asset
// folder with the English file names; the other languages (and LanguageID 11) hear English.
//
//   LanguageID   1 French  2 German  3 Spanish  4 Russian  7 Dutch
//   folder code  fr        de        es         ru         nl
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
