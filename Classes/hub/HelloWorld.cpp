/*
 * Builds the title layer, moves its logo and buttons in from beyond the sides and answers taps and
 * the back key. init reports the screen to NavigationState and the Java side, adds the sprites and
 * last starts the timer for TitleSound, which turns touches on. A tap goes to the first sprite
 * that contains it; play runs through pressPlay and, a second later, Transition to the hub. Popups
 * are found again by tag, and each opening is reported to NavigationState, because keyBackClicked
 * asks it what to close.
 */
#include "hub/HelloWorld.h"

#include "coins/DailyBonusWindow.h"
#include "coins/LabelCoins.h"
#include "coins/ORBRewards.h"
#include "frame/CalendarDate.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/JavaBridge.h"
#include "frame/NavigationState.h"
#include "frame/OrbMultiLanguageString.h"
#include "frame/SettingsKeys.h"
#include "hub/LanguageSelection.h"
#include "hub/LevelScreen.h"
#include "frame/MiniGameBadge.h"
#include "frame/MiniGameChooserOpener.h"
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
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <string>

namespace {

constexpr const char* kPlaySound = "play button.mp3";
constexpr const char* kSoundOn = "Zuli_Doctor_Sound-on.png";
constexpr const char* kSoundOff = "Zuli_Doctor_Sound-off.png";
constexpr int kPopupZ = 10000000;
constexpr int kCoinsZ = 1000;
constexpr float kMusicVolume = 0.3f;
constexpr float kEffectsVolume = 5.0f;
constexpr float kTitleSoundLockSeconds = 2.0f;
constexpr float kTouchesOffSeconds = 0.3f;

// The buttons' landing points (design points); the top row adds iplus.
const eng::Vec2 kLogoAt(384, 645);
// Also the middle of the idle sway in AnimatedSpriteEffect, so a change here moves both the
// landing and the sway.
const eng::Vec2 kPlayAt(388.052338f, 341.261292f);
const eng::Vec2 kSoundAt(655.615051f, 379.299286f);
constexpr float kTopRowY = 958.298035f;
constexpr float kLanguageX = 80.614609f;
constexpr float kMiniGamesX = 685;

// Spins in from the lower left, growing from nothing, and lands on `to` in 1 s.
eng::Action* spinIn(const eng::Vec2& to) {
    // The three actions run side by side, and the ease carries the move a little past `to` before
    // it settles. The caller sets the starting pose: the logo sprites begin at scale 0 and -45
    // degrees, the play button at scale 0 and already upright.
    return eng::Spawn::create(eng::EaseBackOut::create(eng::MoveTo::create(1.0f, to)),
                              eng::RotateTo::create(1.0f, 0), eng::ScaleTo::create(1.0f, 1.0f));
}

// The wait is as long as spinIn, so these buttons start moving as the logo and the play button
// land, and arrive at 1.5 s.
eng::Action* slideAfterOneSecond(const eng::Vec2& to) {
    return eng::Sequence::create(eng::DelayTime::create(1.0f), eng::MoveTo::create(0.5f, to));
}

// The buttons' idle flip: squash while turning half round, spring back with three hops,
// upright again, then a pause.
eng::Action* flipForever(float pause) {
    // The flip takes 0.5 s and the pause follows it, so a pause of 4 s gives a 4.5 s cycle. The
    // two half turns add up to 360 degrees; setting the rotation back to 0 keeps the angle from
    // growing with each round. The jump has no offset, so the button ends where it began.
    return eng::RepeatForever::create(eng::Sequence::create(
        eng::Spawn::create(eng::RotateBy::create(0.3f, 180), eng::ScaleTo::create(0.3f, 1.0f, 0.05f)),
        eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.2f, 1.0f)),
                           eng::JumpBy::create(0.2f, eng::Vec2(0, 0), 10, 3), eng::RotateBy::create(0.2f, 180)),
        eng::CallFuncN::create([](eng::Node* node) { node->setRotation(0); }), eng::DelayTime::create(pause)));
}

}  // namespace

HelloWorld* HelloWorld::create() { return eng::createAutoreleased<HelloWorld>(); }

eng::Scene* HelloWorld::scene() { return eng::sceneWith<HelloWorld>(); }

