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

# encode IN.wav OUT.mp3 [KBPS] : levels the clip and writes the MP3.
# Loops keep their exact edges (no fade), one-shots get tiny fades against
# clicks at their start and end.
encode() {
  local in=$1 out=$2 kbps=${3:-48} level=${LEVEL:--1}
  local tmpwav
  tmpwav=$(mktemp --suffix=.wav)
  if [ "${LOOP:-0}" = 1 ]; then
    $SOX "$in" -r $RATE -c 1 -b 16 "$tmpwav" norm "$level"
  else
    $SOX "$in" -r $RATE -c 1 -b 16 "$tmpwav" highpass 30 norm "$level" fade q 0.002 -0 0.01
  fi
  mkdir -p "$(dirname "$out")"
  lame --quiet --noreplaygain -m m -b "$kbps" "$tmpwav" "$out.part"
  mv "$out.part" "$out"
  rm -f "$tmpwav"
}
