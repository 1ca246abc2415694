/*
 * Runs an injection as a chain of stages: the syringe rests, is carried to the pimple, has its
 * plunger pushed until the pimple is gone, and then gives way to a bandaid. stage_ decides what a
 * touch means, and letGo takes an interrupted stage back to the one before it. The syringe is a
 * plain node moved by hand, while the bandaid is a physics body that falls and is dragged. update
 * keeps both within the visible area and watches for the held bandaid to reach the dot, which ends
 * the treatment.
 */
#include "treatments/InjectionView.h"

#include "treatments/CleaningRules.h"
#include "treatments/PuzzleSupport.h"
#include "treatments/SurfaceFit.h"

#include "kit/PhysicsWorld.h"
#include "kit/PlayVocal.h"

#include "frame/GameGlobals.h"
#include "ui/AddSprite.h"
#include "ui/ButtonFeedback.h"
#include "ui/DesignSpace.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace walls;

// Used both to build the floor and to find its top in keepFloorOnScreen, so the two stay in
// agreement.
constexpr float kFloorHalfHeight = 20.0f;
constexpr float kFloorY = 100.0f;  // less the layout offset
const Row kSideWalls[] = {
    kWindowLeft,
    kWindowRight,
};
const Row kCeiling[] = {{ofWidth(1), points(10), ofWidth(1), ofHeight(1)}};

// The holder's touch area, and the size by which carry centres it on the finger.
const eng::Size kHolderSize(100, 700);
const eng::Vec2 kHolderStart(80, 195.593079f);      // less the layout offset
const eng::Vec2 kHolderAtPimple(493.770386f, 210.844238f);
const eng::Vec2 kBandaidDrop(384, 800);
constexpr float kJumpAwayX = 900.0f;
constexpr float kJumpHeight = 100.0f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kGlideSeconds = 1.0f;

// One syringe part: picture, anchor, z, position in the holder (y less the layout offset).
struct PartRow {
    eng::Vec2 anchor;
    int z;
    eng::Vec2 at;
};
// Row n - 1 makes part n with picture n. The order matters: part(2) has to be the liquid, which is
// scaled by that number.
const PartRow kPartRows[InjectionView::kParts] = {
    {{0.5f, 0.5f}, 0, {44.629803f, 309.274811f}},  // barrel
    {{0.5f, 0.2f}, 2, {44.487968f, 124.704102f}},  // liquid, grown from nothing
    {{0.5f, 0.2f}, 2, {47.513718f, 143.723083f}},  // needle
    {{0.5f, 1.0f}, 0, {49.56691f, 408.26001f}},    // plunger, hung from its top
};

}  // namespace

InjectionView* InjectionView::create() { return eng::createAutoreleased<InjectionView>(); }

eng::Scene* InjectionView::scene() { return eng::sceneWith<InjectionView>(); }

bool InjectionView::init() {
    if (!initCleaning(kKind)) return false;
    sendScreenView();
    enableTouchAndBackKey();
    addBackground();
    addPatient();
    addSyringe();
    physics()->createWorld();
    physics()->addWalls(kSideWalls);
    // The floor is not a table row because its body is needed later: registered as the ground
    // body, it can be found and raised by keepFloorOnScreen.
    physics()->setGroundBody(physics()->addWall(eng::Director::instance().getWinSize().width * 2.0f, kFloorHalfHeight, 0.0f,
                          kFloorY - static_cast<float>(iplus)));
    physics()->addWalls(kCeiling);
    scheduleUpdate();
    stage_ = Resting;
    addSettingsButton();
    startZoomPresentation();
    // Its row gives it a burst of its own place and z: the pimple, 100.
    addCompletionBurst(pimple_->getPosition());
    if (eng::ParticleSystem* burst = completionBurst()) burst->setScale(1.0f);
    keepSyringeOnScreen();
    keepFloorOnScreen();
    return true;
}

void InjectionView::addPatient() {
    const float up = static_cast<float>(iplus);
    skin_ = ui::addSprite(this, "Zuli_InjectionView_skin.png", {385.999146f, 155.68721f - up});
    dot_ = ui::addSprite(this, "Zuli_InjectionView_dote.png", {559.763611f, 208.560577f - up});
    pimple_ = ui::addSprite(this, "Zuli_InjectionView_pimple.png", {548.74292f, 209.425079f - up});
    // Anchored near its foot, the pimple shrinks down towards the skin instead of into its middle.
    pimple_->setAnchorPoint({0.5f, 0.15f});
}

