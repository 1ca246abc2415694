// The .fnt reader checks every number against the range of what it goes into: a bad line is
// logged and skipped, the good lines around it still count.
#include "engine/render/BitmapFont.h"

#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

const char* kGood =
    "info face=\"Test\" size=32\n"
    "common lineHeight=36 base=28 scaleW=256 scaleH=256 pages=1\n"
    "page id=0 file=\"test.png\"\n"
    "char id=65 x=1 y=2 width=10 height=12 xoffset=-1 yoffset=3 xadvance=11 page=0\n"
    "kerning first=65 second=66 amount=-2\n";

class BitmapFontParseTest : public ::testing::Test {
protected:
    // The sink holds a pointer to this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    void SetUp() override { setLogSink([this](const std::string& line) { logLines.push_back(line); }); }
    void TearDown() override { setLogSink(nullptr); }
    std::vector<std::string> logLines;
};

TEST_F(BitmapFontParseTest, AGoodFileReadsEveryField) {
    BitmapFont font;
    ASSERT_TRUE(BitmapFont::parse(kGood, &font));
    EXPECT_EQ(font.lineHeight, 36);
    EXPECT_EQ(font.base, 28);
    ASSERT_EQ(font.pageFiles, std::vector<std::string>{"test.png"});
    const BitmapGlyph* a = font.glyph(65);
    // Ends the test on a null glyph, before the checks below read through the pointer.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->src, Rect(1, 2, 10, 12));
    EXPECT_EQ(a->xOffset, -1);
    EXPECT_EQ(a->yOffset, 3);
    EXPECT_EQ(a->xAdvance, 11);
    EXPECT_EQ(font.kern(65, 66), -2);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(BitmapFontParseTest, ANumberOutOfItsRangeSkipsItsLineWithALogLine) {
    // Each pair is a bad line and the field the log must name. Some values would be harmful if
    // converted first: 4294967296 is 2 to the power 32 and wraps to 0 in 32 bits, and 1e39 is
    // beyond the largest float. Text after a number, as in 12abc, makes the whole field bad.
    const std::pair<const char*, const char*> cases[] = {
        {"char id=-49 x=0 y=0 width=1 height=1 xadvance=1", "id=-49"},
        {"char id=4294967296 width=1 height=1", "id=4294967296"},
        {"char id=70 page=1e10", "page=1e10"},
        {"char id=70 page=-1", "page=-1"},
        {"char id=70 width=nan", "width=nan"},
        {"char id=70 xadvance=inf", "xadvance=inf"},
        {"char id=70 x=1e39", "x=1e39"},
        {"char id=70 height=-5", "height=-5"},
        {"char id=70 x=12abc", "x=12abc"},
        {"page id=-1 file=\"bad.png\"", "id=-1"},
        {"page id=64 file=\"bad.png\"", "id=64"},
        {"page id=1e300 file=\"bad.png\"", "id=1e300"},
        {"kerning first=-1 second=66 amount=1", "first=-1"},
        {"kerning first=65 second=1e20 amount=1", "second=1e20"},
        {"kerning first=65 second=67 amount=-1e30", "amount=-1e30"},
        {"common lineHeight=-3 base=1", "lineHeight=-3"},
    };
    for (const auto& c : cases) {
        logLines.clear();
        BitmapFont font;
        const std::string text = std::string(kGood) + c.first + "\n";
        // Parsing still succeeds with a bad line in the text; the log is the sole sign of it.
        ASSERT_TRUE(BitmapFont::parse(text, &font)) << c.first;
        ASSERT_EQ(logLines.size(), 1u) << c.first;
        EXPECT_EQ(logLines[0], std::string("BitmapFont: line 6 skipped: ") + c.second + " is out of range");
        // The good lines stand, and the bad one left nothing behind.
        EXPECT_NE(font.glyph(65), nullptr);
        // A count still at one shows that the refused line added no half-filled glyph, for
        // instance one for id 70 without its page.
        EXPECT_EQ(font.glyphs.size(), 1u) << c.first;
        EXPECT_EQ(font.kerning.size(), 1u) << c.first;
        EXPECT_EQ(font.pageFiles, std::vector<std::string>{"test.png"}) << c.first;
        EXPECT_EQ(font.lineHeight, 36) << c.first;
    }
}

TEST_F(BitmapFontParseTest, TheEdgesOfEachRangeAreKept) {
    BitmapFont font;
    // The text has no info or common line and still parses. 1114111 is 0x10FFFF, the last Unicode
    // code point. A glyph may have no width or height, and fields left out, as for id 0, are
    // accepted.
    ASSERT_TRUE(BitmapFont::parse("page id=63 file=\"last.png\"\n"
                                  "char id=1114111 x=65535 y=0 width=0 height=0 xoffset=-65535 page=63\n"
                                  "char id=0 xadvance=65535\n",
                                  &font));
    // The page id is an index into the list, so id 63 alone makes it 64 entries long.
    EXPECT_EQ(font.pageFiles.size(), 64u);
    EXPECT_EQ(font.pageFiles[63], "last.png");
    ASSERT_NE(font.glyph(0x10FFFF), nullptr);
    EXPECT_EQ(font.glyph(0x10FFFF)->page, 63);
    EXPECT_EQ(font.glyph(0)->xAdvance, 65535);
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
}  // namespace eng
