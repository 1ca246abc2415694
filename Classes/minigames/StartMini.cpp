/*
 * Plays a countdown in pictures and sound over a shield that takes the touches. init() starts
 * everything at once: the pulse and the picture flip run as actions on one sprite, while the voice
 * runs on a timer of its own. Nothing ties the two together but their durations, so a change to
 * one needs a matching change to the other.
 */
#include "minigames/StartMini.h"

#include "ui/DesignSpace.h"
#include "ui/DimBackdrop.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animation.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WindowBackdrop.h"

namespace {

constexpr const char* kShield = "SemiBackground.png";
constexpr float kSecondsPerPicture = 1.2f;
const char* const kCountSounds[] = {"Three_3.m4a", "Two_2.m4a", "One_1.m4a", "Go.m4a"};
constexpr int kSoundCalls = 5;

}  // namespace

StartMini* StartMini::create() { return eng::createAutoreleased<StartMini>(); }

eng::Scene* StartMini::scene() { return eng::sceneWith<StartMini>(); }

bool StartMini::init() {
    if (!eng::Layer::init()) return false;
    eng::WindowBackdrop* shield = ui::dimBackdrop(kShield, [this](eng::Node* item) { BlankAction(item); });
    shield->setScale(DesignSpace::scaleX(), DesignSpace::scaleY());
    shield->setPosition(384, 512);
    shield->setOpacity(0);
    eng::Menu* menu = eng::Menu::create(shield);
    menu->setPosition(0, 0);
    addChild(menu);

    counter_ = eng::Sprite::create("Count_3.png");
    counter_->setPosition(384, 512);
    counter_->setScale(1.0f);
    addChild(counter_, kCounterZ);
    // A 1.2-s pulse for every picture.
    counter_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.5f, 0.5f), eng::DelayTime::create(0.7f), eng::ScaleTo::create(0.0f, 1.0f))));
    eng::Animation* pictures = eng::Animation::createWithNames(
        {"Count_3.png", "Count_2.png", "Count_1.png", "go.png"}, kSecondsPerPicture);
    counter_->runAction(eng::Animate::create(pictures));

    // The first call comes after 0.5 s and four repeats follow, the last at 4.5 s; the four
    // pictures take 4 x 1.2 = 4.8 s.
    schedule(&StartMini::SoundAnimation, 1.0f, kSoundCalls - 1, 0.5f);
    setTouchEnabled(true);
    return true;
}

void StartMini::SoundAnimation(float) {
    // Keeps the fifth call from reading past the end of the four sounds.
    if (calls_ < 4) eng::AudioPlayer::instance().playEffect(kCountSounds[calls_], false);
    ++calls_;
}

void StartMini::BlankAction(eng::Node*) {}

void StartMini::touchesMoved(const eng::TouchList& touches) {
    if (touches.empty()) return;
    const eng::Vec2 at = convertToNodeSpace(touches.front()->getLocation());
    eng::log("%f*POSX,%f*POSY", at.x, at.y);
}
