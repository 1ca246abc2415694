/*
 * Runs the clinic hub: a stage with treatment spots, the walking doctor, two curtains and a row of
 * buttons. A tap on a spot, or the bag button, goes through curtainThenPush, which draws the
 * curtains, remembers the next scene's factory in pending_ and pushes the scene after a delay. The
 * hub stays underneath, and watchForReturn polls isExitView to unlock it, refresh the ticks and
 * open the curtains again. The shared SelectedLevel says which area's spots are shown and
 * hit-tested.
 */
#include "hub/LevelScreen.h"

#include "coins/LabelCoins.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/JavaBridge.h"
#include "frame/NavigationState.h"
#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"
#include "hub/LanguageSelection.h"
#include "frame/MiniGameBadge.h"
#include "frame/MiniGameChooserOpener.h"
#include "frame/Navigation.h"
#include "kit/TreatmentTable.h"
#include "kit/ZoomPresentation.h"
#include "ui/AddSprite.h"
#include "ui/ButtonFeedback.h"
#include "ui/PopupEntrance.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/EdgeRows.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Menu.h"

#include <string>

namespace {

constexpr const char* kSpotSound = "Level_press button.mp3";
constexpr int kPopupZ = 10000000;
constexpr int kMiniGameChooserZ = 1000000;
// Above the stage, the doctor at 10, the buttons and the coins, so closed curtains cover them all,
// and below the z-orders of both choosers.
constexpr int kCurtainZ = 1000;
constexpr float kDesignTop = 1024.0f;  // the layer's top on a tablet
// Counted from the tap: the curtains need 0.5 s, so the stage has been covered for 1.5 s when the
// next scene is pushed.
constexpr float kOpenTreatmentDelay = 2.0f;

// Closed, the curtains overlap in the middle of the stage; open, they hang off its sides.
const eng::Vec2 kLeftClosed(416.040527f, 512.919373f);
// These are the curtains' inner edges, set by the anchors in addCurtains. The left one reaches x
// 416 and the right one starts at 387, an overlap of about 29.
const eng::Vec2 kRightClosed(387.079773f, 512.919373f);
const eng::Vec2 kLeftDrawn(416.040527f, 510.919373f);
const eng::Vec2 kRightDrawn(387.079773f, 510.919373f);
const eng::Vec2 kLeftOpen(0, 512);
const eng::Vec2 kRightOpen(768, 512);

bool allTreatmentsDone() {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    // Counts the spots alone, while the title clears keys up to lastNumber() + 1; the further
    // numbers do not hold the bag back.
    for (int n = 1; n <= TreatmentTable::spotCount(); ++n) {
        if (!store.getBool(keyWithNumber(keys::isViewDone, n))) return false;
    }
    return true;
}

void replaceWithTitle() {
    eng::Scene* title = HelloWorld::scene();
    if (title) eng::Director::instance().replaceScene(title, 1.0f);
}

}  // namespace

LevelScreen::LevelScreen() = default;
LevelScreen::~LevelScreen() = default;

LevelScreen* LevelScreen::create() { return eng::createAutoreleased<LevelScreen>(); }

eng::Scene* LevelScreen::scene() { return eng::sceneWith<LevelScreen>(); }

void LevelScreen::onEnter() {
    eng::Layer::onEnter();
    eng::AudioPlayer::instance().resumeBackgroundMusic();
}

bool LevelScreen::init() {
    if (!eng::Layer::init()) return false;
    GoogleAnalytics::sendScreenView(*this, "LevelScreen");
    // Must precede addButtons and the coin counter, whose heights include iplus.
    if (isViewScale == 1) iplus = 0;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    NavigationState::hubOpened();
    eng::AudioPlayer::instance().stopAllEffects();
    JavaBridge::instance().showMore();
    JavaBridge::instance().Full_Ad_Show();

    // Comes first so that the stage lies behind the rest, and because the squeeze below needs
    // background_.
    addStage();
    spots_.build(this);
    doctor_ = Doctor::create(*this);
    addChild(doctor_, 10);
    // Coming from the title, no spots are laid out here; the doctor asks for them through
    // DoctorHost when he starts a walk.
    if (isFromMainScreen == 0) {
        // Back from a treatment or the settings panel: the area the doctor showed last.
        layOutSpots(SelectedLevel);
        pulseSpots(SelectedLevel);
    }
    addCurtains();
    addButtons();

    coins_ = LabelCoins::create();
    addChild(coins_);
    coins_->setPosition(-100, 258 + static_cast<float>(iplus));

    if (isViewScale == 0) {
        ZoomPresentation::squeezeForDevice(this, background_);
    } else {
        ZoomPresentation::ScaleMyView_Init(this, ZoomVariant::Hub);
    }
    ZoomPresentation::schedulePerFrame(this, ZoomVariant::Hub, ScaleingRatio);
    // Covers a hub built anew with all treatments already done; watchForReturn makes the same
    // check after a treatment.
    showBagIfAllDone();
    return true;
}