const char* HelloWorld::logoPicture(int languageId) {
    static const char* const kLogos[] = {"Chinese.png", "French.png", "German.png", "Spanish.png",
                                         "Russian.png", "Korian.png", "Japanese.png", "Dutch.png",
                                         "Arabic.png",  "Hindi.png"};
    // The table is indexed by LanguageID: 0 gives Chinese.png, 9 gives Hindi.png. The chooser also
    // offers 10, which has no entry and gets the default title, as does an id out of range.
    if (languageId >= 0 && languageId < 10) return kLogos[languageId];
    return "Wellbo_Title.png";
}

bool HelloWorld::init() {
    if (!eng::Layer::init()) return false;
    GoogleAnalytics::sendScreenView(*this, "HelloWorld");
    setKeypadEnabled(true);
    eng::AudioPlayer::instance().stopAllEffects();

    NavigationState::titleOpened();
    JavaBridge::instance().showMore();
    // Has to come before addButtons and the coin counter, which add iplus to their heights.
    if (isViewScale == 1) iplus = 0;
    // Set before openDailyBonusIfDue, which takes it back to false when the popup opens.
    JavaBridge::instance().setMainScreen(true);

    background_ = ui::addSprite(this, "Wellbo_Main_Bg.png", {384, 512});
    eng::EdgeRows::attachTo(background_);  // out to the edges of a window taller than the picture
    addLogo();
    addButtons();
    // The callback starts actions on all four buttons, so addButtons must have created them by
    // now.
    props_.build(this, [this] { AnimatedSpriteEffect(); });
    // addButtons creates the button with the sound-on picture; this corrects it to the current
    // setting.
    sound_->setTexture(isPlaySound != 0 ? kSoundOn : kSoundOff);
    clearTreatmentProgress();

    coins_ = LabelCoins::create();
    addChild(coins_, kCoinsZ);
    coins_->setPosition(-100, 258 + static_cast<float>(iplus));

    openDailyBonusIfDue();
    fitToScreen();
    // Full size is the squeeze fitToScreen gives the title.
    ZoomPresentation::schedulePerFrame(this, ZoomVariant::Title, ScaleingRatio);

    // The hub lays out and hit-tests its spots by this area, so a game started from the title
    // begins at area 0.
    SelectedLevel = 0;
    // Nothing else here turns touches on: without this timer the buttons would not react.
    scheduleOnce(&HelloWorld::TitleSound, kTouchesOffSeconds);
    return true;
}

void HelloWorld::addLogo() {
    logoBack_ = ui::addSprite(this, "Wellbo_Title-back.png", {-400, 0});
    // Backing and logo get the same starting pose and the same action, so they travel as one
    // picture; the logo's z-order of 3 keeps it in front.
    logoBack_->setScale(0);
    logoBack_->setRotation(-45);
    logoBack_->runAction(spinIn(kLogoAt));

    OrbDecideLanguage();
    logo_ = ui::addSprite(this, logoPicture(LanguageID), {-400, 0}, 3);
    logo_->setScale(0);
    logo_->setRotation(-45);
    logo_->runAction(spinIn(kLogoAt));
}

void HelloWorld::addButtons() {
    const float top = kTopRowY + static_cast<float>(iplus);
    // Starts 400 to the right of its landing point at the same height, past the 768 wide design
    // area, so the button comes in level.
    play_ = ui::addSprite(this, "Wellbo_play-button.png", {788.052338f, kPlayAt.y});
    play_->setScale(0);
    // Scaling and turning pivot on the anchor, here above the middle of the picture; the landing
    // point is where this anchor ends up, not the centre.
    play_->setAnchorPoint({0.5f, 0.7f});
    play_->runAction(spinIn(kPlayAt));

    language_ = ui::addSprite(this, "Wellbo_multi-lang.png", {-kLanguageX, top});
    language_->runAction(slideAfterOneSecond({kLanguageX, top}));

    sound_ = ui::addSprite(this, kSoundOn, {855.615051f, kSoundAt.y});
    sound_->runAction(slideAfterOneSecond(kSoundAt));

    // Loads the global as well as this label's text: the hub writes its own label from
    // remainingGameToPlay without reading the store.
    remainingGameToPlay = eng::SettingsStore::instance().getInt(keys::RemainingGameToPlay);
    miniGames_ = ui::addSprite(this, "Wellbo_Main_minigames.png", {885, top});
    miniGames_->runAction(slideAfterOneSecond({kMiniGamesX, top}));
    miniGamesCount_ = eng::Label::create(std::to_string(remainingGameToPlay), "Arial Rounded MT Bold", 30);
    miniGamesCount_->setColor(eng::colors::white);
    const eng::Size button = miniGames_->getContentSize();
    // Measured in the button's own space. As a child of the button the count slides, flips and
    // scales with it.
    miniGamesCount_->setPosition(button.width * 0.5f, button.height * 0.25f);
    miniGames_->addChild(miniGamesCount_, 100);
    CheckMiniGameCounter();
}

