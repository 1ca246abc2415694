#!/usr/bin/env python3
"""Loudness of sound clips, as the sound build levels them.

    loudness.py FILE...          prints "gated-RMS-dBFS  peak-dBFS  name" per file
    loudness.py --gain T FILE    prints the gain in dB that brings FILE to T, and
                                 "limit" after it when that gain would lift the
                                 peak over -1 dBFS

Loudness here is the gated RMS level: 50 ms windows slide over the clip in
steps of 12.5 ms, the windows more than 20 dB under the loudest one are left
out (silence, tails), and the RMS of the rest is taken. That is close to what the ear calls the
level of a short effect or a spoken line, whatever its length or pauses.
Files are decoded with sox (MP3 or WAV) to mono 16-bit at 32 kHz.
"""

import array
import math
import subprocess
import sys

RATE = 32000
WINDOW = RATE // 20
HOP = WINDOW // 4
GATE_DB = 20.0


def samples(path):
    # the countdown's ".m4a" files hold MP3 data; sox goes by the name
    typed = ["-t", "mp3", path] if path.endswith(".m4a") else [path]
    raw = subprocess.run(["sox"] + typed + ["-t", "raw", "-r", str(RATE), "-c", "1", "-b", "16",
                          "-e", "signed-integer", "-L", "-"], check=True, capture_output=True).stdout
    a = array.array("h")
    a.frombytes(raw[:len(raw) // 2 * 2])
    if sys.byteorder != "little":
        a.byteswap()
    return a


def measure(path):
    """(gated RMS dBFS, peak dBFS) of a file."""
    s = samples(path)
    if not s:
        return -120.0, -120.0
    # sliding windows from running sums of squares; a clip shorter than one
    # window is one window
    sums = [0]
    for v in s:
        sums.append(sums[-1] + v * v)
    n = min(WINDOW, len(s))
    energies = [(sums[i + n] - sums[i]) / n for i in range(0, len(s) - n + 1, HOP)]
    top = max(energies)
    if top <= 0:
        return -120.0, -120.0
    kept = [e for e in energies if e >= top * 10 ** (-GATE_DB / 10)]
    rms = math.sqrt(sum(kept) / len(kept)) / 32768.0
    peak = max(abs(v) for v in s) / 32768.0
    return 20 * math.log10(rms), 20 * math.log10(max(peak, 1e-6))


def main(argv):
    if len(argv) >= 3 and argv[0] == "--gain":
        level, peak = measure(argv[2])
        gain = float(argv[1]) - level
        print("%.2f%s" % (gain, " limit" if peak + gain > -1.0 else ""))
        return 0
    for path in argv:
        level, peak = measure(path)
        print("%7.1f %6.1f  %s" % (level, peak, path.rsplit("/", 1)[-1]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
