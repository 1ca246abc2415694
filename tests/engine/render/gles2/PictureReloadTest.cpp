// A picture read from a file keeps no CPU copy once its GL texture is made: a new drawing
// context reads the file again (a large tablet's double-size file where that is what was read)
// and draws the very same frame. A picture made in memory has no file to be read from and keeps
// its copy.

#include "GlesTestSupport.h"

#include "engine/core/Director.h"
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

// The double-size file's own pattern, so a frame drawn from the design-size file instead
// differs from it.
Color4B sharpStripes(int x, int y) { return stripes(y / 2, x / 2 + 3); }

glestest::Frame paint(int side, Color4B (*colour)(int, int)) {
    glestest::Frame picture;
    picture.width = side;
    picture.height = side;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Color4B c = colour(x, y);
            picture.rgba.insert(picture.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return picture;
}

// A folder the file lookup searches while it lives, with "stripes.png" (32 x 32) and "sharp.png"
// with its double-size file "sharp@2x.png" (64 x 64).
class PictureFiles {
public:
    PictureFiles() {
        std::string pattern = (fs::temp_directory_path() / "wellbo-reload-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
        written_ = !path_.empty() && paint(32, stripes).savePng(path_ + "/stripes.png") &&
                   paint(32, stripes).savePng(path_ + "/sharp.png") &&
                   paint(64, sharpStripes).savePng(path_ + "/sharp@2x.png");
        eng::FileUtils::instance().clearSearchPaths();
        eng::FileUtils::instance().addSearchPath(path_);
    }
    ~PictureFiles() {
        eng::TextureCache::instance().purge();
        // Back to the game's own asset folder and its double-size pictures, for the tests after.
        eng::FileUtils& fileUtils = eng::FileUtils::instance();
        fileUtils.clearSearchPaths();
        fileUtils.addSearchPath(eng::FileUtils::defaultSearchPath());
        if (const std::string pictures2x = eng::FileUtils::defaultPictures2xPath(); !pictures2x.empty()) {
            fileUtils.addSearchPath(pictures2x);
        }
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    bool written() const { return written_; }

private:
    std::string path_;
    bool written_ = false;
};

// The picture a surface of `surface` pixels reads from the file lookup, kept alive.
eng::Texture* readOn(const char* name, Size surface) {
    eng::Director& director = eng::Director::instance();
    const Size before = director.getFrameSize();
    director.setFrameSize(surface);
    eng::Texture* picture = eng::Texture::fromFile(name);
    director.setFrameSize(before.width > 0 ? before : Size(768, 1024));  // it takes no empty size
    if (picture) picture->retain();
    return picture;
}

TEST(Gles2PictureReload, ALostContextRedrawsEachPictureFromWhereItCameFrom) {
    PictureFiles files;
    ASSERT_TRUE(files.written());
    eng::Texture* fromFile = readOn("stripes.png", Size(768, 1024));
    eng::Texture* doubleSize = readOn("sharp.png", Size(1536, 2048));
    ASSERT_NE(fromFile, nullptr);
    ASSERT_NE(doubleSize, nullptr);
    ASSERT_EQ(doubleSize->pixelsPerPoint(), 2);
    eng::Texture* inMemory = glestest::makePicture(32, 32, stripes);
    const struct {
        const char* what;
        eng::Texture* picture;
        bool keepsItsCopy;
        size_t textureBytes;  // 4 a pixel
    } cases[] = {{"read from a file", fromFile, false, 32 * 32 * 4},
                 {"read from its double-size file", doubleSize, false, 64 * 64 * 4},
                 {"made in memory", inMemory, true, 32 * 32 * 4}};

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
        EXPECT_EQ(surface.renderer->textureBytesHeld(), c.textureBytes);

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
    doubleSize->release();
    inMemory->release();
    eng::AutoreleasePool::instance().drain();
}

// A GPU whose textures are smaller than a large tablet's sharp picture (some take 2048 pixels a
// side, and the hair is 2120 high at two pixels a point) draws the design-size picture instead
// of nothing.
TEST(Gles2PictureReload, ADoubleSizePictureTooLargeForATextureDrawsFromItsDesignSizeFile) {
    PictureFiles files;
    ASSERT_TRUE(files.written());
    eng::Texture* designSize = readOn("stripes.png", Size(768, 1024));  // sharp.png's pixels
    eng::Texture* doubleSize = readOn("sharp.png", Size(1536, 2048));
    ASSERT_NE(designSize, nullptr);
    ASSERT_NE(doubleSize, nullptr);
    ASSERT_EQ(doubleSize->pixelsPerPoint(), 2);
    auto drawn = [](eng::Texture& picture, int textureLimit) {
        glestest::GlSurface surface = glestest::GlSurface::make(kSide, kSide);
        surface.renderer->setDesignSize(Size(kSide, kSide));
        surface.renderer->limitTextureSize(textureLimit);
        surface.renderer->beginFrame(Color4B{10, 20, 30, 255});
        surface.renderer->drawQuad(picture, Rect(0, 0, 32, 32), Size(48, 48), AffineTransform::translation(8, 8), {},
                                   BlendMode::Alpha, false, false);
        surface.renderer->endFrame();
        glestest::Frame frame = surface.read();
        surface.renderer.reset();
        return frame;
    };
    const glestest::Frame fromDesignSize = drawn(*designSize, 0);
    const glestest::Frame fellBack = drawn(*doubleSize, 48);  // 64 x 64 does not fit
    EXPECT_EQ(doubleSize->pixelsPerPoint(), 1);
    EXPECT_EQ(doubleSize->file(), "sharp.png");
    EXPECT_EQ(doubleSize->size().width, 32);
    const glestest::FrameDifference d = glestest::compare(fromDesignSize, fellBack);
    EXPECT_EQ(d.worstMean(), 0.0) << "worst cell " << d.worstCell;
    EXPECT_GT(glestest::inkShare(fellBack, Color4B{10, 20, 30, 255}), 0.4);
    designSize->release();
    doubleSize->release();
    eng::AutoreleasePool::instance().drain();
}

}  // namespace
