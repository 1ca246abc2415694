#pragma once
// The mini-game tests' helpers: the booted game on the title with a game pushed over its
// chooser, the way the chooser's button pushes it (optionally from the tools shop's popup).

#include "support/HubGame.h"

#include "engine/testing/Harness.h"

#include <string>
#include <vector>

namespace eng {
class Layer;
}  // namespace eng
class MiniGameFrame;
class MiniGame_LevelScreen;

struct GameBoot : HubBoot {
    GameBoot() { surface = {768, 1024}; }
    bool shopMode = false;
};

class MiniGameRun : public HubGame {
public:
    // Boots, opens the chooser on the title and taps the game's button (slot 1..6).
    MiniGameRun(int slot, const GameBoot& boot = {});
    MiniGame_LevelScreen* chooser() const { return chooser_; }
    // The running game's layer (nullptr when another screen runs).
    MiniGameFrame* frame() const;
    template <class T>
    T* game() const { return dynamic_cast<T*>(frame()); }
    // Taps the hint card away and waits out the countdown: the clock runs.
    void startPlaying();
    // Waits until the clock reaches 0 (the game-over popup is up).
    void playOut();

private:
    MiniGame_LevelScreen* chooser_ = nullptr;
};

// Game T in chooser slot `Slot`, opened as above and played past the hint card and the
// countdown: the clock runs.
template <class T, int Slot>
struct PlayingGame : MiniGameRun {
    explicit PlayingGame(const GameBoot& boot = {}) : MiniGameRun(Slot, boot) { startPlaying(); }
    T* game() const { return MiniGameRun::game<T>(); }
};

// A bare layer running on the harness, with the wallet reset to `coins`: the frame's parts
// (HUD, pause popup, game over) are built on it on their own.
struct PartStage {
    explicit PartStage(int coins = 800);
    eng::Harness harness;
    eng::Layer* layer = nullptr;
};

// The texts of the labels directly under `parent`, in child order.
std::vector<std::string> labelTexts(const eng::Node* parent);
bool has(const std::vector<std::string>& texts, const std::string& text);
