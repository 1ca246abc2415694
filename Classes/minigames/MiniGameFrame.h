#pragma once
// The frame every mini-game plays in, made of three parts it composes: the HUD (clock, score,
// pause icon and, in tools-shop mode, the target: MiniGameHud), the pause popup (resume,
// restart, quit and a close cross: MiniGamePausePopup), and the game over with the best score
// and, in tools-shop mode, the "+50" coin award when the target is reached (MiniGameOver). The
// frame itself runs the hint card, the StartMini countdown, the 60-second clock, pausing and
// leaving the game.
//
// A game derives from this layer, builds its own play field, then calls
// Create_Gameover_PauseScreen() at the end of its build. Its per-game constants come from
// MiniGameTable (found by class name); the few ways the games' frames differ are the
// FrameStyle fields and the virtual hooks below.
//
// Coins: reaching the target pays 50 coins exactly once on every path (MiniGameOver tells
// how); restart, quit and the back key pay a pending award at once.
//
// Positions in layer points: the design's 768 x 1024, the layer squeezed about its centre on a
// window of another shape (MiniGameLayout).

#include "minigames/MiniGameHud.h"
#include "minigames/MiniGameOver.h"
#include "minigames/MiniGamePausePopup.h"
#include "minigames/MiniGameTable.h"

#include "engine/core/Layer.h"

namespace eng {
class Label;
class LabelBMFont;
class Menu;
class MenuItemImage;
class OutlinedLabel;
class WindowBackdrop;
class Sprite;
}  // namespace eng
class StartMini;

// Where one game's frame differs from the common one.
struct FrameStyle {
    float hudLift = 0.0f;                  // points added to every HUD y (the sliding game: 10)
    eng::Vec2 coinPanel{570.0f, 800.0f};   // the pause popup's coin panel
    eng::Vec2 countdownParking{100000.0f, 100000.0f};  // where the countdown goes when play starts
    bool scoreLabelShowsScore = false;     // the score label starts as "%d" of the score, not "00"
    bool pausePausesPlay = true;           // the pause icon pauses the layer and its children
    bool pauseStopsClock = false;          // ... and stops the clock (restarted on close)
    bool timeUpFreezesChildren = true;     // time up: children paused too, and timers stopped
};

class MiniGameFrame : public eng::Layer {
public:
    // --- the frame's handlers and steps ----------------------------------------------------
    // Builds the HUD, the pause popup, the score boards and the hint card (or, with the help
    // flag off, starts the countdown at once). The last step of a game's build.
    void Create_Gameover_PauseScreen();
    // The hint card's handler: countdown, startGame after 4 s, help flag off, card away.
    virtual void Hint_Method(eng::Node* item);
    // After the countdown: countdown parked, the clock every second, the game's own timers.
    void startGame(float dt);
    // The clock: one second off; at 0 the game freezes and the game-over popup opens.
    void TimerMethod(float dt);
    void Open_Pause_Screen();
    void Close_Pause_Screen();
    // Pause popup buttons: 2222 close (the cross and the resume button), 2223 restart, 2224 quit
    // (the backdrop: nothing).
    void PauseGameMethods(eng::Node* item);
    // Time up (or the game's own end): the game-over popup with the score.
    void Open_Game_Complete();
    // Back key: leaves the game (back to the chooser), paying a pending award.
    void keyBackClicked() override;

    // Adds `points` to the score and shows it.
    void addScore(int points);

    // The pause icon's touch: sound, play paused (per style), the pause popup.
    void pauseFromIcon();
    bool pauseIconContains(const eng::Vec2& layerPoint) const;

    // --- state -----------------------------------------------------------------------------
    const MiniGameInfo& info() const { return *info_; }
    const FrameStyle& style() const { return style_; }
    bool isShopMode() const { return shopMode_; }
    int timeLeft() const { return const_cast<MiniGameFrame*>(this)->timeLeftValue(); }
    int score() const { return const_cast<MiniGameFrame*>(this)->scoreValue(); }
    bool isPlaying() const { return playing_; }
    bool isGameOver() const { return over_.isOpen(); }
    bool isAwardPending() const { return over_.isAwardPending(); }
    bool isLeaving() const { return leaving_; }
    // The layer's vertical squeeze for the window's shape (1 on the design's 3:4).
    float layerScale() const { return layerScale_; }

