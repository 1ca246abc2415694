/*
 * Fills the layer with germ sprites and lets taps kill them until none can be seen. The tags given
 * out in init are the only record of the germs: the tap search and the visibility check both walk
 * the range from firstGermTag_ up to nextGermTag_. A tap merely starts a short dying animation
 * that ends by hiding the sprite, and update polls visibility every frame to notice the end. An
 * empty range would look like a finished treatment, so init adds the germs before it schedules
 * update.
 */
#include "treatments/GermsMagniView.h"

#include "treatments/PuzzleSupport.h"
#include "treatments/germs/MouthLayout.h"

#include "kit/PlayVocal.h"
#include "ui/DesignSpace.h"

#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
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

// The largest value arc4random() returns, so fraction() can give both 0 and 1. It is a double
// because a float cannot hold this number exactly.
constexpr double kRandMax = 4294967295.0;
constexpr int kGermZ = 5;
constexpr int kMagnifierZ = 20;
constexpr float kDyingSeconds = 0.1f;
// The germs' places, in design points, before they are lowered by 150 with the glass.
const eng::Vec2 kGermPlaces[GermsMagniView::kGerms] = {
    {365.143097f, 813.494324f}, {500.869568f, 792.530151f}, {413.987335f, 700.677063f}, {563.761902f, 666.745483f},
    {232.33432f, 738.715088f},  {150.531021f, 649.67157f},  {282.259186f, 629.788086f}, {421.983948f, 550.037964f},
    {554.792725f, 539.015625f}, {669.555115f, 502.92276f},  {593.695251f, 383.189545f}, {465.85733f, 422.09201f},
    {483.903748f, 297.387939f}, {310.139313f, 292.417053f}, {354.120728f, 405.234283f}, {267.238495f, 504.003387f},
    {202.401016f, 397.23764f},  {122.542847f, 523.886902f}, {675.498535f, 637.784729f}, {608.715942f, 769.620911f}};
constexpr float kGlassDrop = 150.0f;

float fraction() { return static_cast<float>(arc4random() / kRandMax); }

// "Germs<k>_ani_1", "_ani_2", "_ani_1", "_ani_3", "_ani_1", "_ani_3".
std::vector<std::string> wriggleFrames(int kind) {
    std::vector<std::string> names;
    for (int frame : {1, 2, 1, 3, 1, 3}) {
        char name[32];
        std::snprintf(name, sizeof name, "Germs%d_ani_%d.png", kind, frame);
        names.emplace_back(name);
    }
    return names;
}

}  // namespace

GermsMagniView* GermsMagniView::create() { return eng::createAutoreleased<GermsMagniView>(); }

eng::Scene* GermsMagniView::scene() { return eng::sceneWith<GermsMagniView>(); }

bool GermsMagniView::init() {
    if (!initTreatment(kKind)) return false;
    sendScreenView();
    enableTouchAndBackKey();
    addBackground();

    firstGermTag_ = nextGermTag_ = kFirstGermTag;
    const eng::Size win = eng::Director::instance().getWinSize();
    magnifier_ = eng::Sprite::create("magnifying_glass.png");
    magnifier_->setScale(DesignSpace::scaleX(), DesignSpace::scaleY());
    // The glass and the germs go down by the same 150 design points, which keeps the germs under
    // the glass.
    magnifier_->setPosition(win.width * 0.5f, win.height * 0.5f - DesignSpace::y(kGlassDrop));
    addChild(magnifier_, kMagnifierZ);
    for (const eng::Vec2& place : kGermPlaces) {
        // The drop is taken off before the conversion to the layout: the first germ goes in at y
        // 813.49 - 150 = 663.49.
        AddGerms_1(germs::MouthLayout::place({place.x, place.y - kGlassDrop}));
    }
    feedback_.create(this, germs::GermTapTable::find("GermsMagniView"));
    scheduleUpdate();
    setTouchEnabled(true);

    addSettingsButton();
    playVoiceLine(static_cast<int>(arc4random() % 3) + 17);
    eng::AudioPlayer::instance().playEffect("germmagnify_germs enter.mp3", false);
    startZoomPresentation();
    return true;
}

void GermsMagniView::AddGerms_1(const eng::Vec2& point) {
    if ((arc4random() & 1) == 0) {
        AddGerms_2(point);
        return;
    }
    addGerm(1, point);
}

