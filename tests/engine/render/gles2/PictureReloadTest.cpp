// A picture read from a file keeps no CPU copy once its GL texture is made: a new drawing
// context reads the file again and draws the very same frame. A picture made in memory has no
// file to be read from and keeps its copy.

#include "GlesTestSupport.h"

#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using eng::AffineTransform;
using eng::BlendMode;
using eng::Color4B;
using eng::Rect;
using eng::Size;

namespace {

constexpr int kSide = 64;

Color4B stripes(int x, int y) {
    return Color4B{static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 8), static_cast<uint8_t>((x + y) % 2 ? 220 : 40),
                   static_cast<uint8_t>(y < 4 ? 128 : 255)};
}

// A folder with "stripes.png" (32 x 32) that the file lookup searches while it lives.
class PictureFile {
public:
    PictureFile() {
        std::string pattern = (fs::temp_directory_path() / "wellbo-reload-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
        glestest::Frame picture;
        picture.width = 32;
        picture.height = 32;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const Color4B c = stripes(x, y);
                picture.rgba.insert(picture.rgba.end(), {c.r, c.g, c.b, c.a});
            }
        }
        written_ = !path_.empty() && picture.savePng(path_ + "/stripes.png");
        eng::FileUtils::instance().clearSearchPaths();
        eng::FileUtils::instance().addSearchPath(path_);
    }
    ~PictureFile() {
        eng::TextureCache::instance().purge();
        eng::FileUtils::instance().clearSearchPaths();
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    bool written() const { return written_; }

private:
    std::string path_;
    bool written_ = false;
};

TEST(Gles2PictureReload, ALostContextRedrawsEachPictureFromWhereItCameFrom) {
    PictureFile file;
    ASSERT_TRUE(file.written());
    eng::Texture* fromFile = eng::Texture::fromFile("stripes.png");
    ASSERT_NE(fromFile, nullptr);
    fromFile->retain();
    eng::Texture* inMemory = glestest::makePicture(32, 32, stripes);
    const struct {
        const char* what;
        eng::Texture* picture;
        bool keepsItsCopy;
    } cases[] = {{"read from a file", fromFile, false}, {"made in memory", inMemory, true}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        glestest::GlSurface surface = glestest::GlSurface::make(kSide, kSide);
        ASSERT_TRUE(surface.ready());
        surface.renderer->setDesignSize(Size(kSide, kSide));
        auto draw = [&] {
            surface.renderer->beginFrame(Color4B{10, 20, 30, 255});
            surface.renderer->drawQuad(*c.picture, Rect(0, 0, 32, 32), Size(48, 48), AffineTransform::translation(8, 8),
                                       {}, BlendMode::Alpha, false, false);
            surface.renderer->endFrame();
            return surface.read();
        };
        const glestest::Frame before = draw();
        EXPECT_EQ(c.picture->decodedBytes() > 0, c.keepsItsCopy);
        EXPECT_EQ(c.picture->pixelsReleased(), !c.keepsItsCopy);

        surface.context.reset();
        surface.context = eng::EglOffscreen::create(kSide, kSide);
        ASSERT_TRUE(surface.context);
        ASSERT_TRUE(surface.renderer->recreate());
        EXPECT_EQ(surface.renderer->texturesHeld(), 1u);
        // Uploaded again, and again without a CPU copy where there is a file.
        EXPECT_EQ(c.picture->decodedBytes() > 0, c.keepsItsCopy);
        const glestest::Frame after = draw();
        const glestest::FrameDifference d = glestest::compare(before, after);
        EXPECT_EQ(d.worstMean(), 0.0) << "worst cell " << d.worstCell;
        EXPECT_GT(glestest::inkShare(after, Color4B{10, 20, 30, 255}), 0.4);
        surface.renderer.reset();
    }
    fromFile->release();
    inMemory->release();
    eng::AutoreleasePool::instance().drain();
}

}  // namespace
