/*
 * Keeps germs bouncing in a mouth until taps have killed them all, then shows the missing teeth
 * again one per tick. update() steps the world and moves the germ sprites, while a second
 * schedule, generateRandomForce(), keeps kicking. Whichever first finds no germ left, a tap or a
 * kick tick, calls startRebuild(), which swaps the kicks for EnabledTeeth(). They share stage_: 0
 * while germs live, 1 to 5 for the tooth due next, 6 once all are back.
 */
#include "treatments/MouthGermView.h"

#include "treatments/PuzzleSupport.h"
#include "treatments/germs/GermBodies.h"

#include "kit/NumberedPiece.h"
#include "kit/PhysicsWorld.h"
#include "kit/PlayVocal.h"

#include "frame/GameGlobals.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "engine/platform/Platform.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"

namespace {

using namespace walls;
using germs::MouthLayout;

constexpr const char* kShapeFile = "LegBandaidViewSergery.plist";

const Row kWalls[] = {
    kWindowLeft,
    kWindowRight,
    {ofWidth(2), points(80), points(0), points(30), kGround},          // floor
    {ofWidth(1), points(10), ofWidth(1), points(700)},                 // bar across the mouth
    // No pull upwards and kicks of up to 20 m/s: without a ceiling a germ kicked up would be
    // lost and the treatment could never finish.
    {ofWidth(1), points(10), ofWidth(1), ofHeight(1)},                 // ceiling
};

// The missing teeth in the order they grow back, with their lines.
struct Regrowth {
    // Chooses the row in which `tooth` is looked up, since both rows have their own numbering.
    bool upper;
    int tooth;
    const char* sound;
};
// Entry n - 1 is missing tooth n, and stage_ walks through the table in this order, so moving a
// row changes both the order of growth and the sound that goes with it.
constexpr Regrowth kRegrowth[MouthGermView::kMissingTeeth] = {
    {false, 4, "MouthGerm_1.mp3"}, {true, 2, "MouthGerm_2.mp3"}, {true, 6, "MouthGerm_3.mp3"},
    {true, 7, "MouthGerm_4.mp3"},  {true, 9, "MouthGerm_5.mp3"}};

constexpr int kFinishedLine = 33;

}  // namespace

const eng::Vec2 MouthGermView::kGermStarts[kGerms] = {
    {638.649231f, 843.535645f}, {653.561829f, 662.0f},      {675.498535f, 377.138031f}, {670.527649f, 158.635712f},
    {514.809631f, 733.528076f}, {392.050659f, 761.624329f}, {273.290009f, 483.039246f}, {363.089905f, 299.333038f}};

MouthGermView* MouthGermView::create() { return eng::createAutoreleased<MouthGermView>(); }

eng::Scene* MouthGermView::scene() { return eng::sceneWith<MouthGermView>(); }

bool MouthGermView::init() {
    if (!initPhysicsTreatment(kKind)) return false;
    sendScreenView();
    enableTouchAndBackKey();
    addBackground();

    // The mouth has to be laid out before the calls below: the lips' body takes its place from the
    // lips sprite, and DisabledTeeth() needs the tooth sprites.
    mouth_.addInside(this);
    mouth_.addLips(this, kLipsZ);
    physics()->createWorld();
    addWallsAndLips();
    addGerms();
    feedback_.create(this, germs::GermTapTable::find("MouthGermView"));
    DisabledTeeth();
    scheduleUpdate();
    schedule(&MouthGermView::generateRandomForce, germs::kMouthKick.interval);

    addSettingsButton();
    playVoiceLine(static_cast<int>(arc4random() & 1) + 31);
    startZoomPresentation();
    return true;
}

void MouthGermView::addWallsAndLips() {
    physics()->addWalls(kWalls);
    b2BodyDef def;
    def.type = b2_staticBody;
    // Read from the sprite after the layout has placed it, so the solid ring lies where the lips
    // are drawn.
    const eng::Vec2& at = mouth_.lips()->getPosition();
    lipsBody_ = physics()->createBody(mouth_.lips(), at.x, at.y, kShapeFile, "Zuli_MouthView_lips", def);
}

void MouthGermView::addGerms() {
    for (int i = 0; i < kGerms; ++i) {
        // Kind 1 or 2 at random, for the look and the body shape only; the tags still run from 1
        // to 8.
        const int kind = static_cast<int>(arc4random() & 1) + 1;
        // The start points are design points and must pass through the same layout as the mouth,
        // or the germs could start outside it.
        const eng::Vec2 at = MouthLayout::place(kGermStarts[i]);
        AddBox(kind, at.x, at.y, i + 1);
    }
}

