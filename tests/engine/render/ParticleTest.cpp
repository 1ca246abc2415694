// Particle effects read from property lists: they emit, move, finish and remove themselves,
// deterministically under a seeded random source.

#include "RenderTestSupport.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/EmbeddedImage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

using namespace eng;

namespace {

// std::to_string writes a double with six decimals, so maxParticles 50 goes out as
// <real>50.000000</real>; whole numbers are reals here as well.
std::string entry(const std::string& key, double value) {
    return "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
}

// A gravity emitter shooting up, white to transparent, with the given extras.
std::string emitterPlist(const std::string& extra, double duration = -1, double life = 1.0) {
    // The extras go in raw after the common keys, so they must already be well-formed key and
    // value elements. The default duration of -1 serves the fountain, which is still emitting
    // after 30 steps, while the burst passes 0.2.
    std::string body = entry("maxParticles", 50) + entry("particleLifespan", life) +
                       entry("particleLifespanVariance", 0.1) + entry("duration", duration) + entry("angle", 90) +
                       entry("angleVariance", 20) + entry("speed", 200) + entry("speedVariance", 20) +
                       entry("gravityx", 0) + entry("gravityy", -100) + entry("startParticleSize", 24) +
                       entry("finishParticleSize", 8) + entry("startColorRed", 1) + entry("startColorGreen", 1) +
                       entry("startColorBlue", 1) + entry("startColorAlpha", 1) + entry("finishColorAlpha", 0.2) +
                       entry("finishColorRed", 1) + entry("sourcePositionVariancex", 10) +
                       "<key>blendFuncSource</key><integer>770</integer>"
                       "<key>blendFuncDestination</key><integer>1</integer>" + extra;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

// Packs three bytes into 24 bits and writes them as four 6-bit letters, with '=' for each byte the
// last group lacks. The bytes of "lo" make 0x6c6f00, which splits into 27, 6 and 60, giving
// "bG8=".
std::string base64(const std::vector<uint8_t>& bytes) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t v = bytes[i] << 16;
        if (i + 1 < bytes.size()) v |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) v |= bytes[i + 2];
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? table[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? table[v & 63] : '=';
    }
    return out;
}

