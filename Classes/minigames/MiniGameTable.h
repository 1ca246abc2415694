#pragma once
// The mini-games as data: the chooser's slot, button and its place, and what the shared play
// frame needs of each game (help flag, hint picture, best-score key, target, game-over heading
// in tools-shop mode, screen-view name). One row per game, found by slot, button tag or class.
//
// The rows own the count: a game's slot is its row's place (1 up), its button's tag follows
// from the slot, and the chooser's close button takes the first tag after the games'.

#include "engine/core/Geometry.h"

#include <vector>

struct MiniGameInfo {
    eng::Vec2 buttonAt;           // the chooser's button, design points
    const char* button;           // the chooser's button picture
    const char* className;        // the game's layer class
    const char* helpKey;          // bool: show the hint card before the next game
    const char* hintPicture;      // the hint card's picture
    const char* bestKey;          // int: best score
    int target;                   // tools-shop target score (the award is paid at >= target)
    const char* gameOverHeading;  // heading over the target on the game-over popup
    const char* screenName;       // screen-view hit
    int slot = 0;                 // N of "RemainingMiniGameToPlay_%d": the row's place, from 1
    int tag = 0;                  // the chooser's button tag, kFirstTag - 1 + slot
};

class MiniGameTable {
public:
    static constexpr int kFirstTag = 51;
    // What every button of the mini-games (chooser, hint card, pause popup) answers with.
    static constexpr const char* kButtonSound = "Button_Sound_5.mp3";

    // Every game, in slot order (slot and tag filled in).
    static const std::vector<MiniGameInfo>& all();
    static int count();
    // The chooser's close button: the first tag after the games' own.
    static int closeTag();
    // The row, or nullptr.
    static const MiniGameInfo* forSlot(int slot);
    static const MiniGameInfo* forTag(int tag);
    static const MiniGameInfo* forClass(const char* className);

    // Tests put a table of their own in place (slots and tags are numbered again); returns
    // the rows that were there.
    static std::vector<MiniGameInfo> replaceRows(std::vector<MiniGameInfo> rows);
};
