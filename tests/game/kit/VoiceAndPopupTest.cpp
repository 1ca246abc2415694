// Voice lines, the celebration particles and the level-completed popup.

#include "kit/LevelCompleted.h"
#include "kit/ParticleCompletion.h"
#include "kit/PlayVocal.h"
#include "ui/TapCue.h"

#include "frame/GameGlobals.h"

#include "engine/ui/WindowBackdrop.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using State = eng::RecordingAudioPlayer::State;

// Fixture for the voice lines: the globals are reset before each test, so idVocal and TAGVOCALS
// never carry over from the previous one. The harness records what is played, and tests look up an
// effect's state by its id.
class VoiceTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameGlobals(); }
    // Requests a line the way the game does, through the global idVocal, and returns the effect id
    // left in TAGVOCALS. When the id has no line, TAGVOCALS is untouched, so the result is still
    // the id of the line before.
    unsigned say(int id) {
        idVocal = id;
        PlayVocal::playVocals();
        return static_cast<unsigned>(TAGVOCALS);
    }
    eng::Harness harness;
};

TEST_F(VoiceTest, ASecondLineCutsTheFirstButNotASceneSound) {
    unsigned first = say(2);
    // Played straight through the audio player, so its id never reaches TAGVOCALS; that is why the
    // next line stops the first one and leaves this sound running.
    unsigned sceneSound = eng::AudioPlayer::instance().playEffect("BrainView_things drop.mp3");
    unsigned second = say(1);
    EXPECT_NE(first, second);
    EXPECT_EQ(harness.audio().effectState(first), State::Stopped);
    EXPECT_EQ(harness.audio().effectState(sceneSound), State::Playing);
    EXPECT_EQ(harness.audio().effectState(second), State::Playing);
    EXPECT_EQ(harness.audio().effectsPlayed().back(), "its working.mp3");
}

TEST_F(VoiceTest, IdsWithoutALinePlayNothingAndLeaveTheCurrentLine) {
    unsigned current = say(45);
    EXPECT_EQ(harness.audio().effectsPlayed(), std::vector<std::string>{"Take to madicine in to write plase.mp3"});
    // 30 and 42 are holes inside the table, 0 and -3 lie below its first id, and 47 is one past
    // its last.
    for (int id : {30, 42, 0, -3, 47}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(say(id), current);
        EXPECT_EQ(harness.audio().effectState(current), State::Playing);
    }
    EXPECT_EQ(harness.audio().effectsPlayed().size(), 1u);
}

TEST_F(VoiceTest, TheTableCoversEveryIdButThirtyAndFortyTwo) {
    for (int id = 1; id <= 46; ++id) {
        // The two sides must agree for each id: a missing file anywhere else fails, and so does a
        // file appearing at 30 or 42.
        EXPECT_EQ(PlayVocal::lineFile(id) == nullptr, id == 30 || id == 42) << id;
    }
    EXPECT_STREQ(PlayVocal::lineFile(46), "o ho you need hanekerchief.mp3");
}

TEST_F(VoiceTest, AppreciationReplacesTheRequestedLine) {
    unsigned line = say(2);
    PlayVocal::RandomAppreciation();
    EXPECT_EQ(harness.audio().effectState(line), State::Stopped);
    // The word is picked at random, so the test can only ask whether it belongs to the pool, not
    // which one it is.
    const std::string word = harness.audio().effectsPlayed().back();
    bool inPool = false;
    for (unsigned i = 0; i < PlayVocal::kAppreciationCount; ++i) inPool |= word == PlayVocal::appreciationFile(i);
    EXPECT_TRUE(inPool) << word;
    // TAGVOCALS now holds the word's id rather than the stopped line's, so a later line can cut
    // the word in turn.
    EXPECT_EQ(harness.audio().effectState(static_cast<unsigned>(TAGVOCALS)), State::Playing);
}

