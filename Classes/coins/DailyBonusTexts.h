#pragma once
// The daily care bonus popup's words in each language: its title, the day label of a card
// (one "%d", the day 1..5) and the bottom line. Languages 0..9 are drawn as text labels; any
// other (English) as bitmap-font labels with letter-spaced words.

struct DailyBonusTexts {
    const char* title;
    const char* dayFormat;
    const char* bottom;
    float bottomFontSize;  // text labels only
    bool bitmapFont;

    static const DailyBonusTexts& forLanguage(int languageId);
};
