#pragma once
// The title screen: first scene of the game and where every "home" returns to.
//
// The animated logo in the game language, a play button to the clinic hub, the mini-games
// button with the count of games never started, the language and sound buttons and the coin
// counter. Building it clears the treatment progress ("isViewDone1..22") and, on the days of
// the five-day welcome window, opens the daily care bonus popup once per day.
//
// Touches stay off for the first 0.3 s (until TitleSound); they are hit-tested against the
// buttons' boxes in the layer's own space. The back key closes the top popup or, with none
// open, goes to the Java side. Positions in design points; `iplus` shifts the top buttons.

#include "hub/TitleProps.h"

#include "engine/core/Layer.h"

namespace eng {
class Label;
class Scene;
class Sprite;
}  // namespace eng

class LabelCoins;

class HelloWorld : public eng::Layer {
public:
    static HelloWorld* create();
    // A new scene holding a new title layer.
    static eng::Scene* scene();
    bool init() override;

    void touchesBegan(const eng::TouchList& touches) override;
    void keyBackClicked() override;

    // Logo wiggle and title voice, at most once in 2 s; also turns touches on.
    void TitleSound(float dt);
    // Releases TitleSound's 2 s lock.
    void isPlayTitleSound(float dt);
    // The props' idle animations, once the first decoration has appeared.
    void AnimatedSpriteEffect();
    // Hands over to the hub (only after play was pressed).
    void Transition(float dt);
    // The untried-games badge update of the mini-games button.
    void CheckMiniGameCounter();
    // The mini-games button's action: the chooser slides in (tag 9).
    void openMiniGameChooser();

    // Tags of the popups this screen opens.
    static constexpr int kMiniGameChooserTag = 9;
    static constexpr int kLanguageChooserTag = 101;
    static constexpr int kRewardsTag = 123;
    static constexpr const char* kTitleSound = "Title Sound Wellbo.mp3";

    // The logo picture for a LanguageID.
    static const char* logoPicture(int languageId);

    // --- for tests and dumps (non-owning; the layer keeps them) --------------------------------
    eng::Sprite* logo() const { return logo_; }
    eng::Sprite* logoBacking() const { return logoBack_; }
    eng::Sprite* background() const { return background_; }
    eng::Sprite* playButton() const { return play_; }
    eng::Sprite* languageButton() const { return language_; }
    eng::Sprite* soundButton() const { return sound_; }
    eng::Sprite* miniGamesButton() const { return miniGames_; }
    eng::Label* miniGamesCount() const { return miniGamesCount_; }
    LabelCoins* coins() const { return coins_; }
    const TitleProps& props() const { return props_; }
    bool isTitleSoundLocked() const { return titleSoundLock_; }

protected:
    HelloWorld() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addLogo();
    void addButtons();
    void clearTreatmentProgress();
    void openDailyBonusIfDue();
    void fitToScreen();

    void pressPlay();
    void openLanguageChooser();
    void toggleSound();
    // Slides a popup in from below the window while it grows to full size.
    bool hit(eng::Sprite* sprite, const eng::Vec2& point) const;

    eng::Sprite* background_ = nullptr;
    eng::Sprite* logoBack_ = nullptr;
    eng::Sprite* logo_ = nullptr;
    eng::Sprite* play_ = nullptr;
    eng::Sprite* language_ = nullptr;
    eng::Sprite* sound_ = nullptr;
    eng::Sprite* miniGames_ = nullptr;
    eng::Label* miniGamesCount_ = nullptr;
    LabelCoins* coins_ = nullptr;
    TitleProps props_;

    bool playPressed_ = false;
    bool titleSoundLock_ = false;
    eng::Vec2 lastTouch_;
};
