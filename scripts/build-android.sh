#!/usr/bin/env bash
# Builds libwellbo.so in its Android configuration on this machine (the library as ndk-build
# links it: no SDL, OpenGL ES 2 + EGL) with its JVM tests, then runs them and the link checks.
# Usage: build-android.sh [BUILD_DIR] [extra cmake options...]   (default build/android)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${1:-$root/build/android}"
[ $# -gt 0 ] && shift
"$root/scripts/build.sh" "$dir" -DWELLBO_ANDROID_CONFIG=ON -DWELLBO_BUILD_BENCH=OFF "$@"
(cd "$dir" && ctest --output-on-failure -j"${WELLBO_JOBS:-2}" --timeout 600)
