# Shared by speak.sh and sfx.sh: sample format and the MP3 encoder settings.
#
# Everything is made at 32 kHz mono so lame writes MPEG-1 frames: SDL_mixer
# recognises those by their first bytes, and at 48 kbit/s the files stay
# small. sox runs with -R so noise is the same on every build and the
# committed files only change when their recipe does.

RATE=32000
SOX="sox -R -q"

# gen OUT.wav synth ... [EFFECTS...] : makes a new mono clip from nothing.
# synth writes at full scale, so 6 dB of headroom go in right after the
# synth stages, before filters and bends that could overshoot.
gen() {
  local out=$1; shift
  _gen_at $RATE "$out" "$@"
}

# gen44 OUT.wav ... : as gen, for sox's plucked string, which only runs at
# 44.1 kHz or more; the result is brought down to RATE.
gen44() {
  local out=$1; shift
  _gen_at 44100 "$out.44.wav" "$@"
  $SOX "$out.44.wav" -r $RATE "$out"
  rm -f "$out.44.wav"
}

_gen_at() {
  local rate=$1 out=$2; shift 2
  local chain=() placed=0 arg
  for arg in "$@"; do
    case "$arg" in
      fade|tremolo|lowpass|highpass|bend|sinc|gain|reverb|pad|trim|repeat)
        if [ $placed = 0 ]; then chain+=(gain -6); placed=1; fi ;;
    esac
    chain+=("$arg")
  done
  [ $placed = 1 ] || chain+=(gain -6)
  $SOX -r "$rate" -c 1 -n -r "$rate" -c 1 -b 16 "$out" "${chain[@]}"
}

# Loudness: each clip is levelled to the gated RMS level of its role
# (loudness.py: the RMS of the 50 ms windows within 20 dB of the loudest
# one), so what a child should follow stands out: the spoken lines at
# VOICE dBFS, effects 6 dB under them, the buttons' ticks and pops quieter
# still. The two music loops sit at the effects' level in the file: the game
# plays them at 0.3 of full volume (10.5 dB down), under the effects and
# voices the scenes play over them. Peaks are held under -1 dBFS by a limiter, so a spiky effect may end
# a little under its target rather than clip.
VOICE=-16
EFFECT=-22
BUTTON=-26
MUSIC=-22
# Vorbis quality of the music loops (about 40 kbit/s for mono 32 kHz)
VORBIS_QUALITY=1

# encode IN.wav OUT [KBPS] : levels the clip to $TARGET (default VOICE) and
# writes it as MP3, or as Ogg Vorbis when OGG=1. Loops keep their exact
# edges (no fade); one-shots get tiny fades against clicks at their start
# and end, and TAIL seconds of silence after it (the effects take 0.03: the
# codec's noise around a sharp last sound then dies away inside the file
# instead of being cut off with it, a click).
encode() {
  local in=$1 out=$2 kbps=${3:-48} target=${TARGET:-$VOICE}
  local work gain peak
  work=$(mktemp -d)
  if [ "${LOOP:-0}" = 1 ]; then
    $SOX "$in" -r $RATE -c 1 -b 16 "$work/a.wav"
  else
    $SOX "$in" -r $RATE -c 1 -b 16 "$work/a.wav" highpass 30
  fi
  read -r gain limit < <(python3 "$(dirname "${BASH_SOURCE[0]}")/loudness.py" --gain "$target" "$work/a.wav")
  # sox's limiter also softens peaks that would not clip: only when needed
  local lift=(gain "$gain")
  [ "${limit:-}" = limit ] && lift=(gain -l "$gain")
  if [ "${LOOP:-0}" = 1 ]; then
    $SOX "$work/a.wav" "$work/b.wav" "${lift[@]}"
  else
    $SOX "$work/a.wav" "$work/b.wav" "${lift[@]}" fade q 0.002 -0 0.01 pad 0 "${TAIL:-0}"
  fi
  # a spiky clip (the jingle's plucks) stays under the target after one pass
  # of the limiter; up to two more passes bring it within a dB or so
  local pass
  for pass in 2 3; do
    read -r gain limit < <(python3 "$(dirname "${BASH_SOURCE[0]}")/loudness.py" --gain "$target" "$work/b.wav")
    awk "BEGIN{exit !($gain > 0.7)}" || break
    $SOX "$work/b.wav" "$work/b$pass.wav" gain -l "$gain"
    mv "$work/b$pass.wav" "$work/b.wav"
  done
  peak=$($SOX "$work/b.wav" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
  if awk "BEGIN{exit !($peak > -1)}"; then
    $SOX "$work/b.wav" "$work/c.wav" gain -n -1
  else
    mv "$work/b.wav" "$work/c.wav"
  fi
  mkdir -p "$(dirname "$out")"
  if [ "${OGG:-0}" = 1 ]; then
    # A music loop: an MP3 starts with the encoder's delay, silence that only
    # a decoder reading LAME's tag skips (a gap at every turn of the loop). A
    # Vorbis stream carries its exact first and last sample in its own
    # packets, so every decoder gives back the loop sample for sample. The
    # name keeps ".mp3": SDL_mixer and Android's players go by the content.
    $SOX "$work/c.wav" -t vorbis -C "$VORBIS_QUALITY" "$out.part"
  else
    lame --quiet --noreplaygain -m m -b "$kbps" "$work/c.wav" "$out.part"
  fi
  mv "$out.part" "$out"
  rm -rf "$work"
}
