// Rebuilding the backend's objects in a context that lives on (the app's GL view made a new
// surface but kept its context): the old GL names are deleted, not left behind, and the
// picture comes out the same.

#include "GlesTestSupport.h"

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <GLES2/gl2.h>

using eng::AffineTransform;
using eng::BlendMode;
using eng::Color4B;
using eng::Rect;
using eng::Size;

namespace {

struct GlNames {
    int textures = 0, buffers = 0, programs = 0, shaders = 0;
    bool operator==(const GlNames& o) const {
        return textures == o.textures && buffers == o.buffers && programs == o.programs && shaders == o.shaders;
    }
};

std::ostream& operator<<(std::ostream& out, const GlNames& n) {
    return out << "textures=" << n.textures << " buffers=" << n.buffers << " programs=" << n.programs
               << " shaders=" << n.shaders;
}

// Every name of the current context up to a bound far above what a few rebuilds would reach.
GlNames countNames() {
    GlNames n;
    for (GLuint name = 1; name <= 4096; ++name) {
        n.textures += glIsTexture(name) == GL_TRUE;
        n.buffers += glIsBuffer(name) == GL_TRUE;
        n.programs += glIsProgram(name) == GL_TRUE;
        n.shaders += glIsShader(name) == GL_TRUE;
    }
    return n;
}

TEST(Gles2Recreate, InALivingContextDeletesEveryOldNameAndDrawsTheSame) {
    glestest::GlSurface surface = glestest::GlSurface::make(64, 64);
    ASSERT_TRUE(surface.ready()) << "no OpenGL ES 2 context through EGL";
    eng::Gles2Renderer& gl = *surface.renderer;
    gl.setDesignSize(Size(64, 64));
    std::vector<eng::Texture*> pictures;
    for (int i = 0; i < 3; ++i) {
        const Color4B colour{static_cast<uint8_t>(80 * i), 200, static_cast<uint8_t>(255 - 80 * i), 255};
        pictures.push_back(glestest::makePicture(16, 16, [colour](int, int) { return colour; }));
    }
    auto draw = [&] {
        gl.beginFrame(Color4B{0, 0, 0, 255});
        for (size_t i = 0; i < pictures.size(); ++i) {
            gl.drawQuad(*pictures[i], Rect(0, 0, 16, 16), Size(16, 16),
                        AffineTransform::translation(20.0f * static_cast<float>(i), 10), Color4B{}, BlendMode::Alpha,
                        false, false);
        }
        gl.drawRect(Size(10, 10), AffineTransform::translation(40, 40), Color4B{255, 0, 0, 255});
        gl.endFrame();
        return surface.read();
    };
    const glestest::Frame before = draw();
    const GlNames first = countNames();
    EXPECT_EQ(first.textures, 4) << first;  // three pictures and the white one
    EXPECT_EQ(first.buffers, 2) << first;
    EXPECT_EQ(first.programs, 1) << first;

    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(gl.recreate());
        draw();
    }
    EXPECT_EQ(countNames(), first);
    EXPECT_EQ(gl.texturesHeld(), 3u);
    const glestest::Frame after = draw();
    EXPECT_LT(glestest::compare(before, after).worstMean(), 0.01);

    for (eng::Texture* t : pictures) t->release();
    surface.renderer.reset();
    EXPECT_EQ(countNames(), GlNames{}) << "the renderer takes every name with it";
    surface.context.reset();
    eng::AutoreleasePool::instance().drain();
}

}  // namespace
