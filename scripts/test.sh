#!/usr/bin/env bash
# The whole test suite: a normal build, then the same suite under address and
# undefined-behaviour sanitizers, then a short fuzzing smoke run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${WELLBO_BUILD_ROOT:-$root/build}"
"$root/scripts/setup.sh"

echo "== build and test"
"$root/scripts/build.sh" "$out/release"
(cd "$out/release" && ctest --output-on-failure -j2 --timeout 600)

echo "== the Android library (no SDL, OpenGL ES 2 + EGL) and its JVM tests"
"$root/scripts/build-android.sh" "$out/android"

echo "== sanitizers (address, undefined)"
"$root/scripts/build.sh" "$out/asan" -DWELLBO_SANITIZE=ON -DWELLBO_BUILD_BENCH=OFF
(cd "$out/asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j2 --timeout 900)

if [ -d "$root/fuzz" ]; then
  echo "== fuzzing smoke run"
  "$root/scripts/build.sh" "$out/fuzz" --target fuzzers -DWELLBO_BUILD_FUZZ=ON -DWELLBO_BUILD_TESTS=OFF \
    -DWELLBO_BUILD_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  "$root/scripts/fuzz-smoke.sh" "$out/fuzz" 15
fi
echo "== all tests passed"
