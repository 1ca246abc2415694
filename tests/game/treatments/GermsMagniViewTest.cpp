// GermsMagniView: twenty germs under the magnifying glass, tapped away without physics.

#include "treatments/GermsMagniView.h"

#include "PuzzleDriver.h"

#include "kit/LevelCompleted.h"
#include "kit/ParticleCompletion.h"

#include "frame/GameGlobals.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kKill = "germmagnify_germs kill.mp3";
constexpr const char* kMiss = "germmagnify_empty tap.mp3";

// Gives each test its own harness and a new scene. The globals are reset before the scene is
// built, so nothing left by an earlier test shapes it.
class GermsMagniViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameGlobals();
        pushOverStandIn(harness, GermsMagniView::scene());
        view = runningLayer<GermsMagniView>(harness);
        ASSERT_NE(view, nullptr);
    }
    // Touches go in as window points while germs are placed in layer points, so every position
    // passes through here before it is tapped.
    eng::Vec2 window(const eng::Vec2& layerPoint) const { return view->convertToWorldSpace(layerPoint); }
    void tapLayer(const eng::Vec2& p) {
        const eng::Vec2 w = window(p);
        harness.tap(w.x, w.y);
    }
    // The germ must exist, but it need not be alive: a dying one still has a position to tap.
    void tapGerm(int tag) { tapLayer(view->germ(tag)->getPosition()); }
    bool key() { return eng::SettingsStore::instance().getBool("isViewDone18"); }
    template <class T>
    bool hasChild() const {
        // Looks at direct children only; a popup nested deeper would not be found.
        for (eng::Node* child : view->getChildren()) {
            if (dynamic_cast<T*>(child)) return true;
        }
        return false;
    }
    eng::Harness harness;
    GermsMagniView* view = nullptr;
};

TEST_F(GermsMagniViewTest, BuildsTwentyLiveGermsUnderTheGlassAndTellsTheChild) {
    EXPECT_EQ(view->firstGermTag(), 50);
    // The next tag is one past the last germ, so the twenty germs carry 50 to 69.
    EXPECT_EQ(view->nextGermTag(), 70);
    for (int tag = 50; tag < 70; ++tag) {
        eng::Sprite* germ = view->germ(tag);
        ASSERT_NE(germ, nullptr) << tag;
        EXPECT_EQ(germ->getOpacity(), 255);
        EXPECT_EQ(germ->getZOrder(), 5);
        // The glass has to be drawn over the germs for them to look magnified.
        EXPECT_LT(germ->getZOrder(), view->magnifier()->getZOrder());
        const std::string picture = germ->pictureName();
        // Either germ kind is accepted, as is any of the three voices below, so the test does not
        // hang on which one was picked.
        EXPECT_TRUE(picture.rfind("Germs1_ani_", 0) == 0 || picture.rfind("Germs2_ani_", 0) == 0) << picture;
        EXPECT_GT(germ->numberOfRunningActions(), 1u) << "wriggle and pulse";
    }
    // The first germ's place, lowered with the glass.
    EXPECT_FLOAT_EQ(view->germ(50)->getPositionX(), 365.143097f);
    // Germ and glass are both 150 points lower: 813.49 becomes 663.49 and 512 becomes 362. Moving
    // one without the other would slide the germs out from under the glass.
    EXPECT_FLOAT_EQ(view->germ(50)->getPositionY(), 813.494324f - 150);
    EXPECT_FLOAT_EQ(view->magnifier()->getPositionY(), 512.0f - 150);
    const std::string voice = harness.audio().effectsPlayed().front();
    EXPECT_TRUE(voice == "Ooww gaaa.mp3" || voice == "Ooww the yaki jerms.mp3" || voice == "Shoot shoot shoot.mp3")
        << voice;
    EXPECT_EQ(harness.audio().countPlays("germmagnify_germs enter.mp3"), 1u);
    EXPECT_GT(view->feedback().star().sprite()->getPositionX(), 1000000.0f) << "parked until the first flash";
}

TEST_F(GermsMagniViewTest, ATapKillsTheGermWithABrightStarAndNoMissOnTheLift) {
    eng::Sprite* germ = view->germ(57);
    // Finger down and lift are sent apart here, to show that the kill comes on the down and that
    // the lift adds no miss sound of its own.
    const eng::Vec2 at = germ->getPosition();
    harness.down(window(at).x, window(at).y);
    EXPECT_EQ(germ->getOpacity(), GermsMagniView::kDying);
    EXPECT_EQ(view->feedback().star().sprite()->pictureName(), "Zuli_GermKilling_star.png");
    EXPECT_EQ(view->feedback().star().sprite()->getPosition(), at);
    EXPECT_EQ(harness.audio().countPlays(kKill), 1u);
    harness.up(window(at).x, window(at).y);
    EXPECT_EQ(harness.audio().countPlays(kMiss), 0u);
    harness.advance(0.2);
    // The germ is hidden after the 0.2 s but its sprite is still there, which is why the pointer
    // can be read.
    EXPECT_FALSE(germ->isVisible());
    EXPECT_EQ(germ->numberOfRunningActions(), 0u) << "it stopped wriggling";
}

