// DentClinicView: scrubbing six chocolate stains off the teeth, then six sparkles.

#include "treatments/DentClinicView.h"

#include "PuzzleDriver.h"

#include "kit/LevelCompleted.h"
#include "kit/ParticleCompletion.h"

#include "frame/GameGlobals.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

using State = eng::RecordingAudioPlayer::State;

class DentClinicViewTest : public ::testing::Test {
protected:
    // The globals are reset before the scene is built, so values left by an earlier test cannot
    // reach its construction. A null layer trips the fatal assertion and gtest then skips the test
    // body, which is why the tests use view unchecked.
    void SetUp() override {
        resetGameGlobals();
        pushOverStandIn(harness, DentClinicView::scene());
        view = runningLayer<DentClinicView>(harness);
        ASSERT_NE(view, nullptr);
    }
    // The harness takes window coordinates while the tests work in the layer's own, so the touch
    // helpers convert their points here.
    eng::Vec2 window(const eng::Vec2& layerPoint) const { return view->convertToWorldSpace(layerPoint); }
    void down(const eng::Vec2& p) { harness.down(window(p).x, window(p).y); }
    void move(const eng::Vec2& p) { harness.move(window(p).x, window(p).y); }
    void up(const eng::Vec2& p) { harness.up(window(p).x, window(p).y); }
    // Small back-and-forth strokes over stain n, `moves` finger movements in all.
    void scrub(int n, int moves, bool lift = true) {
        const eng::Vec2 at = view->stain(n)->getPosition();
        down(at);
        // The moves alternate between x - 4 and x + 4, starting on the left, so the finger stays
        // within 4 points of the stain however many moves are asked for.
        for (int i = 0; i < moves; ++i) move({at.x + ((i % 2) ? 4.0f : -4.0f), at.y});
        if (lift) up(at);
    }
    void cleanAll() {
        // 51 moves at 5 each take the opacity from 255 to exactly 0. The last stain is scrubbed
        // without lifting, so the scene has to finish on the move itself, with no touch end to
        // help it.
        for (int n = 1; n <= DentClinicView::kStains; ++n) scrub(n, 51, n < DentClinicView::kStains);
    }
    bool key() { return eng::SettingsStore::instance().getBool("isViewDone2"); }
    template <class T>
    bool hasChild() const {
        for (eng::Node* child : view->getChildren()) {
            if (dynamic_cast<T*>(child)) return true;
        }
        return false;
    }
    eng::Harness harness;
    DentClinicView* view = nullptr;
};

TEST_F(DentClinicViewTest, BuildsTheWholeMouthWithSixStainsAndSaysNothing) {
    EXPECT_EQ(view->toothStage(), 0);
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(view->mouth().lower(n)->isVisible()) << n;
    for (int n = 1; n <= 10; ++n) EXPECT_TRUE(view->mouth().upper(n)->isVisible()) << n;
    for (int n = 1; n <= DentClinicView::kStains; ++n) {
        EXPECT_EQ(view->stain(n)->getPosition(), view->stainedTooth(n)->getPosition()) << n;
        EXPECT_EQ(view->stain(n)->getOpacity(), 255);
    }
    EXPECT_EQ(view->stainedTooth(1), view->mouth().upper(3));
    EXPECT_EQ(view->stainedTooth(6), view->mouth().lower(4));
    EXPECT_TRUE(harness.audio().effectsPlayed().empty()) << "no voice line in this scene";
    ASSERT_NE(view->foam(), nullptr);
    EXPECT_FALSE(view->foam()->isActive());
    EXPECT_EQ(view->star()->getZOrder(), 100);
}

TEST_F(DentClinicViewTest, EachMovementOverAStainFadesItByFiveAndFiftyOneClearIt) {
    struct Case {
        int stain;
        int moves;
        int opacity;
    };
    // One stain per case; the sixth stays dirty so the scene never finishes here.
    const Case cases[] = {{1, 0, 255}, {2, 1, 250}, {3, 50, 5}, {4, 51, 0}, {5, 60, 0}};
    // The scrubs all run before the opacities are read, so a stroke that also faded an earlier
    // stain would show. 50 moves leave 255 - 250 = 5; 60 moves would give -45, but the value must
    // stop at 0.
    for (const Case& c : cases) scrub(c.stain, c.moves);
    for (const Case& c : cases) EXPECT_EQ(view->stain(c.stain)->getOpacity(), c.opacity) << c.moves << " moves";
    EXPECT_EQ(view->stain(6)->getOpacity(), 255);
    EXPECT_EQ(view->toothStage(), 0);
}

