/*
 * Runs the treatment in two stages on one physics world: a cotton body is rubbed over the scrape,
 * then a bandaid body is brought to the wound. Touch moves drive the fading through rub(), while
 * update() steps the world and looks at the bodies by tag to see when a stage is over. The
 * scrape's opacity is the progress both of them read, and cleaned_ keeps the first stage from
 * ending twice. One stored loop serves first as the cotton sound and later as the sparrows, so it
 * is stopped before it changes hands and again at completion.
 */
#include "treatments/RedInjuryView.h"

#include "treatments/CleaningRules.h"
#include "treatments/PuzzleSupport.h"

#include "kit/PhysicsWorld.h"
#include "kit/PlayVocal.h"

#include "frame/GameGlobals.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace {

using namespace walls;

const Row kWalls[] = {
    kWindowLeft,
    kWindowRight,
    {ofWidth(2), points(80), points(0), points(30), kGround},  // floor
    {ofWidth(1), points(10), ofWidth(1), ofHeight(1)},      // ceiling
    {ofWidth(2), points(20), points(0), points(100)},       // shelf the cotton lands on
};

constexpr float kGrowSeconds = 0.2f;
constexpr float kPickedScale = 1.1f;
constexpr float kFlyAwaySeconds = 0.5f;
constexpr float kFlyAwayY = 2000.0f;
constexpr float kBandAidSoundDelay = 2.0f;
const eng::Vec2 kBandaidDrop(384, 512);
constexpr const char* kBandaidPicture = "Zuli_RedInjury_Bandaids1.png";

}  // namespace

RedInjuryView* RedInjuryView::create() { return eng::createAutoreleased<RedInjuryView>(); }

eng::Scene* RedInjuryView::scene() { return eng::sceneWith<RedInjuryView>(); }

bool RedInjuryView::init() {
    if (!initCleaning(kKind)) return false;
    sendScreenView();
    enableTouchAndBackKey();
    addBackground();
    // Has to run before the completion burst is added, because that takes its position from
    // fixedBandaid_.
    addPictures();
    physics()->createWorld();
    physics()->addWalls(kWalls);
    // It falls onto the shelf somewhere between x = 384 and 400.
    AddBox(0, 384.0f + 16.0f * static_cast<float>(arc4random()) / 4294967296.0f, 700.0f, kCottonTag);
    scheduleUpdate();
    cleaned_ = false;
    addSettingsButton();
    playVoiceLine(40);
    startZoomPresentation();
    // Its row gives it a burst of its own place: the fixed bandaid.
    addCompletionBurst(fixedBandaid_->getPosition());
    // The burst can be absent, so its scale is set only when there is one.
    if (eng::ParticleSystem* burst = completionBurst()) burst->setScale(1.0f);
    return true;
}

void RedInjuryView::addPictures() {
    wound_ = eng::Sprite::create("Zuli_RedInjury_Bandaids_injuries.png");
    wound_->setPosition(424.03714f, 679.712952f);
    addChild(wound_, 0);
    // The scrape covers nearly the same spot as the wound, about one point higher, so lowering its
    // opacity leaves the wound showing.
    scrape_ = eng::Sprite::create("Zuli_RedInjury_read-injuries.png");
    scrape_->setPosition(424.03714f, 680.70282f);
    addChild(scrape_, 0);
    woundAnimation_ = eng::Animation::createWithNames(
        {"Pimple_Anim_1.png", "Pimple_Anim_2.png", "Pimple_Anim_3.png", "Pimple_Anim_4.png", "Pimple_Anim_5.png"}, 0.1f);

    // Waits hidden at its final place. The bandaid the child drags is a separate sprite with the
    // same picture, and putBandaidOn() swaps one for the other.
    fixedBandaid_ = eng::Sprite::create(kBandaidPicture);
    fixedBandaid_->setPosition(420.038849f, 712.563965f);
    fixedBandaid_->setVisible(false);
    addChild(fixedBandaid_, 0);
    fixedBandaidAnimation_ =
        eng::Animation::createWithNames({"Zuli_RedInjury_Bandaids1.png", "Zuli_RedInjury_Bandaids2.png"}, 0.3f);
}

b2Body* RedInjuryView::AddBox(int, float x, float y, int tag) {
    return addPiece("Zuli_RedInjury_cotton.png", "Zuli_RedInjury_cotton", x, y, tag, Scale::Uniform);
}

void RedInjuryView::piecePicked(b2Body* body) {
    physics::spriteOf(body)->runAction(eng::ScaleTo::create(kGrowSeconds, kPickedScale));
    // A new pick starts the loop afresh (the old one is stopped, not left paused).
    cottonSound_.start(true);
}

