// The easing curves at a few points, and the wrappers feeding them to their inner action.

#include "ActionTestSupport.h"

#include <functional>

namespace eng::testing {
namespace {

// The curve is a std::function so that plain functions and lambdas that fix a period can share one
// table.
struct CurveCase {
    const char* name;
    std::function<float(float)> curve;
    float at[5];  // values at t = 0.1, 0.25, 0.5, 0.75, 0.9
};

class EasingCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EasingCurveTest, MatchesTheEquationAndKeepsTheEnds) {
    const CurveCase& c = GetParam();
    const float ts[5] = {0.1f, 0.25f, 0.5f, 0.75f, 0.9f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(c.curve(ts[i]), c.at[i], 1e-5) << "t = " << ts[i];
    }
    // The ends are compared exactly, not within a tolerance, because an eased action lands on its
    // target only if the curve gives precisely 1 at t = 1.
    EXPECT_EQ(c.curve(0.0f), 0.0f);
    EXPECT_EQ(c.curve(1.0f), 1.0f);
}

// Elastic with period 0.3 at t = 0.1 is 2^-1 * sin(30 degrees) + 1 = 1.25. Exponential in-out at t
// = 0.25 is 0.5 * 2^-5 = 0.015625.
const CurveCase kCurves[] = {
    {"BackOut", easing::backOut, {0.408828f, 0.817410f, 1.087697f, 1.064137f, 1.014314f}},
    {"BackInOut", easing::backInOut, {-0.037519f, -0.099682f, 0.5f, 1.099682f, 1.037519f}},
    {"ElasticOutPeriod03", [](float t) { return easing::elasticOut(t, 0.3f); },
     {1.25f, 0.911612f, 1.015625f, 1.005524f, 0.998047f}},
    {"ElasticOutPeriod1", [](float t) { return easing::elasticOut(t, 1.0f); },
     {0.595492f, 1.0f, 1.03125f, 1.0f, 0.998420f}},
    {"BounceOut", easing::bounceOut, {0.075625f, 0.472656f, 0.765625f, 0.972656f, 0.988125f}},
    {"ExponentialInOut", easing::exponentialInOut, {0.001953f, 0.015625f, 0.5f, 0.984375f, 0.998047f}},
};

INSTANTIATE_TEST_SUITE_P(Easing, EasingCurveTest, ::testing::ValuesIn(kCurves),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ActionTest, BackOutMoveOvershootsThenSettles) {
    node->setPosition(0, 0);
    run(EaseBackOut::create(MoveTo::create(1.0f, {100, 0})));
    frames(31);  // t = 0.5
    // The move covers 100 points, so the curve's 1.087697 at t = 0.5 shows directly as x =
    // 108.7697, past the target.
    EXPECT_NEAR(node->getPositionX(), 108.7697f, 1e-2);
    frames(30);
    EXPECT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(ActionTest, BackInOutScaleDipsBelowItsStartFirst) {
    node->setScale(0.0f);
    // 0.3 s is 18 frames. Scaling from 0 to 1 makes the scale equal to the curve value, so the dip
    // shows as a negative scale.
    run(EaseBackInOut::create(ScaleTo::create(0.3f, 1.0f)));
    frames(1 + 4);  // 4 / 18 of the way: in the dip
    EXPECT_LT(node->getScale(), 0.0f);
    frames(14);
    EXPECT_EQ(node->getScale(), 1.0f);
}

TEST(EaseCreate, NeedsAnInnerAction) {
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseElasticOut::create(nullptr, 1.0f), nullptr);
}

TEST_F(ActionTest, EaseCloneRunsTheSameCurve) {
    RefPtr<EaseExponentialInOut> original(EaseExponentialInOut::create(ScaleTo::create(1.0f, 2.0f)));
    // Only the clone runs; the original just supplies the settings. At t = 0.25 the scale is 1 +
    // 0.015625 * (2 - 1).
    run(original->clone());
    frames(16);  // t = 0.25
    EXPECT_NEAR(node->getScale(), 1.015625f, 1e-4);
}

}  // namespace
}  // namespace eng::testing
