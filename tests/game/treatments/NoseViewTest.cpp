// NoseView: a tissue on a soft spring wipes two drops of blood, 5 of 255 per touch move.

#include "treatments/NoseView.h"

#include "PuzzleDriver.h"

#include "frame/GameGlobals.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

class NoseViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameGlobals();
        pushOverStandIn(harness, NoseView::scene());
        nose = runningLayer<NoseView>(harness);
        ASSERT_NE(nose, nullptr);
        harness.advance(1.0);  // the tissue falls from the top
    }
    // The middle of a drop's picture, on the window.
    eng::Vec2 dropCentre(eng::Sprite* drop) {
        const eng::Rect box = drop->boundingBox();
        return nose->convertToWorldSpace({box.midX(), box.midY()});
    }
    // Finger down anywhere, the tissue led to `to` and held there until it arrives.
    void leadTissueTo(const eng::Vec2& to) {
        harness.down(100, 100);
        for (int i = 1; i <= 20; ++i) harness.move(100 + (to.x - 100) * i / 20, 100 + (to.y - 100) * i / 20);
        harness.step(60);
    }
    // The tissue led beside the drops first, then in one move onto `to`: no move wipes on the way.
    void placeTissueOn(const eng::Vec2& to, float side = -1.0f) {
        leadTissueTo(to + eng::Vec2(side * 200, 0));
        harness.move(to.x, to.y);
        harness.step(60);
    }
    // `count` moves that jiggle the finger around `at`.
    void rub(const eng::Vec2& at, int count) {
        for (int i = 0; i < count; ++i) {
            harness.move(at.x + (i % 2 ? 1.0f : -1.0f), at.y);
            harness.step();
        }
    }
    eng::Harness harness;
    NoseView* nose = nullptr;
};

TEST_F(NoseViewTest, FiftyOneMovesWipeTheLeftDropAndTheSoundPausesOffIt) {
    const eng::Vec2 left = dropCentre(nose->leftDrop());
    placeTissueOn(left);
    ASSERT_EQ(harness.audio().countPlays("noseview_cotton.mp3"), 1u);
    EXPECT_FALSE(nose->isRubSoundPlaying());
    rub(left, 50);
    EXPECT_EQ(nose->leftDrop()->getOpacity(), 5);
    EXPECT_TRUE(nose->isRubSoundPlaying());
    EXPECT_FALSE(nose->isLeftClean());
    rub(left, 1);
    EXPECT_EQ(nose->leftDrop()->getOpacity(), 0);
    EXPECT_TRUE(nose->isLeftClean());
    rub(left, 1);  // nothing left to wipe here: the sound pauses
    EXPECT_FALSE(nose->isRubSoundPlaying());
    EXPECT_EQ(nose->rightDrop()->getOpacity(), 255);
}

TEST_F(NoseViewTest, TheDropsShowOverTheFaceAndTheTissueOverThem) {
    // The nose picture is the whole face: drops under it would be hidden.
    eng::Node* face = nullptr;
    for (eng::Node* child : nose->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        if (sprite && sprite->pictureName() == "Zuli_Nose_nose.png") face = sprite;
    }
    ASSERT_NE(face, nullptr);
    EXPECT_GT(nose->leftDrop()->getZOrder(), face->getZOrder());
    EXPECT_GT(nose->rightDrop()->getZOrder(), face->getZOrder());
    EXPECT_GT(nose->tissue()->getZOrder(), nose->leftDrop()->getZOrder());
}

TEST_F(NoseViewTest, OverBothDropsTheLeftOneIsWipedFirst) {
    const eng::Vec2 left = dropCentre(nose->leftDrop());
    const eng::Vec2 right = dropCentre(nose->rightDrop());
    const eng::Vec2 between((left.x + right.x) / 2, left.y);
    placeTissueOn(between, -1.6f);
    ASSERT_TRUE(nose->tissue()->boundingBox().intersectsRect(nose->rightDrop()->boundingBox()));
    rub(between, 10);
    EXPECT_EQ(nose->leftDrop()->getOpacity(), 205);
    EXPECT_EQ(nose->rightDrop()->getOpacity(), 255);
}

TEST_F(NoseViewTest, TheRightDropCanBeWipedBeforeItBleeds) {
    const eng::Vec2 right = dropCentre(nose->rightDrop());
    placeTissueOn(right, 1.0f);
    const int before = nose->rightDrop()->getOpacity();
    rub(right, 5);
    EXPECT_EQ(nose->rightDrop()->getOpacity(), before - 25);
    EXPECT_EQ(harness.audio().countPlays("noseview_nose sniff.mp3"), 1u);  // only the left one has begun
}

TEST_F(NoseViewTest, ASecondFingerStopsTheFirstDragsRubLoop) {
    leadTissueTo(dropCentre(nose->leftDrop()));
    const unsigned first = nose->rubSoundId();
    harness.down(600, 600, 1);
    EXPECT_NE(nose->rubSoundId(), first);
    EXPECT_EQ(harness.audio().effectState(first), eng::RecordingAudioPlayer::State::Stopped);
}

TEST_F(NoseViewTest, BothDropsCleanTakeTheTissueAwayMidDragAndThePopupFollows) {
    const eng::Vec2 left = dropCentre(nose->leftDrop());
    const eng::Vec2 right = dropCentre(nose->rightDrop());
    placeTissueOn(left);
    const unsigned loop = nose->rubSoundId();
    rub(left, 51);
    harness.move(right.x + 200, right.y);
    harness.step(90);
    harness.move(right.x, right.y);
    harness.step(90);
    rub(right, 51);
    harness.step();
    EXPECT_TRUE(nose->isFinished());
    EXPECT_EQ(nose->tissue(), nullptr);
    EXPECT_EQ(nose->getChildByTag(NoseView::kTissueTag), nullptr);
    EXPECT_FALSE(nose->physics()->drag().isDragging());
    EXPECT_EQ(harness.audio().effectState(loop), eng::RecordingAudioPlayer::State::Stopped);
    EXPECT_FALSE(nose->settingsButton()->isVisible());
    harness.up(right.x, right.y);
    harness.advance(2.9);
    EXPECT_FALSE(eng::SettingsStore::instance().getBool("isViewDone19"));
    harness.advance(0.2);
    EXPECT_TRUE(eng::SettingsStore::instance().getBool("isViewDone19"));
}

}  // namespace
