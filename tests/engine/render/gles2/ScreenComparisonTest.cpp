// The game's own frames through the OpenGL ES 2 backend under Mesa, against the software
// renderer's picture of the very same frame: the title after a fixed script, and a puzzle
// half solved. Both pictures and their difference stay in screenshots/gles2/ to look at.
//
// Bounds: the mean difference of each colour channel over the frame stays under 3 (of 255),
// and no cell of an 8 x 8 grid over the frame differs by more than 16 on average, so no
// region of the picture can be missing. What differences there are come from filtering: the
// GL backend samples pictures linearly, the software renderer takes the nearest pixel.

#include "GlesTestSupport.h"

#include "support/BootedGame.h"
#include "game/treatments/PuzzleDriver.h"

#include "treatments/BrainView.h"

#include "engine/core/Director.h"
#include "engine/render/sdl/HeadlessRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

constexpr double kMeanBound = 3.0;
constexpr double kCellBound = 16.0;

std::string shotPath(const std::string& name) {
    mkdir("screenshots", 0755);
    mkdir("screenshots/gles2", 0755);
    return "screenshots/gles2/" + name + ".png";
}

// The running scene drawn by `renderer` in place of whatever the director has.
void drawWith(eng::Renderer& renderer) {
    eng::Director& director = eng::Director::instance();
    eng::Renderer* previous = director.renderer();
    director.setRenderer(&renderer);
    director.drawScene();
    director.setRenderer(previous);
}

glestest::Frame softwareFrame(const eng::Size& pixels) {
    std::unique_ptr<eng::HeadlessRenderer> software = eng::HeadlessRenderer::create(pixels);
    glestest::Frame frame;
    if (!software) return frame;
    drawWith(*software);
    frame.width = static_cast<int>(pixels.width);
    frame.height = static_cast<int>(pixels.height);
    frame.rgba.resize(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 4);
    SDL_ConvertPixels(frame.width, frame.height, software->surface()->format->format, software->surface()->pixels,
                      software->surface()->pitch, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), frame.width * 4);
    return frame;
}

glestest::Frame glFrame(glestest::GlSurface& gl) {
    drawWith(*gl.renderer);
    return gl.read();
}

// A picture of where the two frames differ (black: the same), to look at.
glestest::Frame differenceOf(const glestest::Frame& a, const glestest::Frame& b) {
    glestest::Frame d = a;
    for (size_t i = 0; i < d.rgba.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            const int diff = std::abs(static_cast<int>(a.rgba[i + c]) - static_cast<int>(b.rgba[i + c]));
            d.rgba[i + c] = static_cast<uint8_t>(std::min(255, diff * 4));
        }
        d.rgba[i + 3] = 255;
    }
    return d;
}

// Draws the current frame through both backends and checks them against the bounds.
void expectSameFrame(const std::string& name, const eng::Size& pixels) {
    glestest::GlSurface gl = glestest::GlSurface::make(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    ASSERT_TRUE(gl.ready()) << "no OpenGL ES 2 context through EGL";
    const glestest::Frame mine = glFrame(gl);
    const glestest::Frame reference = softwareFrame(pixels);
    ASSERT_EQ(mine.rgba.size(), reference.rgba.size());
    mine.savePng(shotPath(name + "_gles2"));
    reference.savePng(shotPath(name + "_software"));
    differenceOf(mine, reference).savePng(shotPath(name + "_difference"));

    const glestest::FrameDifference d = glestest::compare(mine, reference);
    EXPECT_LT(d.mean[0], kMeanBound) << name << " red";
    EXPECT_LT(d.mean[1], kMeanBound) << name << " green";
    EXPECT_LT(d.mean[2], kMeanBound) << name << " blue";
    EXPECT_LT(d.worstCell, kCellBound) << name << ": cell " << d.worstCellX << "," << d.worstCellY
                                       << " of the 8 x 8 grid differs";
    // A cleared screen would match a cleared screen: the frame has to carry a picture.
    EXPECT_GT(glestest::inkShare(mine, eng::Color4B{0, 0, 0, 255}), 0.5) << name;
    std::printf("%s: mean difference R %.2f G %.2f B %.2f, worst cell %.2f\n", name.c_str(), d.mean[0], d.mean[1],
                d.mean[2], d.worstCell);
}

TEST(Gles2Screens, TitleAfterAFixedScriptMatchesTheSoftwareRenderer) {
    struct Case {
        const char* name;
        eng::Size surface;
    };
    for (const Case& c : {Case{"title_768x1024", {768, 1024}}, Case{"title_1080x1920", {1080, 1920}},
                          Case{"title_1536x2048", {1536, 2048}}}) {
        SCOPED_TRACE(c.name);
        BootOptions options;
        options.surface = c.surface;
        options.bonusSeen = true;
        BootedGame game(options);
        game.harness().advance(1.5);
        game.harness().tap(384, 900);  // nothing there: the title keeps animating
        game.harness().advance(0.75);
        expectSameFrame(c.name, c.surface);
    }
}

TEST(Gles2Screens, PuzzleHalfSolvedMatchesTheSoftwareRenderer) {
    eng::HarnessOptions options;
    options.surface = eng::Size(768, 1024);
    eng::Harness harness(options);
    pushOverStandIn(harness, BrainView::scene());
    BrainView* puzzle = runningLayer<BrainView>(harness);
    ASSERT_NE(puzzle, nullptr);
    harness.advance(3.2);
    PuzzleDriver driver(harness, puzzle);
    for (int i = 1; i <= BrainView::kPieces / 2; ++i) placePiece(driver, puzzle, i);
    harness.advance(1.0);
    expectSameFrame("BrainView_half", options.surface);
}

}  // namespace
