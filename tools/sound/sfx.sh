#!/bin/bash
# Makes one sound effect (or music track) from a recipe of effects.tsv.
#
# Usage: sfx.sh RECIPE OUT.mp3
# RECIPE holds one line of effects.tsv: file name, then a recipe name and
# its arguments, separated by blanks (e.g. "pop 500 900 0.08"), and then,
# for a sound that is not a plain effect, its role: "button" (levelled
# quieter than the effects) or "voice" (as loud as the spoken lines).
#
# Every recipe is a small sox synthesis: tones, sweeps and filtered noise,
# shaped with fades and mixed at time offsets. Looping recipes (rub,
# heartbeat, chirps, ticks, music) start and end at silence or on a whole
# cycle so they repeat without a click.
set -euo pipefail
shopt -s inherit_errexit
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"

recipe=$1 out=$2
IFS=$'\t' read -r _name spec role < "$recipe" || true
[ -n "${spec:-}" ] || { echo "sfx.sh: empty recipe in $recipe" >&2; exit 1; }
read -r -a args <<< "$spec"
kind=${args[0]}
args=("${args[@]:1}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# part EFFECTS... : makes a new part file and prints its path. (Parts are
# often made inside $(...), so each takes a fresh temporary name.)
part() { local f; f=$(mktemp -p "$work" part.XXXXXX.wav); gen "$f" "$@"; echo "$f"; }
# plucked PLUCK-ARGS... : a part made with sox's plucked string.
plucked() { local f; f=$(mktemp -p "$work" part.XXXXXX.wav); gen44 "$f" "$@"; echo "$f"; }

# mix OUT FILE@SECONDS... : lays the parts over each other at their offsets.
mix() {
  local out=$1; shift
  local inputs=() item file at
  for item in "$@"; do
    file=${item%@*} at=${item##*@}
    local delayed
    delayed=$(mktemp -p "$work" delayed.XXXXXX.wav)
    $SOX "$file" "$delayed" pad "$at"
    inputs+=("$delayed")
  done
  if [ ${#inputs[@]} -eq 1 ]; then cp "${inputs[0]}" "$out"; else $SOX -m "${inputs[@]}" "$out"; fi
}

# hz NOTE : frequency of a note name, for recipes that scale pitches.
hz() { python3 -c "import sys; sys.path.insert(0, '$here'); import music; print(round(music.note_frequency('$1'), 2))"; }

# ---- building blocks --------------------------------------------------------

# A short tone sweep with a quick decay: buttons, blips, pops.
sweep() { # FROM TO LEN [WAVE]
  part synth "$3" "${4:-sine}" "$1/$2" fade l 0.002 "$3" "$(awk "BEGIN{print $3*0.85}")"
}

# A struck bell or chime: base, octave and a bright partial, long decay.
chime() { # FREQ LEN
  local f=$1 len=$2
  part synth "$len" sine "$f" synth "$len" sine mix "$(awk "BEGIN{print $f*2}")" \
    synth "$len" sine mix "$(awk "BEGIN{print $f*3.01}")" gain -6 \
    fade l 0.002 "$len" "$(awk "BEGIN{print $len*0.97}")"
}

# A burst of band-limited noise: taps, splats, crunches, breaths.
noise() { # COLOUR CENTRE WIDTH LEN [FADEIN]
  local fin=${5:-0.002}
  part synth "$4" "$1" sinc -n 64 "$(awk "BEGIN{print $2-$3/2}")-$(awk "BEGIN{print $2+$3/2}")" \
    fade h "$fin" "$4" "$(awk "BEGIN{a=$4*0.8; b=$4-$fin; print (a<b)?a:b}")"
}

# A low thump: things landing.
thump() { # FREQ LEN
  part synth "$2" sine "$1/$(awk "BEGIN{print $1*0.45}")" fade l 0.002 "$2" "$(awk "BEGIN{print $2*0.9}")"
}

# ---- recipes ----------------------------------------------------------------

recipe_click() { # FREQ : a crisp button click
  local f=${1:-1200}
  mix "$work/out.wav" "$(sweep "$f" "$(awk "BEGIN{print $f*0.6}")" 0.05 triangle)@0" \
    "$(noise whitenoise 4000 3000 0.015)@0"
}

recipe_pop() { # FROM TO LEN : a bubbly upward pop
  mix "$work/out.wav" "$(sweep "$1" "$2" "$3")@0" "$(noise pinknoise 2500 2000 0.02)@0"
}

recipe_bloop() { # FREQ : a two-step friendly "bloop" (play button)
  local f=$1
  mix "$work/out.wav" "$(sweep "$f" "$(awk "BEGIN{print $f*1.5}")" 0.09)@0" \
    "$(sweep "$(awk "BEGIN{print $f*1.5}")" "$(awk "BEGIN{print $f*2.2}")" 0.16)@0.08"
}

recipe_popup() { # a rising swish ending in a pop
  mix "$work/out.wav" "$(noise pinknoise 2500 3000 0.25 0.2)@0" "$(sweep 300 1200 0.22)@0" \
    "$(sweep 700 1400 0.08)@0.2"
}

recipe_tap() { # FREQ : a soft wooden tap
  local f=${1:-700}
  mix "$work/out.wav" "$(sweep "$f" "$(awk "BEGIN{print $f*0.8}")" 0.06)@0" \
    "$(noise brownnoise 1500 1500 0.03)@0"
}

recipe_blip() { # FREQ LEN : a clean electronic blip
  local f=$1 len=${2:-0.09}
  mix "$work/out.wav" "$(part synth "$len" sine "$f" synth "$len" sine mix "$(awk "BEGIN{print $f*2}")" \
    fade l 0.002 "$len" "$(awk "BEGIN{print $len*0.8}")")@0"
}

recipe_boing() { # FROM TO LEN : a springy hop with a wobble
  cp "$(part synth "$3" sine "$1/$2" tremolo 18 45 fade l 0.003 "$3" "$(awk "BEGIN{print $3*0.8}")")" "$work/out.wav"
}

recipe_squish() { # FREQ : a wet squish (germs going)
  local f=${1:-500}
  mix "$work/out.wav" "$(noise brownnoise 900 1200 0.18)@0" \
    "$(sweep "$f" "$(awk "BEGIN{print $f*0.35}")" 0.16 triangle)@0" \
    "$(sweep "$(awk "BEGIN{print $f*1.8}")" "$(awk "BEGIN{print $f*2.6}")" 0.05)@0.12"
}

recipe_splat() { # FREQ : a bigger squelch with a pop (jelly hit)
  local f=${1:-300}
  mix "$work/out.wav" "$(noise pinknoise 1200 2000 0.25)@0" \
    "$(sweep "$f" "$(awk "BEGIN{print $f*0.3}")" 0.22 triangle)@0" \
    "$(sweep "$(awk "BEGIN{print $f*3}")" "$(awk "BEGIN{print $f*5}")" 0.06)@0.05"
}

recipe_balloon() { # a sharp balloon pop
  mix "$work/out.wav" "$(noise whitenoise 3000 5000 0.12)@0" "$(thump 180 0.12)@0" \
    "$(noise pinknoise 1500 2000 0.3 0.01)@0.03"
}

recipe_pew() { # a toy blaster shot
  mix "$work/out.wav" "$(part synth 0.18 square 1800/300 lowpass 3500 fade l 0.002 0.18 0.15)@0" \
    "$(noise whitenoise 3000 3000 0.04)@0"
}

recipe_twang() { # a bow string letting go
  mix "$work/out.wav" "$(plucked synth 0.5 pluck G2 bend 0,-200,0.4 lowpass 2500 fade l 0.002 0.5 0.45)@0" \
    "$(noise pinknoise 2000 2000 0.12 0.05)@0"
}

recipe_whoosh() { # LEN CENTRE : air moving past
  local len=$1 c=${2:-1200}
  cp "$(part synth "$len" pinknoise sinc -n 64 "$(awk "BEGIN{print $c*0.5}")-$(awk "BEGIN{print $c*1.8}")" \
    fade h "$(awk "BEGIN{print $len*0.45}")" "$len" "$(awk "BEGIN{print $len*0.5}")")" "$work/out.wav"
}

recipe_slide() { # LEN UP|DOWN : a curtain or a piece sliding, noise with a gliding tone
  local len=$1 dir=$2 from=300 to=900
  [ "$dir" = down ] && { from=900; to=300; }
  mix "$work/out.wav" "$(noise pinknoise 1500 2400 "$len" "$(awk "BEGIN{print $len*0.3}")")@0" \
    "$(part synth "$len" sine "$from/$to" gain -12 fade h 0.05 "$len" "$(awk "BEGIN{print $len*0.5}")")@0"
}

recipe_thud() { # FREQ : something soft landing
  mix "$work/out.wav" "$(thump "${1:-140}" 0.25)@0" "$(noise brownnoise 500 700 0.12)@0"
}

recipe_drops() { # several pieces landing one after another
  mix "$work/out.wav" "$(thump 150 0.2)@0" "$(noise brownnoise 600 800 0.1)@0" \
    "$(thump 190 0.18)@0.14" "$(noise brownnoise 700 800 0.08)@0.14" \
    "$(thump 120 0.25)@0.3" "$(noise brownnoise 500 700 0.1)@0.3" \
    "$(thump 170 0.18)@0.47"
}

recipe_scraps() { # bits of wax scraped out of the ear, pattering down on paper
  mix "$work/out.wav" "$(noise whitenoise 3800 2400 0.05)@0" "$(noise pinknoise 2600 1800 0.06)@0.07" \
    "$(noise whitenoise 4200 2400 0.04)@0.15" "$(thump 340 0.07)@0.2" "$(thump 300 0.08)@0.29"
}

recipe_plop() { # a squishy organ landing
  mix "$work/out.wav" "$(thump 160 0.3)@0" "$(sweep 250 600 0.08)@0.02" \
    "$(noise brownnoise 800 1000 0.15)@0"
}

recipe_ratchet() { # CLICKS GAP FREQ : a turning wheel or gear
  local clicks=$1 gap=$2 f=$3 items=() i
  for ((i = 0; i < clicks; i++)); do
    items+=("$(sweep "$(awk "BEGIN{print $f*(1+0.04*($i%3))}")" "$(awk "BEGIN{print $f*0.7}")" 0.03 triangle)@$(awk "BEGIN{print $i*$gap}")")
  done
  items+=("$(chime "$(awk "BEGIN{print $f*1.5}")" 0.3)@$(awk "BEGIN{print $clicks*$gap}")")
  mix "$work/out.wav" "${items[@]}"
}

recipe_snap() { # FREQ : a clicking snap into place
  local f=${1:-1500}
  mix "$work/out.wav" "$(noise whitenoise 3500 3000 0.02)@0" "$(sweep "$f" "$(awk "BEGIN{print $f*0.5}")" 0.05)@0" \
    "$(noise whitenoise 2500 2000 0.02)@0.07" "$(thump 200 0.12)@0.07"
}

recipe_clink() { # FREQ : a metal tool picked up (its bright partials rolled off: no hiss)
  local f=${1:-1500}
  mix "$work/mix.wav" "$(chime "$f" 0.35)@0" "$(chime "$(awk "BEGIN{print $f*1.47}")" 0.25)@0.01" \
    "$(noise pinknoise 2500 2000 0.01)@0"
  $SOX "$work/mix.wav" "$work/out.wav" lowpass 3500
}

recipe_ding() { # NOTE LEN : a single bright bell
  mix "$work/out.wav" "$(chime "$(hz "$1")" "${2:-0.8}")@0"
}

recipe_sparkle() { # NOTE COUNT : a shower of little chimes rising from NOTE
  local base count=${2:-5} items=() i
  base=$(hz "$1")
  local steps=(0 4 7 12 16 19 24 28)
  for ((i = 0; i < count; i++)); do
    items+=("$(chime "$(awk "BEGIN{print $base*2^(${steps[$i]}/12)}")" 0.45)@$(awk "BEGIN{print $i*0.06}")")
  done
  mix "$work/mix.wav" "${items[@]}"
  # the chimes' upper partials rolled off, so the high sparkles ring rather than hiss
  $SOX "$work/mix.wav" "$work/out.wav" lowpass 4000 pad 0 0.35 reverb 40 50 80
}

recipe_arpeggio() { # GAP NOTE... : a little tune of chimes, one note per GAP seconds
  local gap=$1 items=() i=0 note; shift
  for note in "$@"; do
    items+=("$(chime "$(hz "$note")" 0.6)@$(awk "BEGIN{print $i*$gap}")")
    i=$((i + 1))
  done
  mix "$work/mix.wav" "${items[@]}"
  $SOX "$work/mix.wav" "$work/out.wav" lowpass 4000 pad 0 0.35 reverb 30 50 70
}

recipe_fanfare() { # the treatment-done jingle: a rising run and a ringing chord
  local items=() i=0 note
  for note in C5 E5 G5 C6 E6; do
    items+=("$(plucked synth 0.3 pluck "$note" fade l 0.002 0.3 0.25)@$(awk "BEGIN{print $i*0.11}")")
    items+=("$(chime "$(hz "$note")" 0.3)@$(awk "BEGIN{print $i*0.11}")")
    i=$((i + 1))
  done
  for note in C5 E5 G5 C6; do
    items+=("$(chime "$(hz "$note")" 1.6)@0.6")
    items+=("$(plucked synth 1.6 pluck "$note" 0 0 70 fade l 0.002 1.6 1.5)@0.6")
  done
  items+=("$(noise pinknoise 6000 4000 0.8 0.3)@0.5")
  mix "$work/mix.wav" "${items[@]}"
  $SOX "$work/mix.wav" "$work/out.wav" pad 0 0.35 reverb 40 50 80
}

recipe_croak() { # a friendly frog: two ribbits
  local one
  one=$(part synth 0.16 square 140/110 tremolo 32 90 lowpass 900 fade h 0.01 0.16 0.05)
  mix "$work/out.wav" "$one@0" "$one@0.22"
}

recipe_burp() { # a small comic burp
  cp "$(part synth 0.55 sawtooth 110/75 tremolo 28 70 lowpass 700 fade h 0.03 0.55 0.25)" "$work/out.wav"
}

recipe_rumble() { # a tummy gurgle
  mix "$work/out.wav" "$(part synth 1.2 sine 70/95 tremolo 6 70 fade h 0.2 1.2 0.5)@0" \
    "$(part synth 1.2 brownnoise lowpass 250 tremolo 4 80 fade h 0.2 1.2 0.5)@0" \
    "$(sweep 180 320 0.12)@0.7"
}

recipe_sniff() { # two quick sniffs, each fading out as smoothly as it came in
  local one
  one=$(noise pinknoise 2400 2400 0.2 0.1)
  mix "$work/out.wav" "$one@0" "$one@0.25"
}

recipe_munch() { # three crunchy bites
  local items=() i
  for i in 0 1 2; do
    items+=("$(noise whitenoise "$((2500 + i * 400))" 2500 0.09)@$(awk "BEGIN{print $i*0.2}")")
    items+=("$(noise brownnoise 600 600 0.12)@$(awk "BEGIN{print $i*0.2+0.02}")")
  done
  mix "$work/out.wav" "${items[@]}"
}

recipe_drip() { # an eye drop: a water "plip"
  mix "$work/mix.wav" "$(part synth 0.07 sine 900/2600 fade l 0.002 0.07 0.05)@0" \
    "$(part synth 0.05 sine 1800/2400 gain -8 fade l 0.002 0.05 0.04)@0.08"
  $SOX "$work/mix.wav" "$work/out.wav" pad 0 0.35 reverb 30
}

recipe_tape() { # [LEN LOW HIGH PAT] : a bandage peeled (LEN s, noise band LOW..HIGH Hz) and pressed on
  local len=${1:-0.28} lo=${2:-1500} hi=${3:-6000} pat=${4:-220}
  mix "$work/out.wav" "$(part synth "$len" whitenoise sinc -n 64 "$lo-$hi" tremolo 45 80 fade h 0.02 "$len" 0.1)@0" \
    "$(thump "$pat" 0.1)@$len"
}

recipe_squeeze() { # the syringe pressed (looping: one whole stroke)
  LOOP=1
  local tone
  tone=$(part synth 1.0 sine 520 synth 1.0 sine fmod 5 0 0 3 gain -10 fade h 0.25 1.0 0.25)
  mix "$work/out.wav" "$tone@0" "$(noise pinknoise 2200 800 1.0 0.25)@0"
}

recipe_rub() { # STROKES_PER_SECOND CENTRE WIDTH SECONDS : rubbing or scrubbing (looping)
  LOOP=1
  local rate=$1 c=$2 w=$3 total=$4 stroke count
  stroke=$(awk "BEGIN{print 1/$rate}")
  count=$(awk "BEGIN{print int($total*$rate+0.5)-1}")
  $SOX "$(part synth "$stroke" pinknoise sinc -n 64 "$(awk "BEGIN{print $c-$w/2}")-$(awk "BEGIN{print $c+$w/2}")" \
    fade h "$(awk "BEGIN{print $stroke*0.45}")" "$stroke" "$(awk "BEGIN{print $stroke*0.5}")")" \
    "$work/out.wav" repeat "$count"
}

recipe_heartbeat() { # a soft lub-dub (looping, 0.8 s a beat)
  LOOP=1
  mix "$work/one.wav" "$(thump 75 0.14)@0" "$(thump 60 0.16)@0.24"
  $SOX "$work/one.wav" "$work/beat.wav" pad 0 "$(awk "BEGIN{print 0.8-0.40}")"
  $SOX "$work/beat.wav" "$work/out.wav" repeat 1
}

recipe_chirps() { # little birds singing (looping)
  LOOP=1
  local one two
  one=$(part synth 0.05 sine 3200/4600 fade h 0.005 0.05 0.02)
  two=$(part synth 0.07 sine 4400/3100 fade h 0.005 0.07 0.03)
  mix "$work/birds.wav" "$one@0.1" "$one@0.18" "$two@0.26" "$one@0.9" "$two@1.0" \
    "$one@1.5" "$one@1.56" "$one@1.62" "$two@1.7"
  $SOX "$work/birds.wav" "$work/out.wav" pad 0 1 trim 0 2.4
}

recipe_ticks() { # a quick ticking roll while the doctor checks (looping)
  LOOP=1
  local items=() i
  for i in 0 1 2 3 4 5 6 7; do
    items+=("$(sweep "$((1400 + (i % 2) * 400))" 900 0.03 triangle)@$(awk "BEGIN{print $i*0.1}")")
  done
  mix "$work/roll.wav" "${items[@]}"
  $SOX "$work/roll.wav" "$work/out.wav" pad 0 0.1 trim 0 0.8
}

recipe_wobble() { # germs arriving: silly wobbling voices
  mix "$work/out.wav" "$(part synth 0.7 square 220/330 tremolo 9 60 lowpass 1500 gain -4 fade h 0.05 0.7 0.2)@0" \
    "$(part synth 0.6 square 330/200 tremolo 11 60 lowpass 1500 gain -6 fade h 0.05 0.6 0.2)@0.35"
}

recipe_gurgle() { # germs bubbling up inside the tummy: low blubbery glugs
  mix "$work/out.wav" "$(part synth 0.5 sine 140/260 tremolo 14 80 lowpass 900 gain -2 fade h 0.04 0.5 0.15)@0" \
    "$(sweep 300 520 0.09)@0.18" "$(sweep 260 480 0.08)@0.36" \
    "$(part synth 0.45 triangle 200/120 tremolo 7 70 lowpass 800 gain -4 fade h 0.04 0.45 0.2)@0.45"
}

recipe_pinch() { # the tweezer's metal tips closing: two soft ticks and a low ring
  mix "$work/mix.wav" "$(noise pinknoise 2500 2000 0.012)@0" "$(chime 1250 0.18)@0.01" \
    "$(noise pinknoise 2200 2000 0.01)@0.07" "$(chime 1480 0.12)@0.075"
  $SOX "$work/mix.wav" "$work/out.wav" lowpass 3500
}

recipe_nail() { # a splinter pulled out: a springy pluck
  mix "$work/out.wav" "$(sweep 900 250 0.15 triangle)@0" "$(noise whitenoise 3000 2000 0.02)@0" \
    "$(sweep 500 1000 0.06)@0.12"
}

recipe_crack() { # a bone clicking into place
  mix "$work/out.wav" "$(noise whitenoise 2500 3000 0.025)@0" "$(thump 260 0.1)@0" \
    "$(noise whitenoise 3500 3000 0.02)@0.09" "$(thump 200 0.15)@0.09" \
    "$(chime 1046 0.4)@0.2"
}

recipe_fall() { # something falling: a sliding whistle and a bump
  mix "$work/out.wav" "$(part synth 0.55 sine 1400/350 gain -4 fade h 0.02 0.55 0.1)@0" "$(recipe_thud_part)@0.55"
}
recipe_thud_part() { thump 130 0.25; }

recipe_title() { # the logo is tapped: a sparkle and the game's name
  recipe_sparkle C6 6
  cp "$work/out.wav" "$work/sparkle.wav"
  printf 'x\tWellbo!\t-p 78 -s 130\n' > "$work/line"
  "$here/speak.sh" "$work/line" "$work/name.mp3"
  $SOX "$work/name.mp3" -r $RATE -c 1 "$work/name.wav"
  mix "$work/out.wav" "$work/sparkle.wav@0" "$work/name.wav@0.25"
}

recipe_music() { # SCORE KBPS : a looping piece rendered by music.py
  LOOP=1
  OGG=1
  TARGET=$MUSIC
  python3 "$here/music.py" "$here/music/$1.score" "$work/out.wav"
  KBPS=${2:-56}
}

fn="recipe_$kind"
if ! declare -F "$fn" >/dev/null; then
  echo "sfx.sh: unknown recipe '$kind' in $recipe" >&2
  exit 1
fi
LOOP=0
OGG=0
KBPS=48
case "${role:-}" in
  "") TARGET=$EFFECT ;;
  button) TARGET=$BUTTON ;;
  voice) TARGET=$VOICE ;;
  *) echo "sfx.sh: unknown role '$role' in $recipe" >&2; exit 1 ;;
esac
"$fn" "${args[@]}" >/dev/null
[ "$LOOP" = 1 ] || TAIL=0.03
encode "$work/out.wav" "$out" "$KBPS"
