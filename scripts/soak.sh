#!/usr/bin/env bash
# soak.sh [BUILD_DIR]: the long soak in a Release build (default build-release, built
# when missing): random players in Classic, Arcade, Puzzle and Relax for a run of seeds,
# many frames each, opening and closing menus and panels, leaving games mid-move and
# coming back, with the invariants checked on every frame and the resident memory
# sampled. Every seed and mode runs as a process of its own, as many side by side as
# the machine has cores; every fault is printed with the seed and frame that reproduce
# it, and one seed replays alone with
#   WIMSELS_SOAK_FIRST=S WIMSELS_SOAK_SEEDS=1 WIMSELS_SOAK_MODES=M game_soak
# (M: 1 Classic, 2 Arcade, 4 Puzzle, 8 Relax).
#   SOAK_SEEDS (20), SOAK_FRAMES (200000 per seed and mode), SOAK_FIRST (1),
#   SOAK_MODES (15), SOAK_JOBS (cores)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
if [ ! -x "$build/tests/game/game_soak" ]; then
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWIMSELS_BENCH=OFF
  cmake --build "$build" --target game_soak
fi
seeds=${SOAK_SEEDS:-20} frames=${SOAK_FRAMES:-200000} first=${SOAK_FIRST:-1}
modes=${SOAK_MODES:-15} jobs=${SOAK_JOBS:-$(nproc)}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
start=$(date +%s)
for mode in 0 1 2 3; do
  [ $((modes & (1 << mode))) -ne 0 ] || continue
  for ((seed = first; seed < first + seeds; ++seed)); do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    (WIMSELS_SOAK_SEEDS=1 WIMSELS_SOAK_FIRST=$seed WIMSELS_SOAK_MODES=$((1 << mode)) \
      WIMSELS_SOAK_FRAMES=$frames "$build/tests/game/game_soak" >"$out/$mode-$seed.log" 2>&1
     echo $? >"$out/$mode-$seed.rc") &
  done
done
wait
code=0
for log in $(ls "$out"/*.log | sort -V); do
  grep -E '^(Classic|Arcade|Puzzle|Relax) |^seed ' "$log" || true
  [ "$(cat "${log%.log}.rc")" -eq 0 ] || { code=1; grep -q '^seed ' "$log" || tail -5 "$log"; }
done
cat "$out"/*.log | awk '/^TOTAL:/ { frames += $2; if ($6 > peak) peak = $6; faults += $8 }
  END { printf "soak: %d frames in all, peak RSS %d MB, %d runs with faults\n", frames, peak, faults }'
echo "soak: $(($(date +%s) - start)) s; $([ "$code" -eq 0 ] && echo "no failures" || echo "FAILURES (see the seed lines above)")"
exit "$code"
