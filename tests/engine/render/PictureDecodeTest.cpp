// Picture files: the header gives the size before any pixel is decoded, the decoder gives
// exactly SDL_image's pixels for every PNG layout, pictures decode on workers or on first use with the same
// result, and opaque pictures are copied without blending yet look the same.

#include "RenderTestSupport.h"

#include "engine/core/Node.h"
#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"
#include "engine/render/DeflatePngDecoder.h"
#include "engine/render/PictureDecodeQueue.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/PngHeader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlCallLog.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace eng;

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// The tests fill this by position, as in {50, 50, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, 255},
// where the last value is alpha. A new field belongs at the end, or the existing initialisers
// change their meaning.
struct PngSpec {
    int w = 8, h = 6;
    int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    bool interlaced = false;
    bool transparentColor = false;  // a tRNS chunk (a colour key, or palette alphas)
    uint8_t alpha = 0;              // 0: random alpha; otherwise every pixel's alpha
    unsigned seed = 7;
    int filters = PNG_ALL_FILTERS;  // the row filters the writer may choose from
};

// libpng calls this for every piece of the file it writes. The target vector travels as the io
// pointer that makePng hands to png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A PNG file in memory with pseudo-random pixels of the given layout.
Bytes makePng(const PngSpec& spec) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point. The structs are freed and an empty
    // file is returned, which callers can test for.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, spec.w, spec.h, spec.bitDepth, spec.colorType,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
    if (spec.colorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 4);
    // The fields are palette index, red, green, blue and grey, so the RGB key is (10, 20, 30).
    // Grey pictures need their own value, set on the next line to suit the bit depth.
    png_color_16 key{0, 10, 20, 30, 0};
    if (spec.colorType == PNG_COLOR_TYPE_GRAY) key.gray = static_cast<png_uint_16>(spec.bitDepth == 16 ? 0x1234 : 7);
    // Only the first two palette entries get an alpha; PNG treats entries beyond the tRNS list as
    // opaque.
    png_byte paletteAlpha[2] = {0, 128};
    if (spec.transparentColor && spec.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_tRNS(png, info, paletteAlpha, 2, nullptr);
    } else if (spec.transparentColor) {
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, spec.filters);
    png_write_info(png, info);
    png_set_interlace_handling(png);
    const int channels = spec.colorType == PNG_COLOR_TYPE_RGB_ALPHA  ? 4
                         : spec.colorType == PNG_COLOR_TYPE_RGB      ? 3
                         : spec.colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                     : 1;
    // Rounds up to whole bytes, because samples under 8 bits are packed: 17 grey pixels of 2 bits
    // are 34 bits, and (34 + 7) / 8 gives 5 bytes.
    const size_t rowBytes = (static_cast<size_t>(spec.w) * channels * spec.bitDepth + 7) / 8;
    // This generator gives the same sequence for a seed everywhere, so a failing layout can be
    // reproduced exactly.
    std::mt19937 random(spec.seed);
    std::vector<Bytes> rows(spec.h, Bytes(rowBytes));
    for (Bytes& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            // The palette has four entries, so its indices stay within 0 to 3; other layouts take
            // any byte.
            row[i] = static_cast<uint8_t>(random() % (spec.colorType == PNG_COLOR_TYPE_PALETTE ? 4 : 256));
            // Every fourth byte is an alpha sample only at 8 bits per channel, so a fixed alpha
            // must not be combined with 16-bit samples.
            if (channels == 4 && i % 4 == 3 && spec.alpha) row[i] = spec.alpha;
            if (spec.transparentColor && spec.colorType == PNG_COLOR_TYPE_GRAY && spec.bitDepth == 8 && i % 3 == 0)
                row[i] = 7;  // some pixels are the transparent grey
        }
    }
    std::vector<png_bytep> pointers;
    for (Bytes& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What the desktop's picture loader gives: SDL_image, then a conversion to ARGB8888.
SDL_Surface* decodeWithSdlImage(const Bytes& file) {
    // The stream reads straight from the vector without copying it, and the final 1 has SDL_image
    // close the stream, also when decoding fails.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!decoded) return nullptr;
    // The caller owns the converted surface and has to free it; the one SDL_image made is released
    // here.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    return argb;
}

// Pixel rows equal (the padding after a row does not count).
bool samePixels(const Bitmap* a, const SDL_Surface* b) {
    // A missing picture on either side counts as a difference, so a failed decode fails the
    // comparison instead of being read. The byte compare below also needs both sides in the same
    // pixel format.
    if (!a || !b || a->width() != b->w || a->height() != b->h || b->format->format != SDL_PIXELFORMAT_ARGB8888) {
        return false;
    }
    for (int y = 0; y < b->h; ++y) {
        // Each side steps by its own row length, since the two may pad their rows differently;
        // only width times 4 bytes are compared.
        if (std::memcmp(a->row(y), static_cast<const uint8_t*>(b->pixels) + y * b->pitch,
                        static_cast<size_t>(b->w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// An empty bitmap is how a failed decode shows itself; it is passed on as null so that it compares
// unequal.
bool samePixels(const Bitmap& a, const SDL_Surface* b) { return samePixels(a.empty() ? nullptr : &a, b); }

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The damaged files are made by changing single header fields in place. After the 8-byte signature
// and a 4-byte length, the chunk type is at byte 12, the width at 16, the height at 20, the bit
// depth at 24 and the colour type at 25.
TEST(PngHeader, ReadsSizeAndLayoutAndRefusesDamagedHeaders) {
    struct Case {
        const char* what;
        Bytes file;
        bool ok;
        int w, h;
        // Expected plainTrueColor(): true for 8-bit RGB and RGBA, interlaced or not, and false
        // once a transparent colour is present. That colour sits in a chunk of its own after IHDR,
        // so the IHDR fields alone cannot tell.
        bool plain;
    };
    PngSpec rgb{20, 10, PNG_COLOR_TYPE_RGB};
    PngSpec rgba{7, 33, PNG_COLOR_TYPE_RGB_ALPHA};
    PngSpec interlaced = rgb;
    interlaced.interlaced = true;
    PngSpec keyed = rgb;
    keyed.transparentColor = true;
    PngSpec deep = rgb;
    deep.bitDepth = 16;
    PngSpec palette{5, 5, PNG_COLOR_TYPE_PALETTE};
    PngSpec grey{5, 5, PNG_COLOR_TYPE_GRAY};
    Bytes good = makePng(rgb);
    Bytes badSignature = good;
    badSignature[1] = 'Q';
    Bytes zeroWidth = good;
    // A width of zero is forbidden by the format, so the reader must refuse it and not report an
    // empty picture.
    std::memset(zeroWidth.data() + 16, 0, 4);
    Bytes badLayout = good;
    badLayout[24] = 4;  // 4-bit RGB does not exist
    Bytes notIhdrFirst = good;
    notIhdrFirst[12] = 'X';
    const Case cases[] = {
        {"rgb", good, true, 20, 10, true},
        {"rgba", makePng(rgba), true, 7, 33, true},
        {"interlaced rgb", makePng(interlaced), true, 20, 10, true},
        {"rgb with a transparent colour", makePng(keyed), true, 20, 10, false},
        {"16-bit rgb", makePng(deep), true, 20, 10, false},
        {"palette", makePng(palette), true, 5, 5, false},
        {"grey", makePng(grey), true, 5, 5, false},
        {"cut inside IHDR", Bytes(good.begin(), good.begin() + 30), false, 0, 0, false},
        {"bad signature", badSignature, false, 0, 0, false},
        {"zero width", zeroWidth, false, 0, 0, false},
        {"bad bit depth", badLayout, false, 0, 0, false},
        {"first chunk not IHDR", notIhdrFirst, false, 0, 0, false},
        {"empty", Bytes(), false, 0, 0, false},
    };
    for (const Case& c : cases) {
        PngHeader header;
        ASSERT_EQ(PngHeader::read(c.file.data(), c.file.size(), header), c.ok) << c.what;
        // A refused header has no fields worth checking; only the return value counts.
        if (!c.ok) continue;
        EXPECT_EQ(header.width, c.w) << c.what;
        EXPECT_EQ(header.height, c.h) << c.what;
        EXPECT_EQ(header.plainTrueColor(), c.plain) << c.what;
    }
}

// Each row is one layout with its own conversion to 32-bit pixels: missing alpha filled in, 16-bit
// samples reduced, palettes looked up, grey spread over three channels, keys turned into alpha and
// interlaced passes put together.
TEST(PngDecoder, GivesSdlImagePixelsForEveryLayout) {
    const PngSpec specs[] = {
        {31, 17, PNG_COLOR_TYPE_RGB},
        {31, 17, PNG_COLOR_TYPE_RGB_ALPHA},
        {64, 40, PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
        {13, 29, PNG_COLOR_TYPE_RGB, 8, true},
        {1, 1, PNG_COLOR_TYPE_RGB_ALPHA},
        {13, 9, PNG_COLOR_TYPE_RGB, 8, false, true},    // a transparent colour
        {13, 9, PNG_COLOR_TYPE_RGB, 16},                // 16-bit samples
        {13, 9, PNG_COLOR_TYPE_RGB_ALPHA, 16, true},
        {13, 9, PNG_COLOR_TYPE_RGB, 16, false, true},
        {17, 11, PNG_COLOR_TYPE_PALETTE},
        {17, 11, PNG_COLOR_TYPE_PALETTE, 8, true, true},  // palette alphas
        {17, 11, PNG_COLOR_TYPE_GRAY},
        {17, 11, PNG_COLOR_TYPE_GRAY, 2},
        {17, 11, PNG_COLOR_TYPE_GRAY, 16},
        {17, 11, PNG_COLOR_TYPE_GRAY_ALPHA},
        {17, 11, PNG_COLOR_TYPE_GRAY_ALPHA, 16, true},
    };
    for (const PngSpec& spec : specs) {
        const Bytes file = makePng(spec);
        ASSERT_FALSE(file.empty());
        std::string error;
        const Bitmap decoded = PngDecoder::decode(file.data(), file.size(), error);
        SDL_Surface* reference = decodeWithSdlImage(file);
        // Without a reference there is nothing to compare with, so a layout SDL_image cannot read
        // must stop the test here and not look like a decoder error.
        ASSERT_NE(reference, nullptr);
        EXPECT_TRUE(samePixels(decoded, reference)) << spec.w << "x" << spec.h << " type " << spec.colorType << " depth "
                                                    << spec.bitDepth << " key " << spec.transparentColor << " " << error;
        SDL_FreeSurface(reference);
    }
}

// SDL_image turns a grey picture with a transparent grey into 16-bit colours (no use as a
// reference); the decoder gives grey pixels, the keyed grey fully transparent.
TEST(PngDecoder, TransparentGreyBecomesAlphaZero) {
    // makePng sets every third pixel to the keyed grey 7: columns 0, 3, 6, 9, 12 and 15 of 17,
    // over 11 rows, so at least 66 pixels must come out transparent.
    const Bytes file = makePng(PngSpec{17, 11, PNG_COLOR_TYPE_GRAY, 8, false, true});
    std::string error;
    const Bitmap decoded = PngDecoder::decode(file.data(), file.size(), error);
    ASSERT_FALSE(decoded.empty()) << error;
    int keyed = 0;
    for (int y = 0; y < decoded.height(); ++y) {
        for (int x = 0; x < decoded.width(); ++x) {
            // Pixels are ARGB with alpha in the top byte: an ordinary grey 0x2a is 0xff2a2a2a, and
            // the keyed grey is 0x00070707, its colour kept though it is invisible.
            const uint32_t p = decoded.pixel(x, y);
            const uint32_t grey = p & 0xff;
            EXPECT_EQ((p >> 8) & 0xff, grey);
            EXPECT_EQ((p >> 16) & 0xff, grey);
            EXPECT_EQ(p >> 24, grey == 7 ? 0u : 255u) << x << "," << y;
            keyed += grey == 7;
        }
    }
    // Makes sure the loop really met keyed pixels; otherwise the alpha check could pass on opaque
    // ones alone.
    EXPECT_GT(keyed, 10);
}

TEST(PngDecoder, GivesSdlImagePixelsForEveryGamePicture) {
    // A directory named in the environment wins over the one built in; an empty variable counts as
    // not set.
    const char* fromEnvironment = std::getenv("WELLBO_ASSET_DIR");
    const std::string assets = fromEnvironment && *fromEnvironment ? fromEnvironment : WELLBO_ASSET_DIR;
    ASSERT_TRUE(fs::is_directory(assets)) << assets;
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".png") continue;
        const Bytes file = readFile(entry.path());
        PngHeader header;
        ASSERT_TRUE(PngHeader::read(file.data(), file.size(), header)) << entry.path();
        std::string error;
        const Bitmap decoded = PngDecoder::decode(file.data(), file.size(), error);
        SDL_Surface* reference = decodeWithSdlImage(file);
        EXPECT_TRUE(samePixels(decoded, reference)) << entry.path() << " " << error;
        SDL_FreeSurface(reference);
        // The pixel check would still pass if a picture were left to libpng, only more slowly.
        // Asking the quick decoder directly shows that every picture here is one it accepts.
        EXPECT_FALSE(DeflatePngDecoder::decode(file.data(), file.size()).empty()) << entry.path() << " took the slow way";
        ++compared;
    }
    // Guards against a wrong or nearly empty folder, where the loop would compare little and still
    // pass.
    EXPECT_GT(compared, 100);
}

// Two empty bitmaps are unequal too, so a picture the quick path declines cannot pass as a match.
bool samePixels(const Bitmap& a, const Bitmap& b) {
    if (a.empty() || b.empty() || a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.row(y), b.row(y), static_cast<size_t>(a.width()) * 4) != 0) return false;
    }
    return true;
}

// The quick path takes 8-bit RGB and RGBA files that are not interlaced, whatever filters
// their rows use and however many IDAT chunks hold their data, and gives libpng's pixels; every
// other layout, and any file it cannot check, it leaves to libpng.
TEST(PngDecoder, QuickPathTakesTheGameLayoutsAndGivesLibpngsPixels) {
    const int filters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH, PNG_ALL_FILTERS};
    for (int colorType : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGB_ALPHA}) {
        for (int filter : filters) {
            PngSpec spec{97, 61, colorType};  // some 17 to 23 KB of data: several IDAT chunks
            // Allowing a single filter forces every row to use it, so each way of undoing a filter
            // is tested by itself before the mixed case.
            spec.filters = filter;
            const Bytes file = makePng(spec);
            std::string error;
            // The reference comes from libpng directly. Plain decode() could take the quick path
            // itself and would then prove nothing.
            const Bitmap reference = PngDecoder::decodeWithLibpng(file.data(), file.size(), error);
            ASSERT_FALSE(reference.empty()) << error;
            EXPECT_TRUE(samePixels(DeflatePngDecoder::decode(file.data(), file.size()), reference))
                << "colour type " << colorType << " filters " << filter;
        }
    }
    const Bytes good = makePng(PngSpec{40, 40, PNG_COLOR_TYPE_RGB_ALPHA});
    Bytes badCrc = good;
    // The file ends with the 12-byte IEND chunk, and the 4 bytes before that are the IDAT's CRC,
    // so 20 from the end is still inside the compressed data. Changing it makes the stored CRC
    // wrong.
    badCrc[badCrc.size() - 20] ^= 0x01;
    Bytes badChecksum = good;
    // The zlib checksum is the last four bytes before the IDAT's CRC; the CRC is made to fit.
    const size_t idat = 8 + 25;
    // Chunk lengths are stored with the high byte first. The IDAT starts at byte 33, after the
    // 8-byte signature and an IHDR chunk of 4 + 4 + 13 + 4 bytes.
    const size_t length = static_cast<size_t>(good[idat]) << 24 | good[idat + 1] << 16 | good[idat + 2] << 8 | good[idat + 3];
    badChecksum[idat + 8 + length - 1] ^= 0x01;
    // A chunk's CRC covers its type and data but not its length field, so it starts 4 bytes into
    // the chunk and runs for length + 4. With a matching CRC, only the zlib checksum is left to
    // give the damage away.
    const uLong crc = crc32(0, badChecksum.data() + idat + 4, static_cast<uInt>(length + 4));
    // The CRC goes back high byte first, with shifts of 24, 16, 8 and 0.
    for (int i = 0; i < 4; ++i) badChecksum[idat + 8 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    const std::pair<const char*, Bytes> declined[] = {
        {"interlaced", makePng(PngSpec{31, 17, PNG_COLOR_TYPE_RGB_ALPHA, 8, true})},
        {"a transparent colour", makePng(PngSpec{13, 9, PNG_COLOR_TYPE_RGB, 8, false, true})},
        {"16-bit", makePng(PngSpec{13, 9, PNG_COLOR_TYPE_RGB_ALPHA, 16})},
        {"a palette", makePng(PngSpec{17, 11, PNG_COLOR_TYPE_PALETTE})},
        {"grey", makePng(PngSpec{17, 11, PNG_COLOR_TYPE_GRAY})},
        {"a damaged IDAT", badCrc},
        {"a wrong zlib checksum", badChecksum},
        {"cut short", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
    };
    for (const auto& c : declined) {
        // makePng returns an empty file when it fails, and an empty file would be declined as
        // well, for the wrong reason.
        ASSERT_FALSE(c.second.empty()) << c.first;
        EXPECT_TRUE(DeflatePngDecoder::decode(c.second.data(), c.second.size()).empty()) << c.first;
    }
}

TEST(PngDecoder, DamagedDataGivesAnErrorAndNoPixels) {
    const Bytes good = makePng(PngSpec{40, 40, PNG_COLOR_TYPE_RGB});
    Bytes flipped = good;
    flipped[flipped.size() - 20] ^= 0xff;  // inside the last IDAT: its CRC no longer matches
    Bytes huge = good;
    const uint8_t tooWide[4] = {0, 0, 0x50, 0};  // 20480 pixels wide: beyond any texture
    // Bytes 16 to 19 hold the width, and 0x5000 is 20480.
    std::memcpy(huge.data() + 16, tooWide, 4);
    // The 17 bytes are the 4 of the type and the 13 of the data. The CRC is renewed at byte 29 so
    // that the width, not a bad checksum, is what gets this file refused.
    const uLong crc = crc32(0, huge.data() + 12, 17);  // the IHDR chunk's type and data
    for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    const std::pair<const char*, Bytes> cases[] = {
        {"cut in the pixel data", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"damaged pixel data", flipped},
        {"wider than any texture", huge},
        {"no PNG at all", Bytes(100, 'x')},
        {"nothing", Bytes()},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a message from an earlier failure cannot satisfy the
        // check.
        std::string error;
        const Bitmap decoded = PngDecoder::decode(c.second.data(), c.second.size(), error);
        EXPECT_TRUE(decoded.empty()) << c.first;
        EXPECT_FALSE(error.empty()) << c.first;
    }
}

// The texture cache and the decode queue are shared by the whole process, so each test starts with
// an empty cache and gives back the worker limit it found.
class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        savedWorkers = PictureDecodeQueue::instance().workerLimit();
        TextureCache::instance().purge();
    }
    void TearDown() override {
        TextureCache::instance().purge();
        PictureDecodeQueue::instance().setWorkerLimit(savedWorkers);
        // A sink set by a test refers to that test's local vector, so it must not stay installed
        // for later tests.
        Trace::setSink(nullptr);
    }
    void write(const std::string& name, const Bytes& file) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk when write() returns.
        std::ofstream(fs::path(pictures.path()) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }

    rendertest::PictureFolder pictures;
    int savedWorkers = 0;
};

TEST_F(PictureFiles, SizeIsKnownAtOnceAndPixelsComeOnFirstUse) {
    PictureDecodeQueue::instance().setWorkerLimit(0);  // nothing decodes until asked
    const PngSpec spec{50, 30, PNG_COLOR_TYPE_RGB_ALPHA};
    const Bytes file = makePng(spec);
    write("late.png", file);
    pictures.publish();
    // Only the header is needed for this: the texture has its size while its pixels are still to
    // be decoded.
    Texture* texture = Texture::fromFile("late.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->decodePending());
    EXPECT_EQ(texture->size().width, 50);
    EXPECT_EQ(texture->size().height, 30);
    Sprite* sprite = Sprite::create("late.png");
    EXPECT_EQ(sprite->getContentSize().width, 50);
    // Making a sprite needs only the size, so it must not set off the decode.
    EXPECT_TRUE(texture->decodePending());
    SDL_Surface* reference = decodeWithSdlImage(file);
    // With no workers, this call to pixels() does the decoding itself, and the texture is no
    // longer pending afterwards.
    EXPECT_TRUE(samePixels(texture->pixels(), reference));
    EXPECT_FALSE(texture->decodePending());
    // The picture has random alpha. The answer depends on its pixels, so it is checked once they
    // are there.
    EXPECT_FALSE(texture->opaque());
    SDL_FreeSurface(reference);
}

TEST_F(PictureFiles, WorkersAndFirstUseGiveTheSamePictures) {
    constexpr int kPictures = 12;
    std::vector<Bytes> files;
    for (int i = 0; i < kPictures; ++i) {
        // Odd pictures are RGB and must come out opaque, even ones are RGBA with random alpha.
        // Sizes grow from 40 by 30 to 117 by 63, and every picture has its own seed, so a mix-up
        // between jobs shows in the pixels.
        PngSpec spec{40 + i * 7, 30 + i * 3, i % 2 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA};
        spec.seed = static_cast<unsigned>(i + 1);
        files.push_back(makePng(spec));
        write("p" + std::to_string(i) + ".png", files.back());
    }
    pictures.publish();
    for (int workers : {3, 1, 0}) {
        // Without this the later rounds would get the cached textures of the first one, already
        // decoded, and would test nothing new.
        TextureCache::instance().purge();
        PictureDecodeQueue::instance().setWorkerLimit(workers);
        std::vector<Texture*> textures;
        // All pictures are requested before any pixels are read, so the reads below may find a job
        // finished, under way or not yet begun; each must give the same picture.
        for (int i = 0; i < kPictures; ++i) textures.push_back(Texture::fromFile("p" + std::to_string(i) + ".png"));
        for (int i = 0; i < kPictures; ++i) {
            ASSERT_NE(textures[i], nullptr);
            SDL_Surface* reference = decodeWithSdlImage(files[i]);
            EXPECT_TRUE(samePixels(textures[i]->pixels(), reference)) << "picture " << i << ", workers " << workers;
            EXPECT_EQ(textures[i]->opaque(), i % 2 == 1) << "picture " << i;
            SDL_FreeSurface(reference);
        }
    }
    PictureDecodeQueue::instance().waitIdle();
}

TEST_F(PictureFiles, PicturesDroppedBeforeUseAreLetGo) {
    // Keeps all four jobs waiting in the queue, so the purge below meets pictures that have never
    // been decoded.
    PictureDecodeQueue::instance().setWorkerLimit(0);
    for (int i = 0; i < 4; ++i) write("d" + std::to_string(i) + ".png", makePng(PngSpec{300, 300}));
    pictures.publish();
    for (int i = 0; i < 4; ++i) {
        Texture* texture = Texture::fromFile("d" + std::to_string(i) + ".png");
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(texture->decodePending());
    }
    TextureCache::instance().purge();  // frees the queued jobs (the sanitizers see any leak)
    PictureDecodeQueue::instance().setWorkerLimit(2);
    // The purge let go of the earlier textures, so this is a new load. It shows that the queue
    // still works after its waiting jobs were dropped.
    Texture* again = Texture::fromFile("d0.png");
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->pixels(), nullptr);
    EXPECT_EQ(again->pixels()->width(), 300);
}

TEST_F(PictureFiles, DamagedPixelDataLogsOnFirstUseAndDrawsNothing) {
    PictureDecodeQueue::instance().setWorkerLimit(1);
    Bytes file = makePng(PngSpec{40, 40, PNG_COLOR_TYPE_RGB});
    // Half the file keeps the header whole but cuts into the pixel data, so the size can be read
    // and the damage only shows on decoding.
    file.resize(file.size() / 2);
    write("broken.png", file);
    write("other.txt", Bytes(64, 'x'));
    pictures.publish();
    std::vector<std::string> lines;
    Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(Texture::fromFile("other.txt"), nullptr);  // not a picture: known at once
    // A file that is no picture fails at the header, within fromFile() itself: one line for the
    // failed decode, one for the missing picture.
    ASSERT_EQ(lines.size(), 2u);
    // The quotes in the log line are themselves escaped with a backslash, which is why the literal
    // needs three backslashes before each quote.
    EXPECT_NE(lines[0].find("cannot decode \\\"other.txt\\\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("picture \\\"other.txt\\\" not found"), std::string::npos) << lines[1];
    lines.clear();
    Texture* texture = Texture::fromFile("broken.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->size().width, 40);
    EXPECT_TRUE(lines.empty());  // nothing logged from a worker
    // The failure is reported by the first call that wants the pixels, even if a worker found it
    // earlier. That keeps the log on the calling thread and its order predictable.
    EXPECT_EQ(texture->pixels(), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot decode \\\"broken.png\\\""), std::string::npos) << lines[0];
    auto renderer = rendertest::makeRenderer();
    renderer->beginFrame(Color4B{0, 0, 0, 255});
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(100, 100);
    sprite->visit(*renderer, AffineTransform::identity());
    renderer->endFrame();
    // The sprite still has a size of 40 by 40 but no pixels, so drawing it must skip the copy
    // altogether.
    EXPECT_EQ(renderer->stats().copies, 0u);
}

// Draws `root` on `renderer` with its calls recorded; returns the frame's pixels.
Bytes drawRecorded(HeadlessRenderer& renderer, Node& root, SdlCallLog& log) {
    // The log is attached for this one frame only and taken off again afterwards, because it
    // belongs to the caller and the renderer must not go on writing to it.
    renderer.setCallLog(&log);
    renderer.drawTree(root, Color4B{40, 80, 120, 255});
    renderer.setCallLog(nullptr);
    const SDL_Surface* s = renderer.surface();
    return Bytes(static_cast<const uint8_t*>(s->pixels), static_cast<const uint8_t*>(s->pixels) + s->pitch * s->h);
}

TEST_F(PictureFiles, OpaquePicturesAreCopiedWithoutBlendingAndLookTheSame) {
    write("opaque.png", makePng(PngSpec{97, 61, PNG_COLOR_TYPE_RGB}));
    // The file has an alpha channel but every alpha is 255, so a plain copy here means the pixels
    // were looked at and not just the colour type.
    write("solid-rgba.png", makePng(PngSpec{50, 50, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, 255}));
    write("see-through.png", makePng(PngSpec{50, 50, PNG_COLOR_TYPE_RGB_ALPHA}));
    pictures.publish();
    Node* root = Node::create();
    struct Placed {
        const char* name;
        float x, y, scale;
        uint8_t opacity;
        bool copiedPlain;
    };
    // A plain copy needs both an opaque picture and full opacity; scaling or lying partly off the
    // surface makes no difference. The rows are drawn in this order, which lets the copies be
    // matched to them by index.
    const Placed placed[] = {
        {"opaque.png", 300, 400, 2.3f, 255, true},       // scaled
        {"opaque.png", 20, 1000, 1.0f, 255, true},       // partly off the surface
        {"solid-rgba.png", 600, 200, 1.0f, 255, true},   // alpha channel, every pixel opaque
        {"opaque.png", 500, 700, 1.0f, 128, false},      // faded: must blend
        {"see-through.png", 400, 500, 1.5f, 255, false},  // real transparency
    };
    for (const Placed& p : placed) {
        Sprite* sprite = Sprite::create(p.name);
        sprite->setPosition(p.x, p.y);
        sprite->setScale(p.scale);
        sprite->setOpacity(p.opacity);
        root->addChild(sprite);
    }
    auto renderer = rendertest::makeRenderer(540, 960);
    SdlCallLog log;
    const Bytes drawn = drawRecorded(*renderer, *root, log);
    std::vector<SdlCall> copies;
    for (const SdlCall& call : log.calls()) {
        if (call.kind == SdlCall::Kind::Copy) copies.push_back(call);
    }
    // Checked before the loop, since a skipped or extra copy would pair every later one with the
    // wrong row.
    ASSERT_EQ(copies.size(), std::size(placed));
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i].blend == SDL_BLENDMODE_NONE, placed[i].copiedPlain) << placed[i].name << " " << i;
    }
    // The same calls, every copy blended, give the same pixels.
    SdlCallLog blended;
    // Each call is taken by value, so the recorded log stays as it was and only the second log
    // gets the changed blend mode. For a pixel of alpha 255, blending gives source * 1 + target *
    // 0, which is what a plain copy writes.
    for (SdlCall call : log.calls()) {
        if (call.kind == SdlCall::Kind::Copy) call.blend = SDL_BLENDMODE_BLEND;
        blended.add(call);
    }
    blended.replay(renderer->sdl());
    // SDL may hold drawing calls back in a batch, so they have to be flushed before the surface is
    // read directly.
    SDL_RenderFlush(renderer->sdl());
    const SDL_Surface* s = renderer->surface();
    EXPECT_TRUE(Bytes(static_cast<const uint8_t*>(s->pixels), static_cast<const uint8_t*>(s->pixels) + s->pitch * s->h) ==
                drawn);
}

}  // namespace