void InjectionView::addSyringe() {
    const float up = static_cast<float>(iplus);
    holder_ = eng::Node::create();
    // With the anchor in the corner, the holder's position is its lower left corner, which the
    // sums in carry rely on.
    holder_->setAnchorPoint({0, 0});
    holder_->setContentSize(kHolderSize);
    holder_->setPosition(kHolderStart.x, kHolderStart.y - up);
    addChild(holder_, 0);
    char picture[64];
    for (int n = 1; n <= kParts; ++n) {
        const PartRow& row = kPartRows[n - 1];
        std::snprintf(picture, sizeof picture, "Zuli_InjectionView_Part_%d.png", n);
        // The parts take the layout offset off once more inside the lowered holder.
        eng::Sprite* p = ui::addSprite(holder_, picture, {row.at.x, row.at.y - up}, row.z);
        p->setAnchorPoint(row.anchor);
        parts_[static_cast<size_t>(n - 1)] = p;
    }
    // The syringe starts empty to the eye; push stretches the liquid from here.
    part(2)->setScaleY(0.0f);
}

// The first argument is not used. A gravity scale of 10 makes the bandaid fall with ten times the
// world's gravity.
b2Body* InjectionView::AddBox(int, float x, float y, int tag) {
    b2BodyDef def = PhysicsComponent::pieceBodyDef();
    def.gravityScale = 10.0f;
    return addPiece("Zuli_InjectionView_Bandaids3.png", "Zuli_InjectionView_Bandaids3", x, y, tag, Scale::Uniform, def);
}

void InjectionView::keepSyringeOnScreen() {
    // Measured on what the parts cover, not on the holder's own box. A shift of zero means they
    // already fit, and the position is left alone.
    const eng::Vec2 shift = surface::shiftInside(surface::childrenBox(holder_), surface::visibleRect(this));
    if (shift.x != 0.0f || shift.y != 0.0f) holder_->setPosition(holder_->getPosition() + shift);
}

void InjectionView::keepFloorOnScreen() {
    b2Body* floor = physics()->groundBody();
    if (!floor) return;
    // The floor's top is where the bandaid comes to rest: never below the visible bottom.
    const float top = floor->GetPosition().y * physics::kPtmRatio + kFloorHalfHeight;
    const float bottom = surface::visibleRect(this).minY();
    // The floor is only ever raised. With its top at 120 and the visible bottom at 130, its centre
    // moves to 130 - 20 = 110; if the bottom later sinks again, the floor stays there.
    if (top >= bottom) return;
    floor->SetTransform(physics::toMetres({0.0f, bottom - kFloorHalfHeight}), 0.0f);
}

void InjectionView::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    // A second finger ends what the first one was doing.
    if (stage_ == Carried || stage_ == Pushing) letGo();
    const eng::Vec2 touch = convertToNodeSpace(touches.front()->getLocation());
    // The holder is tested in layer coordinates, but the plunger below in the holder's, since it
    // is a child of the holder. After letGo the stage is Resting or AtThePimple again, so this
    // same touch can take hold anew.
    if (stage_ == Resting && holder_->boundingBox().containsPoint(touch)) {
        showSettingsButton(false);
        stage_ = Carried;
        ButtonFeedback::playSound();
    } else if (stage_ == AtThePimple && plunger()->boundingBox().containsPoint(holder_->convertToNodeSpace(touches.front()->getLocation()))) {
        showSettingsButton(false);
        stage_ = Pushing;
        ButtonFeedback::playSound();
        pressSound_.start(true);
    } else if (stage_ == Bandaging) {
        // Dragging pieces starts in this stage alone; before it there is no bandaid to pick.
        CleaningScene::touchesBegan(touches);
    }
}

void InjectionView::touchesMoved(const eng::TouchList& touches) {
    if (touches.empty()) return;
    const eng::Vec2 touch = convertToNodeSpace(touches.front()->getLocation());
    const eng::Vec2 previous = convertToNodeSpace(touches.front()->getPreviousLocation());
    if (stage_ == Carried) {
        carry(touch);
    } else if (stage_ == Pushing) {
        push(touch, previous);
    } else {
        TreatmentScene::touchesMoved(touches);
    }
}

void InjectionView::carry(const eng::Vec2& touch) {
    if (touch.y > cleaning::kCarryAboveY) {
        // The finger holds the middle: a touch at (400, 500) puts the corner at (350, 150).
        holder_->setPosition(touch - eng::Vec2(kHolderSize.width * 0.5f, kHolderSize.height * 0.5f));
        keepSyringeOnScreen();
    }
    // Tested even when the finger is too low to move the syringe. On a hit the syringe snaps into
    // place and the carry ends, though the finger may still be down; pushing needs a new touch on
    // the plunger.
    if (!cleaning::fingerAtPimple(touch)) return;
    showSettingsButton(true);
    holder_->setPosition(kHolderAtPimple);
    stage_ = AtThePimple;
    eng::AudioPlayer::instance().playEffect("injection put.mp3", false);
}

