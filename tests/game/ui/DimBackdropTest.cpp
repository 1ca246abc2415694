// The backdrop pictures drawn as colours: each row's colour and size are those of every pixel
// of the picture it stands for, so the dims look as the pictures did; an unknown name gets a
// clear backdrop that still swallows touches.

#include "ui/DimBackdrop.h"

#include "engine/testing/Harness.h"
#include "engine/ui/WindowBackdrop.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DimBackdrop, EveryRowIsItsPicturesOnlyColourAndSize) {
    int count = 0;
    const ui::DimPicture* rows = ui::dimPictures(&count);
    // Pins the table's length, so adding or removing a row means changing this number too.
    ASSERT_EQ(count, 4);
    for (int i = 0; i < count; ++i) {
        const ui::DimPicture& row = rows[i];
        SCOPED_TRACE(row.name);
        const std::string path = std::string(WELLBO_ASSET_DIR) + "/images/" + row.name;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // RGBA32 puts the bytes in the order r, g, b, a on any byte order of the machine, which
        // the p[0] to p[3] comparison needs.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // The conversion made its own copy, and freeing the loaded one before the check avoids a
        // leak when the conversion failed.
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        EXPECT_EQ(rgba->w, static_cast<int>(row.size.width));
        EXPECT_EQ(rgba->h, static_cast<int>(row.size.height));
        long others = 0;
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are stepped by pitch, the row's length in bytes, which can be more than 4 * w.
            const auto* line = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                const uint8_t* p = line + 4 * x;
                // Adds 1 for a pixel that differs in at least one channel, so a wrong picture
                // gives one failure with a count, not one for each pixel.
                others += (p[0] != row.color.r || p[1] != row.color.g || p[2] != row.color.b || p[3] != row.color.a);
            }
        }
        SDL_FreeSurface(rgba);
        EXPECT_EQ(others, 0) << "pixels of another colour";
    }
}

TEST(DimBackdrop, StandsForItsPictureWithItsSizeAndColour) {
    eng::Harness harness;
    eng::WindowBackdrop* dim = ui::dimBackdrop("Pausegame_Bg.png");
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->pictureName(), "Pausegame_Bg.png");
    EXPECT_FLOAT_EQ(dim->getContentSize().width, 1024.0f);
    EXPECT_FLOAT_EQ(dim->getContentSize().height, 1536.0f);
    // 204 of 255 is an opacity of 80 %.
    EXPECT_EQ(dim->fillColor().a, 204);

    eng::WindowBackdrop* unknown = ui::dimBackdrop("Nothing_Bg.png");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->fillColor().a, 0);
    bool logged = false;
    // The log has to name the picture asked for, since a clear backdrop shows nothing on the
    // screen.
    for (const std::string& line : harness.logLines()) logged = logged || line.find("Nothing_Bg.png") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
