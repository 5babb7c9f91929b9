#!/usr/bin/env bash
# The real game window under Xvfb: it shows the splash, the loader and the curtain (one
# screenshot each, all different), sleeps between frames when idle, and ends with exit
# code 0 on SIGTERM.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
report=$(bash scripts/screenshots.sh "$out")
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
# A loop that spins keeps its thread at 100%.
cpu=$(sed -n 's/^idle CPU of the main thread: \([0-9]*\)%.*/\1/p' <<<"$report")
[ -n "$cpu" ] && [ "$cpu" -lt 30 ] || { echo "FAIL: main thread at ${cpu:-unknown}% when idle (the loop must sleep between frames)"; fail=1; }
grep -q '^exit code after SIGTERM: 0$' <<<"$report" || { echo "FAIL: no clean exit on SIGTERM"; fail=1; }
[ "$fail" -eq 0 ] && echo "xvfb-game: ok"
exit "$fail"
