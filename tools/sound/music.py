#!/usr/bin/env python3
"""Renders a small text score into a seamlessly looping mono WAV file.

Score format (one statement per line, '#' starts a comment):

    tempo 100            beats per minute
    beats 64             loop length in beats
    rate 32000           sample rate of the output
    track NAME INSTRUMENT VOLUME
    NOTE/BEATS ...       events of the last track; more lines continue it

An event is a note name with octave (C4, F#5, Bb3), a chord of notes joined
by '+' (C4+E4+G4), 'r' for a rest, or 'x' for a percussion hit; '/BEATS' is
its length (default 1). A track shorter than the loop starts over until the
loop is full.

Notes that ring past the end of the loop are folded back onto its start,
so playing the file over and over gives one unbroken piece with no gap and
no click at the seam.

Usage: music.py SCORE OUT.wav
"""
import math
import random
import struct
import sys
import wave

NOTE_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def note_frequency(name):
    """Frequency in Hz of a note such as 'A4', 'C#5' or 'Bb3'."""
    step = NOTE_STEPS[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((step + (octave - 4) * 12) / 12.0)


# Each instrument: partials as (multiple of the base, gain), attack in
# seconds, decay time constant in seconds, release in seconds and how long
# it rings at most (in seconds beyond the written length).
INSTRUMENTS = {
    # soft mallet bell for melodies
    "bell": dict(partials=[(1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05)],
                 attack=0.004, decay=0.45, release=0.25, ring=0.9),
    # wooden marimba-like tone, shorter
    "marimba": dict(partials=[(1, 1.0), (4, 0.25), (10, 0.04)],
                    attack=0.002, decay=0.22, release=0.1, ring=0.5),
    # round plucked bass
    "bass": dict(partials=[(1, 1.0), (2, 0.3), (3, 0.08)],
                 attack=0.01, decay=0.6, release=0.12, ring=0.3),
    # warm sustained pad for chords
    "pad": dict(partials=[(1, 1.0), (2, 0.18), (3, 0.06), (1.003, 0.5)],
                attack=0.35, decay=0.0, release=0.5, ring=0.6),
    # soft shaker (noise)
    "shaker": dict(partials=[], attack=0.003, decay=0.05, release=0.03, ring=0.1),
}


def envelope(t, length, inst):
    """Gain at time t (seconds) of a note written `length` seconds long."""
    attack, decay, release = inst["attack"], inst["decay"], inst["release"]
    gain = min(1.0, t / attack) if attack > 0 else 1.0
    if decay > 0:
        gain *= math.exp(-t / decay)
    if t > length:
        gain *= max(0.0, 1.0 - (t - length) / release)
    return gain


def render_note(buffer, start, freqs, length, inst, volume, rate, rng):
    """Adds one note (or chord) to the buffer from sample `start`."""
    total = int((length + inst["ring"]) * rate)
    total = min(total, len(buffer) - start)
    per_note = volume / max(1, len(freqs)) ** 0.5
    if not inst["partials"]:  # noise percussion
        low = 0.0
        for i in range(total):
            t = i / rate
            white = rng.uniform(-1.0, 1.0)
            low += 0.35 * (white - low)
            buffer[start + i] += (white - low) * envelope(t, length, inst) * per_note
        return
    steps = [(2.0 * math.pi * f * m / rate, g) for f in freqs for m, g in inst["partials"]]
    for i in range(total):
        t = i / rate
        env = envelope(t, length, inst)
        if env < 1e-4 and t > length:
            break
        value = 0.0
        for step, gain in steps:
            value += gain * math.sin(step * i)
        buffer[start + i] += value * env * per_note


def parse_event(token):
    """Splits 'C4+E4/2' into (['C4', 'E4'], 2.0)."""
    what, _, beats = token.partition("/")
    return what, float(beats) if beats else 1.0


def load_score(path):
    score = {"tempo": 100.0, "beats": 16.0, "rate": 32000, "tracks": []}
    with open(path, encoding="utf-8") as source:
        for raw in source:
            line = raw.split("#", 1)[0].split()
            if not line:
                continue
            head = line[0]
            if head in ("tempo", "beats"):
                score[head] = float(line[1])
            elif head == "rate":
                score["rate"] = int(line[1])
            elif head == "track":
                if line[2] not in INSTRUMENTS:
                    raise SystemExit(f"{path}: unknown instrument {line[2]}")
                score["tracks"].append({"name": line[1], "instrument": line[2],
                                        "volume": float(line[3]), "events": []})
            else:
                if not score["tracks"]:
                    raise SystemExit(f"{path}: events before the first track")
                score["tracks"][-1]["events"].extend(parse_event(t) for t in line)
    return score


def render(score):
    rate = score["rate"]
    beat = 60.0 / score["tempo"]
    loop = int(round(score["beats"] * beat * rate))
    longest_ring = max(inst["ring"] + inst["release"] for inst in INSTRUMENTS.values())
    buffer = [0.0] * (loop + int((longest_ring + 8 * beat) * rate))
    rng = random.Random(7)  # fixed seed: the same score gives the same file
    for track in score["tracks"]:
        inst = INSTRUMENTS[track["instrument"]]
        track_beats = sum(b for _, b in track["events"])
        if track_beats <= 0:
            continue
        position = 0.0
        while position < score["beats"] - 1e-9:
            for what, beats in track["events"]:
                if position >= score["beats"] - 1e-9:
                    break
                if what != "r":
                    freqs = [] if what == "x" else [note_frequency(n) for n in what.split("+")]
                    start = int(round(position * beat * rate))
                    render_note(buffer, start, freqs, beats * beat, inst,
                                track["volume"], rate, rng)
                position += beats
    # fold what rings past the loop's end back onto its start
    for i in range(loop, len(buffer)):
        buffer[i % loop] += buffer[i]
    return buffer[:loop], rate


def write_wav(path, samples, rate):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.89 * 32767 / peak  # about -1 dB
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(b"".join(struct.pack("<h", int(s * scale)) for s in samples))


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: music.py SCORE OUT.wav")
    samples, rate = render(load_score(sys.argv[1]))
    write_wav(sys.argv[2], samples, rate)


if __name__ == "__main__":
    main()
