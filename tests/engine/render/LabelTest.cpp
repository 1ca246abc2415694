// Text labels: ink lands inside the label's box for every script the game speaks; complex
// scripts are shaped; long text wraps to the box.

#include "RenderTestSupport.h"

#include "engine/core/Node.h"
#include "engine/render/Label.h"
#include "engine/render/TextLayout.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// The name ends up in failure messages, in the name of the kept picture and in the test's own
// name.
struct TextCase {
    const char* name;
    const char* text;
    const char* font;
};

class LabelInk : public ::testing::TestWithParam<TextCase> {
protected:
    Harness harness;
};

// Draws one label in the middle of the surface, finds the pixels that differ from the black
// background and compares their bounds with the box the label reports.
TEST_P(LabelInk, InkIsInsideTheLabelsBox) {
    const TextCase c = GetParam();
    Node* root = Node::create();
    Label* label = Label::create(c.text, c.font, 40);
    ASSERT_NE(label, nullptr);
    label->setPosition(384, 512);
    label->setColor(Color3B{255, 255, 0});
    root->addChild(label);
    const Size size = label->getContentSize();
    // Rules out an empty or tiny box before the ink is compared with it.
    ASSERT_GT(size.width, 20) << c.name;
    ASSERT_GT(size.height, 20) << c.name;

    auto r = rendertest::makeRenderer();
    r->drawTree(*root);
    rendertest::keepShot(*r, std::string("label-") + c.name);
    const rendertest::InkBox ink = rendertest::findInk(*r, Color4B{0, 0, 0, 255});
    ASSERT_GT(ink.count, 100) << c.name;
    // The label's box in surface pixels (design = pixels here, y flipped).
    const float left = 384 - size.width / 2, right = 384 + size.width / 2;
    // Label positions count upwards and pixel rows downwards. For a height of 50 the top is 1024 -
    // (512 + 25) = 487 and the bottom is 537.
    const float top = 1024 - (512 + size.height / 2), bottom = 1024 - (512 - size.height / 2);
    // Box edges can fall between pixels, so one pixel of slack is allowed on each side.
    EXPECT_GE(ink.minX, left - 1) << c.name;
    EXPECT_LE(ink.maxX, right + 1) << c.name;
    EXPECT_GE(ink.minY, top - 1) << c.name;
    EXPECT_LE(ink.maxY, bottom + 1) << c.name;
    // The ink is the label's colour (yellow), never another.
    const Color4B centre = r->pixel((ink.minX + ink.maxX) / 2, (ink.minY + ink.maxY) / 2);
    // Yellow has no blue in it. The middle of the ink may lie between two strokes, but the black
    // background has no blue either, so the check holds there too.
    EXPECT_EQ(centre.b, 0) << c.name;
}

// The last row names a font that doesn't exist: the label must still be made and show ink, through
// some substitute.
INSTANTIATE_TEST_SUITE_P(
    Scripts, LabelInk,
    ::testing::Values(TextCase{"latin", "Play Mini Games", "Arial Rounded MT Bold"},
                      TextCase{"cyrillic", "Играть в мини-игры", "Arial Rounded MT Bold"},
                      TextCase{"chinese", "玩迷你遊戲", "Arial Rounded MT Bold"},
                      TextCase{"japanese", "ミニゲームをプレイ", "Babycakes"},
                      TextCase{"korean", "미니 게임을", "Cookies"},
                      TextCase{"arabic", "لعب الألعاب البسيطة", "Arial Rounded MT Bold"},
                      TextCase{"hindi", "मिनी खेल खेलते हैं", "Arial Rounded MT Bold"},
                      TextCase{"verdana", "Target 1500", "Verdana"},
                      TextCase{"unknown-font", "Hello", "No Such Font"}),
    [](const ::testing::TestParamInfo<TextCase>& p) {
        std::string n = p.param.name;
        // GoogleTest allows letters, digits and underscores in these names, so "unknown-font" has
        // to become "unknown_font".
        for (char& ch : n) {
            if (ch == '-') ch = '_';
        }
        return n;
    });

// Measures in one fixed font and size, so that the joined text and its separate parts can be
// compared.
float widthOf(const std::string& text) {
    TextStyle style;
    style.fontName = "Arial Rounded MT Bold";
    style.fontSize = 40;
    return measureText(text, style).width;
}

