/*
 * Builds the title's moving props and sets them in motion in two stages. build() creates each prop
 * in its starting state, at scale zero or away from its place, and queues a delayed entrance on
 * it; the caller's callback hangs on the end of the first decoration's entrance. startIdle() then
 * puts endless loops on the same nodes through the pointers build() stored, so build() has to run
 * first. The small factories above them make the actions both stages share.
 */
#include "hub/TitleProps.h"

#include "engine/actions/Actions.h"
#include "engine/core/Layer.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace {

// The anchor is also the pivot for scaling and turning, so a prop anchored at its foot grows up
// from there and later rocks about it. Scale 0 keeps a prop unseen until growIn() brings it to
// full size.
eng::Sprite* addSprite(eng::Node* parent, const char* picture, float scale, const eng::Vec2& at,
                       const eng::Vec2& anchor) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setScale(scale);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

// Grows from nothing after `delay`, with the usual overshoot.
eng::FiniteTimeAction* growIn(float delay, float seconds) {
    return eng::Sequence::create(eng::DelayTime::create(delay),
                                 eng::EaseBackOut::create(eng::ScaleTo::create(seconds, 1.0f)));
}

// Flies in from off screen after `delay` and lands with a little squash.
eng::FiniteTimeAction* flyInAndSquash(float delay, const eng::Vec2& to) {
    return eng::Sequence::create(eng::DelayTime::create(delay), eng::MoveTo::create(0.3f, to),
                                 eng::ScaleTo::create(0.1f, 0.85f), eng::DelayTime::create(0.1f),
                                 eng::ScaleTo::create(0.1f, 1.0f));
}

// Frames a, b, a at 0.3 s each, then a 2.5 s pause, forever.
eng::Action* blinkForever(const char* a, const char* b) {
    // Ending on a leaves that picture up during the pause. One round takes 3 × 0.3 + 2.5 = 3.4 s.
    eng::Animation* frames = eng::Animation::createWithNames({a, b, a}, 0.3f);
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::Animate::create(frames), eng::DelayTime::create(2.5f)));
}

// The second turn undoes the first, so the angle doesn't drift however long it runs. With -10 and
// 0.5 the prop leans ten degrees and is back after one second.
eng::Action* rockForever(float first, float seconds) {
    return eng::RepeatForever::create(eng::Sequence::create(eng::RotateBy::create(seconds, first),
                                                            eng::RotateBy::create(seconds, -first)));
}

// Whole seconds from 1 to range, so 10 gives 1..10. The range must not be 0, as it is the divisor.
float randomPause(unsigned range) { return static_cast<float>(arc4random() % range + 1); }

}  // namespace

void TitleProps::build(eng::Node* title, std::function<void()> firstAppeared) {
    decoration1 = addSprite(title, "Title_Animate_Obj_1.png", 0, {357.146484f, 792.530151f}, {0.1f, 0});
    // The callback fires 2 s in, after 1 s of delay and 1 s of growth. By then the other entrances
    // have run their length too, so idle turns begun there don't mix with them.
    decoration1->runAction(eng::Sequence::create(growIn(1.0f, 1.0f),
                                                 eng::CallFunc::create(std::move(firstAppeared))));
    decoration2 = addSprite(title, "Title_Animate_Obj_2.png", 0, {459, 778.482056f}, {0.9f, 0});
    decoration2->runAction(growIn(1.0f, 1.0f));

    syringe1 = addSprite(title, "injection-icon-1.png", 1, {-352.809624f, 1516.369751f}, {1, 0.02f});
    // Lands at 1.5 s and has its full size back at 1.8 s; the second syringe starts 0.2 s earlier.
    syringe1->runAction(flyInAndSquash(1.2f, {107.522163f, 624.8172f}));
    syringe2 = addSprite(title, "injection-icon-2.png", 1, {1505.406494f, 1558.448303f}, {0, 0});
    syringe2->runAction(flyInAndSquash(1.0f, {590.669495f, 704.567322f}));

    wheel1 = addSprite(title, "wheel-1.png", 0, {552.739563f, 656.803711f}, {0.5f, 0.5f});
    wheel1->runAction(growIn(1.0f, 0.5f));
    wheel2 = addSprite(title, "wheel-2.png", 0, {129.56691f, 800.526794f}, {0.5f, 0.5f});
    wheel2->runAction(growIn(1.2f, 0.5f));

    doctor = eng::Layer::create();
    doctor->setPosition(900, 903.402283f);
    title->addChild(doctor);
    doctor->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5f),
        eng::EaseBackOut::create(eng::MoveTo::create(1.0f, {269.291687f, 903.402283f}))));
    // Eyes and light sit at the origin of the doctor's layer, so they ride in with it and need no
    // entrance of their own.
    doctorEyes = addSprite(doctor, "doctor_eye_opan.png", 1, {0, 0}, {0.5f, 0.5f});
    doctorEyes->runAction(blinkForever("doctor_eye_opan.png", "doctor_eye_close.png"));
    doctorLight = addSprite(doctor, "red_color.png", 1, {0, 0}, {0.5f, 0.5f});
    doctorLight->runAction(blinkForever("red_color.png", "red_yellow.png"));

    tools[0] = addSprite(title, "tool-1.png", 0, {840, 94.662727f}, {1, 0});
    tools[1] = addSprite(title, "tool-2.png", 0, {-30, 107.630226f}, {0.5f, 0});
    tools[2] = addSprite(title, "tool-3.png", 0, {820, 520}, {1, 0});
    for (eng::Sprite* tool : tools) tool->runAction(growIn(1.0f, 1.0f));
}

void TitleProps::startIdle() {
    decoration1->runAction(rockForever(-10, 0.5f));
    decoration2->runAction(rockForever(10, 0.5f));
    for (eng::Sprite* tool : tools) {
        // The pause is drawn once, when the loop is built, so a tool repeats with one fixed
        // period: a draw of 4 gives 0.2 + 0.2 + 4 = 4.4 s for good.
        tool->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::RotateBy::create(0.2f, 5), eng::RotateBy::create(0.2f, -5),
                                  eng::DelayTime::create(randomPause(10)))));
    }
    for (eng::Sprite* wheel : {wheel1, wheel2})
        wheel->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.5f, 360)));
    syringe1->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(randomPause(5)), eng::RotateBy::create(0.2f, -5),
                              eng::RotateBy::create(0.2f, 5))));
    syringe2->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(randomPause(5)), eng::RotateBy::create(0.2f, 5),
                              eng::RotateBy::create(0.2f, -5))));
}
