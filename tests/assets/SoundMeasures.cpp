/*
 * Measures 16-bit sample buffers for level, peak and high-frequency energy, and reads MP3 headers
 * for the silence a loop would contain. The sample measures work on a decoded clip and count full
 * scale as 32768, with -120 dB standing for silence. The silence measure takes the undecoded file
 * bytes instead, because the delay and padding it needs are written in the first frame. Nothing is
 * kept between calls except the fixed list of looped sounds.
 */
#include "SoundMeasures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assets_test {

double gatedLoudness(const std::vector<int16_t>& s, int rate) {
    if (s.empty()) return -120.0;
    // Running sums of squares give each window's energy by one subtraction. At 32000 Hz a window
    // is 1600 samples and the hop 400.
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
        // A hundredth of the top energy is 20 dB down. The loudest window passes its own gate, so
        // count is at least 1.
        if (e >= top * 0.01) {
            kept += e;
            ++count;
        }
    }
    return 20.0 * std::log10(std::sqrt(kept / count) / 32768.0);
}

int peak(const std::vector<int16_t>& s) {
    int best = 0;
    // Widening to int lets -32768 count as 32768.
    for (int16_t v : s) best = std::max(best, std::abs(int(v)));
    return best;
}

double endPeakDb(const std::vector<int16_t>& s, int rate, double seconds) {
    // A clip shorter than the requested time is measured whole.
    const size_t n = std::min(s.size(), static_cast<size_t>(rate * seconds));
    const int top = peak(std::vector<int16_t>(s.end() - static_cast<std::ptrdiff_t>(n), s.end()));
    return top == 0 ? -120.0 : 20.0 * std::log10(top / 32768.0);
}

namespace {

// One high-pass biquad section (RBJ's cookbook) run over the signal in place.
void highPass(std::vector<double>& x, int rate, double hz, double q) {
    const double w0 = 2.0 * M_PI * hz / rate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double c = std::cos(w0);
    const double a0 = 1.0 + alpha;
    // Dividing by a0 up front saves a division per sample. The three b values sum to zero, which
    // removes any constant offset.
    const double b0 = (1.0 + c) / 2.0 / a0, b1 = -(1.0 + c) / a0, b2 = b0;
    const double a1 = -2.0 * c / a0, a2 = (1.0 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : x) {
        const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The old input must be saved before v is overwritten, and each older value shifted before
        // the newer one replaces it.
        x2 = x1;
        x1 = v;
        y2 = y1;
        y1 = y;
        v = y;
    }
}

}  // namespace

double energyShareAbove(const std::vector<int16_t>& s, int rate, double hz) {
    std::vector<double> high(s.begin(), s.end());
    double whole = 0;
    // Summed before filtering, because highPass overwrites the buffer.
    for (double v : high) whole += v * v;
    if (whole <= 0) return 0.0;
    // fourth-order Butterworth: two sections with Q 0.541 and 1.307
    highPass(high, rate, hz, 0.5412);
    highPass(high, rate, hz, 1.3066);
    double above = 0;
    for (double v : high) above += v * v;
    return above / whole;
}

namespace {

// MPEG-1 layer III frame header at `at`: its sample rate, or 0 when there is none.
int mpegRate(const std::string& b, size_t at) {
    if (at + 4 > b.size()) return 0;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(b[at + i]); };
    // The mask ignores the lowest bit, which only tells whether a checksum follows, so 0xfa and
    // 0xfb both match.
    if (byte(0) != 0xff || (byte(1) & 0xfe) != 0xfa) return 0;  // sync, MPEG-1, layer III
    static const int kRates[] = {44100, 48000, 32000, 0};
    return kRates[(byte(2) >> 2) & 3];
}

}  // namespace

double tagOnlySilenceMs(const std::string& bytes) {
    if (bytes.compare(0, 4, "OggS") == 0) return 0.0;
    size_t start = 0;
    if (bytes.compare(0, 3, "ID3") == 0 && bytes.size() > 10) {  // skip an ID3v2 tag
        // The tag size holds 7 bits per byte and excludes the 10-byte header: 0, 0, 2, 1 is 257,
        // so audio starts at 267.
        start = 10 + ((bytes[6] & 0x7f) << 21 | (bytes[7] & 0x7f) << 14 | (bytes[8] & 0x7f) << 7 | (bytes[9] & 0x7f));
    }
    const int rate = mpegRate(bytes, start);
    // Must come before substr, which throws when a tag claims to reach past the end of the file.
    if (rate == 0) return -1.0;
    // the first frame: "Info" or "Xing", then LAME's extension with the delay and padding
    const std::string first = bytes.substr(start, 1152);
    // npos is the largest value, so min picks whichever marker exists.
    const size_t info = std::min(first.find("Info"), first.find("Xing"));
    const size_t lame = first.find("LAME", info == std::string::npos ? 0 : info);
    if (info == std::string::npos || lame == std::string::npos || lame + 24 > first.size()) {
        return 1000.0 * 529 / rate;  // no tag: the decoder's own delay only
    }
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(first[lame + i]); };
    // Two 12-bit numbers share three bytes: 0x24 0x04 0x50 is delay 576 and padding 1104. At 32000
    // Hz that makes 3361 samples, about 105 ms.
    const int delay = byte(21) << 4 | byte(22) >> 4;
    const int padding = (byte(22) & 0x0f) << 8 | byte(23);
    return 1000.0 * (1152 + delay + 529 + padding) / rate;
}

// A looped clip left out of this list is held to the quiet ending that one-shots need.
const std::vector<std::string>& loopedSounds() {
    static const std::vector<std::string> loops = {
        "MAIN SCREEN_Background .mp3", "Level_main music zuli.mp3", "brushing teeth.mp3",
        "noseview_cotton.mp3",         "redinjury_cotton left.mp3", "injection press.mp3",
        "redinjury_sparrow.mp3",       "Level_checker.mp3",         "stomach_Puzzle_stomach_Puzzle_heart.mp3"};
    return loops;
}

}  // namespace assets_test
