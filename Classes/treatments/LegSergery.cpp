/*
 * Runs the cut-leg treatment in two phases, wiping and then bandaging, both driven by update(),
 * which steps the physics world and tests each piece against the three cuts. Cotton lying over a
 * cut lowers that cut's opacity; once all three stand at 0, the cotton leaves the world and three
 * bandaids enter it. A bandaid that comes close to its own outline leaves the world too and glides
 * into place, and the treatment ends when no piece is left. cleaned_ separates the phases, while
 * cottonTaken_ holds the wiping back until the cotton has been picked up.
 */
#include "treatments/LegSergery.h"

#include "treatments/CleaningRules.h"
#include "treatments/PuzzleSupport.h"

#include "kit/NumberedPiece.h"
#include "kit/PhysicsWorld.h"
#include "kit/PlayVocal.h"
#include "ui/DesignSpace.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

#include <cstdio>

namespace {

using namespace walls;

const Row kWalls[] = {
    kVisibleLeft,
    kVisibleRight,
    {ofVisibleWidth(1), points(10), ofVisibleWidth(1), ofVisibleHeight(1)},      // ceiling
    {ofWidth(2), points(20), points(0), points(100), kGround},                   // floor
};

constexpr float kStretch = 1.35f;  // the background and the leg when not zoomed
const eng::Vec2 kLeg(397.99408f, 513.080627f);
// Entry k - 1 belongs to cut k. The outline and the injury share this point, so a bandaid sent to
// the outline's position also covers the cut.
const eng::Vec2 kCuts[LegSergery::kInjuries] = {
    {480.878021f, 510.054871f}, {280.205994f, 645.781372f}, {471.908813f, 800.526794f}};
const eng::Vec2 kBandaidDrops[LegSergery::kInjuries] = {{200, 700}, {250, 500}, {600, 700}};
const eng::Vec2 kCottonStart(384, 512);

constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kPickedScale = 1.1f;
constexpr float kFlyAwaySeconds = 0.5f;
constexpr float kFlyAwayY = 1300.0f;
constexpr float kDropSoundDelay = 1.0f;
constexpr float kGlideSeconds = 0.5f;
constexpr float kFadeWait = 0.5f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

LegSergery* LegSergery::create() { return eng::createAutoreleased<LegSergery>(); }

eng::Scene* LegSergery::scene() { return eng::sceneWith<LegSergery>(); }

bool LegSergery::init() {
    if (!initCleaning(kKind)) return false;
    sendScreenView();
    enableTouchAndBackKey();
    addBackground();
    cleaned_ = false;
    cottonTaken_ = false;
    // The world must exist before the walls and the cotton, whose bodies are created in it.
    physics()->createWorld();
    physics()->addWalls(kWalls);
    addPictures();
    addPiece("Zuli_RedInjury_cotton.png", "Zuli_RedInjury_cotton", kCottonStart.x, kCottonStart.y, kCottonTag,
             Scale::Uniform);
    scheduleUpdate();
    addSettingsButton();
    playVoiceLine(26);
    addCompletionBurst();
    if (eng::ParticleSystem* burst = completionBurst()) burst->setScale(1.0f);
    startZoomPresentation();
    stretchBackground(kStretch);
    // The leg gets the same 1.35 stretch as the background, so the two keep matching when the
    // picture is not zoomed.
    if (isFixedStretch()) leg_->setScaleY(DesignSpace::scaleY() * kStretch);
    return true;
}

void LegSergery::addPictures() {
    leg_ = eng::Sprite::create("Zuli_Leg.png");
    leg_->setPosition(kLeg);
    addChild(leg_, 0);
    char name[64];
    // k counts from 1 because it is also the number in the picture names and later the bandaid's
    // tag; only the arrays count from 0.
    for (int k = 1; k <= kInjuries; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        std::snprintf(name, sizeof name, "Zuli_Leg_Bandaid_Shadow_%d.png", k);
        outlines_[i] = eng::Sprite::create(name);
        outlines_[i]->setPosition(kCuts[i]);
        // Stays hidden until clean() has brought the cut above it down to opacity 0.
        outlines_[i]->setVisible(false);
        addChild(outlines_[i], 0);
        std::snprintf(name, sizeof name, "Zuli_Leg_Bandaid_Injury_%d.png", k);
        injuries_[i] = eng::Sprite::create(name);
        injuries_[i]->setPosition(kCuts[i]);
        addChild(injuries_[i], 0);
    }
}

b2Body* LegSergery::AddBox(int index, float x, float y, int tag) {
    const NumberedPiece bandaid = NumberedPiece::of("Zuli_Leg_Bandaid_", index);
    return addPiece(bandaid.picture.c_str(), bandaid.shape.c_str(), x, y, tag, Scale::PerAxis);
}

void LegSergery::piecePicked(b2Body* body) {
    // Set for good at the first pick. From then on the cotton cleans whatever it touches, even
    // after it has been let go.
    if (physics::spriteOf(body)->getTag() == kCottonTag) cottonTaken_ = true;
    physics::spriteOf(body)->runAction(eng::ScaleTo::create(kGrowSeconds, kPickedScale, kPickedScale));
    // A drag that starts before the drop sound takes it back.
    timers().cancel("PlaySFX");
}

void LegSergery::onDragFinished() {
    // Once cleaned_ is set the cotton is already flying off, so a finished bandaid drag must not
    // start a new action on it.
    if (cleaned_) return;
    if (eng::Node* cotton = getChildByTag(kCottonTag)) cotton->runAction(eng::ScaleTo::create(kShrinkSeconds, 1.0f));
}

void LegSergery::update(float dt) {
    physics()->stepAndSync(dt);
    bool cleanedSome = false;
    physics::forEachBody(*physics()->world(), [this, &cleanedSome](b2Body* body) {
        const eng::Node* piece = physics::spriteOf(body);
        // Bodies without a picture have nothing to compare with the cuts.
        if (!piece || isFinished()) return;
        for (int k = 1; k <= kInjuries; ++k) {
            // No tag check is needed: until cleaned_ is set the cotton is the only piece added,
            // and afterwards clean() returns false. The loop goes on after a hit, so one frame can
            // wipe two cuts that both lie under the cotton.
            if (clean(piece, k)) {
                cleanedSome = true;
                if (allClean()) {
                    dropBandaids(body);
                    return;  // the cotton's body is gone
                }
            }
            // The tag ties a bandaid to one outline: bandaid 2 dropped on outline 1 does nothing.
            // The cotton's tag, 100, matches no k.
            if (physics()->isCollisionEnabled() && piece->getTag() == k &&
                cleaning::centreSquaresOverlap(puzzles::boxCentre(outline(k)), puzzles::boxCentre(piece),
                                               DesignSpace::perAxisScale())) {
                place(body, k);
                // Leaves only the callback for this body; the walk carries on with the others.
                return;  // the bandaid's body is gone
            }
        }
    });
    // The rubbing sound runs only in frames in which the cotton cleans some red.
    if (!cleanedSome) cottonSound_.stop();
}

bool LegSergery::clean(const eng::Node* piece, int k) {
    eng::Sprite* cut = injury(k);
    // The cotton starts over the first cut and falls across it: it cleans only once the child
    // has taken it.
    if (cleaned_ || !cottonTaken_ || !cleaning::injuryNeedsCleaning(cut->getOpacity()) ||
        !piece->boundingBox().intersectsRect(cut->boundingBox())) {
        return false;
    }
    cottonSound_.startIfSilent();
    cut->setOpacity(cleaning::rubInjury(cut->getOpacity()));
    // Exactly 0 is the mark of a clean cut, here and in allClean(), so the outline shows in the
    // same frame in which the cut counts as done.
    if (cut->getOpacity() == 0) outline(k)->setVisible(true);
    return true;
}

bool LegSergery::allClean() const {
    for (const eng::Sprite* cut : injuries_) {
        if (cut->getOpacity() != 0) return false;
    }
    return true;
}

void LegSergery::dropBandaids(b2Body* cotton) {
    // Only the body goes. The sprite stays in the scene, and with no body to sync it to, the move
    // action alone decides where it is.
    eng::Node* piece = takeOutOfWorld(cotton);
    // update() has already noted this frame as a cleaning one and will not stop the loop at its
    // end, so it is stopped here.
    cottonSound_.stop();
    cleaned_ = true;
    piece->runAction(eng::MoveTo::create(kFlyAwaySeconds, {piece->getPositionX(), kFlyAwayY}));
    for (int k = 1; k <= kInjuries; ++k) {
        const eng::Vec2& at = kBandaidDrops[k - 1];
        // k is passed as picture number and as tag. Bandaid 2 appears at (250, 500) and fits only
        // outline 2, near (280, 646).
        AddBox(k, at.x, at.y, k);
    }
    // Uses the same key that piecePicked() cancels, so the two must be changed together.
    timers().after("PlaySFX", kDropSoundDelay, [this] { PlaySFX(); });
    PlayVocal::RandomAppreciation();
    // The bandaids can be put on only 5 s from now.
    physics()->startCollisionDelay();
}

void LegSergery::place(b2Body* bandaid, int k) {
    // Comes first for two reasons: the physics sync would fight the glide below, and piecesLeft()
    // must no longer count this bandaid.
    eng::Node* piece = takeOutOfWorld(bandaid);
    eng::AudioPlayer& audio = eng::AudioPlayer::instance();
    audio.playEffect("band aid .mp3", false);
    piece->runAction(eng::Spawn::create(eng::RotateTo::create(kGlideSeconds, 0.0f),
                                        eng::MoveTo::create(kGlideSeconds, outline(k)->getPosition())));
    for (eng::Node* gone : {static_cast<eng::Node*>(outline(k)), static_cast<eng::Node*>(injury(k))}) {
        // The wait equals the glide time: the outline stays until the bandaid lands at 0.5 s, then
        // is gone by 0.7 s.
        gone->runAction(eng::Sequence::create(eng::DelayTime::create(kFadeWait), eng::FadeOut::create(kFadeSeconds)));
    }
    piece->setZOrder(1);
    // The glide has not moved the sprite yet, so the burst appears where the bandaid was caught,
    // not at the outline.
    burstAt(piece->getPosition());
    if (k == 3) audio.playEffect("frog.mp3", false);
    eng::log("%d", physics::bodyCount(*physics()->world()));
    // The bandaids may go on in any order; the count falls 2, 1, 0, and the last one gets the
    // closing line instead of praise.
    if (physics()->piecesLeft() == 0) {
        finish();
    } else {
        PlayVocal::RandomAppreciation();
    }
}

void LegSergery::finish() {
    playVoiceLine(24);
    runCompletionSequence(&LegSergery::LevelCOmpleteAnimation);
    // This is reached from inside update(), so the current walk over the bodies still runs to its
    // end; only later frames are stopped.
    unscheduleUpdate();
}

void LegSergery::PlaySFX(float) { eng::AudioPlayer::instance().playEffect("band aid drop.mp3", false); }

void LegSergery::LevelCOmpleteAnimation(float) { completeTreatment(); }
