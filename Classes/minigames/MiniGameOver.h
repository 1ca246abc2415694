#pragma once
// What the pause popup shows when a mini-game's time is up: the score and, below it, the best
// score (in tools-shop mode the target instead, under the game's own heading), the best score
// stored when beaten, and in tools-shop mode the 50-coin award for reaching the target.
//
// The award is paid exactly once on every path: open() sets it pending when the score reaches
// the target; its two delays run on a timer node of its own added to the game's layer after
// the game-over freeze (so the freeze cannot stop them); addCoin() pays only while the award
// is pending and clears it first; payPendingAward() pays at once (restart, quit, back key).

#include "minigames/MiniGameTable.h"

namespace eng {
class LabelBMFont;
class Node;
class OutlinedLabel;
class Sprite;
}  // namespace eng
class MiniGamePausePopup;

class MiniGameOver {
public:
    // The two score boards, hidden, on `popup`'s layer; the award flies on `frame`.
    void build(eng::Node& frame, MiniGamePausePopup& popup);
    // Shows the result of `score` for `game` (once; later calls do nothing).
    void open(const MiniGameInfo& game, int score, bool shopMode);
    // The flying "+50"; addCoin pays it after kAwardFlight.
    void showGetCoinLable(float dt);
    void addCoin(float dt);
    void payPendingAward() { addCoin(0); }

    bool isOpen() const { return open_; }
    bool isAwardPending() const { return awardPending_; }
    eng::Sprite* upperBoard() const { return upperBoard_; }
    eng::Sprite* lowerBoard() const { return lowerBoard_; }
    eng::LabelBMFont* upperBoardLabel() const { return upperLabel_; }
    eng::LabelBMFont* lowerBoardLabel() const { return lowerLabel_; }
    eng::OutlinedLabel* coinAwardLabel() const { return awardLabel_; }

    static constexpr int kAwardZ = 100;
    static constexpr int kAward = 50;
    static constexpr float kAwardDelay = 0.5f;
    static constexpr float kAwardFlight = 1.1f;

private:
    void addBoards();
    void addHeadings(const MiniGameInfo& game, bool shopMode);
    static void storeBestScore(const MiniGameInfo& game, int score);

    eng::Node* frame_ = nullptr;
    MiniGamePausePopup* popup_ = nullptr;
    bool open_ = false;
    bool awardPending_ = false;
    eng::Sprite* upperBoard_ = nullptr;
    eng::Sprite* lowerBoard_ = nullptr;
    eng::LabelBMFont* upperLabel_ = nullptr;
    eng::LabelBMFont* lowerLabel_ = nullptr;
    eng::Node* awardTimer_ = nullptr;
    eng::OutlinedLabel* awardLabel_ = nullptr;
};