void LevelScreen::addStage() {
    background_ = ui::addSprite(this, "Zuli_Level_Ipad_Bg.png", {384, 512});
    eng::EdgeRows::attachTo(background_);  // out to the edges of a window taller than the picture
    ui::addSprite(this, "Zuli_Level_characters.png", {413.014771f, 545.931641f});
    ui::addSprite(this, "Zuli_Level_eye.png", {475.907135f, 821.490906f});
    ui::addSprite(this, "Zuli_Level_Eyebrow_happy.png", {506.812988f, 719.696045f});
    ui::addSprite(this, "Zuli_Level_ear.png", {320.189117f, 789.504456f});
}

void LevelScreen::addCurtains() {
    leftCurtain_ = eng::Sprite::create("Zuli_Level_curtains.png");
    rightCurtain_ = eng::Sprite::create("Zuli_Level_curtains.png");
    for (eng::Sprite* curtain : {leftCurtain_, rightCurtain_}) {
        curtain->setPosition(100000, 900);
        addChild(curtain, kCurtainZ);
        curtain->setScaleY(1.25f);
    }
    // Each curtain is anchored at its inner edge, so its position is where the cloth ends towards
    // the middle: at x 0 or 768 it lies wholly outside the design area.
    leftCurtain_->setAnchorPoint({1, 0.5f});
    leftCurtain_->setPosition(kLeftClosed);
    rightCurtain_->setAnchorPoint({0, 0.5f});
    rightCurtain_->setPosition(kRightClosed);
    for (eng::Sprite* curtain : {leftCurtain_, rightCurtain_}) {
        // Closed curtains hide the whole window. A tablet sees them from the layer's foot to its
        // top only (the pelmet and the hem are beyond); a taller window sees the cloth go on.
        eng::EdgeRows* rows = eng::EdgeRows::attachTo(curtain);
        if (!rows) continue;
        // Taken after position, anchor and scale are set, since it depends on all three. With the
        // curtain's middle at 512.92 and a vertical scale of 1.25, the layer's top at 1024 becomes
        // about 409 above the middle in the curtain's own space, and the foot at 0 about 410 below
        // it.
        const eng::AffineTransform toCurtain = curtain->parentToNodeTransform();
        rows->setTopStripFrom(toCurtain.apply(eng::Vec2(0, kDesignTop)).y);
        rows->setBottomStripFrom(toCurtain.apply(eng::Vec2(0, 0)).y);
    }
    // Scheduled under a name so that drawCurtains can cancel it when a treatment is opened within
    // the first second.
    scheduleOnce("OpenCurtains", [this](float) { openCurtains(); }, 1.0f);
}

eng::MenuItemImage* LevelScreen::addButton(const char* picture, int tag, float scale, const eng::Vec2& at) {
    eng::MenuItemImage* button =
        eng::MenuItemImage::create(picture, picture, [this](eng::Node* item) { ActiononButton(item); });
    button->setScale(scale);
    button->setTag(tag);
    button->setPosition(at);
    return button;
}

