/*
 * Runs the hub figure through timers and actions: init() builds him and his idle loops, and
 * onTap() either opens the shop or starts a chain that leads through FlipCharacter() and
 * StartDoctorActionDuringTap() to NormalCharacter(). The global SelectedLevel holds the current
 * area and moves on only in the middle of that chain, so onTap() still tests the old one. Turning
 * round and turning back both clear the figure's actions before setting new ones, while
 * checkToolLock() watches for the purchase apart from the chain.
 */
#include "hub/Doctor.h"

#include "frame/GameGlobals.h"
#include "frame/Navigation.h"
#include "frame/NavigationState.h"
#include "frame/SettingsKeys.h"
#include "hub/DoctorHost.h"
#include "hub/TreatmentSpots.h"
#include "ui/DesignSpace.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

namespace {

constexpr const char* kPress = "Level_press button.mp3";
constexpr const char* kPressWalk = "Level_press button 1.mp3";
constexpr const char* kChecker = "Level_checker.mp3";
constexpr const char* kFront = "Zuli_doctor_eye_close_1.png";
constexpr const char* kBack = "Zuli_doctor_back1.png";

}  // namespace

Doctor* Doctor::create(DoctorHost& host) {
    auto* doctor = new Doctor(host);
    if (doctor->init()) {
        doctor->autorelease();
        return doctor;
    }
    doctor->release();
    return nullptr;
}

Doctor::Doctor(DoctorHost& host) : host_(host) {}

Doctor::~Doctor() = default;

bool Doctor::toolsOwned() { return eng::SettingsStore::instance().getBool(keys::ToolInApp1); }

bool Doctor::init() {
    if (!eng::Node::init()) return false;
    // Must come first: the light and blink loops below are made from these frames.
    buildAnimations();
    doctor_ = eng::Sprite::create(kFront);
    doctor_->setPosition(kHomeX, 900);
    addChild(doctor_);
    doctor_->runAction(eng::Sequence::create(
        eng::DelayTime::create(1.0f), eng::EaseBackInOut::create(eng::MoveTo::create(1.0f, {kHomeX, kHomeY}))));

    const eng::Size size = doctor_->getContentSize();
    light_ = eng::Sprite::create("Zuli_Light_1.png");
    light_->setPosition(size.width / 2, size.height / 2);
    doctor_->addChild(light_);
    light_->runAction(eng::RepeatForever::create(eng::Animate::create(lightFrames_)));
    scheduleOnce("StartDoctorAction", [this](float) { StartDoctorAction(); }, 1.0f);

    lock_ = eng::Sprite::create("Lock.png");
    lock_->setPosition(size.width * 0.5f, size.height / 3);
    doctor_->addChild(lock_);
    if (SelectedLevel == 0 || toolsOwned()) lock_->setVisible(false);

    doctor_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(2.0f), eng::Animate::create(blinkFrames_))));
    // Interval 0 runs the check every frame, so a purchase made elsewhere shows here without any
    // notice being sent.
    schedule(&Doctor::checkToolLock, 0.0f);
    return true;
}

void Doctor::buildAnimations() {
    lightFrames_ = eng::Animation::createWithNames({"Zuli_Light_2.png", "Zuli_Light_1.png"}, 0.5f);
    blinkFrames_ = eng::Animation::createWithNames({kFront, "Zuli_doctor_eye_close_2.png"}, 0.2f);
    walkFrames_ = eng::Animation::createWithNames({kBack, "Zuli_doctor_back2.png"}, 0.2f);
}

void Doctor::StartDoctorAction() {
    // 10000 jumps of 20 units in 10900 s make one bounce every 1.09 s, for about three hours.
    doctor_->runAction(eng::JumpTo::create(10900, {kHomeX, kHomeY}, 20, 10000));
}

bool Doctor::contains(const eng::Vec2& point) const {
    return doctor_ && doctor_->boundingBoxContains(point);
}

