#pragma once
// Every key of the settings store, as named constants with the store's exact spelling.
//
// Booleans and 32-bit integers; no key is used with both types (the comment says which).
// Keys ending in a number are formats with one "%d": build them with keyWithNumber(), which
// writes the number in plain decimal (no leading zeros): keyWithNumber(keys::isViewDone, 7)
// gives "isViewDone7".
//
// The store is shared with the Java side, which reads "isMainScreen" and writes
// "IsSeTLanguageManually" and "LanguageTag".

#include <string>

namespace keys {

// --- first launch and coins ----------------------------------------------------------------
constexpr const char* isGameLaunchFirstTime = "isGameLaunchFirstTime";  // bool
constexpr const char* TotalCoins = "TotalCoins";                        // int, seeded 800
constexpr const char* CurrentLevel = "CurrentLevel";                    // int, seeded 1

// --- mini-game badge -----------------------------------------------------------------------
constexpr const char* RemainingGameToPlay = "RemainingGameToPlay";            // int, seeded 6
constexpr const char* RemainingMiniGameToPlay = "RemainingMiniGameToPlay_%d";  // int, n = 1..6

// --- daily bonus calendar ------------------------------------------------------------------
constexpr const char* RewardDate = "RewardDate";     // int, day of month of the first launch
constexpr const char* RewardMonth = "RewardMonth";   // int, 1..12
constexpr const char* RewardYear = "RewardYear";     // int, four digits
constexpr const char* isEnabled = "isEnabled%d";     // int 0..4, day of month 1..31
constexpr const char* isRewardsOpenToday = "isRewardsOpenToday%d";  // bool, day of month

// --- treatments ----------------------------------------------------------------------------
constexpr const char* isViewDone = "isViewDone%d";  // bool, treatment 1..20 (1..22 cleared)
constexpr const char* ToolInApp1 = "ToolInApp1";    // bool, the doctor's tools are unlocked
constexpr const char* FirstLEG = "FirstLEG";        // bool
constexpr const char* SecondLEG = "SecondLEG";      // bool

// --- language ------------------------------------------------------------------------------
constexpr const char* IsLocalAppLanguage = "IsLocalAppLanguage";        // bool
constexpr const char* MyLanguageCode = "MyLanguageCode";                // int, LanguageID
constexpr const char* IsSeTLanguageManually = "IsSeTLanguageManually";  // int, Java side
constexpr const char* LanguageTag = "LanguageTag";                      // int 0..10, Java side

// --- Java side -----------------------------------------------------------------------------
constexpr const char* isMainScreen = "isMainScreen";  // bool, read by the Java side

// --- mini-game help cards ------------------------------------------------------------------
constexpr const char* SlidingHelp = "SlidingHelp";        // bool
constexpr const char* BubbleHelp = "BubbleHelp";          // bool
constexpr const char* MatchingHelp = "MatchingHelp";      // bool
constexpr const char* ShootJellyHelp = "ShootJellyHelp";  // bool
constexpr const char* SumOnHelp = "SumOnHelp";            // bool
constexpr const char* BicycleHelp = "BicycleHelp";        // bool

// --- mini-game best scores (int) -----------------------------------------------------------
constexpr const char* Boo_SlideHighScore = "Boo_SlideHighScore";
constexpr const char* BubbleShooterHighScore = "BubbleShooterHighScore";
constexpr const char* MatchingHighScore = "MatchingHighScore";
constexpr const char* ShootTheJellyHighScore = "ShootTheJellyHighScore";
constexpr const char* SumOn_PlayareaHighScore = "SumOn_PlayareaHighScore";
constexpr const char* PlayareaHighScore = "PlayareaHighScore";

// --- sum game ------------------------------------------------------------------------------
constexpr const char* isRestartSumGame = "isRestartSumGame";  // bool
constexpr const char* MyScoreSumOn = "MyScoreSumOn";          // int

}  // namespace keys

// The key for `format` with its one "%d" replaced by n in plain decimal ("isEnabled%d", 3 ->
// "isEnabled3"). A format without "%d" is returned unchanged, with a log line.
std::string keyWithNumber(const char* format, int n);
