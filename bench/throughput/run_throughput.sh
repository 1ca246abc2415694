#!/usr/bin/env bash
# Runs the throughput programs in one Xvfb session and prints the counts and their ratios.
# Usage: bench/throughput/run_throughput.sh BUILD_DIR
set -euo pipefail
build="${1:?build folder}"
bin="$build/bench/throughput"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
programs="'$bin/sprite_throughput' && '$bin/sprite_throughput_sfml'"
if [ -x "$bin/sprite_throughput_gles2" ]; then
  programs="$programs && '$bin/sprite_throughput_gles2'"
fi
xvfb-run -a -s "-screen 0 1024x1280x24" bash -c "$programs" | tee "$out"
engine=$(awk '/^RESULT engine/ {print $3}' "$out")
sfml=$(awk '/^RESULT sfml/ {print $3}' "$out")
awk -v e="$engine" -v s="$sfml" 'BEGIN { printf "engine %d / sfml %d sprites at 60 fps = %.2fx (target >= 2)\n", e, s, e / s }'
gles2=$(awk '$1 == "RESULT" && $2 == "gles2" {print $3}' "$out")
nearest=$(awk '$1 == "RESULT" && $2 == "gles2-nearest" {print $3}' "$out")
if [ -n "$gles2" ]; then
  awk -v g="$gles2" -v n="$nearest" -v s="$sfml" -v e="$engine" 'BEGIN {
    printf "gles2 %d / sfml %d sprites at 60 fps = %.2fx; gles2 / window renderer = %.2fx\n", g, s, g / s, g / e
    printf "gles2 with nearest sampling (as SFML samples) %d / sfml %d = %.2fx\n", n, s, n / s }'
fi
