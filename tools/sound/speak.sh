#!/bin/bash
# Speaks one voice line into an MP3.
#
# Usage: speak.sh RECIPE OUT.mp3 [LANG]
# RECIPE holds one line of lines.tsv (or of lang/lines_LANG.tsv): file name,
# sentence, and optionally extra espeak-ng settings ("-p 80 -s 120") that
# replace the defaults for that line (laughs and cheers sound better faster
# or higher). LANG is the language code of the line, "en" when left out.
#
# English is spoken by Festival with the HTS voice "cmu_us_slt_arctic_hts"
# (Debian: festival, festvox-us-slt-hts): a smooth, natural voice whose
# energy sits in the low and middle frequencies, warmer than espeak-ng's
# buzzy formant voice. A line's "-p" and "-s" settings become a pitch shift
# and a tempo change around the voice's own pitch and pace (62 and 140 are
# the neutral values), on top of a small lift that makes it a little younger.
# Hindi is spoken by Festival's Hindi voice (festvox-hi-nsk) the same way.
# The other languages are spoken by espeak-ng with the "Annie" variant
# (clean harmonics, wide pitch range) at a raised pitch and a calm speed.
# Then every line gets a little warmth (low-mid lift, soft top), gentle
# fades where the speech starts and ends (no clicks), and a small room.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"

recipe=$1 out=$2 lang=${3:-en}
IFS=$'\t' read -r _name sentence settings < "$recipe" || true
[ -n "${sentence:-}" ] || { echo "speak.sh: no sentence in $recipe" >&2; exit 1; }

defaults="-p 62 -s 140 -g 2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# setting NAME DEFAULT : the value of "-NAME N" in the line's settings.
setting() {
  local want=$1 value=$2 key
  read -r -a words <<< "${settings:-$defaults}"
  for ((k = 0; k + 1 < ${#words[@]}; k++)); do
    key=${words[k]}
    [ "$key" = "-$want" ] && value=${words[k + 1]}
  done
  echo "$value"
}

# festival_line VOICE-SETUP : speaks the sentence with a festival voice, then
# moves it by the line's "-p" and "-s" settings around the voice's own pitch
# and pace (62 and 140 are the neutral values), on top of a small lift that
# makes it a little younger.
festival_line() {
  command -v text2wave >/dev/null || { echo "speak.sh: $lang lines need festival (text2wave)" >&2; exit 1; }
  printf '%s\n' "$sentence" > "$work/line.txt"
  text2wave "$@" -o "$work/raw.wav" "$work/line.txt" 2>/dev/null
  cents=$(awk "BEGIN{print 150 + ($(setting p 62) - 62) * 8}")
  tempo=$(awk "BEGIN{print $(setting s 140) / 140 * ${PACE:-1}}")
  $SOX "$work/raw.wav" "$work/voice.wav" pitch "$cents" tempo -s "$tempo"
}

# The engine of each language; SPEAK_ENGINE=espeak-ng speaks any language with
# espeak-ng instead, to compare a line's engines by ear and by measure.
engine=espeak-ng
case "$lang" in en | hi) engine=festival ;; esac
[ -n "${SPEAK_ENGINE:-}" ] && engine=$SPEAK_ENGINE
# espeak-ng's voice of each language: Mandarin lines are written in pinyin with
# tone numbers (its reading of characters speaks some tone digits in English)
espeak_voice=$lang
[ "$lang" = zh ] && espeak_voice=cmn-latn-pinyin

if [ "$engine" = festival ] && [ "$lang" = en ]; then
  festival_line -eval "(voice_cmu_us_slt_arctic_hts)"
elif [ "$engine" = festival ] && [ "$lang" = hi ]; then
  # Festival's Hindi diphone voice (festvox-hi-nsk). Its definition leaves the
  # intonation method unset (festival stops on every line): a tree with no
  # tones keeps the voice's own accents. It speaks 1.4 times slower than
  # usual, so its lines are brought to the other languages' pace.
  PACE=1.3 festival_line -eval "(voice_hindi_NSK_diphone)" -eval "(Parameter.set 'Int_Method 'Intonation_Tree)" \
    -eval "(set! int_tone_cart_tree '((NONE)))"
else
  # shellcheck disable=SC2086
  espeak-ng -v "$espeak_voice+Annie" -a 160 ${settings:-$defaults} -w "$work/voice.wav" -- "$sentence"
fi
$SOX "$work/voice.wav" -r $RATE "$work/trim.wav" \
  highpass 60 gain -8 silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
$SOX "$work/trim.wav" "$work/warm.wav" fade t 0.015 -0 0.04 \
  equalizer 300 1.2q 2.5 equalizer 3000 1q 1.5 lowpass 7000 \
  pad 0.03 0.3 reverb 18 50 60
# the room's tail dies away before the file ends (a separate pass: sox only
# knows the length of the padded, reverberated clip once it is written)
$SOX "$work/warm.wav" "$work/tail.wav" fade t 0 -0 0.12
# 32 kbit/s: the voice is low-passed at 7 kHz already, so the lower rate
# costs nothing audible and keeps every language's set small
encode "$work/tail.wav" "$out" 32