std::vector<uint8_t> gzip(const std::vector<uint8_t>& data) {
    z_stream s{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // wrapper.
    deflateInit2(&s, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The output has room for the worst case, so the single deflate call with Z_FINISH can write
    // the whole stream without a loop.
    std::vector<uint8_t> out(deflateBound(&s, data.size()) + 32);
    s.next_in = const_cast<Bytef*>(data.data());
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    // The buffer was sized for the worst case; total_out is what was really written, and bytes
    // past it must not reach the base64 text.
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

std::vector<uint8_t> pngBytes(int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    std::vector<uint8_t> bytes(1 << 16);
    // The memory stream writes into this fixed 64 KiB buffer and cannot grow it, so a picture
    // whose PNG is larger would not fit.
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The last argument keeps the stream open after saving, since its position is read next to
    // learn the length of the PNG.
    IMG_SavePNG_RW(surface, rw, 0);
    bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return bytes;
}

// Writes the effects and their picture anew for each test; a test then loads one through start(),
// which leaves it in the running scene.
class Particles : public ::testing::Test {
protected:
    void SetUp() override {
        pictures.solid("spark.png", 16, 16, Color4B{255, 255, 255, 255});
        pictures.text("fountain.plist", emitterPlist("<key>textureFileName</key><string>spark.png</string>"));
        pictures.text("burst.plist", emitterPlist("<key>textureFileName</key><string>spark.png</string>", 0.2, 0.3));
        // No file called gone.png is written, so the 8 by 6 picture can only come from the
        // embedded data: a PNG, gzipped, then turned into base64.
        pictures.text("embedded.plist", emitterPlist("<key>textureFileName</key><string>gone.png</string>"
                                                     "<key>textureImageData</key><string>" +
                                                     base64(gzip(pngBytes(8, 6))) + "</string>"));
        pictures.publish();
    }

    // The returned pointer is borrowed. A test that lets the effect leave its scene has to retain
    // it first.
    ParticleSystem* start(const std::string& file) {
        Scene* scene = Scene::create();
        ParticleSystem* system = ParticleSystem::create(file);
        system->setPosition(384, 300);
        scene->addChild(system);
        harness.run(scene);
        return system;
    }

    Harness harness;
    rendertest::PictureFolder pictures;
};

TEST_F(Particles, EmitterEmitsAndItsParticlesShow) {
    ParticleSystem* system = start("fountain.plist");
    ASSERT_TRUE(system->isActive());
    EXPECT_EQ(system->pictureName(), "spark.png");
    auto r = rendertest::makeRenderer();
    // One step gives a small first sample, and the later count and ink are measured against it.
    harness.step(1);
    r->drawTree(*harness.runningScene());
    const size_t early = system->particleCount();
    const long earlyInk = rendertest::findInk(*r, Color4B{0, 0, 0, 255}).count;
    harness.step(30);
    const size_t later = system->particleCount();
    r->drawTree(*harness.runningScene());
    rendertest::keepShot(*r, "particles");
    // Ink is whatever differs from the black background. Rows are counted from the top, so rising
    // particles give a smaller minY: it has to be under 664.
    const rendertest::InkBox ink = rendertest::findInk(*r, Color4B{0, 0, 0, 255});
    EXPECT_GT(later, early);
    EXPECT_LE(later, 50u);
    EXPECT_GT(ink.count, earlyInk + 500);
    // They rise from the emitter (at design y 300 = surface row 724).
    EXPECT_LT(ink.minY, 724 - 60);
}

TEST_F(Particles, SameSeedSameParticles) {
    std::vector<size_t> counts;
    std::vector<long> inks;
    for (int run = 0; run < 2; ++run) {
        // Each run has its own Harness, so the second does not continue from the state the first
        // left behind.
        Harness fresh;
        pictures.publish();
        Scene* scene = Scene::create();
        ParticleSystem* system = ParticleSystem::create("fountain.plist");
        system->setPosition(384, 300);
        scene->addChild(system);
        fresh.run(scene);
        fresh.step(40);
        auto r = rendertest::makeRenderer();
        r->drawTree(*fresh.runningScene());
        counts.push_back(system->particleCount());
        // Equal counts could hide particles in other places or sizes; the number of inked pixels
        // is compared as well to catch that.
        inks.push_back(rendertest::findInk(*r, Color4B{0, 0, 0, 255}).count);
    }
    EXPECT_EQ(counts[0], counts[1]);
    EXPECT_EQ(inks[0], inks[1]);
}

TEST_F(Particles, FiniteEffectStopsAndRemovesItselfWhenAsked) {
    ParticleSystem* system = start("burst.plist");
    // Finishing takes the effect out of its parent, which drops the scene's hold on it. This
    // reference keeps it alive for the checks after that, and the release at the end gives it
    // back.
    system->retain();
    system->setAutoRemoveOnFinish(true);
    harness.step(6);
    EXPECT_GT(system->particleCount(), 0u);
    // Emission lasts 0.2 s and a particle about 0.3 s, so one more second is ample for the last
    // one to die.
    harness.advance(1.0);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_EQ(system->getParent(), nullptr);
    system->release();
}

TEST_F(Particles, StopThenResetStartsAgain) {
    ParticleSystem* system = start("fountain.plist");
    harness.step(20);
    system->stopSystem();
    // Particles already in the air live on after the stop, for about one second each; two seconds
    // let them all run out.
    harness.advance(2.0);
    EXPECT_EQ(system->particleCount(), 0u);
    system->resetSystem();
    harness.step(20);
    EXPECT_GT(system->particleCount(), 0u);
}

TEST_F(Particles, EmbeddedPictureIsInflatedAndDecoded) {
    ParticleSystem* system = start("embedded.plist");
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->size(), Size(8, 6));
}

TEST_F(Particles, MissingFileGivesAnInactiveEmptyEffect) {
    // Lines logged earlier must not count: the check at the end wants exactly one, so the failed
    // load reports once and the ten steps add nothing.
    harness.logLines().clear();
    ParticleSystem* system = start("no effect.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->isActive());
    harness.step(10);
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_EQ(harness.logLines().size(), 1u);
}

TEST(EmbeddedImage, BrokenDataIsRefused) {
    std::vector<uint8_t> out;
    EXPECT_FALSE(decodeBase64("@@@", &out));
    EXPECT_TRUE(decodeBase64("aGVsbG8=", &out));
    EXPECT_EQ(std::string(out.begin(), out.end()), "hello");
    // The first two bytes are the gzip mark, but the third names the compression method and must
    // be 8 for deflate; here it is 1.
    EXPECT_FALSE(inflateData(std::vector<uint8_t>{0x1f, 0x8b, 1, 2, 3}, &out));
    // The base64 is valid and gives "hello", which is no picture, so the refusal comes after the
    // base64 step.
    EXPECT_TRUE(decodeEmbeddedImage("aGVsbG8=", "test").empty());
}

}  // namespace
