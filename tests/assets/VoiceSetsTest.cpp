// The voice lines of every language that has its own set ("lang/<code>/" under the asset
// folder, the English names), and the one loudness the effects and voices are levelled to.
#include "AssetIndex.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace assets_test {
namespace {

// The level the sound tool aims every effect and voice line at (gated RMS, dB full scale),
// how far a clip may sit from it, and the two music loops that play under everything.
constexpr double kLoudness = -16.0;
constexpr double kAllowedBelow = 4.0;
constexpr double kAllowedAbove = 3.0;
const std::set<std::string> kMusic = {"MAIN SCREEN_Background .mp3", "Level_main music zuli.mp3"};

const char* const kVoiceLanguages[] = {"fr", "de", "es", "ru", "nl"};

// The English voice lines: the first column of the sound tool's line table.
std::set<std::string> voiceLineNames() {
    std::set<std::string> names;
    for (const auto& line : readLines(std::string(WELLBO_TEST_SOURCE_DIR) + "/tools/sound/lines.tsv")) {
        if (line[0] == '#') continue;
        names.insert(line.substr(0, line.find('\t')));
    }
    return names;
}

// Gated loudness: the RMS of the 50 ms windows (12.5 ms apart) that are within 20 dB of the
// loudest one, in dB full scale; a clip shorter than a window is one window.
double gatedLoudness(const std::vector<int16_t>& s, int rate) {
    if (s.empty()) return -120.0;
    std::vector<double> sums(s.size() + 1, 0.0);
    for (size_t i = 0; i < s.size(); ++i) sums[i + 1] = sums[i] + double(s[i]) * s[i];
    const size_t window = std::min(s.size(), static_cast<size_t>(rate / 20));
    const size_t hop = std::max<size_t>(1, window / 4);
    std::vector<double> energies;
    for (size_t i = 0; i + window <= s.size(); i += hop) energies.push_back((sums[i + window] - sums[i]) / window);
    const double top = *std::max_element(energies.begin(), energies.end());
    if (top <= 0) return -120.0;
    double kept = 0;
    int count = 0;
    for (double e : energies) {
        if (e >= top * 0.01) {
            kept += e;
            ++count;
        }
    }
    return 20.0 * std::log10(std::sqrt(kept / count) / 32768.0);
}

int peak(const std::vector<int16_t>& s) {
    int best = 0;
    for (int16_t v : s) best = std::max(best, std::abs(int(v)));
    return best;
}

TEST(Loudness, MeasureFindsTheLevelOfATone) {
    // A square wave at a tenth of full scale is -20 dB; the silence around it is left out, and so
    // is a faint tail (the windows that only partly cover the tone's edges pull it a little lower).
    std::vector<int16_t> s(44100, 0);
    for (size_t i = 4410; i < 22050; ++i) s[i] = (i / 50) % 2 ? 3277 : -3277;
    for (size_t i = 22050; i < 30000; ++i) s[i] = (i / 50) % 2 ? 30 : -30;
    EXPECT_NEAR(gatedLoudness(s, 44100), -20.0, 0.5);
    EXPECT_EQ(gatedLoudness(std::vector<int16_t>(1000, 0), 44100), -120.0);
}

TEST(Loudness, EveryEffectAndVoiceSitsNearOneLevelAndTheMusicUnderIt) {
    MediaSession media;
    ASSERT_TRUE(media.ok()) << media.error();
    const AssetIndex index(assetRoot());
    std::vector<std::string> failures;
    for (const auto& name : readLines(WELLBO_TEST_ASSET_LIST)) {
        if (!endsWith(name, ".mp3") && !endsWith(name, ".m4a")) continue;
        std::vector<int16_t> s;
        std::string error;
        if (!decodeSound(index.find(name), s, error)) continue;  // reported by AssetFiles.SoundsDecode
        const double level = gatedLoudness(s, media.rate());
        const bool music = kMusic.count(name) > 0;
        const double low = music ? kLoudness - 10 : kLoudness - kAllowedBelow;
        const double high = music ? kLoudness - 3 : kLoudness + kAllowedAbove;
        if (level < low || level > high) failures.push_back(name + ": " + std::to_string(level) + " dB");
    }
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

class VoiceSet : public ::testing::TestWithParam<const char*> {
protected:
    fs::path folder() const { return fs::path(assetRoot()) / kLanguageFolder / GetParam(); }
};

TEST_P(VoiceSet, HoldsEveryVoiceLineUnderItsEnglishName) {
    const std::set<std::string> expected = voiceLineNames();
    ASSERT_EQ(expected.size(), 60u) << "the voice line table was not read";
    std::set<std::string> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder(), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) found.insert(it->path().filename().string());
    std::vector<std::string> missing, extra;
    std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(), std::back_inserter(missing));
    std::set_difference(found.begin(), found.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << folder() << " lacks " << ::testing::PrintToString(missing);
    EXPECT_TRUE(extra.empty()) << folder() << " has files no voice line names " << ::testing::PrintToString(extra);
}

TEST_P(VoiceSet, EveryLineIsSpokenClearlyAndIsNotTheEnglishRecording) {
    MediaSession media;
    ASSERT_TRUE(media.ok()) << media.error();
    const AssetIndex index(assetRoot());
    std::vector<std::string> failures;
    for (const auto& name : voiceLineNames()) {
        const fs::path path = folder() / name;
        std::vector<int16_t> s;
        std::string error;
        if (!decodeSound(path.string(), s, error)) {
            failures.push_back(name + ": " + error);
            continue;
        }
        const double seconds = static_cast<double>(s.size()) / media.rate();
        const double level = gatedLoudness(s, media.rate());
        if (peak(s) < 3000) failures.push_back(name + ": nearly silent");
        if (seconds < 0.2 || seconds > 8.0) failures.push_back(name + ": " + std::to_string(seconds) + " s");
        if (level < kLoudness - kAllowedBelow || level > kLoudness + kAllowedAbove)
            failures.push_back(name + ": " + std::to_string(level) + " dB");
        if (readFile(path.string()) == readFile(index.find(name))) failures.push_back(name + ": the English file");
        // small: every set ships with the app
        if (fs::file_size(path) > 40000) failures.push_back(name + ": " + std::to_string(fs::file_size(path)) + " bytes");
    }
    EXPECT_TRUE(failures.empty()) << GetParam() << ": " << ::testing::PrintToString(failures);
}

INSTANTIATE_TEST_SUITE_P(Assets, VoiceSet, ::testing::ValuesIn(kVoiceLanguages),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
}  // namespace assets_test
