#!/bin/bash
# Speaks one voice line into an MP3.
#
# Usage: speak.sh RECIPE OUT.mp3
# RECIPE holds one line of lines.tsv: file name, sentence, and optionally
# extra espeak-ng settings ("-p 80 -s 120") that replace the defaults for
# that line (laughs and cheers sound better faster or higher).
#
# The voice: espeak-ng's US English with the "Annie" variant (clean
# harmonics, wide pitch range) at a raised pitch and a calm speed, then a
# little warmth (low-mid lift, soft top) and a small room so it does not
# sound dry.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"

recipe=$1 out=$2
IFS=$'\t' read -r _name sentence settings < "$recipe" || true
[ -n "${sentence:-}" ] || { echo "speak.sh: no sentence in $recipe" >&2; exit 1; }

VOICE=${VOICE:-en-us+Annie}
defaults="-p 62 -s 140 -g 2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck disable=SC2086
espeak-ng -v "$VOICE" -a 160 ${settings:-$defaults} -w "$work/raw.wav" -- "$sentence"
$SOX "$work/raw.wav" -r $RATE "$work/warm.wav" \
  gain -8 silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
  equalizer 300 1.2q 2.5 equalizer 3000 1q 1.5 lowpass 7000 \
  pad 0.03 0.12 reverb 18 50 60
encode "$work/warm.wav" "$out" 48
