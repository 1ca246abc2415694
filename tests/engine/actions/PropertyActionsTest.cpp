// End states and in-between values of the single-property actions.

#include "ActionTestSupport.h"

#include <functional>

namespace eng::testing {
namespace {

// The action is built by a function called inside the test body, so no action is created while the
// static table is being initialized.
struct EndCase {
    const char* name;
    std::function<Action*()> make;
    std::function<void(const Node&)> check;
};

// ActionTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class EndStateTest : public ActionTest, public ::testing::WithParamInterface<EndCase> {};

// The node starts at (10, 20), scale (2, 2), rotation 30, opacity 100, colour (200, 100, 50).
TEST_P(EndStateTest, ReachesItsEndStateAndFinishes) {
    // The starting values are not neutral, so that relative actions give a different result from
    // absolute ones: MoveBy (5, 5) must end at (15, 25), and ScaleBy 1.5 on a scale of 2 must end
    // at 3.
    node->setPosition(10, 20);
    node->setScale(2.0f);
    node->setRotation(30);
    node->setOpacity(100);
    node->setColor({200, 100, 50});
    run(GetParam().make());
    // Zero-length and instant actions are done well before this point, so their rows also check
    // that the end state stays put afterwards.
    frames(31);  // 0.5 s after the first (time 0) frame
    GetParam().check(*node);
    // A finished action must also leave the manager; reaching the right value while still running
    // would fail here.
    EXPECT_EQ(manager().numberOfRunningActions(node.get()), 0u);
}

// Relative rows add to the node's start: RotateBy -720 from 30 gives -690, so whole turns are kept
// and not folded into one circle. TintBy gives 200 + 100 = 300, held at 255, then 100 - 50 = 50,
// then 50 - 100 = -50, held at 0. The eased rows compare exactly, which depends on their curves
// returning exactly 1 at the end.
const EndCase kEndCases[] = {
    {"MoveTo", [] { return MoveTo::create(0.5f, {100, -50}); },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100, -50)); }},
    {"MoveBy", [] { return MoveBy::create(0.5f, {5, 5}); },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(15, 25)); }},
    {"ScaleToBoth", [] { return ScaleTo::create(0.5f, 0.5f); },
     [](const Node& n) { EXPECT_FLOAT_EQ(n.getScaleX(), 0.5f); EXPECT_FLOAT_EQ(n.getScaleY(), 0.5f); }},
    {"ScaleToEach", [] { return ScaleTo::create(0.5f, 1.0f, 0.05f); },
     [](const Node& n) { EXPECT_FLOAT_EQ(n.getScaleX(), 1.0f); EXPECT_FLOAT_EQ(n.getScaleY(), 0.05f); }},
    {"ScaleByEach", [] { return ScaleBy::create(0.5f, 1.5f, 0.5f); },
     [](const Node& n) { EXPECT_FLOAT_EQ(n.getScaleX(), 3.0f); EXPECT_FLOAT_EQ(n.getScaleY(), 1.0f); }},
    {"RotateTo", [] { return RotateTo::create(0.5f, -45); },
     [](const Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), -45); }},
    {"RotateBy", [] { return RotateBy::create(0.5f, -720); },
     [](const Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), -690); }},
    {"FadeIn", [] { return FadeIn::create(0.5f); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
    {"FadeOut", [] { return FadeOut::create(0.5f); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
    {"FadeTo", [] { return FadeTo::create(0.5f, 7); },
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 7); }},
    {"TintTo", [] { return TintTo::create(0.5f, 214, 217, 2); },
     [](const Node& n) { EXPECT_EQ(n.getColor(), (Color3B{214, 217, 2})); }},
    {"TintByClampsChannels", [] { return TintBy::create(0.5f, 100, -50, -100); },
     [](const Node& n) { EXPECT_EQ(n.getColor(), (Color3B{255, 50, 0})); }},
    {"JumpTo", [] { return JumpTo::create(0.5f, {900, 20}, 100, 1); },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(900, 20)); }},
    {"JumpBy", [] { return JumpBy::create(0.5f, {517, 187}, 10, 3); },
     [](const Node& n) {
         // The start (10, 20) plus (517, 187). The three hops contribute no height once the jump
         // has landed.
         EXPECT_FLOAT_EQ(n.getPositionX(), 527);
         EXPECT_FLOAT_EQ(n.getPositionY(), 207);
     }},
    {"ZeroLengthScaleTo", [] { return ScaleTo::create(0.0f, 1.0f); },
     [](const Node& n) { EXPECT_FLOAT_EQ(n.getScale(), 1.0f); }},
    {"EasedMoveTo", [] { return EaseBackOut::create(MoveTo::create(0.5f, {384, 645})); },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(384, 645)); }},
    {"EasedElasticMoveTo", [] { return EaseElasticOut::create(MoveTo::create(0.5f, {0, 512}), 1.0f); },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(0, 512)); }},
    {"EasedBounceScale", [] { return EaseBounceOut::create(ScaleTo::create(0.5f, 1.0f)); },
     [](const Node& n) { EXPECT_EQ(n.getScale(), 1.0f); }},
    {"Place", [] { return Place::create({100000, 10000000}); },
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100000, 10000000)); }},
    {"Hide", [] { return Hide::create(); }, [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
};

INSTANTIATE_TEST_SUITE_P(Actions, EndStateTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ActionTest, MoveToIsHalfWayAtHalfTime) {
    node->setPosition(0, 0);
    run(MoveTo::create(1.0f, {120, -60}));
    frames(31);  // 30 frames of time: 0.5 s
    // The first frame carries no time, so 31 frames give t = 0.5 and half of (120, -60).
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(node->getPositionY(), -30, 1e-3);
}

TEST_F(ActionTest, FadeInStartsFromTheCurrentOpacity) {
    node->setOpacity(155);
    run(FadeIn::create(1.0f));
    frames(31);
    // 155 + (255 - 155) / 2 = 205. A fade that began from 0 would read about 127 here.
    EXPECT_EQ(node->getOpacity(), 205);
}

TEST_F(ActionTest, ZeroLengthActionFinishesOnItsFirstStep) {
    node->setScale(0.5f);
    run(ScaleTo::create(0.0f, 1.0f));
    // This single frame brings no elapsed time, so a zero duration has to count as complete at
    // once, without waiting for time to pass or dividing by the duration.
    frames(1);
    EXPECT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(manager().numberOfRunningActions(node.get()), 0u);
}

TEST_F(ActionTest, ShowMakesVisible) {
    // Hidden first, so that the check can pass only if the action changes something.
    node->setVisible(false);
    run(Show::create());
    frames(1);
    EXPECT_TRUE(node->isVisible());
}

// --- rotate to: the short way round ----------------------------------------------------------

struct TurnCase {
    // The midway value is listed separately because it is not the mean of the two angles: going
    // from 350 to 10 passes through 360, not 180.
    float from, to;
    float midway;  // rotation half-way through
};

class RotateToTurnTest : public ActionTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotateToTurnTest, TurnsTheShortWayAndEndsOnTheAngle) {
    node->setRotation(GetParam().from);
    run(RotateTo::create(1.0f, GetParam().to));
    frames(31);
    // The turn is the difference brought into half a circle either way. From -400 to 0 the
    // difference of 400 is the same as +40, so half-way is -400 + 20 = -380.
    EXPECT_NEAR(node->getRotation(), GetParam().midway, 1e-3);
    frames(30);
    // The final reading is the requested angle itself, not the start plus the turn: 350 + 20 = 370
    // must read as 10, and a node at 720 sent to 0 must read 0 although it had nothing to turn.
    EXPECT_FLOAT_EQ(node->getRotation(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Actions, RotateToTurnTest,
                         ::testing::Values(TurnCase{350, 10, 360},    // +20 across 0
                                           TurnCase{10, 350, 0},      // -20 across 0
                                           TurnCase{0, 180, 90},      // half a turn: clockwise
                                           TurnCase{0, -180, 90},     // the same angle
                                           TurnCase{720, 0, 720},     // already there
                                           TurnCase{-400, 0, -380},   // -40 is +40 away
                                           TurnCase{30, 100, 65}));

// --- jumps -----------------------------------------------------------------------------------

TEST_F(ActionTest, JumpPeaksInTheMiddleOfEachHopAndLandsOnTheLine) {
    // Two hops of 50 points over 2 s while moving by (100, 40): hop k spans [k, k+1) s.
    node->setPosition(0, 0);
    run(JumpBy::create(2.0f, {100, 40}, 50, 2));
    // Uses up the frame that carries no time, so the frame counts below measure time from the
    // start of the jump.
    frames(1);
    // Each frame count is added to those before it, so the rows must stay in order. The height
    // above the line is 50 * 4 * f * (1 - f), with f the fraction of the hop: at f = 0.25 that is
    // 37.5. At 1.25 s the line itself is at 40 * 0.625 = 25.
    const struct {
        int frames;
        float x, y;
    } points[] = {
        {30, 25, 10 + 50},   // 0.5 s: top of hop 1, above the line at y = 10
        {30, 50, 20},        // 1.0 s: landed on the line
        {15, 62.5f, 25 + 37.5f},  // 1.25 s: a quarter into hop 2, 0.75 of the height
        {15, 75, 30 + 50},   // 1.5 s: top of hop 2
        {30, 100, 40},       // 2.0 s: at the end, on the line
    };
    for (const auto& p : points) {
        frames(p.frames);
        EXPECT_NEAR(node->getPositionX(), p.x, 1e-3) << "after frame " << probe.frame;
        EXPECT_NEAR(node->getPositionY(), p.y, 1e-3) << "after frame " << probe.frame;
    }
}

TEST_F(ActionTest, JumpOfManyHopsKeepsEachHopPrecise) {
    // A hop of 10 points every second for 100000 s: one hop in the middle of the run.
    node->setPosition(0, 0);
    // One hop is a 100000th of the whole run, so any rounding in the overall progress is magnified
    // 100000 times in the position within a hop.
    run(JumpBy::create(100000.0f, {0, 0}, 10, 100000));
    frames(1);
    frames(60 * 1000, 1.0f / 60);  // 1000 s
    // This is the stricter of the two checks. Near a landing the height changes by about 40 points
    // per whole hop, so 0.05 allows an error of roughly 0.00125 of a hop, while the top is flat
    // and forgives far more.
    EXPECT_NEAR(node->getPositionY(), 0, 0.05);
    frames(30);                    // half a hop later: the top
    EXPECT_NEAR(node->getPositionY(), 10, 0.05);
}

TEST_F(ActionTest, RelativeMovesStackWithOtherMoves) {
    node->setPosition(0, 0);
    // Both actions drive the same position in the same frames, so each must add its own change to
    // where the node is now. If either wrote its start plus its offset, it would wipe out the
    // other's part.
    run(MoveBy::create(1.0f, {100, 0}));
    run(JumpBy::create(1.0f, {0, 30}, 20, 1));
    frames(31);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    // Half of the 30-point rise plus the full 20-point peak of the single hop.
    EXPECT_NEAR(node->getPositionY(), 15 + 20, 1e-3);
    node->setPositionX(node->getPositionX() + 1000);  // a direct move shifts both paths
    // x goes from 50 to 1050 by the direct move, and the remaining half of MoveBy adds 50 to reach
    // 1100. Actions that kept to their original start would pull the node back to 100.
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 1100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 30, 1e-3);
}

}  // namespace
}  // namespace eng::testing
