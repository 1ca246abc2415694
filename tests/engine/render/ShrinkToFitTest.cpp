// A node is scaled down only as far as its box needs, never up.
#include "engine/render/ShrinkToFit.h"

#include "engine/core/Node.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

TEST(ShrinkToFit, ScalesDownOnlyAsFarAsTheBoxNeeds) {
    struct Case { eng::Size content, box; float given, expected; };
    const Case cases[] = {
        {{100, 20}, {200, 50}, 1.0f, 1.0f},    // fits: keeps its scale
        {{100, 20}, {200, 50}, 0.9f, 0.9f},    // fits at the given scale
        {{400, 20}, {200, 50}, 1.0f, 0.5f},    // too wide
        {{100, 80}, {200, 40}, 1.0f, 0.5f},    // too tall
        {{400, 200}, {200, 50}, 1.0f, 0.25f},  // both: the tighter side wins
        {{300, 20}, {200, 50}, 0.9f, 2.0f / 3.0f},
        {{0, 0}, {200, 50}, 0.7f, 0.7f},       // nothing to fit
    };
    eng::Harness h;
    for (const Case& c : cases) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(c.content);
        EXPECT_FLOAT_EQ(eng::shrinkToFit(node, c.box, c.given), c.expected);
        EXPECT_FLOAT_EQ(node->getScaleX(), c.expected);
        EXPECT_FLOAT_EQ(node->getScaleY(), c.expected);
    }
}

}  // namespace
