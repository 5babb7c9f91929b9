#!/usr/bin/env bash
# game-cost.sh GAME_DIR BENCH_DIR: what the game costs beside the floor program, in
# ROUNDS rounds (default 3). Each round starts a private Xvfb with a black root, starts
# the game through first_frame (the time from process start to its first picture),
# then the floor; once the game rests on its menu both are measured over the same
# MEASURE_S seconds (default 10): whole-process CPU (utime + stime of every thread)
# and peak resident memory (VmHWM). Prints each round, then the medians and the ratios
# to the floor. A report: the figures never make it fail.
set -euo pipefail
cd "$(dirname "$0")/.."
game_dir=$(realpath "$1")
bench_dir=$(realpath "$2")
rounds=${ROUNDS:-3}
measure_s=${MEASURE_S:-10}
hz=$(getconf CLK_TCK)
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
floor_pid=""
launcher_pid=""
stop() {
  for pid in "$game_pid" "$floor_pid"; do [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "$launcher_pid" "$floor_pid"; do [ -n "$pid" ] && wait "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  game_pid="" floor_pid="" launcher_pid="" xvfb_pid=""
}
trap 'stop; rm -rf "$work"' EXIT

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hwm_mb() { awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
median() { sort -g | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

results="$work/results"
: >"$results"
for round in $(seq "$rounds"); do
  display=90
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -br -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  export DISPLAY=":$display" SDL_AUDIODRIVER=dummy
  unset SDL_VIDEODRIVER
  rm -rf "$work/game"
  cp -r "$game_dir" "$work/game"
  log="$work/launch.log"
  (cd "$work/game" && exec "$bench_dir/first_frame" ./wimsels) >"$log" 2>/dev/null &
  launcher_pid=$!
  for _ in $(seq 2000); do grep -q '^first frame after:' "$log" && break; sleep 0.01; done
  game_pid=$(awk '/^pid/ {print $2}' "$log")
  first=$(sed -n 's/^first frame after: \([0-9.]*\) ms$/\1/p' "$log")
  [ -n "$game_pid" ] && [ -n "$first" ] || { echo "round $round: the game showed no picture"; stop; continue; }
  "$bench_dir/floor_window" >/dev/null &
  floor_pid=$!
  # The splash pictures (2000 ms each), the loader and the curtain, then a second to rest.
  pictures=$(( $(grep -c '=' "$work/game/Splash/Splash.txt") / 3 ))
  sleep $(( pictures * 2 + 5 ))
  g0=$(ticks "$game_pid"); f0=$(ticks "$floor_pid"); t0=$(date +%s%N)
  sleep "$measure_s"
  g1=$(ticks "$game_pid"); f1=$(ticks "$floor_pid"); t1=$(date +%s%N)
  game_rss=$(hwm_mb "$game_pid"); floor_rss=$(hwm_mb "$floor_pid")
  stop
  code=$(sed -n 's/^exit code: //p' "$log")
  awk -v g=$((g1 - g0)) -v f=$((f1 - f0)) -v hz="$hz" -v ns=$((t1 - t0)) -v r="$round" -v first="$first" \
    -v grss="$game_rss" -v frss="$floor_rss" -v code="${code:-none}" -v res="$results" 'BEGIN {
      gc = g / hz / (ns / 1e9) * 100; fc = f / hz / (ns / 1e9) * 100
      printf "round %d: game %.1f%% of a core, peak %.1f MB, first frame %.1f ms, exit %s | floor %.1f%%, peak %.1f MB\n",
        r, gc, grss, first, code, fc, frss
      printf "%.2f %.2f %.1f %.1f %.1f\n", gc, fc, grss, frss, first >> res
    }'
done
[ -s "$results" ] || { echo "cost report: no round finished"; exit 0; }
game_cpu=$(awk '{print $1}' "$results" | median)
floor_cpu=$(awk '{print $2}' "$results" | median)
game_rss=$(awk '{print $3}' "$results" | median)
floor_rss=$(awk '{print $4}' "$results" | median)
first=$(awk '{print $5}' "$results" | median)
ratio=$(awk '{if ($2 > 0) print $1 / $2; else print 0}' "$results" | median)
awk -v gc="$game_cpu" -v fc="$floor_cpu" -v gr="$game_rss" -v fr="$floor_rss" -v first="$first" -v ratio="$ratio" \
  -v n="$(wc -l <"$results")" 'BEGIN {
    printf "medians of %d rounds: game CPU %.1f%%, floor CPU %.1f%%, ratio %.2f (median of the rounds'"'"' ratios)\n", n, gc, fc, ratio
    printf "peak RSS: game %.1f MB, floor %.1f MB, game - floor %+.1f MB\n", gr, fr, gr - fr
    printf "process start to first frame: %.1f ms\n", first
  }'