    // --- the parts, and their nodes (children of this layer; non-owning) -------------------
    const MiniGameHud& hud() const { return hud_; }
    const MiniGamePausePopup& pausePopup() const { return pause_; }
    const MiniGameOver& gameOver() const { return over_; }
    eng::Sprite* pauseIcon() const { return hud_.pauseIcon(); }
    eng::LabelBMFont* timeLabel() const { return hud_.timeLabel(); }
    eng::LabelBMFont* scoreLabel() const { return hud_.scoreLabel(); }
    eng::LabelBMFont* targetLabel() const { return hud_.targetLabel(); }
    eng::Layer* pauseLayer() const { return pause_.layer(); }
    eng::Sprite* pauseBox() const { return pause_.box(); }
    eng::Sprite* coinPanel() const { return pause_.coinPanel(); }
    eng::Label* coinLabel() const { return pause_.coinLabel(); }
    eng::MenuItemImage* closeButton() const { return pause_.closeButton(); }
    eng::MenuItemImage* resumeButton() const { return pause_.resumeButton(); }
    eng::MenuItemImage* restartButton() const { return pause_.restartButton(); }
    eng::MenuItemImage* quitButton() const { return pause_.quitButton(); }
    eng::LabelBMFont* upperBoardLabel() const { return over_.upperBoardLabel(); }
    eng::LabelBMFont* lowerBoardLabel() const { return over_.lowerBoardLabel(); }
    eng::OutlinedLabel* coinAwardLabel() const { return over_.coinAwardLabel(); }
    eng::Menu* hintMenu() const { return hintMenu_; }
    eng::WindowBackdrop* hintCard() const { return hintCard_; }
    StartMini* countdown() const { return countdown_; }

    static constexpr int kHudZ = MiniGameHud::kZ;
    static constexpr int kCountdownZ = 10000000;
    static constexpr int kAwardZ = MiniGameOver::kAwardZ;
    static constexpr int kCloseTag = MiniGamePausePopup::kCloseTag;
    static constexpr int kRestartTag = MiniGamePausePopup::kRestartTag;
    static constexpr int kQuitTag = MiniGamePausePopup::kQuitTag;
    static constexpr int kStartTime = 60;
    static constexpr int kAward = MiniGameOver::kAward;
    static constexpr float kCountdownSeconds = 4.0f;
    static constexpr float kAwardDelay = MiniGameOver::kAwardDelay;
    static constexpr float kAwardFlight = MiniGameOver::kAwardFlight;
    static constexpr const char* kButtonSound = MiniGameTable::kButtonSound;
    static constexpr const char* kPopupSound = MiniGamePausePopup::kPopupSound;

protected:
    MiniGameFrame() = default;

    // First step of every game's build: the engine layer, the game's row, tools-shop mode.
    bool initFrame(const char* className, const FrameStyle& style = {});
    // The game's screen-view hit (its row's name), sent while it is built.
    void sendScreenView();
    void showScore();
    void showTime();

    // --- hooks -------------------------------------------------------------------------------
    // Where time left and score live (the frame's own by default; some games keep them in
    // process-wide values).
    virtual int& timeLeftValue() { return time_; }
    virtual int& scoreValue() { return score_; }
    // The game's own timers, started with the clock.
    virtual void startPlay() {}
    // Whether the clock may end play now that it reached 0.
    virtual bool clockMayEnd() { return true; }
    // Time is up; called before the freeze.
    virtual void onTimeUp() {}
    enum class Leave { Restart, Quit, Back };
    // The game is being left (before the scene changes).
    virtual void onLeave(Leave how) { (void)how; }

    // Pieces a game's own Hint_Method can reuse.
    void startCountdown();
    void dismissHintCard();
    void startClock();
    void stopClock();

private:
    void addHintCard();
    void pausePlay();
    void resumePlay();
    void freezeAtTimeUp();
    void leaveGame(Leave how);

    const MiniGameInfo* info_ = nullptr;
    FrameStyle style_;
    bool shopMode_ = false;
    int time_ = kStartTime;
    int score_ = 0;
    bool playing_ = false;
    bool leaving_ = false;
    float layerScale_ = 1.0f;

    MiniGameHud hud_;
    MiniGamePausePopup pause_;
    MiniGameOver over_;
    eng::Menu* hintMenu_ = nullptr;
    eng::WindowBackdrop* hintCard_ = nullptr;
    StartMini* countdown_ = nullptr;
};
