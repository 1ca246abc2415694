// The germ and tooth brushing scenes opened from their hub spots on a phone (layer squeezed,
// layout offset set), played to the end the way a child does, and the spot ticked.

#include "GameBoot.h"
#include "GermPlay.h"
#include "PuzzleDriver.h"

#include "treatments/DentClinicView.h"
#include "treatments/GermsMagniView.h"
#include "treatments/HairViewGerms.h"
#include "treatments/MouthGermView.h"


#include "frame/GameGlobals.h"
#include "frame/SettingsKeys.h"
#include "hub/LevelScreen.h"
#include "app/TreatmentRegistry.h"
#include "hub/TreatmentSpots.h"

#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Waits for the popup, taps it, and checks that spot `number` is ticked in the hub.
void finishAtTheHub(GameBoot& game, const eng::Node* scene, int number, const char* key) {
    // Goes frame by frame for at most 600 frames, ten seconds at 60 a second, so a popup that
    // never comes ends in a failed assertion instead of an endless wait.
    eng::Harness& h = game.harness();
    for (int frames = 0; frames < 600 && !hasCompletionPopup(scene); ++frames) h.step();
    // A fatal failure leaves only this helper, not the calling test. The tests therefore call it
    // last, with nothing after it that relies on the hub being back.
    ASSERT_TRUE(hasCompletionPopup(scene));
    // Read while the popup still stands, so the key has to be written by the time the popup shows
    // and not by the tap that closes it.
    EXPECT_TRUE(eng::SettingsStore::instance().getBool(key));
    game.closePopupToTheTick(number);
}

// Compares function addresses, so no scene is built. Two numbers may share one scene function, as
// 2 and 21 do.
TEST(GermHub, TheDentistIsNumberTwoAndTwentyOne) {
    EXPECT_EQ(TreatmentRegistry::forNumber(2), &DentClinicView::scene);
    EXPECT_EQ(TreatmentRegistry::forNumber(21), &DentClinicView::scene);
    EXPECT_EQ(TreatmentRegistry::forNumber(13), &HairViewGerms::scene);
    EXPECT_EQ(TreatmentRegistry::forNumber(15), &MouthGermView::scene);
    EXPECT_EQ(TreatmentRegistry::forNumber(18), &GermsMagniView::scene);
}

TEST(GermHub, GermsMagniViewFromSpotEighteenToTheTick) {
    GameBoot game({{keys::ToolInApp1, true}});
    GermsMagniView* view = game.openSpot<GermsMagniView>(18, "GermsMagniView");
    // openSpot records its own failures without stopping, so this check is what keeps a null view
    // from being used below.
    ASSERT_NE(view, nullptr);
    germplay::tapMagnifierGerms(game.harness(), view, GermsMagniView::kGerms);
    ASSERT_TRUE(view->isFinished());
    finishAtTheHub(game, view, 18, "isViewDone18");
}

TEST(GermHub, MouthGermViewFromSpotFifteenToTheTick) {
    GameBoot game({{keys::ToolInApp1, true}});
    MouthGermView* view = game.openSpot<MouthGermView>(15, "MouthGermView");
    ASSERT_NE(view, nullptr);
    germplay::tapGermsDown(game.harness(), view, 0);
    // tapGermsDown gives up after 20 rounds without reporting it, so each tag is looked up here to
    // prove that no germ survived.
    for (int tag = 1; tag <= MouthGermView::kGerms; ++tag) ASSERT_EQ(view->getChildByTag(tag), nullptr) << tag;
    finishAtTheHub(game, view, 15, "isViewDone15");
}

TEST(GermHub, DentClinicViewFromSpotTwoToTheTick) {
    GameBoot game({{keys::ToolInApp1, true}});
    DentClinicView* view = game.openSpot<DentClinicView>(2, "DentClinicView");
    ASSERT_NE(view, nullptr);
    // Sixty moves a stain is an upper limit: the strokes end early once the scene switches its
    // touch off.
    germplay::scrubStains(game.harness(), view, DentClinicView::kStains, 60);
    ASSERT_EQ(view->toothStage(), 1);
    finishAtTheHub(game, view, 2, "isViewDone2");
}

TEST(GermHub, HairViewGermsFromSpotThirteenToTheTick) {
    GameBoot game({{keys::ToolInApp1, true}});
    HairViewGerms* view = game.openSpot<HairViewGerms>(13, "HairViewGerms");
    ASSERT_NE(view, nullptr);
    // Every tap in here ends with a lift, which this scene needs after the last kill before it
    // counts as finished.
    germplay::tapGermsDown(game.harness(), view, 0);
    ASSERT_TRUE(view->isFinished());
    finishAtTheHub(game, view, 13, "isViewDone13");
}

}  // namespace