TEST_F(VoiceTest, CelebrationParticlesRiseFromTheBottomMiddle) {
    // iplus sets how far below the bottom edge the emitter sits: 24 here gives y = -24. The x of
    // 384 is half the 768-point design width.
    iplus = 24;
    ParticleCompletion* layer = ParticleCompletion::create();
    ASSERT_NE(layer->particle(), nullptr);
    EXPECT_FLOAT_EQ(layer->particle()->getPositionX(), 384.0f);
    EXPECT_FLOAT_EQ(layer->particle()->getPositionY(), -24.0f);
    EXPECT_TRUE(layer->particle()->isActive());
    EXPECT_EQ(layer->particle()->getParent(), layer);
}

// A hub stand-in underneath, the "treatment" pushed over it with the popup.
class PopupTest : public ::testing::Test {
protected:
    // Music must already be playing when the popup is created, as the tests check that it is
    // paused and later resumed. With the treatment pushed over the hub there are two scenes, so a
    // count of one after a tap means the popup closed the treatment.
    void SetUp() override {
        resetGameGlobals();
        eng::Scene* below = eng::Scene::create();
        below->addChild(eng::Layer::create());
        harness.run(below);
        eng::AudioPlayer::instance().playBackgroundMusic("MAIN SCREEN_Background .mp3", true);
        treatment = eng::Scene::create();
        eng::Layer* layer = eng::Layer::create();
        treatment->addChild(layer);
        eng::Director::instance().pushScene(treatment);
        harness.step();
        popup = LevelCompleted::create();
        layer->addChild(popup, 10000000);
        harness.step();
    }
    eng::Harness harness;
    eng::Scene* treatment = nullptr;
    LevelCompleted* popup = nullptr;
};

TEST_F(PopupTest, TappedWithinTheFirstSecondTheTuneNeverStartsAndTheMusicResumes) {
    EXPECT_EQ(harness.audio().countPlays(LevelCompleted::kJingle), 1u);
    EXPECT_TRUE(harness.audio().musicPaused());
    harness.advance(0.5);
    harness.tap(384, 512);
    EXPECT_EQ(harness.sceneNames().size(), 1u);
    EXPECT_TRUE(isExitView);
    EXPECT_FALSE(harness.audio().musicPaused());
    EXPECT_EQ(harness.audio().countPlays(LevelCompleted::kCloseSound), 1u);
    // This runs to about 2.5 s, well past the one-second mark, to show that the tune's pending
    // start went away with the popup.
    harness.advance(2.0);
    EXPECT_EQ(harness.audio().countPlays(LevelCompleted::kTune), 0u);
}

TEST_F(PopupTest, AfterOneSecondTheTuneLoopsUntilTheTapStopsEverything) {
    harness.advance(1.0);
    ASSERT_EQ(harness.audio().countPlays(LevelCompleted::kTune), 1u);
    // Kept before the tap, because the tap pops the scene that holds the popup, while the id can
    // still be looked up in the recorder.
    unsigned tune = popup->musicEffectId();
    EXPECT_EQ(harness.audio().effectState(tune), State::Playing);
    EXPECT_TRUE(harness.audio().calls().back().loop);
    harness.advance(5.0);  // nothing ends by itself
    EXPECT_EQ(harness.sceneNames().size(), 2u);
    // A point near the left edge and far from the doctor: the tap closes the popup wherever it
    // lands.
    harness.tap(100, 900);
    EXPECT_EQ(harness.audio().effectState(tune), State::Stopped);
    EXPECT_EQ(harness.sceneNames().size(), 1u);
}

