// How the game's sounds sit together: the spoken lines over the effects and the buttons under
// them; loops that turn without a gap on any decoder; one-shot
// effects that end in silence rather than a click; no effect that is mostly hiss.
#include "AssetIndex.h"
#include "SoundMeasures.h"
#include "SoundTables.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace assets_test {
namespace {

// The game's sounds are made at 32 kHz: decoded at that rate nothing is resampled.
constexpr int kRate = 32000;

TEST(SoundMeasure, LoudnessFindsTheLevelOfATone) {
    // A square wave at a tenth of full scale is -20 dB; the silence around it is left out, and so
    // is a faint tail (the windows that only partly cover the tone's edges pull it a little lower).
    std::vector<int16_t> s(44100, 0);
    for (size_t i = 4410; i < 22050; ++i) s[i] = (i / 50) % 2 ? 3277 : -3277;
    for (size_t i = 22050; i < 30000; ++i) s[i] = (i / 50) % 2 ? 30 : -30;
    EXPECT_NEAR(gatedLoudness(s, 44100), -20.0, 0.5);
    EXPECT_EQ(gatedLoudness(std::vector<int16_t>(1000, 0), 44100), -120.0);
}

TEST(SoundMeasure, HighShareAndEndPeakTellToneFromHiss) {
    const auto tone = [](double hz) {
        std::vector<int16_t> s(kRate / 2);
        for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * hz * i / kRate));
        return s;
    };
    EXPECT_LT(energyShareAbove(tone(1000), kRate, 4000), 0.01);
    EXPECT_GT(energyShareAbove(tone(8000), kRate, 4000), 0.95);
    std::vector<int16_t> faded = tone(500);
    for (size_t i = faded.size() - 800; i < faded.size(); ++i) faded[i] = 0;
    EXPECT_EQ(endPeakDb(faded, kRate, 0.01), -120.0);
    EXPECT_NEAR(endPeakDb(tone(500), kRate, 0.01), 20 * std::log10(8000 / 32768.0), 0.1);
}

struct Decoded {
    std::string name;
    SoundRole role;
    std::vector<int16_t> samples;
};

// Every sound of the sound tool's tables that the asset folder holds, decoded at 32 kHz.
std::vector<Decoded> decodeAll(std::vector<std::string>& failures) {
    const AssetIndex index(assetRoot());
    std::vector<Decoded> sounds;
    for (const auto& [name, role] : soundRoles()) {
        Decoded d{name, role, {}};
        std::string error;
        if (!decodeSound(index.find(name), d.samples, error)) {
            failures.push_back(name + ": " + error);
            continue;
        }
        sounds.push_back(std::move(d));
    }
    return sounds;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -120.0 : v[v.size() / 2];
}

// Each role's level (gated RMS, dB full scale) and how far a clip may sit from it. The music
// loops are made at the effects' level: the game plays them at 0.3 of full volume.
const std::map<SoundRole, double> kLevels = {
    {SoundRole::Voice, -16.0}, {SoundRole::Effect, -22.0}, {SoundRole::Button, -26.0}, {SoundRole::Music, -22.0}};
constexpr double kAllowedBelow = 4.0;
constexpr double kAllowedAbove = 3.0;

TEST(SoundMix, VoicesStandOverTheEffectsAndTheButtonsUnderThem) {
    MediaSession media(kRate);
    ASSERT_TRUE(media.ok()) << media.error();
    std::vector<std::string> failures;
    std::map<SoundRole, std::vector<double>> levels;
    for (const Decoded& d : decodeAll(failures)) {
        const double level = gatedLoudness(d.samples, kRate);
        levels[d.role].push_back(level);
        const double target = kLevels.at(d.role);
        if (level < target - kAllowedBelow || level > target + kAllowedAbove)
            failures.push_back(d.name + ": " + std::to_string(level) + " dB, wants " + std::to_string(target));
    }
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
    ASSERT_GE(levels[SoundRole::Voice].size(), 60u);
    ASSERT_GE(levels[SoundRole::Effect].size(), 50u);
    ASSERT_GE(levels[SoundRole::Button].size(), 4u);
    ASSERT_EQ(levels[SoundRole::Music].size(), 2u);
    const double voice = median(levels[SoundRole::Voice]);
    const double effect = median(levels[SoundRole::Effect]);
    // about 6 dB under the speech: loud enough to be heard, never over a spoken hint
    EXPECT_GE(voice - effect, 4.5) << "voices " << voice << " dB, effects " << effect;
    EXPECT_LE(voice - effect, 7.5) << "voices " << voice << " dB, effects " << effect;
    EXPECT_LE(median(levels[SoundRole::Button]), effect - 2.0);
}

// A loop turns from its last sample straight into its first: no silence at either edge, on the
// game's decoder and on one that reads only the audio frames (Android's players need not read
// LAME's tag), and the seam steps no further than the music itself does between samples.
TEST(SoundMix, MusicLoopsTurnWithoutAGap) {
    MediaSession media(kRate);
    ASSERT_TRUE(media.ok()) << media.error();
    const AssetIndex index(assetRoot());
    for (const auto& [name, role] : soundRoles()) {
        if (role != SoundRole::Music) continue;
        SCOPED_TRACE(name);
        std::vector<int16_t> s;
        std::string error;
        ASSERT_TRUE(decodeSound(index.find(name), s, error)) << error;
        ASSERT_GT(s.size(), static_cast<size_t>(kRate));
        const auto audible = [](int16_t v) { return std::abs(int(v)) > 100; };  // -50 dBFS
        const auto first = std::find_if(s.begin(), s.end(), audible) - s.begin();
        const auto last = std::find_if(s.rbegin(), s.rend(), audible) - s.rbegin();
        EXPECT_LE(first * 1000.0 / kRate, 1.0) << "ms of silence before the first note";
        EXPECT_LE(last * 1000.0 / kRate, 1.0) << "ms of silence after the last note";
        EXPECT_LE(tagOnlySilenceMs(readFile(index.find(name))), 1.0)
            << "ms of silence at each turn on a decoder that ignores LAME's tag";
        std::vector<int> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(int(s[i]) - int(s[i - 1])));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        EXPECT_LE(std::abs(int(s.front()) - int(s.back())), steps[steps.size() * 99 / 100]) << "the seam jumps";
    }
}

// A one-shot that stops while still sounding clicks: its last 10 ms stay under -40 dBFS. And no
// effect or voice has more than half its energy above 4 kHz, where a small speaker hisses.
TEST(SoundMix, OneShotsEndQuietlyAndNothingIsMostlyHiss) {
    MediaSession media(kRate);
    ASSERT_TRUE(media.ok()) << media.error();
    std::vector<std::string> failures;
    const std::vector<std::string>& loops = loopedSounds();
    for (const Decoded& d : decodeAll(failures)) {
        const bool looped = std::find(loops.begin(), loops.end(), d.name) != loops.end();
        const double end = endPeakDb(d.samples, kRate, 0.01);
        if (!looped && end > -40.0) failures.push_back(d.name + ": ends at " + std::to_string(end) + " dBFS");
        const double hiss = energyShareAbove(d.samples, kRate, 4000);
        if (hiss > 0.5) failures.push_back(d.name + ": " + std::to_string(hiss) + " of its energy above 4 kHz");
    }
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

}  // namespace
}  // namespace assets_test
