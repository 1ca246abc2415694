// Design points (768 x 1024) on the window: the table of surfaces every screen is checked on.

#include "ui/DesignSpace.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Surface {
    const char* name;
    eng::Size size;
    float scaleX;   // W / 768
    float scaleY;   // H / 1024
    float uniform;  // (W / 768 + H / 1024) / 2
};

// The window is the surface itself (no fixed design size), so the factors show.
class DesignSpaceTest : public ::testing::TestWithParam<Surface> {
protected:
    DesignSpaceTest() : harness_(options()) {}
    static eng::HarnessOptions options() {
        eng::HarnessOptions o;
        o.surface = GetParam().size;
        o.designSize = false;
        return o;
    }
    eng::Harness harness_;
};

TEST_P(DesignSpaceTest, ScalesAreTheWindowOverTheDesign) {
    const Surface& s = GetParam();
    ASSERT_FLOAT_EQ(DesignSpace::window().width, s.size.width);
    EXPECT_FLOAT_EQ(DesignSpace::scaleX(), s.scaleX);
    EXPECT_FLOAT_EQ(DesignSpace::scaleY(), s.scaleY);
    EXPECT_FLOAT_EQ(DesignSpace::perAxisScale().x, s.scaleX);
    EXPECT_FLOAT_EQ(DesignSpace::perAxisScale().y, s.scaleY);
    EXPECT_FLOAT_EQ(DesignSpace::uniformScale(), s.uniform);
}

TEST_P(DesignSpaceTest, DesignPointsLandWhereTheyShowOnTheWindow) {
    const Surface& s = GetParam();
    struct Point {
        eng::Vec2 design;
        eng::Vec2 ratio;  // where it shows, as a share of the window
    };
    const std::vector<Point> points = {
        {{0, 0}, {0, 0}},                   // bottom left
        {{768, 1024}, {1, 1}},              // top right
        {{384, 512}, {0.5f, 0.5f}},         // centre
        {{67, 958}, {67 / 768.0f, 958 / 1024.0f}},  // the settings button
        {{-200, -200}, {-200 / 768.0f, -200 / 1024.0f}},  // off screen, below left
    };
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << s.name << " (" << p.design.x << ", " << p.design.y << ")");
        const eng::Vec2 at = DesignSpace::point(p.design);
        EXPECT_NEAR(at.x, p.ratio.x * s.size.width, 1e-3f);
        EXPECT_NEAR(at.y, p.ratio.y * s.size.height, 1e-3f);
        EXPECT_FLOAT_EQ(DesignSpace::x(p.design.x), at.x);
        EXPECT_FLOAT_EQ(DesignSpace::y(p.design.y), at.y);
    }
}

// x × W / 768 and (W / 768) × x are not the same float on every window: the point takes the
// first, and a screen written as scale times x keeps the second.
TEST(DesignSpace, APointIsScaledAfterTheProductNotBefore) {
    eng::HarnessOptions o;
    o.surface = {800, 1280};  // 800 / 768 has no exact float
    o.designSize = false;
    eng::Harness harness(o);
    bool differs = false;
    for (int x = 1; x <= 768 && !differs; ++x) {
        const float v = static_cast<float>(x);
        EXPECT_EQ(DesignSpace::x(v), v * 800.0f / 768.0f);
        differs = DesignSpace::x(v) != DesignSpace::scaleX() * v;
    }
    EXPECT_TRUE(differs) << "no design x where the two orders round differently on 800 wide";
}

INSTANTIATE_TEST_SUITE_P(Surfaces, DesignSpaceTest,
                         ::testing::Values(Surface{"Design", {768, 1024}, 1.0f, 1.0f, 1.0f},
                                           Surface{"Phone", {1080, 1920}, 1.40625f, 1.875f, 1.640625f},
                                           Surface{"Tablet", {1536, 2048}, 2.0f, 2.0f, 2.0f}),
                         [](const ::testing::TestParamInfo<Surface>& p) { return p.param.name; });

}  // namespace
