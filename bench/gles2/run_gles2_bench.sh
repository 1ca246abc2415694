#!/usr/bin/env bash
# The screen benchmark of the OpenGL ES 2 backend against the SDL window renderer: the
# backends take three turns each in one Xvfb session; prints the median of each backend's
# per-run medians and the ratios. Usage: bench/gles2/run_gles2_bench.sh BUILD_DIR
set -euo pipefail
build="${1:?build folder}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bin="$build/bench/gles2/gles2_scene_bench"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
export WELLBO_ASSET_DIR="${WELLBO_ASSET_DIR:-$root/assets}" SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1024x1280x24" bash -c \
  "for round in 1 2 3; do for b in sdl window pbuffer window-nearest pbuffer-nearest; do '$bin' \$b | grep '^RESULT\|^SDL renderer'; done; done" | tee "$out"
awk '/^RESULT/ { key = $3; v[$2 "," key, ++n[$2 "," key]] = $4; screens[key] = 1 }
  function median(k,   i, j, t, m) {
    m = n[k]
    for (i = 1; i <= m; ++i) a[i] = v[k, i]
    for (i = 1; i <= m; ++i) for (j = i + 1; j <= m; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return a[int((m + 1) / 2)]
  }
  END {
    for (s in screens) {
      sdl = median("sdl," s); win = median("window," s); pb = median("pbuffer," s)
      winN = median("window-nearest," s); pbN = median("pbuffer-nearest," s)
      printf "%-10s ms per frame: SDL window renderer %.2f | GLES 2 window %.2f, pbuffer %.2f", s, sdl, win, pb
      printf " | nearest sampling: window %.2f, pbuffer %.2f\n", winN, pbN
      printf "%-10s SDL / GLES 2: window %.2fx, pbuffer %.2fx | nearest: window %.2fx, pbuffer %.2fx\n", s, sdl / win, sdl / pb, sdl / winN, sdl / pbN
    }
  }' "$out"