TEST_F(GermsMagniViewTest, ASecondTapOnADyingGermKillsNothingMore) {
    tapGerm(60);
    // Guards the case under test: had the germ vanished already, the second tap would land on an
    // empty place instead of a dying germ.
    ASSERT_TRUE(view->germ(60)->isVisible()) << "still shrinking";
    tapGerm(60);
    EXPECT_EQ(harness.audio().countPlays(kKill), 1u);
    EXPECT_EQ(view->germ(60)->getOpacity(), GermsMagniView::kDying);
    EXPECT_EQ(harness.audio().countPlays(kMiss), 1u) << "the second tap is a miss";
}

TEST_F(GermsMagniViewTest, OfTwoGermsUnderTheFingerOnlyTheLowerTagDies) {
    const eng::Vec2 first = view->germ(52)->getPosition();
    // Adds a 21st germ, tag 70, 20 points right of and above germ 52. The tap halfway is 10 points
    // from each on both axes, well within the 30 that either germ accepts.
    view->AddGerms_2({first.x + 20, first.y + 20});
    ASSERT_EQ(view->nextGermTag(), 71);
    tapLayer({first.x + 10, first.y + 10});
    EXPECT_EQ(view->germ(52)->getOpacity(), GermsMagniView::kDying);
    EXPECT_EQ(view->germ(70)->getOpacity(), GermsMagniView::kAlive);
    // Beyond 30 points on either axis the square no longer holds the finger.
    tapLayer({first.x + 20 + 31, first.y + 20});
    // That tap was 31 points off on x and 0 on y, so being out of reach on one axis is enough to
    // spare the germ.
    EXPECT_EQ(view->germ(70)->getOpacity(), GermsMagniView::kAlive);
}

TEST_F(GermsMagniViewTest, ATapBesideEveryGermShowsTheDarkStarUnderTheFinger) {
    // Has to lie more than 30 points from every germ on at least one axis, or the tap would be a
    // kill.
    const eng::Vec2 empty(40, 60);
    tapLayer(empty);
    EXPECT_EQ(view->feedback().star().sprite()->pictureName(), "Zuli_Black_Star.png");
    EXPECT_EQ(view->feedback().star().sprite()->getPosition(), empty);
    EXPECT_EQ(harness.audio().countPlays(kMiss), 1u);
    EXPECT_EQ(harness.audio().countPlays(kKill), 0u);
}

TEST_F(GermsMagniViewTest, TheLastKillFinishesAFrameLaterAndThePopupFollowsAfterThreeSeconds) {
    // Tags 50 to 68 are nineteen germs, which leaves 69 alive. The half second shows that the
    // finish does not come early.
    for (int tag = 50; tag < 69; ++tag) tapGerm(tag);
    harness.advance(0.5);
    EXPECT_FALSE(view->isFinished()) << "one germ left";
    tapGerm(69);
    // Long enough for the finish to be noticed on a later frame, yet far short of the popup, so
    // the two stages can be checked apart.
    harness.advance(0.15);
    ASSERT_TRUE(view->isFinished());
    EXPECT_FALSE(view->settingsButton()->isVisible());
    EXPECT_FALSE(view->settingsButton()->isEnabled());
    EXPECT_TRUE(hasChild<ParticleCompletion>());
    EXPECT_FALSE(key());
    EXPECT_FALSE(hasChild<LevelCompleted>());
    // Brings the time since the last tap to about 3.15 s, just past the three second delay. Key
    // and popup must both have appeared in this stretch.
    harness.advance(3.0);
    EXPECT_TRUE(key());
    EXPECT_TRUE(hasChild<LevelCompleted>());
}

TEST_F(GermsMagniViewTest, LeavingDuringTheCelebrationMarksNothing) {
    for (int tag = 50; tag < 70; ++tag) tapGerm(tag);
    harness.advance(1.0);
    ASSERT_TRUE(view->isFinished());
    // Leaves one second into the three second wait. The next 4 s run past the moment the popup was
    // due, so a completion still pending would write the key. The view is not touched again, as it
    // may be gone.
    harness.back();
    harness.advance(4.0);
    EXPECT_FALSE(key());
}

}  // namespace