b2Body* MouthGermView::AddBox(int index, float x, float y, int tag) {
    const NumberedPiece art = NumberedPiece::of("Zuli_Mouth_Germs", index);
    return germs::addGerm(*this, *physics(), art.picture.c_str(), art.shape.c_str(), x, y, tag, kGermZ);
}

// n counts from 1 and must stay within 1 to 5. For n = 3 the entry is {true, 6}, so the result is
// tooth 6 of the upper row.
eng::Sprite* MouthGermView::missingTooth(int n) const {
    const Regrowth& tooth = kRegrowth[n - 1];
    return tooth.upper ? mouth_.upper(tooth.tooth) : mouth_.lower(tooth.tooth);
}

void MouthGermView::DisabledTeeth() {
    for (int n = 1; n <= kMissingTeeth; ++n) missingTooth(n)->setVisible(false);
}

void MouthGermView::update(float dt) {
    if (!physics()->world()) return;
    physics::stepWorld(*physics()->world(), dt);
    // Only the germs move; the lips keep the place the layout gave them.
    germs::syncGerms(*physics()->world());
}

void MouthGermView::generateRandomForce(float) {
    if (!physics()->world()) return;
    germs::kickRandomBody(*physics()->world(), germs::kMouthKick);
    // Backs up the check in touchesBegan(), so the teeth grow even if the last germ went some
    // other way.
    if (germs::germCount(*physics()->world()) == 0) startRebuild();
}

void MouthGermView::startRebuild() {
    // Both a tap and a kick tick can get here; only the first call may start the teeth, or the
    // stage would be set back to 1.
    if (stage_ != 0) return;
    unschedule(&MouthGermView::generateRandomForce);
    stage_ = 1;
    // The first tooth comes one interval from now: teeth at 0.5, 1.0, 1.5, 2.0 and 2.5 s.
    schedule(&MouthGermView::EnabledTeeth, 0.5f);
    // Dead from now on, before the teeth come back; hidden for good at the completion.
    if (eng::MenuItemImage* button = settingsButton()) {
        button->setEnabled(false);
        button->setOpacity(0);
    }
}

void MouthGermView::EnabledTeeth(float) {
    // Keeps the table index within 0 to 4, whatever stage a stray call finds.
    if (stage_ < 1 || stage_ > kMissingTeeth) return;
    const Regrowth& step = kRegrowth[stage_ - 1];
    eng::Sprite* tooth = missingTooth(stage_);
    tooth->setVisible(true);
    feedback_.star().sparkle(tooth->getPosition());
    eng::AudioPlayer::instance().playEffect(step.sound, false);
    // The stage moves on after its tooth is shown: stage 1 shows lower tooth 4 and becomes 2.
    // Stage 5 falls through to the ending.
    if (stage_ < kMissingTeeth) {
        ++stage_;
        return;
    }
    unschedule(&MouthGermView::EnabledTeeth);
    // Stage 6 fails the check at the top and is not 0 either, so neither the teeth nor the rebuild
    // can start again.
    stage_ = kMissingTeeth + 1;
    playVoiceLine(kFinishedLine);
    runCompletionSequence(&MouthGermView::LevelCompleteAnimation);
}

void MouthGermView::LevelCompleteAnimation(float) { completeTreatment(); }

void MouthGermView::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    // Only the first finger of a touch counts. Its location is turned into this layer's space,
    // which keeps the hit right when the layer is moved or zoomed.
    const bool killed = germs::killGermUnder(*physics(), convertToNodeSpace(touches.front()->getLocation()),
                                             germs::GermHit::SpriteBox, feedback_);
    // The settings button dies with the last germ, not at the next kick up to 0.1 s later: a
    // panel opened then would sit under the growing teeth and the popup.
    if (killed && physics()->world() && germs::germCount(*physics()->world()) == 0) startRebuild();
}

// Overridden to do nothing: germs are tapped, so a moving finger must not drag them.
void MouthGermView::touchesMoved(const eng::TouchList&) {}

void MouthGermView::touchesEnded(const eng::TouchList& touches) {
    if (touches.empty()) return;
    feedback_.fingerLifted(convertToNodeSpace(touches.front()->getLocation()));
}