TEST_F(PopupTest, DoctorWalksInAndRaysFadeInWithIndependentTurns) {
    // Only the single step from SetUp has run since the popup was added, so the fade is still
    // under way.
    EXPECT_EQ(popup->ray(0)->getOpacity() < 255, true);
    harness.advance(1.0);
    EXPECT_EQ(popup->ray(0)->getOpacity(), 255);
    EXPECT_EQ(popup->ray(1)->getOpacity(), 255);
    EXPECT_FLOAT_EQ(popup->doctor()->getPositionX(), 384.0f);
    EXPECT_FLOAT_EQ(popup->doctor()->getPositionY(), 600.0f);
    // As a child of the doctor, the light moves along with him as he walks in.
    EXPECT_EQ(popup->light()->getParent(), popup->doctor());
    EXPECT_FLOAT_EQ(popup->backgroundButton()->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(popup->backgroundButton()->getScaleY(), 1.4f);
    EXPECT_EQ(popup->backgroundButton()->getOpacity(), 150);
}

// Nothing says "tap" at first; after two seconds a hand under the doctor nods at the screen
// and the ring under its fingertip spreads, and a tap on the hand still closes the popup.
TEST_F(PopupTest, AfterTwoSecondsAHandShowsWhereToTap) {
    harness.advance(1.9);
    EXPECT_EQ(popup->tapCue(), nullptr);
    // Together with the 1.9 s above this makes 2.1 s, just past the two-second mark.
    harness.advance(0.2);
    TapCue* cue = popup->tapCue();
    ASSERT_NE(cue, nullptr);
    EXPECT_NE(cue->hand()->getTexture(), nullptr);
    // The cue's own position is the fingertip. The hand's box is measured relative to it, so the
    // loop adds tip to get screen coordinates.
    const eng::Vec2 tip = cue->getPosition();
    EXPECT_GT(tip.y + 10.0f, 0.0f);
    EXPECT_LT(tip.y, popup->doctor()->getPositionY() - 200.0f) << "under the doctor's feet";
    // The hand is on the screen and nods: its scale and place change over one nod.
    float lowest = 1.0f, highest = 0.0f;
    uint8_t ringMost = 0;
    // 24 samples of 0.05 s cover 1.2 s of the animation. The extremes start at the wrong ends
    // (lowest at 1, highest at 0) so that the samples replace them.
    for (int i = 0; i < 24; ++i) {
        harness.advance(0.05);
        const eng::Rect hand = cue->hand()->boundingBox();
        EXPECT_GE(tip.x + hand.minX(), 0.0f);
        EXPECT_LE(tip.x + hand.maxX(), 768.0f);
        EXPECT_GE(tip.y + hand.minY(), 0.0f);
        lowest = std::min(lowest, cue->hand()->getScaleX());
        highest = std::max(highest, cue->hand()->getScaleX());
        ringMost = std::max(ringMost, cue->ring()->getOpacity());
    }
    EXPECT_LT(lowest, 0.95f);
    EXPECT_GT(highest, 0.97f);
    EXPECT_GT(ringMost, 100);
    // Below and to the right of the fingertip, on the picture of the hand, to show that the cue
    // does not swallow the touch.
    harness.tap(tip.x + 20.0f, tip.y - 60.0f);
    EXPECT_EQ(harness.sceneNames().size(), 1u);
    EXPECT_TRUE(isExitView);
}

// The angles are random, so 200 popups give 400 samples. Each must lie within 0 to 360, and
// together they must come within 20 degrees of both ends; with evenly spread angles, missing
// either end is practically impossible.
TEST(PopupRays, RotationsCoverZeroToThreeSixtyInclusive) {
    eng::Harness harness;
    resetGameGlobals();
    int low = 360, high = 0;
    bool differed = false;
    for (int i = 0; i < 200; ++i) {
        LevelCompleted* popup = LevelCompleted::create();
        for (int r = 0; r < 2; ++r) {
            int deg = static_cast<int>(popup->ray(r)->getRotation());
            EXPECT_GE(deg, 0);
            EXPECT_LE(deg, 360);
            low = std::min(low, deg);
            high = std::max(high, deg);
        }
        // Two rays may draw the same angle by chance, so one differing pair among the 200 is
        // enough.
        differed |= popup->ray(0)->getRotation() != popup->ray(1)->getRotation();
    }
    EXPECT_TRUE(differed);
    EXPECT_LT(low, 20);
    EXPECT_GT(high, 340);
}

TEST(PopupStretch, BackgroundKeepsOneAndAHalfWhenTheSceneStretchedItself) {
    eng::Harness harness;
    resetGameGlobals();
    // Set after the reset and before create(), which picks the scale: the value is read without a
    // single step. With the globals merely reset, the popup tests above expect 1.4 instead.
    isIphoneActivate = true;
    LevelCompleted* popup = LevelCompleted::create();
    EXPECT_FLOAT_EQ(popup->backgroundButton()->getScaleY(), 1.5f);
}

}  // namespace
