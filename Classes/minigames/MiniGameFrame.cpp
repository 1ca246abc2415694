/*
 * Runs one mini-game from build to exit: hint card, countdown, clock, pausing, game over and the
 * change of scene. A game's build calls initFrame first, because later steps read the table row
 * and style it stores, and Create_Gameover_PauseScreen last. Hint_Method then starts the
 * countdown, startGame starts the clock, and the tick that ends play freezes the layer before the
 * result opens. The handlers are guarded by shared state: playing_, leaving_ and whether over_ is
 * open. Time and score go through virtual accessors, so the same code works wherever a game keeps
 * them.
 */
#include "minigames/MiniGameFrame.h"

#include "minigames/MiniGameLayout.h"
#include "minigames/MiniGameRegistry.h"
#include "minigames/StartMini.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/NavigationState.h"

#include "ui/DimBackdrop.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WindowBackdrop.h"

#include <string>

namespace {

eng::AudioPlayer& audio() { return eng::AudioPlayer::instance(); }

// Pauses or resumes a node's timers and actions and those of each of its children.
void pauseWithChildren(eng::Node* node, bool pause) {
    auto apply = [pause](eng::Node* n) {
        if (pause) {
            n->pauseSchedulerAndActions();
        } else {
            n->resumeSchedulerAndActions();
        }
    };
    apply(node);
    // One level deep only: the pause popup's box and buttons sit below its layer, so their opening
    // bounce is not paused from here.
    for (eng::Node* child : node->getChildren()) apply(child);
}

}  // namespace

bool MiniGameFrame::initFrame(const char* className, const FrameStyle& style) {
    if (!eng::Layer::init()) return false;
    info_ = MiniGameTable::forClass(className);
    // After a false return info_ is still null, and the build, the hint and leaveGame dereference
    // it, so a game must not go on building.
    if (!info_) {
        eng::log("MiniGameFrame: no row for %s", className ? className : "(null)");
        return false;
    }
    style_ = style;
    // Read once: a later change of the global does not switch a running game's mode.
    shopMode_ = isComeFromToolsShopScreen != 0;
    return true;
}

void MiniGameFrame::sendScreenView() { GoogleAnalytics::sendScreenView(*this, info().screenName); }

// --- build ---------------------------------------------------------------------------------

void MiniGameFrame::Create_Gameover_PauseScreen() {
    // Set first, since the HUD's lift, the bar's foot and the squeeze below must all use the same
    // scale.
    layerScale_ = MiniGameLayout::layerScale();
    // On a window taller than the design the HUD goes up with the window's top.
    MiniGameHud::Spec hud;
    hud.lift = style_.hudLift + MiniGameLayout::hudLiftFor(layerScale_);
    hud.time = timeLeftValue();
    hud.scoreText = style_.scoreLabelShowsScore ? std::to_string(scoreValue()) : "00";
    hud.showsTarget = shopMode_;
    hud.target = info_->target;
    hud_.build(*this, hud);
    // The field's backgrounds reach the window's edges; the top strip also hides the band
    // under the bar where the bar sits on the design (it went up with the window's top).
    const float barFoot = hud_.bar()->boundingBox().minY() - MiniGameLayout::hudLiftFor(layerScale_);
    // Only the window's share of the lift was taken off the bar's foot; the style's own hudLift
    // stays in it. The call comes before the popup and the hint card are added, so their pictures
    // are not searched for backgrounds.
    MiniGameLayout::fitToWindow(this, layerScale_, barFoot, kHudZ - 1);
    pause_.build(*this, kHudZ, style_.coinPanel, [this](eng::Node* item) { PauseGameMethods(item); });
    // Needs the popup already built, because the score boards are added to its layer.
    over_.build(*this, pause_);
    addHintCard();
    // The card is built even when it will not be seen: the default Hint_Method hides hintMenu_ and
    // would otherwise meet a null pointer.
    if (!eng::SettingsStore::instance().getBool(info_->helpKey)) Hint_Method(nullptr);
}

void MiniGameFrame::addHintCard() {
    hintCard_ = ui::dimBackdrop(MiniGamePausePopup::kBackdrop, [this](eng::Node* item) { Hint_Method(item); });
    hintCard_->setPosition(384, 512);
    eng::Sprite* picture = eng::Sprite::create(info_->hintPicture);
    const eng::Size size = hintCard_->getContentSize();
    picture->setPosition(size.width / 2, size.height / 2);
    hintCard_->addChild(picture);
    // The whole card is a single menu item. Its menu stays at the origin so that the card's own
    // position counts in layer points.
    hintMenu_ = eng::Menu::create(hintCard_);
    hintMenu_->setPosition(0, 0);
    addChild(hintMenu_, kHudZ);
}

// --- hint, countdown, clock ----------------------------------------------------------------

void MiniGameFrame::Hint_Method(eng::Node*) {
    startCountdown();
    dismissHintCard();
}

// countdown_ is never cleared, even after play has begun, so further calls cannot schedule a
// second startGame.
void MiniGameFrame::startCountdown() {
    if (countdown_) return;  // one countdown per game
    countdown_ = StartMini::create();
    addChild(countdown_, kCountdownZ);
    // This is a timer of the layer itself, so a pause that pauses the layer also holds back the
    // start of play.
    scheduleOnce(&MiniGameFrame::startGame, kCountdownSeconds);
}

