#!/usr/bin/env bash
# Builds the game and plays it: in a window when there is a display, otherwise a short
# headless run that saves screenshots.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${WELLBO_BUILD_ROOT:-$root/build}/release"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$out"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$out/desktop/wellbo" "$@"
fi
shots="$out/screenshots"
mkdir -p "$shots"
echo "No display: running a short headless demo."
"$out/desktop/wellbo" --headless --script "$root/desktop/demo.script" --screenshot-dir "$shots" "$@"
echo "Screenshots are in $shots"
