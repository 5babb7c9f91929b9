#!/usr/bin/env bash
# soak.sh [BUILD_DIR]: the long soak in a Release build (default build-release, built
# when missing): random players in Classic, Arcade, Puzzle and Relax for a run of seeds,
# many frames each, opening and closing menus and panels, leaving games mid-move and
# coming back, with the invariants checked on every frame and the resident memory
# sampled. The four modes run side by side, one process each; every fault is printed
# with the seed and frame that reproduce it.
#   SOAK_SEEDS (20), SOAK_FRAMES (200000 per seed and mode), SOAK_FIRST (1)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
if [ ! -x "$build/tests/game/game_soak" ]; then
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWIMSELS_BENCH=OFF
  cmake --build "$build" --target game_soak
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
pids=()
for mode in 0 1 2 3; do
  WIMSELS_SOAK_SEEDS=${SOAK_SEEDS:-20} WIMSELS_SOAK_FRAMES=${SOAK_FRAMES:-200000} \
    WIMSELS_SOAK_FIRST=${SOAK_FIRST:-1} WIMSELS_SOAK_MODES=$((1 << mode)) \
    "$build/tests/game/game_soak" >"$out/$mode.log" 2>&1 &
  pids+=($!)
done
code=0
for i in 0 1 2 3; do
  wait "${pids[$i]}" || code=1
done
for mode in 0 1 2 3; do
  grep -E '^(Classic|Arcade|Puzzle|Relax) |^seed |TOTAL' "$out/$mode.log" || true
done
echo "soak: $([ "$code" -eq 0 ] && echo "no failures" || echo "FAILURES (see the seed lines above)")"
exit "$code"
