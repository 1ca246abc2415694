// The engine's own text drawing against SDL_ttf, which the desktop drew labels with before:
// a run shaped with HarfBuzz and drawn with FreeType gives SDL_ttf's blended picture pixel for
// pixel (same face file, size, script and direction), its line metrics are SDL_ttf's, and
// laying one picture over another rounds as SDL's blit does. SDL_ttf is only the reference.

#include "engine/platform/Platform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/FontTable.h"
#include "engine/render/TypeFace.h"
#include "engine/render/sdl/BitmapSurface.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Draws the same text with the engine's TypeFace and with SDL_ttf and requires equal line metrics,
// equal picture sizes and identical bytes. Each sample names the face file, the text, and the
// script and direction that both sides are given. A second test leaves fonts out and compares
// Bitmap::blendOver with SDL's alpha blit on random pixels.
struct Sample {
    const char* face;
    const char* text;
    const char* script;
    bool rtl;
};

// The samples mix plain Latin with writing that depends on shaping: Arabic letters join and run
// right to left, and Devanagari signs combine and change order, so glyphs do not simply follow the
// characters one by one.
const Sample kSamples[] = {
    {"Comfortaa-Bold.ttf", "Play Mini Games", "Latn", false},
    {"Comfortaa-Bold.ttf", "800", "Latn", false},
    {"Comfortaa-Bold.ttf", "Играть в мини-игры", "Cyrl", false},
    {"Comfortaa-Bold.ttf", "Daily Care Bonus", "Latn", false},
    {"Comfortaa-Bold.ttf", "+50", "Latn", false},
    {"Comfortaa-Bold.ttf", "+1 Target 1500", "Latn", false},
    {"NotoSans-Bold.ttf", "Wählen Sie fünf!", "Latn", false},
    {"NotoSans-Bold.ttf", "AVAWAY", "Latn", false},
    {"NotoSansArabic-Bold.ttf", "لعب الألعاب البسيطة", "Arab", true},
    {"NotoSansDevanagari-Bold.ttf", "मिनी खेल खेलते हैं", "Deva", false},
    {"NotoSansDevanagari-Bold.ttf", "दैनिक देखभाल बोनस", "Deva", false},
    {"NotoSansCJKjp-Bold.otf", "ミニゲームをプレイ", "Kana", false},
    {"NotoSansCJKkr-Bold.otf", "미니 게임을", "Hang", false},
    {"NotoSansCJKtc-Bold.otf", "玩迷你遊戲", "Hani", false},
};

class TextLikeSdlTtf : public ::testing::Test {
protected:
    // Initialises SDL_ttf only if nothing has done so yet. A failed assertion here keeps the test
    // body from running without the library.
    void SetUp() override { ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0); }
};

