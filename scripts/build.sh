#!/usr/bin/env bash
# Configures and builds into a folder outside the sources' own files.
# Usage: build.sh BUILD_DIR [--target T] [extra cmake options...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$1"; shift
target=()
if [ "${1:-}" = "--target" ]; then target=(--target "$2"); shift 2; fi
# The machine's cores, at most four: more only costs memory on a small machine.
jobs="${WELLBO_JOBS:-$(nproc)}"
[ "$jobs" -gt 4 ] && jobs=4
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" -j"$jobs" "${target[@]}" -- --no-print-directory
