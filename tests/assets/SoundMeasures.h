// Measures of decoded sound clips shared by the asset tests: how loud a clip sounds, how much
// of it is hiss, how it ends, and what silence an MP3 loop holds for a decoder that ignores
// LAME's tag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets_test {

// Gated loudness in dB full scale: the RMS of the 50 ms windows (12.5 ms apart) within 20 dB
// of the loudest one; a clip shorter than a window is one window; -120 for silence.
double gatedLoudness(const std::vector<int16_t>& s, int rate);

// Largest absolute sample.
int peak(const std::vector<int16_t>& s);

// Peak of the last `seconds` of the clip in dB full scale (-120 for digital silence).
double endPeakDb(const std::vector<int16_t>& s, int rate, double seconds);

// Share (0..1) of the clip's energy above `hz` (a fourth-order Butterworth high-pass).
double energyShareAbove(const std::vector<int16_t>& s, int rate, double hz);

// The silence, in milliseconds, that a loop of this file turns through on a decoder that reads
// only its audio frames. An MP3's encoder delay and end padding are named in LAME's tag, which
// a decoder may or may not read: without it each turn plays the tag's own frame, the delay
// (plus the decoder's 529 samples) and the padding as silence. A Vorbis stream's packets hold
// its exact first and last sample, so it has none. -1 when the file is neither.
double tagOnlySilenceMs(const std::string& bytes);

// The sounds the game plays looped (the music and the rubbing, pressing, chirping and beating
// clips of the treatments).
const std::vector<std::string>& loopedSounds();

}  // namespace assets_test
