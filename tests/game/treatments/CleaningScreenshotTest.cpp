// Pictures of the cleaning and bandaging scenes at each stage on three surfaces (a 768 x 1024
// tablet, a 1080 x 1920 phone, a 1536 x 2048 tablet), with the squeeze and layout offset that
// start-up gives each, written to screenshots/cleaning/ in the test's working folder.

#include "CleaningDriver.h"
#include "LegPlay.h"
#include "PuzzleDriver.h"

#include "treatments/InjectionView.h"
#include "treatments/LegSergery.h"
#include "treatments/RedInjuryView.h"

#include "frame/DeviceMetrics.h"
#include "frame/GameGlobals.h"

#include "engine/render/Sprite.h"

#include "support/ScreenshotCheck.h"

#include <gtest/gtest.h>


#include <string>

namespace {

// One drawing surface: the name goes into the picture files and the test names, the size into the
// harness options and the metrics.
struct Surface {
    const char* name;
    eng::Size size;
};
const Surface kSurfaces[] = {{"768x1024", {768, 1024}}, {"1080x1920", {1080, 1920}}, {"1536x2048", {1536, 2048}}};

// The file name joins scene, surface and stage, as in LegSergery_768x1024_3_bandaids, so surfaces
// do not overwrite each other and the leading number keeps the stages in order.
void shoot(const std::string& scene, const Surface& surface, const std::string& stage) {
    const std::string path = screenshotIn("cleaning", scene + "_" + surface.name + "_" + stage);
    shootDrawnScreen(path);
}

// The globals start-up sets for this surface on a phone build.
void setUpMetrics(const Surface& surface) {
    // These globals outlive a single test, so they are cleared first; otherwise values from the
    // surface before could remain. iplus and extraIplus both receive the same offset.
    resetGameGlobals();
    const DeviceMetrics metrics = DeviceMetrics::forSurface(surface.size.width, surface.size.height);
    IsIphone = 1;
    iplus = metrics.iplus;
    extraIplus = metrics.iplus;
    ScaleingRatio = metrics.scaleingRatio;
}

class CleaningScreenshots : public ::testing::TestWithParam<Surface> {
protected:
    // Runs before the test body, which builds its harness from these options and then the scene.
    // Surface and globals must be ready by then, because the scene is laid out from them.
    void SetUp() override {
        options.surface = GetParam().size;
        setUpMetrics(GetParam());
    }
    // Pushes scene S over a stand-in, lets `settle` seconds pass and takes "1_start".
    template <class S>
    S* open(eng::Harness& harness, const char* name, double settle) {
        pushOverStandIn(harness, S::scene());
        S* scene = runningLayer<S>(harness);
        // When the running layer is not an S, nothing is photographed and the caller gets null,
        // which each test checks before going on.
        if (!scene) return nullptr;
        harness.advance(settle);
        shoot(name, GetParam(), "1_start");
        return scene;
    }
    // The last two pictures: `done` once the scene has settled, `popup` when the popup shows.
    void shootTheEnd(eng::Harness& harness, const char* name, double settle, const char* done, double popupAfter,
                     const char* popup) {
        // The two waits add up: with 1.0 and 2.2 the popup picture is taken 3.2 seconds after the
        // call, not 2.2.
        harness.advance(settle);
        shoot(name, GetParam(), done);
        harness.advance(popupAfter);
        shoot(name, GetParam(), popup);
    }
    eng::HarnessOptions options;
};

TEST_P(CleaningScreenshots, RedInjuryView) {
    eng::Harness harness(options);
    auto* view = open<RedInjuryView>(harness, "RedInjuryView", 4.0);
    ASSERT_NE(view, nullptr);
    CleaningDriver finger(harness, view);
    eng::Node* cotton = view->getChildByTag(RedInjuryView::kCottonTag);
    const eng::Vec2 at = view->scrape()->getPosition();
    finger.down(cotton->getPosition());
    finger.slide(cotton->getPosition(), at, 30);
    // The condition never answers true, so all 60 moves are made and the finger stays down. The
    // picture shows the rubbing under way, and the next rub carries on from there until the scrape
    // is clean.
    finger.rub(at, 60, [] { return false; });
    shoot("RedInjuryView", GetParam(), "2_rubbing");
    finger.rub(at, 400, [&] { return view->isCleaned(); });
    finger.up(at);
    harness.advance(2.5);
    shoot("RedInjuryView", GetParam(), "3_bandaid");
    eng::Node* bandaid = view->getChildByTag(RedInjuryView::kBandaidTag);
    ASSERT_NE(bandaid, nullptr);
    const eng::Vec2 from = bandaid->getPosition();
    finger.down(from);
    // The moves stop once the bandaid sticks, so the finger may be lifted at a point it had not
    // yet reached.
    for (int i = 1; i <= 60 && !view->isFinished(); ++i) finger.move(from + (eng::Vec2(460, 722) - from) * (i / 60.0f));
    finger.up({460, 722});
    shootTheEnd(harness, "RedInjuryView", 1.0, "4_done", 2.2, "5_popup");
}

TEST_P(CleaningScreenshots, LegSergery) {
    eng::Harness harness(options);
    auto* leg = open<LegSergery>(harness, "LegSergery", 3.0);
    ASSERT_NE(leg, nullptr);
    CleaningDriver finger(harness, leg);
    eng::Node* cotton = leg->getChildByTag(LegSergery::kCottonTag);
    eng::Vec2 at = cotton->getPosition();
    finger.down(at);
    // The callback receives a cut's number during the wiping, which allows a picture after the
    // first cut while the finger is still down and the others wait.
    at = legplay::wipeCuts(harness, finger, leg, at, [&](int k) {
        if (k == 1) shoot("LegSergery", GetParam(), "2_one_clean");
    });
    finger.up(at);
    // The wait is split in two, 2.0 and 3.2 seconds, to take a picture in between. Together they
    // make the same 5.2 seconds that the hub test waits before it places a bandaid.
    harness.advance(2.0);
    shoot("LegSergery", GetParam(), "3_bandaids");
    harness.advance(3.2);
    for (int k = 1; k <= LegSergery::kInjuries; ++k) {
        ASSERT_NO_FATAL_FAILURE(legplay::placeBandaid(harness, finger, leg, k));
        // Only the first bandaid gets its own picture, after a second to settle; the rest follow
        // without a pause.
        if (k == 1) {
            harness.advance(1.0);
            shoot("LegSergery", GetParam(), "4_one_on");
        }
    }
    shootTheEnd(harness, "LegSergery", 1.0, "5_done", 2.2, "6_popup");
}

TEST_P(CleaningScreenshots, InjectionView) {
    eng::Harness harness(options);
    auto* view = open<InjectionView>(harness, "InjectionView", 1.0);
    ASSERT_NE(view, nullptr);
    CleaningDriver finger(harness, view);
    const eng::Vec2 barrel = view->holder()->convertToWorldSpace(view->part(1)->getPosition());
    finger.down(barrel);
    // The syringe is carried in two stretches with a stop at (350, 500), so it can be pictured in
    // the air with the finger still down. The second stretch starts from that same point and the
    // movement has no jump.
    finger.slide(barrel, {350, 500}, 20);
    shoot("InjectionView", GetParam(), "2_carried");
    finger.slide({350, 500}, {560, 580}, 20);
    finger.up({560, 580});
    shoot("InjectionView", GetParam(), "3_at_pimple");
    const eng::Vec2 plunger = view->holder()->convertToWorldSpace(view->plunger()->getPosition() - eng::Vec2(0, 30));
    finger.down(plunger);
    // One count serves both pushing loops: the first stops at 50 for the picture and the second
    // goes on from 51. Starting again at zero would move the finger down, and a falling finger
    // does not push. At 0.01 a push, 50 pushes take the pimple to about half its size.
    int moves = 0;
    while (view->stage() == InjectionView::Pushing && moves < 50) finger.move(plunger + eng::Vec2(0, float(++moves)));
    shoot("InjectionView", GetParam(), "4_pushing");
    while (view->stage() == InjectionView::Pushing && moves < 300) finger.move(plunger + eng::Vec2(0, float(++moves)));
    finger.up(plunger + eng::Vec2(0, float(moves)));
    harness.advance(1.5);
    shoot("InjectionView", GetParam(), "5_bandaid");
    eng::Node* bandaid = view->getChildByTag(InjectionView::kBandaidTag);
    ASSERT_NE(bandaid, nullptr);
    // A point where the bandaid can be picked is asked for instead of using its position, then
    // turned into the view's points for the driver.
    eng::Vec2 start;
    ASSERT_TRUE(PuzzleDriver(harness, view).pickPoint(bandaid, &start));
    const eng::Vec2 from = view->convertToNodeSpace(start);
    finger.down(from);
    for (int i = 1; i <= 40 && !view->isFinished(); ++i) finger.move(from + (view->dot()->getPosition() - from) * (i / 40.0f));
    finger.up(view->dot()->getPosition());
    shootTheEnd(harness, "InjectionView", 1.2, "6_done", 2.0, "7_popup");
}

INSTANTIATE_TEST_SUITE_P(Surfaces, CleaningScreenshots, ::testing::ValuesIn(kSurfaces),
                         [](const ::testing::TestParamInfo<Surface>& param) {
                             // Keeps the part before the 'x', giving s768, s1080 and s1536.
                             // GoogleTest needs a different name for each parameter, so a new
                             // surface must have a width not yet in the list.
                             std::string n = param.param.name;
                             return "s" + n.substr(0, n.find('x'));
                         });

}  // namespace