TEST_F(DentClinicViewTest, ScrubbingBetweenStainsRunsFoamAndSoundButFadesNothing) {
    const eng::Vec2 between(300, 520);
    down(between);
    for (int i = 0; i < 20; ++i) move({between.x + static_cast<float>(i), between.y});
    EXPECT_TRUE(view->foam()->isActive());
    // The loop ends with i = 19, so the foam has to be at x = 319, the finger's last point.
    EXPECT_EQ(view->foam()->getPosition(), eng::Vec2(between.x + 19, between.y));
    EXPECT_EQ(harness.audio().effectState(view->brushingSoundId()), State::Playing);
    EXPECT_FALSE(view->settingsButton()->isVisible());
    for (int n = 1; n <= DentClinicView::kStains; ++n) EXPECT_EQ(view->stain(n)->getOpacity(), 255);
    up(between);
    EXPECT_FALSE(view->foam()->isActive());
    EXPECT_EQ(harness.audio().effectState(view->brushingSoundId()), State::Stopped);
    EXPECT_TRUE(view->settingsButton()->isVisible());
}

TEST_F(DentClinicViewTest, ASecondTouchRestartsTheBrushingLoopInsteadOfAddingOne) {
    down({300, 520});
    const unsigned first = view->brushingSoundId();
    // The down() helper takes no touch id, so the harness is called directly, with id 1, to add a
    // second finger while the first is still held.
    harness.down(window({320, 520}).x, window({320, 520}).y, 1);
    EXPECT_NE(view->brushingSoundId(), first);
    EXPECT_EQ(harness.audio().effectState(first), State::Stopped);
    EXPECT_EQ(harness.audio().effectState(view->brushingSoundId()), State::Playing);
}

TEST_F(DentClinicViewTest, TheLastCleaningMoveEndsTheScrubbingAtOnceWithTheFingerStillDown) {
    cleanAll();
    EXPECT_EQ(view->toothStage(), 1);
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_FALSE(view->foam()->isActive());
    const unsigned brushing = view->brushingSoundId();
    EXPECT_EQ(harness.audio().effectState(brushing), State::Playing) << "until the first sparkle";
    // Just over half a second: the first sparkle has come, the second, due at 1.0, has not.
    harness.advance(0.51);
    EXPECT_EQ(harness.audio().effectState(brushing), State::Stopped);
    EXPECT_EQ(harness.audio().countPlays("Dental_01.mp3"), 1u);
    EXPECT_EQ(view->star()->getPosition(), view->mouth().lower(2)->getPosition());
}

TEST_F(DentClinicViewTest, SixSparklesOnTheCleanedTeethThenTheKeyAtStageSevenAndThePopupThreeSecondsLater) {
    cleanAll();
    const eng::Sprite* teeth[6] = {view->mouth().lower(2), view->mouth().lower(4), view->mouth().upper(3),
                                   view->mouth().upper(6), view->mouth().upper(8), view->mouth().upper(10)};
    for (int stage = 1; stage <= 6; ++stage) {
        // One pass is half a second and one stage: in the first, Dental_01.mp3 plays, the star
        // moves to teeth[0] and toothStage goes from 1 to 2. After the sixth the stage already
        // reads 7, yet the key is written only on the next half-second.
        harness.advance(0.5);
        char sound[32];
        std::snprintf(sound, sizeof sound, "Dental_0%d.mp3", stage);
        EXPECT_EQ(harness.audio().countPlays(sound), 1u) << stage;
        EXPECT_EQ(view->star()->getPosition(), teeth[stage - 1]->getPosition()) << stage;
        EXPECT_EQ(view->toothStage(), stage + 1);
    }
    EXPECT_FALSE(key());
    harness.advance(0.5);
    EXPECT_TRUE(key()) << "written at stage 7";
    EXPECT_EQ(harness.audio().countPlays("Dental_08.mp3"), 1u) << "played once";
    EXPECT_TRUE(view->isFinished());
    EXPECT_FALSE(view->settingsButton()->isVisible());
    EXPECT_TRUE(hasChild<ParticleCompletion>());
    EXPECT_FALSE(hasChild<LevelCompleted>());
    // 2.9 and then 0.2 seconds bracket the popup's three-second delay, counted from the step that
    // wrote the key.
    harness.advance(2.9);
    EXPECT_FALSE(hasChild<LevelCompleted>());
    harness.advance(0.2);
    EXPECT_TRUE(hasChild<LevelCompleted>());
    harness.advance(2.0);
    EXPECT_EQ(harness.audio().countPlays("Dental_08.mp3"), 1u);
}

TEST_F(DentClinicViewTest, LeavingAfterStageSevenKeepsTheTreatmentDone) {
    cleanAll();
    // Six sparkles take 3 seconds and the key comes at 3.5, so at 3.6 it is written while the
    // popup is still pending. The 4 seconds after leaving run past the popup's due time, and the
    // key must still be set.
    harness.advance(3.6);
    ASSERT_TRUE(key());
    harness.back();
    harness.advance(4.0);
    EXPECT_TRUE(key());
}

}  // namespace