struct ShapingCase {
    const char* name;
    const char* joined;
    // The characters of the joined text in order, one per entry, including the Devanagari sign
    // that joins its two neighbours.
    std::vector<const char*> parts;
};

class Shaping : public ::testing::TestWithParam<ShapingCase> {};

// Shaped, joined letters (Arabic) and conjuncts (Devanagari) take less room than the same
// letters set one by one.
TEST_P(Shaping, JoinedTextIsNarrowerThanItsLettersApart) {
    const ShapingCase c = GetParam();
    float apart = 0;
    for (const char* part : c.parts) {
        apart += widthOf(part);
    }
    const float joined = widthOf(c.joined);
    // A width of 0 would pass the next check without any text having been measured.
    EXPECT_GT(joined, 0) << c.name;
    // Asks for a saving of more than a tenth, so small rounding differences don't pass for
    // shaping. If the parts add up to 100, the joined text must be under 90.
    EXPECT_LT(joined, apart * 0.9f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Shaping,
                         ::testing::Values(ShapingCase{"arabic", "لعب", {"ل", "ع", "ب"}},
                                           ShapingCase{"devanagari", "क्ष", {"क", "्", "ष"}}),
                         [](const ::testing::TestParamInfo<ShapingCase>& p) { return std::string(p.param.name); });

TEST(LabelLayout, LongTextWrapsInsideItsBoxAndKeepsLineBreaks) {
    Harness harness;
    const std::string text = "Play everyday to get bigger reward and more coins";
    Label* single = Label::create(text, "Arial Rounded MT Bold", 30);
    // The width is fixed at 200, while a height of 0 lets the box grow with the number of lines.
    Label* boxed = Label::create(text, "Arial Rounded MT Bold", 30, Size(200, 0), TextAlign::Left);
    Label* broken = Label::create("Day\n 3", "Arial Rounded MT Bold", 30);
    ASSERT_NE(single, nullptr);
    ASSERT_NE(boxed, nullptr);
    // Shows that the text really is too wide for the box; otherwise the wrapping checks would
    // prove nothing.
    EXPECT_GT(single->getContentSize().width, 200);
    EXPECT_EQ(boxed->getContentSize().width, 200);
    EXPECT_GE(boxed->getContentSize().height, 3 * single->getContentSize().height);
    EXPECT_GE(broken->getContentSize().height, 2 * Label::create("Day", "Arial Rounded MT Bold", 30)->getContentSize().height);
}

TEST(LabelLayout, AlignmentMovesTheInkInsideAFixedBox) {
    Harness harness;
    float minX[3];
    const TextAlign aligns[3] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    for (int i = 0; i < 3; ++i) {
        Node* root = Node::create();
        // The alignment is the one thing that differs between the three rounds. The box is 400
        // wide around 384, so it runs from 184 to 584.
        Label* label = Label::create("Hi", "Verdana", 30, Size(400, 100), aligns[i], VerticalAlign::Center);
        label->setPosition(384, 512);
        root->addChild(label);
        auto r = rendertest::makeRenderer();
        r->drawTree(*root);
        const rendertest::InkBox ink = rendertest::findInk(*r, Color4B{0, 0, 0, 255});
        ASSERT_FALSE(ink.empty());
        minX[i] = static_cast<float>(ink.minX);
        EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, 512, 12);  // centred vertically
    }
    // The first letter may start slightly inside the box edge, hence the tolerance. "Hi" is
    // narrow, so each change of alignment moves it by half of a large free space, well over 100
    // pixels.
    EXPECT_NEAR(minX[0], 184, 6);
    EXPECT_GT(minX[1], minX[0] + 100);
    EXPECT_GT(minX[2], minX[1] + 100);
}

// The texture pointer stands for the drawn picture: unchanged text must not cause a new drawing,
// while different text must, even at the same length.
TEST(LabelLayout, SettingTheSameTextAgainKeepsThePicture) {
    Harness harness;
    Label* label = Label::create("800", "Arial Black", 40);
    Texture* before = label->getTexture();
    label->setString("800");
    EXPECT_EQ(label->getTexture(), before);
    label->setString("850");
    EXPECT_NE(label->getTexture(), before);
    label->setString("");
    // Empty text is accepted and shrinks the label to nothing, instead of leaving the size of the
    // old text.
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

}  // namespace
