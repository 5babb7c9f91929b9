#!/usr/bin/env bash
# The X server goes away under the running game (its private Xvfb is killed): the game
# must save every data file as at an orderly end, say why it ends on standard error and
# end with a non-zero code (Xlib alone would end it at once, saving nothing). Runs in a
# temporary copy of GAME_DIR (default build-release/game); a few seconds.
set -euo pipefail
cd "$(dirname "$0")/../.."
game_dir=${GAME_DIR:-build-release/game}
[ -x "$game_dir/wimsels" ] || { echo "xvfb-lost-display: $game_dir/wimsels is not built" >&2; exit 1; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "xvfb-lost-display: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/game" "$work/before"
cp -r "$game_dir"/. "$work/game/"
cp "$work/game/Data"/* "$work/before/"

display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "xvfb-lost-display: no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY="$display"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

"$work/game/wimsels" 2>"$work/stderr.txt" &
game_pid=$!
for _ in $(seq 600); do
  xdotool search --onlyvisible --name "Wimsels 1.00" >/dev/null 2>&1 && break
  kill -0 "$game_pid" 2>/dev/null || { echo "xvfb-lost-display: the game ended before its window showed" >&2; exit 1; }
  sleep 0.05
done
sleep 1.5  # well into the splash and its main loop
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""

code=0
for _ in $(seq 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid" || code=$?
game_pid=""

fail=0
echo "exit code after the display went away: $code"
[ "$code" -ne 0 ] && [ "$code" -lt 128 ] || { echo "FAIL: expected an end with a non-zero code of its own, not $code"; fail=1; }
grep -q "The connection to the display was lost." "$work/stderr.txt" ||
  { echo "FAIL: standard error does not say why:"; cat "$work/stderr.txt"; fail=1; }
for file in "$work/before"/*; do
  name=$(basename "$file")
  if [ ! -e "$work/game/Data/$name" ]; then
    echo "FAIL: Data/$name went missing"; fail=1
  elif cmp -s "$file" "$work/game/Data/$name"; then
    echo "FAIL: Data/$name was not written (every run writes the whole set with a new table)"; fail=1
  fi
done
leftovers=$(cd "$work/game/Data" && ls save.commit *.new 2>/dev/null || true)
[ -z "$leftovers" ] || { echo "FAIL: an unfinished save: $leftovers"; fail=1; }
[ "$fail" -eq 0 ] && echo "xvfb-lost-display: ok"
exit "$fail"
