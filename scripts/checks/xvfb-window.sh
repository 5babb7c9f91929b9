#!/usr/bin/env bash
# Opens the game's window on a private Xvfb display with each graphics driver, takes a
# screenshot of the whole X screen and checks pixels of the known scene that
# tools/window_demo draws. Bounded to well under a minute; any failure exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/../.."

demo="${WINDOW_DEMO:-}"  # a demo built elsewhere, else the project's build folders
[ -n "$demo" ] || for dir in build-release build-asan build; do
  if [ -x "$dir/tools/window_demo/window_demo" ]; then demo="$dir/tools/window_demo/window_demo"; break; fi
done
[ -n "$demo" ] || { echo "xvfb-window: window_demo is not built" >&2; exit 1; }
for tool in Xvfb xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "xvfb-window: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
demo_pid=""
cleanup() {
  [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses.
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "xvfb-window: no free X display" >&2; exit 1; }

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do
  xwininfo -root >/dev/null 2>&1 && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "xvfb-window: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done

pixel() {  # pixel FILE X Y -> "r,g,b"
  convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

near() {  # near "r,g,b" "r,g,b": every channel within 4
  local IFS=,
  read -r a1 a2 a3 <<<"$1"
  read -r b1 b2 b3 <<<"$2"
  for d in $((a1 - b1)) $((a2 - b2)) $((a3 - b3)); do
    [ "${d#-}" -le 4 ] || return 1
  done
}

failed=0
for driver in 1 2; do
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$demo" 20 "$driver" >"$work/demo$driver.log" 2>&1 &
  demo_pid=$!
  geometry=""
  for _ in $(seq 100); do
    if info=$(xwininfo -name "Wimsels 1.00" 2>/dev/null); then
      geometry=$(awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}' <<<"$info")
      break
    fi
    kill -0 "$demo_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$geometry" ]; then
    cat "$work/demo$driver.log" >&2
    echo "xvfb-window: driver $driver: no window titled \"Wimsels 1.00\" appeared" >&2
    exit 1
  fi
  read -r wx wy ww wh <<<"$geometry"
  [ "$ww" = 800 ] && [ "$wh" = 600 ] || { echo "xvfb-window: driver $driver: window is ${ww}x${wh}, expected 800x600" >&2; failed=1; }
  sleep 1  # a few frames presented
  shot="$work/screen$driver.png"
  import -window root "$shot"
  # Points of the scene (x y expected-r,g,b what), relative to the window.
  while read -r x y expected what; do
    actual=$(pixel "$shot" $((wx + x)) $((wy + y)))
    if near "$actual" "$expected"; then
      echo "xvfb-window: driver $driver: $what at ($x,$y) is $actual"
    else
      echo "xvfb-window: driver $driver: $what at ($x,$y) is $actual, expected $expected" >&2
      failed=1
    fi
  done <<'POINTS'
5 5 255,255,255 top-left marker
795 595 255,255,0 bottom-right marker
200 175 220,0,0 solid red rectangle
475 175 15,142,45 half-alpha green over the backdrop
50 400 30,30,90 backdrop
POINTS
  if [ "$failed" != 0 ]; then
    cp "$shot" "/tmp/xvfb-window-driver$driver.png" 2>/dev/null && echo "xvfb-window: screenshot kept as /tmp/xvfb-window-driver$driver.png" >&2
    exit 1
  fi
  kill "$demo_pid" 2>/dev/null || true
  wait "$demo_pid" 2>/dev/null || true
  demo_pid=""
done
echo "xvfb-window: passed"
