/*
 * Sets eight germs hopping over a hair picture and runs the game from the first tap to the
 * celebration. Each germ is a physics body linked to a sprite: update steps the world, and a timer
 * kicks a random body. A touch passes its point to the shared germ helpers, with feedback_ to
 * answer it. Progress is nothing but the number of germs left in the world, read when a finger
 * lifts. At zero, finish shows the hat and starts the completion sequence.
 */
#include "treatments/HairViewGerms.h"

#include "treatments/PuzzleSupport.h"
#include "treatments/germs/GermBodies.h"
#include "treatments/germs/MouthLayout.h"

#include "kit/NumberedPiece.h"
#include "kit/PhysicsWorld.h"
#include "kit/PlayVocal.h"

#include "frame/GameGlobals.h"
#include "ui/DesignSpace.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace walls;

// The largest value arc4random returns, so a draw divided by it lies between 0 and 1, both
// included.
constexpr double kRandMax = 4294967295.0;

// The side walls stand on the visible size. The whole room (and the germs' starting points)
// is lowered by iplus with the hair picture, so the lice hop in the hair on every screen.
const Row kWalls[] = {
    kVisibleLeft,
    kVisibleRight,
    {ofWidth(2), points(80), points(0), points(30), kGround},                    // floor
    {ofVisibleWidth(1), points(10), ofVisibleWidth(1), points(700)},             // bar
};

const eng::Vec2 kHat{369.033356f, 700.943848f};

// Both kinds wriggle with the kind-1 frames: ani_1, ani_2, three times over.
std::vector<std::string> wriggleFrames() {
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        names.emplace_back("Zuli_Germs1_ani_1.png");
        names.emplace_back("Zuli_Germs1_ani_2.png");
    }
    return names;
}

// Shows for up to 0.5 s every 2 to 4 s (two draws made once for the germ).
void blinkForever(eng::Sprite* eye) {
    // A draw of 0.25 gives a wait of 2.5 s. Both times are fixed before the action is built, so
    // the eye repeats one rhythm, while separate draws keep the germs from blinking in step.
    const float wait = static_cast<float>(2 + 2 * (arc4random() / kRandMax));
    const float open = static_cast<float>(0.5 * (arc4random() / kRandMax));
    eye->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Hide::create(), eng::DelayTime::create(wait), eng::Show::create(), eng::DelayTime::create(open),
        eng::Hide::create())));
}

}  // namespace

// Design points; entry i becomes the germ with tag i + 1.
const eng::Vec2 HairViewGerms::kGermStarts[kGerms] = {{100, 200}, {200, 200}, {300, 300}, {400, 400},
                                                      {500, 500}, {600, 100}, {400, 200}, {500, 300}};

HairViewGerms* HairViewGerms::create() { return eng::createAutoreleased<HairViewGerms>(); }

eng::Scene* HairViewGerms::scene() { return eng::sceneWith<HairViewGerms>(); }

bool HairViewGerms::init() {
    if (!initPhysicsTreatment(kKind)) return false;
    sendScreenView();
    enableTouchAndBackKey();
    addBackground();

    const eng::Size win = eng::Director::instance().getWinSize();
    hair_ = eng::Sprite::create("Zuli_hair.png");
    hair_->setScale(DesignSpace::scaleX(), DesignSpace::scaleY());
    hair_->setPosition(win.width * 0.5f, win.height * 0.5f - static_cast<float>(iplus) - DesignSpace::y(20));
    addChild(hair_, 0);

    // The world comes first, since the walls and germs put their bodies into it.
    physics()->createWorld();
    physics()->addWalls(kWalls, static_cast<float>(iplus));
    addGerms();

    feedback_.create(this, germs::GermTapTable::find("HairViewGerms"));
    hat_ = eng::Sprite::create("Zuli_hat.png");
    hat_->setScale(DesignSpace::scaleX(), DesignSpace::scaleY());
    const eng::Vec2 hatAt = germs::MouthLayout::place(kHat);
    hat_->setPosition(hatAt.x, hatAt.y - static_cast<float>(iplus));
    hat_->setVisible(false);
    addChild(hat_, 0);

    scheduleUpdate();
    schedule(&HairViewGerms::generateRandomForce, germs::kHairKick.interval);

    addSettingsButton();
    playVoiceLine(static_cast<int>(arc4random() % 3) + 20);
    startZoomPresentation();
    return true;
}

