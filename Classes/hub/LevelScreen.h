#pragma once
// The clinic hub: the patient on a stage between two curtains, the doctor at the left, and
// the buttons home, language, mini-games and (after all twenty treatments) the doctor's bag.
//
// Tapping the doctor walks him over the next body area's four spots (Doctor). Tapping a spot
// draws the curtains and 2 s later pushes that treatment's scene (Navigation::treatment); the hub
// stays underneath. When the treatment's completion popup pops it (`isExitView`), the return
// watcher opens the curtains and ticks the finished spots. Home and the back key go back to a
// new title. Positions in design points; `iplus` shifts the top buttons.

#include "frame/Navigation.h"
#include "hub/Doctor.h"
#include "hub/DoctorHost.h"
#include "hub/TreatmentSpots.h"

#include "engine/core/Layer.h"

namespace eng {
class Label;
class MenuItemImage;
class Node;
class Scene;
class Sprite;
}  // namespace eng

class LabelCoins;

class LevelScreen : public eng::Layer, public DoctorHost {
public:
    static LevelScreen* create();
    static eng::Scene* scene();
    bool init() override;
    // Each time the clinic becomes the running screen (built, or shown again under a popped
    // treatment) its background music plays: a completion popup that was left by the back key
    // paused it and never got to resume it.
    void onEnter() override;

    void touchesBegan(const eng::TouchList& touches) override;
    void keyBackClicked() override;
    // Every button's handler, by the button's tag.
    void ActiononButton(eng::Node* item);
    // A spot's push, 2 s after the tap: logs the chosen number, hides the more-games button and
    // pushes that treatment's scene (nothing for a number that opens no treatment).
    void Transition(float dt);
    // The untried-games badge update of the mini-games button.
    void CheckMiniGameCounter(float dt);

    // What a tapped spot does once it is known to hold treatment `number`: curtains drawn, the
    // treatment pushed 2 s later, the return watcher running. False (nothing done) while that
    // treatment is not built.
    bool openTreatment(int number);
    // What the bag button does: the same, for the doctor's bag. False while it is not built.
    bool openBag();

    // Button tags.
    static constexpr int kHomeTag = 1;
    static constexpr int kLanguageTag = 2;
    static constexpr int kMiniGamesTag = 3;
    static constexpr int kBagTag = 10010;
    static constexpr int kMiniGameChooserTag = 9;
    static constexpr int kLanguageChooserTag = 101;

    // --- what the doctor asks of the hub (DoctorHost) ------------------------------------------
    void layOutSpots(int area) override;
    void pulseSpots(int area) override;
    void setTouchesLocked(bool locked) override { setTouchEnabled(!locked); }
    void forgetChosenTreatment() override { chosen_ = 0; }
    void showPopup(eng::Layer* popup, int z, int tag) override { addChild(popup, z, tag); }

    // --- for tests, dumps and the screen opener (non-owning) -----------------------------------
    TreatmentSpots& spots() { return spots_; }
    Doctor& doctor() { return *doctor_; }
    eng::Sprite* leftCurtain() const { return leftCurtain_; }
    eng::Sprite* rightCurtain() const { return rightCurtain_; }
    eng::MenuItemImage* bagButton() const { return bag_; }
    eng::MenuItemImage* homeButton() const { return home_; }
    eng::MenuItemImage* languageButton() const { return language_; }
    eng::MenuItemImage* miniGamesButton() const { return miniGames_; }
    eng::Label* miniGamesCount() const { return miniGamesCount_; }
    int chosenTreatment() const { return chosen_; }

protected:
    LevelScreen();
    ~LevelScreen() override;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addStage();
    void addCurtains();
    void addButtons();
    eng::MenuItemImage* addButton(const char* picture, int tag, float scale, const eng::Vec2& at);
    void openCurtains();
    void drawCurtains();
    // What a spot and the bag share: the press sound, touches off, the curtains drawn, `push`
    // (which pushes `next`) after 2 s, the return watcher every frame from now on.
    void curtainThenPush(SceneFactory next, void (LevelScreen::*push)(float));
    // Pushes `pending_`, the hub staying beneath: the bag's push, and a spot's after Transition.
    void pushPending(float dt);
    void watchForReturn(float dt);
    void showBagIfAllDone();
    void goHome(float dt);
    void openLanguageChooser();
    void openMiniGameChooser();

    TreatmentSpots spots_;
    Doctor* doctor_ = nullptr;
    eng::Sprite* background_ = nullptr;
    eng::Sprite* leftCurtain_ = nullptr;
    eng::Sprite* rightCurtain_ = nullptr;
    eng::MenuItemImage* bag_ = nullptr;
    eng::MenuItemImage* home_ = nullptr;
    eng::MenuItemImage* language_ = nullptr;
    eng::MenuItemImage* miniGames_ = nullptr;
    eng::Label* miniGamesCount_ = nullptr;
    LabelCoins* coins_ = nullptr;
    int chosen_ = 0;
    SceneFactory pending_ = nullptr;  // what curtainThenPush pushes
    eng::Vec2 lastTouch_;
};
