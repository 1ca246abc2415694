// Outlined labels: the text on top in its colour, outline copies all round it and a shadow
// below, inside a box grown by the outline.

#include "engine/render/Label.h"
#include "engine/render/OutlinedLabel.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng;

namespace {

TEST(OutlinedLabel, TheTextSitsOnTopOfItsOutlineAndShadowInAGrownBox) {
    Harness harness;
    OutlineStyle style;
    style.fill = {255, 0, 0};
    style.width = 3;
    OutlinedLabel* label = OutlinedLabel::create("Привет", "Babycakes", 50, style);
    ASSERT_NE(label, nullptr);
    Label* plain = Label::create("Привет", "Babycakes", 50);
    const Size text = plain->getContentSize();
    ASSERT_GT(text.width, 0.0f);
    EXPECT_FLOAT_EQ(label->getContentSize().width, text.width + 6);
    EXPECT_GT(label->getContentSize().height, text.height + 6);

    const auto& copies = label->getChildren();
    ASSERT_EQ(copies.size(), 10u);  // shadow, eight outline copies, the text
    EXPECT_EQ(copies.back(), label->fillLabel());
    EXPECT_EQ(label->fillLabel()->getColor(), (Color3B{255, 0, 0}));
    EXPECT_EQ(copies.front()->getColor(), style.shadow);
    const Vec2 centre = label->fillLabel()->getPosition();
    EXPECT_LT(copies.front()->getPositionY(), centre.y);  // the shadow falls below
    int left = 0, right = 0, up = 0, down = 0;
    for (size_t i = 1; i + 1 < copies.size(); ++i) {
        const Vec2 d = copies[i]->getPosition() - centre;
        EXPECT_EQ(copies[i]->getColor(), style.outline);
        EXPECT_NEAR(std::hypot(d.x, d.y), 3.0f, 0.8f);
        left += d.x < 0, right += d.x > 0, up += d.y > 0, down += d.y < 0;
    }
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 3);
    EXPECT_EQ(up, 3);
    EXPECT_EQ(down, 3);
}

// A fade fades the whole text, its edge faster than its letters so that a half-faded text is
// not a dark smudge; fully shown and fully gone, every copy agrees.
TEST(OutlinedLabel, FadingFadesTheEdgeFasterThanTheLetters) {
    Harness harness;
    OutlinedLabel* label = OutlinedLabel::create("+3", "Verdana", 100, OutlineStyle{});
    ASSERT_NE(label, nullptr);
    const struct {
        uint8_t opacity, edge;
    } cases[] = {{255, 255}, {128, 32}, {0, 0}};
    for (const auto& c : cases) {
        label->setOpacity(c.opacity);
        EXPECT_EQ(label->fillLabel()->getOpacity(), c.opacity);
        for (Node* copy : label->getChildren()) {
            if (copy == label->fillLabel()) continue;
            EXPECT_EQ(copy->getOpacity(), c.edge) << int(c.opacity);
        }
    }
}

}  // namespace