void RedInjuryView::touchesMoved(const eng::TouchList& touches) {
    CleaningScene::touchesMoved(touches);
    if (physics()->drag().isDragging()) rub();
}

// Called for each touch move during a drag. A move that rubs takes one step off the opacity and
// lets the loop sound; any other move pauses it. Fading stops once the opacity is at or below
// kFadeStep, and dropBandaid() clears what is left. From then on the opacity is 0, so dragging the
// bandaid ends in the pause branch.
void RedInjuryView::rub() {
    eng::Node* cotton = getChildByTag(kCottonTag);
    const uint8_t red = scrape_->getOpacity();
    if (cotton && red > cleaning::kFadeStep && cleaning::rubsScrape(cotton->boundingBox(), scrape_->boundingBox())) {
        scrape_->setOpacity(cleaning::rubScrape(red));
        cottonSound_.resume();
    } else {
        cottonSound_.pause();
    }
}

void RedInjuryView::onDragFinished() {
    if (eng::Node* cotton = getChildByTag(kCottonTag)) cotton->runAction(eng::ScaleTo::create(kGrowSeconds, 1.0f));
    cottonSound_.pause();
}

void RedInjuryView::update(float dt) {
    // Stepping comes first so that the tests below use the positions of this frame.
    physics()->stepAndSync(dt);
    physics::forEachBody(*physics()->world(), [this](b2Body* body) {
        const eng::Node* piece = physics::spriteOf(body);
        // A body without a sprite is passed over, and once the treatment counts as finished no
        // piece is acted on.
        if (!piece || isFinished()) return;
        if (piece->getTag() == kCottonTag && !cleaned_ && cleaning::scrapeIsClean(scrape_->getOpacity())) {
            // The opacity stays 0 after this, so cleaned_ is what limits the scene to one bandaid.
            dropBandaid(body);
        } else if (piece->getTag() == kBandaidTag &&
                   cleaning::bandaidSticks(piece->boundingBox(), body->GetLinearVelocity().y)) {
            // The test gets the body's vertical velocity as well as its box, so the bandaid's
            // place alone does not decide.
            putBandaidOn(body);
        }
    });
}

void RedInjuryView::dropBandaid(b2Body* cotton) {
    // The cotton leaves the simulation first, so the world no longer moves it while MoveTo carries
    // the sprite straight up.
    eng::Node* piece = takeOutOfWorld(cotton);
    cottonSound_.pause();
    scrape_->setOpacity(0);
    piece->runAction(eng::MoveTo::create(kFlyAwaySeconds, {piece->getPositionX(), kFlyAwayY}));
    cleaned_ = true;
    wound_->runAction(eng::Animate::create(woundAnimation_));

    addPiece(kBandaidPicture, "Zuli_RedInjury_Bandaids1", kBandaidDrop.x, kBandaidDrop.y, kBandaidTag, Scale::Uniform);
    eng::AudioPlayer::instance().playEffect("redinjury_scrap drop.mp3", false);
    playVoiceLine(static_cast<int>(arc4random() % 3 + 43));
    timers().after("PlaySFX", kBandAidSoundDelay, [this] { PlaySFX(); });
}

void RedInjuryView::putBandaidOn(b2Body* bandaid) {
    eng::Node* piece = takeOutOfWorld(bandaid);
    wound_->setVisible(false);
    // Unlike the cotton, this sprite is removed at once, since fixedBandaid_ takes its place.
    removeChild(piece, true);

    fixedBandaid_->setVisible(true);
    // One swing is 20 degrees out and 20 back in 0.4 s; two of them take 0.8 s and end at the
    // starting angle. The picture animation below runs beside it and goes on after the swings.
    fixedBandaid_->runAction(eng::Repeat::create(
        eng::Sequence::create(eng::RotateBy::create(0.2f, 20.0f), eng::RotateBy::create(0.2f, -20.0f)), 2));
    fixedBandaid_->runAction(eng::RepeatForever::create(eng::Animate::create(fixedBandaidAnimation_)));
    // The sparrows take the stored loop's place (the cotton loop is stopped first).
    cottonSound_.stop();
    cottonSound_.adopt(eng::AudioPlayer::instance().playEffect("redinjury_sparrow.mp3", true));
    burstAt(fixedBandaid_->getPosition());

    runCompletionSequence(&RedInjuryView::LevelCompleteAnimation);
    PlayVocal::RandomAppreciation();
}

void RedInjuryView::PlaySFX(float) { eng::AudioPlayer::instance().playEffect("redinjury_band aid.mp3", false); }

void RedInjuryView::LevelCompleteAnimation(float) {
    cottonSound_.stop();
    completeTreatment();
}
