#!/usr/bin/env bash
# play-through.sh [OUT_DIR] [GAME_DIR]: the real game under Xvfb, played like a player
# with xdotool: the first start asks for a name, then a few moves of Classic, Arcade,
# Puzzle and Relax (each left through its in-game menu, the game saved), every panel of
# the main menu opened and closed, and Quit. A screenshot after each step goes to
# OUT_DIR (default build/screenshots/play-through); the game runs in a temporary copy
# of GAME_DIR (default build-release/game, built when missing), so its data files are
# left alone. Ends with the game's exit code after Quit (0 expected).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/screenshots/play-through}")
game_dir=${2:-build-release/game}
if [ ! -x "$game_dir/wimsels" ]; then
  bash scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DWIMSELS_WERROR=ON
fi
mkdir -p "$out"
rm -f "$out"/*.png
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
# A first start: no players, no saved games.
rm -f "$work"/wimsels.lock

display=${PLAY_DISPLAY:-77}
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

(cd "$work" && exec ./wimsels) &
game_pid=$!
until xdotool search --onlyvisible --name "Wimsels" >/dev/null 2>&1; do
  kill -0 "$game_pid" 2>/dev/null || { echo "the game ended before its window showed" >&2; exit 1; }
  sleep 0.05
done

step=0
shot() {  # shot NAME: a picture of the screen as it is now
  step=$((step + 1))
  local file
  file=$(printf '%s/%02d-%s.png' "$out" "$step" "$1")
  import -window root "$file"
  echo "$file"
}
alive() { kill -0 "$game_pid" 2>/dev/null || { echo "the game ended early (at step $step)" >&2; exit 1; }; }
# click X Y [BUTTON]: point, let the hover show, click, let the game answer.
click() { alive; xdotool mousemove "$1" "$2"; sleep 0.25; xdotool click "${3:-1}"; sleep "${4:-0.6}"; }
cell() { echo $((315 + 60 * $1)) $((90 + 60 * $2)); }
off_board() { xdotool mousemove 140 300; sleep 0.4; }

# Splash pictures, the loader and the curtain; the first start asks for a name.
sleep 10
shot name-required
for key in w i m; do xdotool key "$key"; sleep 0.15; done
sleep 0.3
shot name-typed
click 395 380 1 2
shot menu

# A rotate game: turns on a few blocks (left anticlockwise, right clockwise).
rotate_moves() {
  for block in "1 1 1" "3 2 3" "5 4 1" "2 5 3" "4 0 1" "0 3 3"; do
    set -- $block
    read -r x y <<<"$(cell "$1" "$2")"
    click "$x" "$y" "$3" 0.5
    off_board
    sleep 0.8
  done
}
# Leaves a game through its in-game menu: Main Menu, then the game-saved notice's OK.
leave_game() {
  click "$1" "$2" 1 1
  shot "$3-game-menu"
  click 495 440 1 1
  shot "$3-game-saved"
  click 395 380 1 3
  shot "$3-back-at-menu"
}

click 170 240 1 1
shot classic-time-mode
click 330 455 1 3
shot classic-tutorial
click 395 510 1 2
shot classic-start
rotate_moves
shot classic-moves
leave_game 125 520 classic

click 650 240 1 1
shot arcade-time-mode
click 330 455 1 3
shot arcade-tutorial
click 395 510 1 2
shot arcade-start
for pair in "1 1 2 1" "3 3 3 4" "5 2 6 2" "2 6 2 5" "6 5 7 5"; do
  set -- $pair
  read -r x y <<<"$(cell "$1" "$2")"; click "$x" "$y" 1 0.4
  read -r x y <<<"$(cell "$3" "$4")"; click "$x" "$y" 1 1
done
shot arcade-moves
leave_game 125 520 arcade

click 185 370 1 3
shot puzzle-start
click 395 510 1 2
shot puzzle-after-tutorial
rotate_moves
shot puzzle-moves
leave_game 125 540 puzzle

click 625 370 1 3
shot relax-start
click 395 510 1 2
rotate_moves
shot relax-moves
leave_game 125 520 relax

# Every panel of the main menu, opened and closed.
click 410 435 1 1.5;  shot how-to-play;  click 745 55 1 1.5
click 400 275 1 1.5;  shot players;      click 470 455 1 1.5
click 200 555 1 1.5;  shot options;      click 470 455 1 1.5
click 335 555 1 1.5;  shot highscores;   click 745 55 1 1.5
click 470 555 1 1.5;  shot credits;      click 585 120 1 1.5
shot menu-again
click 605 555 1 1.5
shot quit-question
click 330 455 1 0.5

code=0
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then
  echo "the game still runs after Quit's Yes" >&2
  exit 1
fi
wait "$game_pid" || code=$?
game_pid=""
echo "exit code after Quit: $code"
for file in Data/*; do [ -e "$work/$file" ] && echo "saved: $file ($(stat -c %s "$work/$file") bytes)"; done
exit "$code"
