#!/usr/bin/env bash
# The real game window under Xvfb: it shows the splash, the loader and the curtain (one
# screenshot each, all different), sleeps between frames when idle, and ends with exit
# code 0 on SIGTERM. Then the short form of the cost report (scripts/game-cost.sh: the
# game alone on its own display in named states reached by input, and the floor, one
# round of 3 s measures; screenshots and the table in build/cost-report). Its figures are
# a report and never fail the check; a report that measured a paused, unfocused or
# covered game, or could not reach a state, does.
set -euo pipefail
cd "$(dirname "$0")/../.."
game_dir=${GAME_DIR:-build-release/game}
bench_dir=${BENCH_DIR:-$(dirname "$game_dir")/bench/window}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
report=$(bash scripts/screenshots.sh "$out" "$game_dir")
echo "$report"
fail=0
for shot in splash loader curtain menu; do
  size=$(identify -format '%wx%h' "$out/$shot.png" 2>/dev/null || echo none)
  [ "$size" = "800x600" ] || { echo "FAIL: $shot screenshot is $size"; fail=1; }
done
for pair in "splash loader" "loader curtain" "curtain menu"; do
  set -- $pair
  diff_pixels=$(compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 || true)
  [ "${diff_pixels%%.*}" -gt 10000 ] 2>/dev/null || { echo "FAIL: $1 and $2 look the same ($diff_pixels)"; fail=1; }
done
# A loop that spins keeps its thread at 100%. The menu's title swells and drifts for ever,
# so every frame there is new and, with the software renderer, drawn on the main thread
# (about half a core on this kind of machine); only a spinning loop goes past 90%.
cpu=$(sed -n 's/^idle CPU of the main thread: \([0-9]*\)%.*/\1/p' <<<"$report")
[ -n "$cpu" ] && [ "$cpu" -lt 90 ] || { echo "FAIL: main thread at ${cpu:-unknown}% when idle (the loop must sleep between frames)"; fail=1; }
grep -q '^exit code after SIGTERM: 0$' <<<"$report" || { echo "FAIL: no clean exit on SIGTERM"; fail=1; }
if [ -x "$bench_dir/floor_window" ] && [ -x "$bench_dir/first_frame" ]; then
  if ! COST_QUICK=1 bash scripts/game-cost.sh "$game_dir" "$bench_dir" build/cost-report; then
    echo "FAIL: the cost report did not measure every state live (above)"
    fail=1
  fi
else
  echo "xvfb-game: no cost report ($bench_dir has no floor_window and first_frame)"
fi
[ "$fail" -eq 0 ] && echo "xvfb-game: ok"
exit "$fail"