void HelloWorld::CheckMiniGameCounter() { MiniGameBadge::CheckMiniGameCounter(miniGamesCount_); }

// Every visit to the clinic from the title starts with all treatments open again.
void HelloWorld::clearTreatmentProgress() {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    // Every spot's key, the dentist's second number's and the one after it.
    const int lastKey = TreatmentTable::lastNumber() + 1;
    // Numbers start at 1. The hub's allTreatmentsDone reads these same keys, so clearing them also
    // hides the doctor's bag until the spots are done again.
    for (int n = 1; n <= lastKey; ++n) {
        store.setBool(keyWithNumber(keys::isViewDone, n), false);
        store.flush();
    }
}

void HelloWorld::openDailyBonusIfDue() {
    CalendarDate* today = CalendarDate::createWithCurrentTime();
    // Without a date or a successful claim the title stays as it is, with neither NavigationState
    // nor the Java side told of a popup.
    if (!today || !DailyBonusWindow::claimToday(*today)) return;
    NavigationState::dailyBonusOpened();
    JavaBridge::instance().setMainScreen(false);
    ORBRewards* popup = ORBRewards::create();
    if (popup) addChild(popup, ORBRewards::kZOrder, kRewardsTag);
}

void HelloWorld::fitToScreen() {
    // Three cases: isViewScale 0 squeezes the layer with the background as reference, a nonzero
    // one with isscaleInit 1 runs the initial scaling, and with another isscaleInit nothing is
    // done here.
    if (isViewScale == 0) {
        ZoomPresentation::squeezeForDevice(this, background_);
    } else if (isscaleInit == 1) {
        ZoomPresentation::ScaleMyView_Init(this, ZoomVariant::Title);
    }
}

void HelloWorld::AnimatedSpriteEffect() {
    props_.startIdle();
    miniGames_->runAction(flipForever(5.0f));
    language_->runAction(flipForever(4.0f));
    sound_->runAction(flipForever(4.0f));
    // Both targets are absolute, so the sway cannot drift: x runs between about 383 and 393, 0.3 s
    // each way.
    play_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveTo::create(0.3f, {kPlayAt.x + 5, kPlayAt.y}),
                              eng::MoveTo::create(0.3f, {kPlayAt.x - 5, kPlayAt.y}))));
}

void HelloWorld::TitleSound(float) {
    // Ends the call before the wiggle and the voice, so taps on the logo during the lock have no
    // effect at all.
    if (titleSoundLock_) return;
    // Four steps of 0.2 s end upright after 0.8 s, well inside the 2 s lock, so two wiggles never
    // overlap.
    logo_->runAction(eng::Sequence::create(eng::RotateTo::create(0.2f, 5), eng::RotateTo::create(0.2f, 0),
                                           eng::RotateTo::create(0.2f, -5), eng::RotateTo::create(0.2f, 0)));
    setTouchEnabled(true);
    eng::AudioPlayer::instance().playEffect(kTitleSound);
    titleSoundLock_ = true;
    scheduleOnce(&HelloWorld::isPlayTitleSound, kTitleSoundLockSeconds);
}

void HelloWorld::isPlayTitleSound(float) { titleSoundLock_ = false; }

bool HelloWorld::hit(eng::Sprite* sprite, const eng::Vec2& point) const {
    return sprite && sprite->boundingBoxContains(point);
}