void HairViewGerms::addGerms() {
    for (int i = 0; i < kGerms; ++i) {
        // The lowest bit is 0 or 1, so the kind is 1 or 2 with even odds.
        const int kind = static_cast<int>(arc4random() & 1) + 1;
        const eng::Vec2 at = germs::MouthLayout::place(kGermStarts[i]);
        AddBox(kind, at.x, at.y - static_cast<float>(iplus), i + 1);
    }
}

b2Body* HairViewGerms::AddBox(int index, float x, float y, int tag) {
    const NumberedPiece art = NumberedPiece::of("Zuli_Germs", index, "_ani_1");
    b2Body* body = germs::addGerm(*this, *physics(), art.picture.c_str(), art.shape.c_str(), x, y, tag, kGermZ);
    eng::Sprite* germ = static_cast<eng::Sprite*>(physics::spriteOf(body));

    char eyePicture[64];
    std::snprintf(eyePicture, sizeof eyePicture, "Zuli_Germ%d_eye.png", index);
    eng::Sprite* eye = eng::Sprite::create(eyePicture);
    const eng::Size size = germ->getContentSize();
    // Half the germ's content size is its centre in the coordinates its children use; as a child,
    // the eye travels with the germ.
    eye->setPosition(size.width * 0.5f, size.height * 0.5f);
    germ->addChild(eye);
    blinkForever(eye);
    // Six frames of 0.2 s make a round of 1.2 s.
    germ->runAction(eng::RepeatForever::create(
        eng::Animate::create(eng::Animation::createWithNames(wriggleFrames(), 0.2f))));
    return body;
}

void HairViewGerms::update(float dt) { physics()->stepAndSync(dt); }

void HairViewGerms::generateRandomForce(float) {
    if (physics()->world()) germs::kickRandomBody(*physics()->world(), germs::kHairKick);
}

void HairViewGerms::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    // The germs are children of this layer, so the touch is converted to its coordinates first.
    // Further fingers in the list are ignored.
    germs::killGermUnder(*physics(), convertToNodeSpace(touches.front()->getLocation()),
                         germs::GermHit::FixtureOrSpriteBox, feedback_);
}

// Sliding a finger over germs kills none; each kill needs a new touch.
void HairViewGerms::touchesMoved(const eng::TouchList&) {}

void HairViewGerms::touchesEnded(const eng::TouchList& touches) {
    if (touches.empty() || !physics()->world()) return;
    const eng::Vec2 point = convertToNodeSpace(touches.front()->getLocation());
    // While germs remain, or once the treatment is finished, a lift only gives feedback, so the
    // celebration is not started twice.
    if (germs::germCount(*physics()->world()) > 0 || isFinished()) {
        feedback_.fingerLifted(point);
        return;
    }
    finish();
    feedback_.clearHit();
    germs::GermTapFeedback::logLift(point);
}

void HairViewGerms::finish() {
    eng::log("GAME COMPLETE");
    hat_->setVisible(true);
    // Two jumps of height 50 in 3 s with no offset, so the hat lands exactly where it started.
    hat_->runAction(eng::JumpBy::create(3.0f, eng::Vec2(0, 0), 50, 2));
    PlayVocal::RandomAppreciation();
    setTouchEnabled(false);
    runCompletionSequence(&HairViewGerms::LevelCompleteAnimation);
}

void HairViewGerms::LevelCompleteAnimation(float) { completeTreatment(); }
