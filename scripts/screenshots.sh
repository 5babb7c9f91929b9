#!/usr/bin/env bash
# screenshots.sh [OUT_DIR] [GAME_DIR]: runs the real game window under Xvfb and writes
# screenshots of the splash picture, the loader with its progress bar, the closing
# slime curtain and the screen after it to OUT_DIR (default build/screenshots). The game
# runs in a temporary copy of GAME_DIR (default build-release/game, built when
# missing), so the data files there are left alone. It also prints what the run
# measured: the time to the window, idle CPU use and peak resident memory, and the
# exit code after SIGTERM.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/screenshots}")
game_dir=${2:-build-release/game}
if [ ! -x "$game_dir/wimsels" ]; then
  bash scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DWIMSELS_WERROR=ON
fi
mkdir -p "$out"
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$game_dir"/. "$work/"

# A free display number.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# Each splash picture shows for 2000 ms; the loader follows, then (after the 500 ms
# start delay) the curtain grows over it for 40 steps.
pictures=$(( $(grep -c '=' "$work/Splash/Splash.txt") / 3 ))
start=$(date +%s%N)
"$work/wimsels" &
game_pid=$!
# The window appears as the display opens, just before the first splash frame.
until xdotool search --onlyvisible --name "Wimsels 1.00" >/dev/null 2>&1; do
  kill -0 "$game_pid" 2>/dev/null || { echo "the game ended before its window showed" >&2; exit 1; }
  sleep 0.01
done
shown=$(date +%s%N)
echo "window shown after: $(( (shown - start) / 1000000 )) ms"
# The game clock starts as the window opens, so the schedule counts from there: a slow
# start-up (a loaded machine) then shifts nothing.
shot() {  # shot NAME AT_MS: a picture of the screen once AT_MS have passed since the window showed
  local wait_ms=$(( $2 - ($(date +%s%N) - shown) / 1000000 ))
  [ "$wait_ms" -gt 0 ] && sleep "$(printf '%d.%03d' $((wait_ms / 1000)) $((wait_ms % 1000)))"
  import -window root "$out/$1.png"
  echo "$out/$1.png"
}
# The splash times its pictures from their first frame, which comes a few hundred ms
# after the (cleared) window while the pictures are read: the schedule leaves room.
loader_ms=$(( pictures * 2000 + 500 ))
shot splash 1000
shot loader "$loader_ms"
shot curtain $(( loader_ms + 1000 ))
shot menu $(( loader_ms + 3500 ))

# Idle: the loaded game showing a still screen should sleep between frames. The main
# thread runs the game; under Xvfb the renderer's software rasteriser threads draw.
cpu_ticks() { awk '{print $14 + $15}' "$1"; }
p0=$(cpu_ticks "/proc/$game_pid/stat"); m0=$(cpu_ticks "/proc/$game_pid/task/$game_pid/stat"); w0=$(date +%s%N)
sleep 5
p1=$(cpu_ticks "/proc/$game_pid/stat"); m1=$(cpu_ticks "/proc/$game_pid/task/$game_pid/stat"); w1=$(date +%s%N)
hz=$(getconf CLK_TCK)
percent() { echo $(( $1 * 100000000000 / hz / (w1 - w0) )); }
echo "idle CPU of the main thread: $(percent $((m1 - m0)))% of one core"
echo "idle CPU of the whole process: $(percent $((p1 - p0)))% of one core"
echo "peak resident memory: $(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$game_pid/status") MB"
kill -TERM "$game_pid"
code=0
wait "$game_pid" || code=$?
game_pid=""
echo "exit code after SIGTERM: $code"