void InjectionView::push(const eng::Vec2& touch, const eng::Vec2& previous) {
    // The sprites themselves store the progress. It is read into a copy, changed by the rule and
    // written back, so a push broken off resumes where it stopped.
    cleaning::Plunger state{plunger()->getPositionY(), part(2)->getScaleY(), pimple_->getScale()};
    // A finger standing still or going down changes nothing, the press sound included.
    if (!cleaning::pushPlunger(state, touch.y, previous.y)) return;
    plunger()->setPositionY(state.plungerY);
    part(2)->setScaleY(state.liquidScaleY);
    pimple_->setScale(state.pimpleScale);
    const float dx = touch.x - previous.x;
    const float dy = touch.y - previous.y;
    // Squared lengths are compared, which spares a square root: a move of (3, 4) counts as 25.
    // Shorter moves still push, but pause the sound.
    if (dx * dx + dy * dy > cleaning::kPressSoundMinTravel * cleaning::kPressSoundMinTravel) {
        pressSound_.resume();
    } else {
        pressSound_.pause();
    }
    if (cleaning::pimpleIsGone(state.pimpleScale)) dropBandaid();
}

void InjectionView::dropBandaid() {
    // The rule may call the pimple gone while a little scale is left, so the rest is removed here.
    pimple_->setScale(0.0f);
    showSettingsButton(true);
    holder_->runAction(
        eng::JumpTo::create(kJumpSeconds, {kJumpAwayX, holder_->getPositionY()}, kJumpHeight, 1));
    // Leaving Resting behind also matters to update, which would otherwise pull the departing
    // syringe back on screen.
    stage_ = Bandaging;
    AddBox(0, kBandaidDrop.x, kBandaidDrop.y, kBandaidTag);
    // Stopped here because letGo stops it only in the Pushing stage, which has just been left.
    pressSound_.stop();
    eng::AudioPlayer::instance().playEffect("injection finish.mp3", false);
    PlayVocal::RandomAppreciation();
}

void InjectionView::touchesEnded(const eng::TouchList& touches) {
    if (touches.empty()) return;
    letGo();
    CleaningScene::touchesEnded(touches);
}

void InjectionView::letGo() {
    // The plunger keeps its place; only the stage steps back, so the next touch on it carries on.
    if (stage_ == Pushing) {
        stage_ = AtThePimple;
        pressSound_.stop();
    }
    showSettingsButton(true);
    // The syringe stays where it was let go.
    if (stage_ == Carried) stage_ = Resting;
}

void InjectionView::update(float dt) {
    physics()->stepAndSync(dt);
    // A zoom report may change what is visible at any frame: the resting syringe and the
    // bandaid's floor follow it.
    if (stage_ == Resting) keepSyringeOnScreen();
    keepFloorOnScreen();
    if (isFinished()) return;
    // Bodies without a sprite, such as the walls, are passed over. isFinished is asked again for
    // each body because putBandaidOn may run during this very pass.
    physics::forEachBody(*physics()->world(), [this](b2Body* body) {
        const eng::Node* piece = physics::spriteOf(body);
        if (!piece || isFinished() || !physics()->drag().isDragging()) return;
        // Only a bandaid the finger holds counts; one lying on the dot does not.
        if (cleaning::bandaidOnDot(puzzles::boxCentre(piece), dot_->boundingBox(), DesignSpace::perAxisScale())) {
            putBandaidOn(body);
        }
    });
}

void InjectionView::putBandaidOn(b2Body* bandaid) {
    // Once out of the world, the picture no longer follows a body, so the glide below can move it
    // undisturbed.
    eng::Node* piece = takeOutOfWorld(bandaid);
    piece->runAction(eng::Spawn::create(eng::MoveTo::create(kGlideSeconds, dot_->getPosition()),
                                        eng::RotateTo::create(kGlideSeconds, 0.0f)));
    eng::AudioPlayer::instance().playEffect("redinjury_band aid.mp3", false);
    PlayVocal::RandomAppreciation();
    // No touch may disturb the glide or the celebration from here on.
    setTouchEnabled(false);
    runCompletionSequence(&InjectionView::LevelCompleteAnimation);
    if (eng::ParticleSystem* burst = completionBurst()) burst->resetSystem();
}

void InjectionView::LevelCompleteAnimation(float) { completeTreatment(); }