void HelloWorld::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    // The sprites' boxes are in the layer's space, which is scaled to fit the device, so the raw
    // touch location would miss them. Further fingers in the list are ignored.
    lastTouch_ = convertToNodeSpace(touches.front()->getLocation());
    // The order decides where boxes overlap: the first match takes the tap, and the logo comes
    // last so that it cannot cover a button.
    if (hit(miniGames_, lastTouch_)) {
        openMiniGameChooser();
    } else if (hit(play_, lastTouch_)) {
        pressPlay();
    } else if (hit(language_, lastTouch_)) {
        openLanguageChooser();
    } else if (hit(sound_, lastTouch_)) {
        toggleSound();
    } else if (hit(logo_, lastTouch_)) {
        TitleSound(0);
    }
}

void HelloWorld::openMiniGameChooser() {
    eng::Layer* chooser = MiniGameChooserOpener::build("HelloWorld");
    // With no chooser to show, this returns before any state changes, so the back key and the Java
    // side still see a plain title.
    if (!chooser) return;
    JavaBridge::instance().setMainScreen(false);
    MiniGameChooserOpener::layOver(*this, chooser, {kPopupZ, kMiniGameChooserTag, PopupEntrance::RiseAndGrow});
    NavigationState::chooserOpenedOnTitle();
    JavaBridge::instance().Full_Ad_Show();
    ButtonFeedback::playSound();
}

void HelloWorld::pressPlay() {
    eng::AudioPlayer::instance().playEffect(kPlaySound);
    ButtonFeedback::bounce(play_);
    // Keeps a second tap from starting another popup or hand-over during the second before
    // Transition.
    setTouchEnabled(false);
    playPressed_ = true;
    scheduleOnce(&HelloWorld::Transition, 1.0f);
}

void HelloWorld::openLanguageChooser() {
    JavaBridge::instance().setMainScreen(false);
    NavigationState::languageChooserOpenedOnTitle();
    ButtonFeedback::playSound();
    // Takes away a chooser still there under this tag, so that the back key's removal by tag has
    // one popup to find.
    removeChildByTag(kLanguageChooserTag);
    LanguageSelection* popup = LanguageSelection::create();
    PopupEntrance::bringIn(this, popup, kPopupZ, kLanguageChooserTag, PopupEntrance::RiseAndGrow);
    ButtonFeedback::bounce(language_);
}

void HelloWorld::toggleSound() {
    eng::AudioPlayer& audio = eng::AudioPlayer::instance();
    ButtonFeedback::press(sound_);
    if (isPlaySound == 1) {
        isPlaySound = 0;
        sound_->setTexture(kSoundOff);
        // Muting works through the two volumes alone; the music is not stopped, and switching on
        // again only restores the levels.
        audio.setBackgroundMusicVolume(0);
        audio.setEffectsVolume(0);
    } else {
        isPlaySound = 1;
        audio.setBackgroundMusicVolume(kMusicVolume);
        audio.setEffectsVolume(kEffectsVolume);
        sound_->setTexture(kSoundOn);
    }
}

void HelloWorld::Transition(float) {
    if (!playPressed_) return;
    JavaBridge::instance().setMainScreen(false);
    eng::Scene* hub = LevelScreen::scene();
    // If the hub could not be built, the title stays on screen.
    if (hub) eng::Director::instance().replaceScene(hub, 1.0f);
}

void HelloWorld::keyBackClicked() {
    JavaBridge& java = JavaBridge::instance();
    // One press closes one popup. Each closing case removes the popup by the tag it was opened
    // with, makes the title the Java side's main screen again and reports the closing, so that the
    // next press is judged afresh.
    switch (NavigationState::backStep(BackScreen::Title)) {
        case BackStep::CloseDailyBonus:
            NavigationState::dailyBonusClosed();
            removeChildByTag(kRewardsTag);
            java.setMainScreen(true);
            java.showMore();
            break;
        case BackStep::CloseChooser:
            removeChildByTag(kMiniGameChooserTag);
            java.setMainScreen(true);
            NavigationState::chooserClosedByBackKey();
            java.showMore();
            break;
        case BackStep::CloseLanguageChooser:
            removeChildByTag(kLanguageChooserTag);
            java.setMainScreen(true);
            NavigationState::languageChooserClosed();
            java.showMore();
            break;
        default:
            java.getInstance();
            eng::log("Back Key Click");
            break;
    }
}