void LevelScreen::addButtons() {
    const float top = 961 + static_cast<float>(iplus);
    bag_ = addButton("Zuli_Prokit_Bag_Close.png", kBagTag, 0.3f, {671, 345 + static_cast<float>(iplus)});
    // Built with every hub, but neither seen nor pressed until showBagIfAllDone turns on both.
    bag_->setEnabled(false);
    bag_->setVisible(false);
    home_ = addButton("Zuli_Doctor_Home.png", kHomeTag, 1, {64, top});
    language_ = addButton("Zuli_Doctor_Multy.png", kLanguageTag, 1, {180.999985f, top});
    miniGames_ = addButton("Zuli_Doctor_Mini-game.png", kMiniGamesTag, 1, {702, top});

    miniGamesCount_ = eng::Label::create(std::to_string(remainingGameToPlay), "Arial Rounded MT Bold", 30);
    miniGamesCount_->setColor(eng::colors::white);
    const eng::Size button = miniGames_->getContentSize();
    miniGamesCount_->setPosition(button.width * 0.5f, button.height / 3);
    miniGames_->addChild(miniGamesCount_, 100);
    CheckMiniGameCounter(0);
    // An interval of 0 runs it every frame, so the badge follows changes made while the hub is
    // showing.
    schedule(&LevelScreen::CheckMiniGameCounter, 0.0f);

    eng::Menu* menu = eng::Menu::create(miniGames_, home_, language_, bag_);
    // With the menu at the origin, the positions given to addButton are layer coordinates.
    menu->setPosition(0, 0);
    addChild(menu);
}

void LevelScreen::CheckMiniGameCounter(float) { MiniGameBadge::CheckMiniGameCounter(miniGamesCount_); }

void LevelScreen::openCurtains() {
    eng::AudioPlayer::instance().playEffect("Level_close slide.mp3");
    leftCurtain_->runAction(eng::EaseElasticOut::create(eng::MoveTo::create(0.5f, kLeftOpen), 1.0f));
    rightCurtain_->runAction(eng::EaseElasticOut::create(eng::MoveTo::create(0.5f, kRightOpen), 1.0f));
}

void LevelScreen::drawCurtains() {
    // A hub opened straight into a treatment has not opened its curtains yet: they stay drawn.
    unschedule("OpenCurtains");
    eng::AudioPlayer::instance().playEffect("Level_open slide.mp3");
    rightCurtain_->runAction(eng::MoveTo::create(0.5f, kRightDrawn));
    leftCurtain_->runAction(eng::MoveTo::create(0.5f, kLeftDrawn));
    // The back key stays off from here until watchForReturn turns it on, so it cannot leave the
    // hub while a scene is about to be pushed.
    setKeypadEnabled(false);
    NavigationState::treatmentOpening();
}

void LevelScreen::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    lastTouch_ = convertToNodeSpace(touches.front()->getLocation());
    // Taps wait until the curtains stand still. Asking the left one is enough, because both always
    // get moves of equal length at the same moment.
    if (leftCurtain_->numberOfRunningActions() > 0) return;
    // The doctor is tested before the spots, so where he stands in front of one the tap is his.
    if (doctor_->contains(lastTouch_)) {
        doctor_->onTap();
        return;
    }
    const int number = spots_.CheckViewSelection(lastTouch_, SelectedLevel);
    if (number != 0) openTreatment(number);
}

bool LevelScreen::openTreatment(int number) {
    SceneFactory treatment = Navigation::treatment(number);
    // Checked before anything moves: with no factory for this number the curtains stay open and
    // touches stay on.
    if (!treatment) {
        eng::log("LevelScreen: treatment %d is not there yet", number);
        return false;
    }
    chosen_ = number;
    curtainThenPush(treatment, &LevelScreen::Transition);
    return true;
}

bool LevelScreen::openBag() {
    SceneFactory bag = Navigation::bag();
    if (!bag) {
        eng::log("LevelScreen: the doctor's bag is not there yet");
        return false;
    }
    // Pushes through pushPending directly, because Transition checks chosen_, which belongs to
    // treatments and says nothing about the bag.
    curtainThenPush(bag, &LevelScreen::pushPending);
    return true;
}

void LevelScreen::curtainThenPush(SceneFactory next, void (LevelScreen::*push)(float)) {
    eng::AudioPlayer::instance().playEffect(kSpotSound);
    setTouchEnabled(false);
    drawCurtains();
    pending_ = next;
    scheduleOnce(push, kOpenTreatmentDelay);
    // Polls from the next frame on, so isExitView must be false by now; if it were still set, the
    // curtains would open again before the scene was pushed.
    schedule(&LevelScreen::watchForReturn, 0.0f);
}

void LevelScreen::Transition(float dt) {
    eng::log("Transition Tag : %d", chosen_);
    NavigationState::treatmentPushed();
    JavaBridge::instance().hideMore();
    // Valid numbers run from 1 to lastNumber(); 0 stands for no choice.
    if (chosen_ <= 0 || chosen_ > TreatmentTable::lastNumber()) return;
    pushPending(dt);
}

