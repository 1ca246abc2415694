#!/usr/bin/env bash
# Runs both throughput programs in one Xvfb session and prints the counts and their ratio.
# Usage: bench/throughput/run_throughput.sh BUILD_DIR
set -euo pipefail
build="${1:?build folder}"
bin="$build/bench/throughput"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
xvfb-run -a -s "-screen 0 1024x1280x24" bash -c "'$bin/sprite_throughput' && '$bin/sprite_throughput_sfml'" | tee "$out"
engine=$(awk '/^RESULT engine/ {print $3}' "$out")
sfml=$(awk '/^RESULT sfml/ {print $3}' "$out")
awk -v e="$engine" -v s="$sfml" 'BEGIN { printf "engine %d / sfml %d sprites at 60 fps = %.2fx (target >= 2)\n", e, s, e / s }'