void MiniGameFrame::dismissHintCard() {
    audio().playEffect(kButtonSound, false);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    // With the flag off, the next build goes straight to the countdown; leaveGame turns it on
    // again for Quit.
    store.setBool(info_->helpKey, false);
    store.flush();
    hintMenu_->setEnabled(false);
    hintMenu_->setVisible(false);
}

void MiniGameFrame::startGame(float) {
    // Moved away rather than removed, so the pointer stays valid. It is null if startGame was
    // reached without startCountdown.
    if (countdown_) countdown_->setPosition(style_.countdownParking);
    startClock();
    // Set before the hook, so that startPlay already sees isPlaying() as true.
    playing_ = true;
    startPlay();
}

void MiniGameFrame::startClock() { schedule(&MiniGameFrame::TimerMethod, 1.0f); }
void MiniGameFrame::stopClock() { unschedule(&MiniGameFrame::TimerMethod); }

void MiniGameFrame::TimerMethod(float) {
    if (isGameOver()) return;
    // A reference into whatever storage the game chose, so the decrement is kept there.
    int& time = timeLeftValue();
    --time;
    showTime();
    // If the hook refuses at 0, the clock keeps ticking and the hook is asked again on each tick
    // at 0 or below.
    if (time > 0 || !clockMayEnd()) return;
    // The score is read after this hook, so points added in it count towards the result.
    onTimeUp();
    // The freeze must come before the result opens: the award's timer node is added during the
    // opening and would otherwise be paused with the other children.
    freezeAtTimeUp();
    Open_Game_Complete();
}

void MiniGameFrame::freezeAtTimeUp() {
    playing_ = false;
    if (style_.timeUpFreezesChildren) {
        pauseWithChildren(this, true);
        unscheduleAllSelectors();
    } else {
        // Only the layer's own timers and actions stop here; the children are not paused.
        pauseSchedulerAndActions();
    }
}

void MiniGameFrame::showTime() { hud_.showTime(timeLeftValue()); }
void MiniGameFrame::showScore() { hud_.showScore(scoreValue()); }

void MiniGameFrame::addScore(int points) {
    scoreValue() += points;
    showScore();
}

// --- pause popup ---------------------------------------------------------------------------

bool MiniGameFrame::pauseIconContains(const eng::Vec2& layerPoint) const {
    return hud_.pauseIconContains(layerPoint);
}

void MiniGameFrame::pauseFromIcon() {
    // playing_ is not checked, so the game can also be paused during the countdown.
    if (isGameOver() || leaving_) return;
    audio().playEffect(kButtonSound, false);
    pausePlay();
    Open_Pause_Screen();
}

void MiniGameFrame::pausePlay() {
    if (style_.pausePausesPlay) pauseWithChildren(this, true);
    if (style_.pauseStopsClock) stopClock();
}

void MiniGameFrame::resumePlay() {
    if (style_.pausePausesPlay) pauseWithChildren(this, false);
    // If the popup closes during the countdown, the clock must stay off, because startGame will
    // start it.
    if (style_.pauseStopsClock && playing_) startClock();
}

void MiniGameFrame::Open_Pause_Screen() { pause_.open(); }

void MiniGameFrame::Close_Pause_Screen() {
    pause_.hide();
    resumePlay();
}

void MiniGameFrame::PauseGameMethods(eng::Node* item) {
    if (!item || leaving_) return;
    switch (item->getTag()) {
        case kCloseTag:
            audio().playEffect(kButtonSound, false);
            Close_Pause_Screen();
            break;
        case kRestartTag:
            leaveGame(Leave::Restart);
            break;
        case kQuitTag:
            leaveGame(Leave::Quit);
            break;
        default:
            break;  // the backdrop only swallows the touch
    }
}

void MiniGameFrame::keyBackClicked() {
    // A second press while the scene is already changing would pop the chooser's scene too.
    if (leaving_) return;
    leaveGame(Leave::Back);
}

void MiniGameFrame::leaveGame(Leave how) {
    // Never reset, so further taps and back presses are ignored while the scene changes.
    leaving_ = true;
    pause_.enableButtons(false);
    // Back to the chooser: the tools shop's and the settings panel's popups are the chooser's
    // openers again.
    if (how != Leave::Restart) NavigationState::gameLeftForChooser();
    // The award's timers hang on a child of this layer, so they cannot be relied on once the scene
    // goes. Does nothing when no award is pending.
    over_.payPendingAward();
    if (how != Leave::Back) audio().playEffect(kButtonSound, false);
    if (how == Leave::Quit) {
        // Only Quit brings the hint card back for the next visit; Restart and Back leave the flag
        // as it is.
        eng::SettingsStore& store = eng::SettingsStore::instance();
        store.setBool(info_->helpKey, true);
        store.flush();
    }
    onLeave(how);
    eng::Director& director = eng::Director::instance();
    if (how == Leave::Restart) {
        GameSceneFactory factory = MiniGameRegistry::forSlot(info_->slot);
        eng::Scene* fresh = factory ? factory() : nullptr;
        if (fresh) {
            director.replaceScene(fresh, 0.5f);
            return;
        }
        eng::log("MiniGameFrame: %s cannot be built again; back to the chooser", info_->className);
    }
    // Reached by Quit and Back, and by a Restart that found no factory or got no scene from it.
    director.popScene();
}

// --- game over ------------------------------------------------------------------------------

void MiniGameFrame::Open_Game_Complete() {
    // A game may call this itself to end early. No freeze happens on that path; TimerMethod merely
    // returns at its first check from then on.
    if (isGameOver()) return;
    playing_ = false;
    over_.open(*info_, scoreValue(), shopMode_);
}
