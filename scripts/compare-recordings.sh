#!/bin/sh
# Records the four drag-into-place puzzles with the built puzzle_recorder into DIR/now and
# compares every file with DIR/base (recorded before a change). Usage:
#   scripts/compare-recordings.sh DIR [BUILD]    (first run: the base is recorded)
set -e
dir=$1
build=${2:-build/release}
root=$(cd "$(dirname "$0")/.." && pwd)
record() {
    mkdir -p "$1"
    WELLBO_ASSET_DIR="$root/assets" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
        "$build/tests/recording/puzzle_recorder" "$1" >/dev/null 2>&1
}
if [ ! -d "$dir/base" ]; then
    record "$dir/base"
    echo "recorded the base in $dir/base"
    exit 0
fi
rm -rf "$dir/now"
record "$dir/now"
if diff -rq "$dir/base" "$dir/now"; then
    echo "recordings identical ($(ls "$dir/base" | wc -l) files)"
else
    echo "recordings differ" >&2
    exit 1
fi
