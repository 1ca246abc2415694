// The cleaning and bandaging scenes opened from their hub spots on a phone (layer squeezed,
// layout offset set), played to the end the way a child does, and the spot ticked.

#include "CleaningDriver.h"
#include "GameBoot.h"
#include "LegPlay.h"
#include "PuzzleDriver.h"

#include "treatments/InjectionView.h"
#include "treatments/LegSergery.h"
#include "treatments/RedInjuryView.h"


#include "frame/GameGlobals.h"
#include "frame/SettingsKeys.h"
#include "hub/LevelScreen.h"

#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Waits for the popup (the key unwritten until then), taps it, and checks spot `number` ticked.
void finishAtTheHub(GameBoot& game, const eng::Node* scene, int number, const char* key) {
    eng::Harness& h = game.harness();
    // The limit of 400 frames makes a popup that never comes a failed test, not an endless loop.
    // The key is checked before each step, so it may be written only in the step that brings the
    // popup.
    for (int frames = 0; frames < 400 && !hasCompletionPopup(scene); ++frames) {
        ASSERT_FALSE(eng::SettingsStore::instance().getBool(key));
        h.step();
    }
    ASSERT_TRUE(hasCompletionPopup(scene));
    EXPECT_TRUE(eng::SettingsStore::instance().getBool(key));
    game.closePopupToTheTick(number);
}

TEST(CleaningHub, RedInjuryViewFromSpotTwelveToTheTick) {
    // The ToolInApp1 setting is given before the hub opens; spot 14 below is opened with it too,
    // while spot 3 is opened without it.
    GameBoot game({{keys::ToolInApp1, true}});
    RedInjuryView* view = game.openSpot<RedInjuryView>(12, "RedInjuryView");
    ASSERT_NE(view, nullptr);
    eng::Harness& h = game.harness();
    h.advance(4.0);
    CleaningDriver finger(h, view);
    eng::Node* cotton = view->getChildByTag(RedInjuryView::kCottonTag);
    const eng::Vec2 scrape = view->scrape()->getPosition();
    finger.down(cotton->getPosition());
    ASSERT_TRUE(view->physics()->drag().isDragging());
    finger.slide(cotton->getPosition(), scrape, 30);
    // The rub swings 6 points to each side and stops as soon as the scrape is clean. The rules
    // need 127 fades from full red, so 400 moves leave room to spare.
    finger.rub(scrape, 400, [&] { return view->isCleaned(); });
    ASSERT_TRUE(view->isCleaned());
    finger.up(scrape);
    h.advance(2.5);

    eng::Node* bandaid = view->getChildByTag(RedInjuryView::kBandaidTag);
    // The bandaid is looked up only after the cotton is released and 2.5 seconds have passed.
    ASSERT_NE(bandaid, nullptr);
    const eng::Vec2 from = bandaid->getPosition();
    finger.down(from);
    ASSERT_TRUE(view->physics()->drag().isDragging());
    const eng::Vec2 wound(460, 722);
    // The finger covers the way in sixtieths and stops at the step where the bandaid sticks, which
    // can be before the wound point is reached. Small steps matter because this bandaid sticks
    // only while it is moving up.
    for (int i = 1; i <= 60 && !view->isFinished(); ++i) finger.move(from + (wound - from) * (i / 60.0f));
    ASSERT_TRUE(view->isFinished());
    finger.up(wound);
    finishAtTheHub(game, view, 12, "isViewDone12");
}

TEST(CleaningHub, LegSergeryFromSpotThreeToTheTick) {
    GameBoot game;
    LegSergery* leg = game.openSpot<LegSergery>(3, "LegSergery");
    ASSERT_NE(leg, nullptr);
    eng::Harness& h = game.harness();
    h.advance(4.0);
    CleaningDriver finger(h, leg);
    eng::Node* cotton = leg->getChildByTag(LegSergery::kCottonTag);
    finger.down(cotton->getPosition());
    ASSERT_TRUE(leg->physics()->drag().isDragging());
    // wipeCuts hands back where the finger ended, and the release below happens there, so the
    // cotton makes no last jump.
    const eng::Vec2 at = legplay::wipeCuts(h, finger, leg, cotton->getPosition());
    ASSERT_TRUE(leg->isCleaned());
    finger.up(at);
    h.advance(5.2);
    for (int k = 1; k <= LegSergery::kInjuries; ++k) {
        // A fatal failure inside a helper ends only that helper; this wrapper ends the test as
        // well. Bandaids carry the tags 1 to kInjuries, and one that is in place no longer has a
        // physics body.
        ASSERT_NO_FATAL_FAILURE(legplay::placeBandaid(h, finger, leg, k));
        ASSERT_EQ(leg->physics()->bodyOf(leg->getChildByTag(k)), nullptr) << k;
    }
    ASSERT_TRUE(leg->isFinished());
    finishAtTheHub(game, leg, 3, "isViewDone3");
}

TEST(CleaningHub, InjectionViewFromSpotFourteenToTheTick) {
    GameBoot game({{keys::ToolInApp1, true}});
    InjectionView* view = game.openSpot<InjectionView>(14, "InjectionView");
    ASSERT_NE(view, nullptr);
    eng::Harness& h = game.harness();
    h.advance(1.0);
    CleaningDriver finger(h, view);
    const eng::Vec2 barrel = view->holder()->convertToWorldSpace(view->part(1)->getPosition());
    finger.down(barrel);
    finger.slide(barrel, {560, 580}, 30);
    ASSERT_EQ(view->stage(), InjectionView::AtThePimple);
    finger.up({560, 580});
    // The plunger is gripped 30 points below its own position, measured in the holder's points
    // before the conversion.
    const eng::Vec2 plunger = view->holder()->convertToWorldSpace(view->plunger()->getPosition() - eng::Vec2(0, 30));
    finger.down(plunger);
    ASSERT_EQ(view->stage(), InjectionView::Pushing);
    // Counts the points the finger has risen, one a frame, since the plunger moves only under a
    // rising finger. The count also gives the place of the release.
    int moves = 0;
    while (view->stage() == InjectionView::Pushing && moves < 300) finger.move(plunger + eng::Vec2(0, float(++moves)));
    ASSERT_EQ(view->stage(), InjectionView::Bandaging);
    finger.up(plunger + eng::Vec2(0, float(moves)));
    h.advance(1.5);
    eng::Node* bandaid = view->getChildByTag(InjectionView::kBandaidTag);
    eng::Vec2 start;
    ASSERT_TRUE(PuzzleDriver(h, view).pickPoint(bandaid, &start));
    // pickPoint's answer is turned back into the view's points, because the driver takes layer
    // points and does its own conversion to the window.
    const eng::Vec2 from = view->convertToNodeSpace(start);
    finger.down(from);
    for (int i = 1; i <= 40 && !view->isFinished(); ++i) finger.move(from + (view->dot()->getPosition() - from) * (i / 40.0f));
    ASSERT_TRUE(view->isFinished());
    finger.up(view->dot()->getPosition());
    finishAtTheHub(game, view, 14, "isViewDone14");
}

}  // namespace
