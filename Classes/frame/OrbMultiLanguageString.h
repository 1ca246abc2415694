#pragma once
// Localised interface words and the language decision.
//
// The game language `LanguageID` (0..11, frame/GameLanguage.h) comes from the device language
// (with the Java side's override), unless a language was chosen inside the game:
// "IsLocalAppLanguage" true makes "MyLanguageCode" the language.
//
// Words are looked up in the text table "Level.plist": a dictionary from the English word to
// an array of eleven translations in LanguageID order (11 reads index 10, English). The table
// is read from its file on every lookup, on purpose: a language change anywhere shows in the
// next word without any cache to keep in step. One lookup costs one small file read and parse
// (measured in bench/text_lookup_bench.cpp); the game looks words up while building screens,
// never per frame.
//
// Rendering thread only (reads the settings store).

#include <string>

// Applies the language decision to `LanguageID` and returns it.
int OrbDecideLanguage();

// The translation of `key` for the current language (the decision is applied first). Logs
// "String %s" and "LanguageID %d". A key or file that is missing gives the key itself, with a
// log line, so a screen never shows an empty word.
std::string OrbMultiLanguageString(const std::string& key);
