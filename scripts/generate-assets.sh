#!/usr/bin/env bash
# Regenerates every picture, font, sound, voice and music file from our own generator
# code into assets/ (or into the folder given). Deterministic: fixed seeds, so a second
# run reproduces the committed files.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-assets}
bash scripts/build.sh build-tools -DCMAKE_BUILD_TYPE=Release -DWIMSELS_TESTS=OFF -DWIMSELS_BENCH=OFF >/dev/null
for gen in artgen uigen audiogen; do
  bin=build-tools/tools/$gen/$gen
  if [ -x "$bin" ]; then
    echo "== $gen"
    "$bin" "$out"
  fi
done
