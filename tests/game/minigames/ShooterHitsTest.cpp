// The shooting games' hit test: one pop per shot, one per target, nothing past the top limit.

#include "minigames/ShooterHits.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using shooter::Piece;
using Hits = std::vector<std::pair<size_t, size_t>>;

// Builds a square piece centred on (x, y): the corner lies half a size back, so at(100, 100, 50)
// spans 75 to 125 on both axes. The centre's y is handed over a second time by itself.
Piece at(float x, float y, float size = 20, bool live = true) {
    return {eng::Rect(x - size / 2, y - size / 2, size, size), y, live};
}

TEST(ShooterHits, OneShotPopsOneTargetAndOneTargetPopsOnce) {
    struct Case {
        const char* what;
        std::vector<Piece> targets, shots;
        Hits hits;
    };
    // The side-by-side case lists its shots in the reverse order of its targets, so the pairs have
    // to cross. In the case set apart, the target ends at x 125 and the shot begins at 190.
    const Case cases[] = {
        {"a shot over two targets pops the first made", {at(100, 100, 100), at(110, 100, 100)}, {at(105, 100)}, {{0, 0}}},
        {"two shots over one target: the first pops it, the second flies on",
         {at(100, 100, 100)},
         {at(90, 100), at(110, 100)},
         {{0, 0}}},
        {"two and two, side by side", {at(100, 100, 50), at(300, 100, 50)}, {at(300, 100), at(100, 100)}, {{0, 1}, {1, 0}}},
        {"apart: nothing", {at(100, 100, 50)}, {at(200, 100)}, {}},
        {"a parked target or shot: nothing", {at(100, 100, 50, false), at(300, 300, 50)}, {at(100, 100), at(300, 300, 20, false)}, {}},
        {"nothing made yet", {}, {at(100, 100)}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(shooter::findHits(c.targets, c.shots, 1024), c.hits) << c.what;
}

// Target and shot share one centre and so overlap in each case, which leaves the limit alone to
// decide: 1023.5 under 1024 is hit, exactly 1024 is not.
TEST(ShooterHits, ATargetAtOrPastTheTopLimitCannotBeHit) {
    struct Case {
        float y;
        float limit;
        bool hit;
    };
    for (const Case& c : {Case{1023.5f, 1024, true}, Case{1024, 1024, false}, Case{1100, 1024, false},
                          Case{899, 900, true}, Case{900, 900, false}}) {
        EXPECT_EQ(shooter::findHits({at(300, c.y, 100)}, {at(300, c.y)}, c.limit).size(), c.hit ? 1u : 0u)
            << c.y << " under " << c.limit;
    }
}

TEST(ShooterHits, AimIsMeasuredClockwiseFromStraightUp) {
    struct Case {
        eng::Vec2 to;
        float degrees;
    };
    // From (100, 100), the point (200, 100) lies straight to the right and gives 90, (0, 100) to
    // the left gives -90, and straight down gives 180.
    for (const Case& c : {Case{{100, 200}, 0}, Case{{200, 100}, 90}, Case{{0, 100}, -90}, Case{{200, 200}, 45},
                          Case{{100, 0}, 180}}) {
        EXPECT_NEAR(shooter::aimDegrees({100, 100}, c.to), c.degrees, 1e-3) << c.to.x << "," << c.to.y;
    }
}

}  // namespace