TEST_F(TextLikeSdlTtf, RunsGiveSdlTtfsBlendedPictureAndMetrics) {
    const SDL_Color white{255, 255, 255, 255};
    for (const Sample& s : kSamples) {
        const std::string path = FileUtils::instance().fullPathFor(s.face);
        ASSERT_FALSE(path.empty()) << s.face;
        // Four sizes for each of the 14 samples make 56 comparisons, since hinting and rounding
        // change with the size.
        for (int size : {30, 35, 50, 100}) {
            TypeFace* face = TypeFace::open(FontFace{path, 0}, size);
            TTF_Font* reference = TTF_OpenFontIndex(path.c_str(), size, 0);
            ASSERT_NE(face, nullptr) << s.face;
            ASSERT_NE(reference, nullptr) << s.face << ": " << TTF_GetError();
            EXPECT_EQ(face->ascent(), TTF_FontAscent(reference)) << s.face << " " << size;
            EXPECT_EQ(face->descent(), TTF_FontDescent(reference)) << s.face << " " << size;
            EXPECT_EQ(face->lineSkip(), TTF_FontLineSkip(reference)) << s.face << " " << size;
            // SDL_ttf shapes the text inside the render call, so script and direction have to be
            // set before it.
            TTF_SetFontScriptName(reference, s.script);
            TTF_SetFontDirection(reference, s.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            SDL_Surface* expected = TTF_RenderUTF8_Blended(reference, s.text, white);
            ASSERT_NE(expected, nullptr) << s.face;
            // The pixels are copied because the surface is freed on the next line, while want is
            // read until the end of the loop.
            const Bitmap want = BitmapSurface::copyOf(expected);
            SDL_FreeSurface(expected);
            TTF_CloseFont(reference);
            const Bitmap got = face->draw(face->shape(s.text, s.script, s.rtl));
            // The sizes must stop the test when they differ: the row comparison below takes its
            // height and byte count from got and would read past a smaller want.
            ASSERT_EQ(got.width(), want.width()) << s.face << " " << size << ": " << s.text;
            ASSERT_EQ(got.height(), want.height()) << s.face << " " << size << ": " << s.text;
            int differing = 0;
            for (int y = 0; y < got.height(); ++y) {
                // Adds one for each row with any differing byte, so the number reported counts
                // rows, not pixels. The colour bytes of fully transparent pixels have to match
                // too.
                differing += std::memcmp(got.row(y), want.row(y), static_cast<size_t>(got.width()) * 4) != 0;
            }
            EXPECT_EQ(differing, 0) << s.face << " " << size << ": " << s.text << " (rows that differ)";
        }
    }
}

TEST_F(TextLikeSdlTtf, LayingOnePictureOverAnotherRoundsAsSdlsBlit) {
    // A fixed seed gives the same pixels on each run, so a mismatch can be repeated.
    std::mt19937 random(11);
    Bitmap top(61, 23), bottom(50, 40);
    for (Bitmap* b : {&top, &bottom}) {
        for (int y = 0; y < b->height(); ++y)
            for (int x = 0; x < b->width(); ++x) b->setPixel(x, y, static_cast<uint32_t>(random()));
    }
    // Every alpha over every alpha, white on white as labels are, and random colours.
    for (int x = 0; x < top.width(); ++x) top.setPixel(x, 0, Bitmap::pack(255, 255, 255, static_cast<uint8_t>(x * 4)));
    // The top picture is 61 wide and the bottom 50, so it is cut on the right at each offset. At
    // -7 it starts at (-7, -5) and loses its left columns and top rows as well.
    for (int at : {-7, 0, 13}) {
        // Blending changes the target, so both sides start each offset from a fresh copy of the
        // same bottom picture.
        Bitmap mine(bottom.width(), bottom.height());
        Bitmap theirs(bottom.width(), bottom.height());
        for (int y = 0; y < bottom.height(); ++y) {
            std::memcpy(mine.row(y), bottom.row(y), static_cast<size_t>(bottom.width()) * 4);
            std::memcpy(theirs.row(y), bottom.row(y), static_cast<size_t>(bottom.width()) * 4);
        }
        mine.blendOver(top, at, at + 2);
        BitmapSurface::Ptr source = BitmapSurface::view(top);
        // The blit has to write into the pixels of theirs itself, because those are what the loop
        // below reads.
        BitmapSurface::Ptr target = BitmapSurface::view(theirs);
        SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_BLEND);
        // SDL_BlitSurface writes the clipped rectangle back into place, so it is built anew for
        // each offset.
        SDL_Rect place{at, at + 2, top.width(), top.height()};
        SDL_BlitSurface(source.get(), nullptr, target.get(), &place);
        for (int y = 0; y < mine.height(); ++y) {
            for (int x = 0; x < mine.width(); ++x) {
                // The whole target is compared, so pixels the top picture does not reach must also
                // be left unchanged.
                ASSERT_EQ(mine.pixel(x, y), theirs.pixel(x, y)) << "at " << at << ", pixel " << x << "," << y;
            }
        }
    }
}

}  // namespace
