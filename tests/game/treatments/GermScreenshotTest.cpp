// Pictures of the germ and tooth brushing scenes at their start, half way and with their
// popup, on a tablet, a tall phone and a large tablet, written to screenshots/germs/ in the
// test's working folder (the build's tests folder) to look at.

#include "GermPlay.h"
#include "PuzzleDriver.h"

#include "treatments/DentClinicView.h"
#include "treatments/GermsMagniView.h"
#include "treatments/HairViewGerms.h"
#include "treatments/MouthGermView.h"

#include "frame/GameGlobals.h"


#include "support/ScreenshotCheck.h"

#include <gtest/gtest.h>


#include <string>

namespace {

struct Surface {
    const char* name;
    eng::Size size;
    bool phone;
};
const Surface kSurfaces[] = {
    {"768x1024", {768, 1024}, false}, {"1080x1920", {1080, 1920}, true}, {"1536x2048", {1536, 2048}, false}};

void shoot(const std::string& name) {
    const std::string path = screenshotIn("germs", name);
    shootDrawnScreen(path);
}

// Builds scene P on each surface, plays `half` of it, then the rest, and takes the pictures.
template <class P>
void photograph(const std::string& name, void (*half)(eng::Harness&, P*), void (*rest)(eng::Harness&, P*)) {
    for (const Surface& surface : kSurfaces) {
        eng::HarnessOptions options;
        options.surface = surface.size;
        eng::Harness harness(options);
        resetGlobalsFor(surface.phone);
        const std::string prefix = name + "_" + surface.name;
        pushOverStandIn(harness, P::scene());
        P* scene = runningLayer<P>(harness);
        ASSERT_NE(scene, nullptr);
        harness.advance(1.0);
        shoot(prefix + "_start");
        half(harness, scene);
        shoot(prefix + "_mid");
        rest(harness, scene);
        harness.advance(scene->info().completionDelay + 4.0);
        ASSERT_TRUE(scene->isFinished()) << prefix;
        shoot(prefix + "_popup");
    }
}

TEST(GermScreenshots, GermsMagniView) {
    photograph<GermsMagniView>(
        "GermsMagniView", [](eng::Harness& h, GermsMagniView* s) { germplay::tapMagnifierGerms(h, s, 10); },
        [](eng::Harness& h, GermsMagniView* s) { germplay::tapMagnifierGerms(h, s, GermsMagniView::kGerms); });
}

TEST(GermScreenshots, DentClinicView) {
    photograph<DentClinicView>(
        "DentClinicView", [](eng::Harness& h, DentClinicView* s) { germplay::scrubStains(h, s, 3, 30); },
        [](eng::Harness& h, DentClinicView* s) { germplay::scrubStains(h, s, DentClinicView::kStains, 60); });
}

TEST(GermScreenshots, MouthGermView) {
    photograph<MouthGermView>(
        "MouthGermView", [](eng::Harness& h, MouthGermView* s) { germplay::tapGermsDown(h, s, 4); },
        [](eng::Harness& h, MouthGermView* s) { germplay::tapGermsDown(h, s, 0); });
}

TEST(GermScreenshots, HairViewGerms) {
    photograph<HairViewGerms>(
        "HairViewGerms", [](eng::Harness& h, HairViewGerms* s) { germplay::tapGermsDown(h, s, 4); },
        [](eng::Harness& h, HairViewGerms* s) { germplay::tapGermsDown(h, s, 0); });
}

}  // namespace
