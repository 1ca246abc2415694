#!/usr/bin/env bash
# The drawing and start-up goals in one run, each against its reference or its goal, with the
# machine's load at the start (a loaded machine stretches every wall time; the ratios of
# measurements taken in turns in one run hold better).
# Usage: bench/run_goals.sh BUILD_DIR   (a Release build with the benchmarks; needs Xvfb)
set -euo pipefail
build="$(cd "${1:?build folder}" && pwd)"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export WELLBO_ASSET_DIR="${WELLBO_ASSET_DIR:-$root/assets}" SDL_AUDIODRIVER=dummy
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== the completion popup, SDL's software renderer (goal: the popup itself <= 8 ms at 768x1024)"
"$build/bench/popup_bench" 2>/dev/null | grep -E "^[0-9]+x[0-9]+:|without" | tee "$work"/popup.txt
awk '/^768x1024:/ { for (i = 1; i <= NF; ++i) if ($i == "itself") printf "   popup %.2f ms = %.2fx the 8 ms goal\n", $(i + 1), $(i + 1) / 8 }' "$work"/popup.txt

echo "== tinted pieces, pre-tinted copies against SDL's modulating blitter (63 sprites in four colours)"
"$build/bench/render_bench" --benchmark_filter=TintedPieces --benchmark_out="$work"/tint.json \
  --benchmark_out_format=json >/dev/null 2>&1
python3 -c 'import json, sys
b = json.load(open(sys.argv[1]))["benchmarks"][0]
print("   pre-tinted %.2f ms, modulated %.2f ms: %.2fx faster" % (b["pretinted_ms"], b["modulated_ms"], b["speedup"]))' \
  "$work"/tint.json

echo "== decoding all the game's pictures, libdeflate's quick path against libpng alone"
"$build/bench/picture_decode_bench" --benchmark_filter=DecodeEveryPicture --benchmark_color=false 2>/dev/null | grep BM_ | tee "$work"/decode.txt
awk '/DecodeEveryPicture\/game/ { g = $4 } /DecodeEveryPicture\/libpng/ { l = $4 } END { if (g > 0) printf "   libpng / quick path = %.2fx (CPU time)\n", l / g }' "$work"/decode.txt

echo "== start-up (goals: title's first frame <= 80 ms, its peak <= 50 MB at 1080x1920)"
WELLBO_BINARY="$build/desktop/wellbo" "$build/bench/runner_bench" --benchmark_filter='StartToFirstDrawnFrame/game|game_first_frame' --benchmark_color=false --benchmark_counters_tabular=false 2>/dev/null | grep BM_ \
  | tee "$work"/start.txt
awk '/StartToFirstDrawnFrame\/game/ { printf "   first frame %.1f ms = %.2fx the 80 ms goal\n", $2, $2 / 80 }
     /game_first_frame/ { for (i = 1; i <= NF; ++i) if (index($i, "peak_MB=") == 1) { v = substr($i, 9); printf "   peak %.1f MB = %.2fx the 50 MB goal\n", v, v / 50 } }' "$work"/start.txt

echo "== the OpenGL ES 2 backend against SDL's window renderer, per screen (goal >= 1.2x)"
"$root/bench/gles2/run_gles2_bench.sh" "$build" 2>/dev/null | grep -E "ms per frame|SDL / GLES 2"

echo "== bouncing sprites held at 60 fps against SFML (goal: GLES 2 >= 1.5x)"
"$root/bench/throughput/run_throughput.sh" "$build" 2>/dev/null | grep -E "x;|=.*x"
echo "machine at the end: load average $(cut -d' ' -f1-3 /proc/loadavg)"
