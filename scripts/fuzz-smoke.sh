#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a short while over a copy of its seed corpus.
# Fails when a target crashes, leaks or hangs; the input that did it is kept and named.
# Usage: fuzz-smoke.sh BUILD_DIR [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:?usage: fuzz-smoke.sh BUILD_DIR [SECONDS]}"
seconds="${2:-20}"
work="$(mktemp -d "${TMPDIR:-/tmp}/wellbo-fuzz.XXXXXX")"

shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $build/fuzz (configure with -DWELLBO_BUILD_FUZZ=ON and clang)" >&2
  exit 1
fi

failed=0
for target in "${targets[@]}"; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  short="${name#fuzz_}"
  corpus="$work/$short/corpus"
  artifacts="$work/$short/artifacts"
  mkdir -p "$corpus" "$artifacts"
  if [ -d "$root/fuzz/corpus/$short" ]; then
    cp -R "$root/fuzz/corpus/$short/." "$corpus/"
  fi
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536
           -print_final_stats=1 -artifact_prefix="$artifacts/")
  [ -f "$root/fuzz/$short.dict" ] && options+=(-dict="$root/fuzz/$short.dict")
  echo "== $name for ${seconds}s"
  if ! "$target" "${options[@]}" "$corpus" >"$work/$short/log" 2>&1; then
    echo "$name FAILED; its output and the input that broke it are in $work/$short" >&2
    tail -n 40 "$work/$short/log" >&2
    failed=1
    continue
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)' "$work/$short/log" || true
  echo "$name: corpus grew from $(ls "$root/fuzz/corpus/$short" 2>/dev/null | wc -l) to $(ls "$corpus" | wc -l) inputs"
done

if [ "$failed" -ne 0 ]; then
  exit 1
fi
rm -rf "$work"
echo "fuzz smoke run passed"
