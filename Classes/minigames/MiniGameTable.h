#pragma once
// The six mini-games as data: the chooser's slot and button, and what the shared play frame
// needs of each game (help flag, hint picture, best-score key, target, game-over heading in
// tools-shop mode, screen-view name). One row per game, found by slot, button tag or class.

#include <array>

struct MiniGameInfo {
    int slot;                     // N of "RemainingMiniGameToPlay_%d", 1..6
    int tag;                      // the chooser's button tag, 50 + slot
    const char* button;           // the chooser's button picture
    const char* className;        // the game's layer class
    const char* helpKey;          // bool: show the hint card before the next game
    const char* hintPicture;      // the hint card's picture
    const char* bestKey;          // int: best score
    int target;                   // tools-shop target score (the award is paid at >= target)
    const char* gameOverHeading;  // heading over the target on the game-over popup
    const char* screenName;       // screen-view hit
};

class MiniGameTable {
public:
    static constexpr int kGames = 6;
    static constexpr int kFirstTag = 51;
    static constexpr int kCloseTag = 57;
    // What every button of the mini-games (chooser, hint card, pause popup) answers with.
    static constexpr const char* kButtonSound = "Button_Sound_5.mp3";

    static const std::array<MiniGameInfo, kGames>& all();
    // The row, or nullptr.
    static const MiniGameInfo* forSlot(int slot);
    static const MiniGameInfo* forTag(int tag);
    static const MiniGameInfo* forClass(const char* className);
};