void GermsMagniView::AddGerms_2(const eng::Vec2& point) { addGerm(2, point); }

void GermsMagniView::addGerm(int kind, const eng::Vec2& point) {
    const float sx = DesignSpace::scaleX(), sy = DesignSpace::scaleY();
    char name[32];
    std::snprintf(name, sizeof name, "Germs%d_ani_1.png", kind);
    eng::Sprite* germ = eng::Sprite::create(name);
    germ->setScale(sx, sy);
    germ->setPosition(point);
    // The tag counter stays one past the newest germ. After init the germs hold tags 50 to 69 and
    // nextGermTag_ is 70.
    addChild(germ, kGermZ, nextGermTag_++);

    // Each germ draws its own timings, so they do not move in step. A draw of 0.5 gives 0.1 + 0.4
    // * 0.5 = 0.3 s a frame, or 1.8 s for the six wriggle frames.
    const float frameDelay = 0.1f + 0.4f * fraction();
    const float grow = 0.5f + 0.5f * fraction();
    const float shrink = 0.5f + 0.5f * fraction();
    germ->runAction(eng::RepeatForever::create(
        eng::Animate::create(eng::Animation::createWithNames(wriggleFrames(kind), frameDelay))));
    // Runs beside the wriggle: one action changes the picture, this one the scale. It returns to
    // sx, sy rather than scaling by a factor, so the size cannot drift over many rounds.
    germ->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::EaseExponentialInOut::create(eng::ScaleTo::create(grow, 1.1f * sx, 1.1f * sy)),
        eng::EaseExponentialInOut::create(eng::ScaleTo::create(shrink, sx, sy)))));
}

// Null when no child has the tag or the child is not a sprite, so callers must check.
eng::Sprite* GermsMagniView::germ(int tag) const { return dynamic_cast<eng::Sprite*>(getChildByTag(tag)); }

// Tries the germs in the order they were added and stops at the first hit, so one tap kills at
// most one germ.
bool GermsMagniView::killGermAt(const eng::Vec2& point) {
    const float w = DesignSpace::x(kHitSquare), h = DesignSpace::y(kHitSquare);
    for (int tag = firstGermTag_; tag < nextGermTag_; ++tag) {
        eng::Sprite* germ = this->germ(tag);
        if (!germ) continue;
        const eng::Vec2& at = germ->getPosition();
        const eng::Rect square(at.x - w / 2, at.y - h / 2, w, h);
        // Passing over a dying germ lets the same tap reach a live one that overlaps it and has a
        // higher tag.
        if (!square.containsPoint(point) || germ->getOpacity() != kAlive) continue;
        // Must come before the dying sequence: the endless pulse would fight its scaling, and
        // stopping later would cancel the sequence too.
        germ->stopAllActions();
        germ->setOpacity(kDying);
        germ->runAction(eng::Sequence::create(
            eng::ScaleTo::create(kDyingSeconds, DesignSpace::x(0.5f), DesignSpace::y(0.5f)), eng::Hide::create()));
        feedback_.germKilled(at);
        return true;
    }
    return false;
}

void GermsMagniView::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    touchPoint_ = convertToNodeSpace(touches.front()->getLocation());
    killGermAt(touchPoint_);
}

void GermsMagniView::touchesMoved(const eng::TouchList& touches) {
    if (touches.empty()) return;
    touchPoint_ = convertToNodeSpace(touches.front()->getLocation());
}

void GermsMagniView::touchesEnded(const eng::TouchList& touches) {
    if (touches.empty()) return;
    touchPoint_ = convertToNodeSpace(touches.front()->getLocation());
    feedback_.fingerLifted(touchPoint_);
}

// A dying germ still counts until its Hide runs, so the end waits for the last 0.1 s shrink.
bool GermsMagniView::anyGermVisible() const {
    for (int tag = firstGermTag_; tag < nextGermTag_; ++tag) {
        const eng::Node* germ = getChildByTag(tag);
        if (germ && germ->isVisible()) return true;
    }
    return false;
}

void GermsMagniView::update(float) {
    if (anyGermVisible()) return;
    // Without this, each later frame would again find no germ and start the completion sequence
    // once more.
    unscheduleUpdate();
    PlayVocal::RandomAppreciation();
    runCompletionSequence(&GermsMagniView::LevelCompleteAnimation);
}

void GermsMagniView::LevelCompleteAnimation(float) { completeTreatment(); }