void LevelScreen::pushPending(float) {
    eng::Scene* scene = pending_ ? pending_() : nullptr;
    // Pushed, not replaced: this hub keeps its spots, doctor and drawn curtains for the return.
    if (scene) eng::Director::instance().pushScene(scene);
}

void LevelScreen::watchForReturn(float) {
    // Until the flag is set, each frame ends here.
    if (!isExitView) return;
    setKeypadEnabled(true);
    JavaBridge& java = JavaBridge::instance();
    java.showMore();
    java.Full_Ad_Show();
    NavigationState::backFromTreatment();
    setTouchEnabled(true);
    // Ticks the spot just finished, before the curtains open on it.
    spots_.CheckIsRight(SelectedLevel);
    openCurtains();
    // One return ends the polling; the next curtainThenPush starts it again.
    unschedule(&LevelScreen::watchForReturn);
    showBagIfAllDone();
}

void LevelScreen::layOutSpots(int area) { spots_.layOut(area); }

void LevelScreen::pulseSpots(int area) {
    // Starts all circles first, because CheckIsRight then stops the finished ones. The other way
    // round, finished spots would pulse again.
    spots_.startPulse();
    spots_.CheckIsRight(area);
}

void LevelScreen::showBagIfAllDone() {
    // Only ever turns the bag on; a hub that has shown it does not hide it again.
    if (!allTreatmentsDone()) return;
    bag_->setVisible(true);
    bag_->setEnabled(true);
}

void LevelScreen::ActiononButton(eng::Node* item) {
    // While the tools shop is open over the hub, its buttons do nothing.
    if (!item || isOpenShopScreen == 1) return;
    switch (item->getTag()) {
        case kHomeTag:
            ButtonFeedback::press(home_);
            // Every timer of the hub stops, the doctor's with them (a walk's sounds and its
            // touch lock): nothing more happens here but the way home.
            unscheduleAllSelectors();
            doctor_->unscheduleAllSelectors();
            // Has to follow the two unschedule calls, or it would be cancelled with the other
            // timers. The 0.4 s leaves time for the button's press to show.
            scheduleOnce(&LevelScreen::goHome, 0.4f);
            break;
        case kLanguageTag:
            ButtonFeedback::press(language_);
            openLanguageChooser();
            break;
        case kMiniGamesTag:
            openMiniGameChooser();
            break;
        case kBagTag:
            openBag();
            break;
        default:
            break;
    }
}

void LevelScreen::goHome(float) { replaceWithTitle(); }

void LevelScreen::openLanguageChooser() {
    NavigationState::languageChooserOpenedOnHub();
    // Removes a chooser still under this tag, so that at most one is open.
    removeChildByTag(kLanguageChooserTag);
    LanguageSelection* popup = LanguageSelection::create();
    PopupEntrance::bringIn(this, popup, kPopupZ, kLanguageChooserTag, PopupEntrance::RiseAndGrow);
}

void LevelScreen::openMiniGameChooser() {
    eng::Layer* chooser = MiniGameChooserOpener::build("LevelScreen");
    // Without a chooser the hub leaves NavigationState alone, and the button is not even shown as
    // pressed.
    if (!chooser) return;
    NavigationState::chooserOpenedOnHub();
    ButtonFeedback::press(miniGames_);
    MiniGameChooserOpener::layOver(*this, chooser, {kMiniGameChooserZ, kMiniGameChooserTag, PopupEntrance::RiseAndGrow});
}

void LevelScreen::keyBackClicked() {
    JavaBridge& java = JavaBridge::instance();
    // NavigationState picks the step from what has been reported open, so a popup has to be
    // reported when it opens and when it closes. With LeaveForTitle the scene changes at once,
    // without the 0.4 s wait of the home button.
    switch (NavigationState::backStep(BackScreen::Hub)) {
        case BackStep::CloseShop:
            removeChildByTag(Doctor::kShopTag);
            java.showMore();
            NavigationState::shopClosed();
            break;
        case BackStep::CloseChooser:
            removeChildByTag(kMiniGameChooserTag);
            NavigationState::chooserClosedByBackKey();
            java.Full_Ad_Show();
            java.showMore();
            break;
        case BackStep::CloseLanguageChooser:
            removeChildByTag(kLanguageChooserTag);
            NavigationState::languageChooserClosed();
            java.showMore();
            break;
        case BackStep::LeaveForTitle:
            replaceWithTitle();
            break;
        default:
            break;  // the shop's own popups have the key
    }
}