void Doctor::onTap() {
    // The walk from area 0 to area 1 is free; from any other area it needs the tools.
    if (SelectedLevel != 0 && !toolsOwned()) {
        PopupFactory shop = Navigation::screens().toolsShop;
        eng::Layer* popup = shop ? shop() : nullptr;
        // Leaving before shopOpened() keeps the navigation flags from reporting a shop that never
        // appeared.
        if (!popup) {
            eng::log("LevelScreen: the tools shop is not there yet");
            return;
        }
        eng::AudioPlayer::instance().playEffect(kPress);
        host_.showPopup(popup, kShopZ, kShopTag);
        NavigationState::shopOpened();
        return;
    }
    doctor_->runAction(eng::ScaleTo::create(0.3f, 0.5f, 1.0f));
    scheduleOnce("FlipCharacter", [this](float) { FlipCharacter(); }, 0.3f);
    scheduleOnce("StartDoctorActionDuringTap", [this](float) { StartDoctorActionDuringTap(); }, 0.6f);
    host_.setTouchesLocked(true);
    // The walk starts at 0.6 s and takes 4 x 0.8 + 0.3 + 0.5 + 0.2 = 4.2 s, so it ends at 4.8 s,
    // just before touches return. A longer walk needs a larger kTouchLockSeconds.
    scheduleOnce("DoctorTouchLock", [this](float) { host_.setTouchesLocked(false); }, kTouchLockSeconds);
    host_.forgetChosenTreatment();
}

void Doctor::FlipCharacter() {
    light_->setVisible(false);
    // Ends the bounce and the blink, whose front-view frames would replace the back view. It has
    // to precede the new actions, or it would stop them too.
    doctor_->stopAllActions();
    doctor_->runAction(eng::ScaleTo::create(0.2f, 1.0f));
    doctor_->setTexture(kBack);
    doctor_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(0.2f), eng::Animate::create(walkFrames_))));
}

void Doctor::StartDoctorActionDuringTap() {
    eng::log("Level %d", SelectedLevel);
    eng::AudioPlayer::instance().playEffect(kPressWalk);
    // Advances before the layout, the path and the pulse, which all use the new area; after the
    // last area it wraps to 0.
    SelectedLevel = (SelectedLevel + 1) % TreatmentSpots::kAreas;

    host_.layOutSpots(SelectedLevel);
    playWalkSounds();

    // Over each spot in turn (a little above it), a pause at each, twice at the last, home.
    const float lift = DesignSpace::scaleY() * 20.0f;
    const TreatmentSpots::Area& area = TreatmentSpots::area(SelectedLevel);
    std::vector<eng::FiniteTimeAction*> steps;
    for (const TreatmentSpots::Spot& spot : area) {
        steps.push_back(eng::MoveTo::create(0.5f, {spot.at.x, spot.at.y + lift}));
        steps.push_back(eng::DelayTime::create(0.3f));
    }
    steps.push_back(eng::DelayTime::create(0.3f));
    steps.push_back(eng::MoveTo::create(0.5f, {kHomeX, kHomeY}));
    steps.push_back(eng::ScaleTo::create(0.2f, 0.7f, 1.0f));
    // Comes last because NormalCharacter() stops all the figure's actions, this sequence included.
    steps.push_back(eng::CallFunc::create([this] { NormalCharacter(); }));
    doctor_->runAction(eng::Sequence::create(steps));

    host_.pulseSpots(SelectedLevel);
}

// A press at each spot (0.5 s, then every 0.8 s) over the looping checker, stopped at 3.4 s.
void Doctor::playWalkSounds() {
    // A 0.5 s move plus a 0.3 s pause gives the 0.8 s beat, so presses match the arrivals at 0.5,
    // 1.3, 2.1 and 2.9 s. Change these times together with the steps of the walk.
    schedule("WalkPress", [](float) { eng::AudioPlayer::instance().playEffect(kPress); }, 0.8f, 3, 0.5f);
    const unsigned checker = eng::AudioPlayer::instance().playEffect(kChecker, true);
    scheduleOnce("WalkChecker", [checker](float) { eng::AudioPlayer::instance().stopEffect(checker); }, 3.4f);
}

void Doctor::NormalCharacter() {
    light_->setVisible(true);
    // The walking frames repeat forever, so without this they would keep putting the back view
    // over the front texture.
    doctor_->stopAllActions();
    doctor_->runAction(eng::ScaleTo::create(0.2f, 1.0f));
    doctor_->setTexture(kFront);
    doctor_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(2.0f), eng::Animate::create(blinkFrames_))));
    lock_->setVisible(!(SelectedLevel == 0 && toolsOwned()));
}

void Doctor::checkToolLock(float) {
    if (!toolsOwned()) return;
    lock_->setVisible(false);
    // NormalCharacter() can make the lock visible again after a purchase; the far position and
    // zero opacity keep it out of sight even then.
    lock_->setPosition(1000000, 1000000);
    lock_->setOpacity(0);
}
