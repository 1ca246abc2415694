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

# Loudness: every voice line and effect is levelled to one gated RMS level,
# LOUDNESS dBFS (loudness.py: the RMS of the 50 ms windows within 20 dB of
# the loudest one), so a jingle, a button and a spoken line sound about as
# loud as each other. Only the two music loops sit lower on purpose (MUSIC
# dBFS), under the voices and effects the scenes play over them. Peaks are
# held under -1 dBFS by a limiter, so a spiky effect may end a little under
# the target rather than clip.
LOUDNESS=-16
MUSIC=-22

# encode IN.wav OUT.mp3 [KBPS] : levels the clip to $TARGET (default
# LOUDNESS) and writes the MP3. Loops keep their exact edges (no fade),
# one-shots get tiny fades against clicks at their start and end.
encode() {
  local in=$1 out=$2 kbps=${3:-48} target=${TARGET:-$LOUDNESS}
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
    $SOX "$work/a.wav" "$work/b.wav" "${lift[@]}" fade q 0.002 -0 0.01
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
  lame --quiet --noreplaygain -m m -b "$kbps" "$work/c.wav" "$out.part"
  mv "$out.part" "$out"
  rm -rf "$work"
}
