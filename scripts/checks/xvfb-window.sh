#!/usr/bin/env bash
# Opens the game's window on a private Xvfb display with each graphics driver, takes a
# screenshot of the whole X screen and checks pixels of the known scene that
# tools/window_demo draws. Each case runs twice, redrawing only the changed parts of
# the moving scene and drawing every frame whole: the two screenshots must be the same.
# Bounded to well under a minute; any failure exits non-zero.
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

# run_case NAME DRIVER DEPTH WIDTH HEIGHT SCALE REDRAW: runs the demo (REDRAW "parts" or
# "whole"), finds its window, checks its size and the scene's points once it holds
# still (logical 800 x 600 positions times SCALE, centred).
run_case() {
  local name=$1 driver=$2 depth=$3 want_w=$4 want_h=$5 scale=$6 redraw=$7
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$demo" 20 "$driver" "$depth" - "$redraw" >"$work/$name.log" 2>&1 &
  demo_pid=$!
  local geometry="" info
  for _ in $(seq 100); do
    if info=$(xwininfo -name "Wimsels 1.00" 2>/dev/null); then
      geometry=$(awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}' <<<"$info")
      break
    fi
    kill -0 "$demo_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$geometry" ]; then
    cat "$work/$name.log" >&2
    echo "xvfb-window: $name: no window titled \"Wimsels 1.00\" appeared" >&2
    exit 1
  fi
  local wx wy ww wh failed=0
  read -r wx wy ww wh <<<"$geometry"
  if [ "$ww" != "$want_w" ] || [ "$wh" != "$want_h" ]; then
    echo "xvfb-window: $name: window is ${ww}x${wh}, expected ${want_w}x${want_h}" >&2
    failed=1
  fi
  for _ in $(seq 100); do
    grep -qx still "$work/$name.log" && break
    sleep 0.1
  done
  grep -qx still "$work/$name.log" || { echo "xvfb-window: $name: the scene never held still" >&2; exit 1; }
  # Drawn in parts, most moving frames really are; drawn whole, none is.
  local parts
  parts=$(sed -n 's/^parts //p' "$work/$name.log")
  if { [ "$redraw" = parts ] && [ "${parts:-0}" -lt 5 ]; } || { [ "$redraw" = whole ] && [ "${parts:-0}" != 0 ]; }; then
    echo "xvfb-window: $name: ${parts:-no} moving frames were redrawn in parts" >&2
    failed=1
  else
    echo "xvfb-window: $name: $parts moving frames redrawn in parts"
  fi
  sleep 0.5  # a few frames of the still scene presented
  local shot="$work/$name.png"
  import -window root "$shot"
  # The logical picture is scaled by SCALE and centred in the window.
  local ox oy
  ox=$(awk -v w="$ww" -v s="$scale" 'BEGIN{printf "%d", (w - 800 * s) / 2}')
  oy=$(awk -v h="$wh" -v s="$scale" 'BEGIN{printf "%d", (h - 600 * s) / 2}')
  while read -r x y expected what; do
    local sx sy actual
    sx=$(awk -v v="$x" -v s="$scale" -v o="$((wx + ox))" 'BEGIN{printf "%d", o + v * s}')
    sy=$(awk -v v="$y" -v s="$scale" -v o="$((wy + oy))" 'BEGIN{printf "%d", o + v * s}')
    actual=$(pixel "$shot" "$sx" "$sy")
    if near "$actual" "$expected"; then
      echo "xvfb-window: $name: $what at ($x,$y) is $actual"
    else
      echo "xvfb-window: $name: $what at ($x,$y), screen ($sx,$sy), is $actual, expected $expected" >&2
      failed=1
    fi
  done <<'POINTS'
5 5 255,255,255 top-left marker
795 595 255,255,0 bottom-right marker
200 175 220,0,0 solid red rectangle
475 175 15,142,45 half-alpha green over the backdrop
50 400 30,30,90 backdrop
POINTS
  # The pointer and keys as the game reads them: the picture's centre is (400, 300)
  # whatever the window's scale; left and right clicks are buttons 1 and 2.
  if command -v xdotool >/dev/null; then
    local cx cy
    cx=$(awk -v s="$scale" -v o="$((wx + ox))" 'BEGIN{printf "%d", o + 400 * s}')
    cy=$(awk -v s="$scale" -v o="$((wy + oy))" 'BEGIN{printf "%d", o + 300 * s}')
    xdotool mousemove "$cx" "$cy" sleep 0.2 click 1 sleep 0.1 click 3 sleep 0.1 key a sleep 0.1 key 7 sleep 0.3
    for expected in "pointer 400 300" "click 1 400 300" "click 2 400 300" "key 65" "key 55"; do
      if grep -qx "$expected" "$work/$name.log"; then
        echo "xvfb-window: $name: input seen: $expected"
      else
        echo "xvfb-window: $name: input not seen: $expected (the demo reported:)" >&2
        sed 's/^/  /' "$work/$name.log" >&2
        failed=1
      fi
    done
  else
    echo "xvfb-window: $name: xdotool missing, pointer and keys not checked"
  fi
  if [ "$failed" != 0 ]; then
    cp "$shot" "/tmp/xvfb-window-$name.png" 2>/dev/null && echo "xvfb-window: screenshot kept as /tmp/xvfb-window-$name.png" >&2
    exit 1
  fi
  kill "$demo_pid" 2>/dev/null || true
  wait "$demo_pid" 2>/dev/null || true
  demo_pid=""
}

# same_picture A B: the two screenshots are identical, pixel for pixel.
same_picture() {
  local differ
  differ=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
  if [ "$differ" = 0 ]; then
    echo "xvfb-window: $1 and $2 show the same picture"
  else
    cp "$work/$1.png" "/tmp/xvfb-window-$1.png" 2>/dev/null || true
    cp "$work/$2.png" "/tmp/xvfb-window-$2.png" 2>/dev/null || true
    echo "xvfb-window: $1 and $2 differ in $differ pixels (kept in /tmp/xvfb-window-*.png)" >&2
    exit 1
  fi
}

for redraw in parts whole; do
  run_case "windowed-driver1-$redraw" 1 0 800 600 1 "$redraw"
  run_case "windowed-driver2-$redraw" 2 0 800 600 1 "$redraw"
  # Full screen is the desktop's size with the 800 x 600 picture scaled up: 768 / 600.
  run_case "fullscreen-driver1-$redraw" 1 16 1024 768 1.28 "$redraw"
done
for name in windowed-driver1 windowed-driver2 fullscreen-driver1; do
  same_picture "$name-parts" "$name-whole"
done
echo "xvfb-window: passed"
