#!/usr/bin/env bash
# game-cost.sh GAME_DIR BENCH_DIR [OUT_DIR]: what the game costs as a player has it, beside
# the floor program (bench/window/floor_window: an SDL window cleared and presented every
# 17 ms, the least any 60 Hz SDL window costs).
#
# Each round, for each size (800 x 600 on an 800 x 600 screen; full screen on a 1024 x 768
# screen, the 800 x 600 picture scaled up), the game starts alone on a private Xvfb
# display (black root, no window manager, dummy audio) from a fresh copy of GAME_DIR,
# through first_frame (process start to the first picture), with the default options
# (full screen, so the window is the screen). xdotool then plays it into named states and
# each is measured over MEASURE_S seconds:
#   menu         the main menu, after a first player name was typed
#   classic      Classic in play, untimed, a scripted player turning a block every 2 s
#   game-menu    the in-game menu panel open over that Classic game
#   puzzle       the puzzle selection (the Puzzle screen, after its first-visit tutorial)
# Then the floor runs alone on a fresh display of the same size (full screen on the larger
# one) and is measured the same way. Figures: whole-process CPU of the game (utime + stime
# of every thread) and of its X server, in % of one core; peak RSS (VmHWM) of the game over
# its run and of the floor; start to first frame. Medians over ROUNDS rounds (default 3).
#
# Before and after each measure the script checks that the game is not paused: its window
# holds the input focus (xdotool getwindowfocus), is viewable and is the only viewable
# window on its display, and the screen is not the game-paused picture; it prints whether
# the picture moved over a second. A screenshot of each measured state is kept in OUT_DIR
# (default build/cost-report) with report.md (the table) and medians.tsv.
#
# A report: the figures never make it fail. It exits 1 when a state could not be reached
# or was found paused, unfocused or covered; that state's figure is then left out.
# Short form (COST_QUICK=1, or CI=true): 1 round, 3 s measures, the two sizes at once.
# BEFORE=FILE (a medians.tsv of an earlier run) adds a before column to the table.
# PROFILE=1: instead, one start in full screen, `perf record` of the game on its menu for
# PROFILE_S seconds (default 5) and the top of `perf report`.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
[ $# -ge 2 ] && [ -x "$1/wimsels" ] && [ -x "$2/first_frame" ] && [ -x "$2/floor_window" ] || {
  echo "usage: game-cost.sh GAME_DIR BENCH_DIR [OUT_DIR] (GAME_DIR/wimsels, BENCH_DIR/first_frame and floor_window)" >&2
  exit 2
}
game_dir=$(realpath "$1")
bench_dir=$(realpath "$2")
out=$(realpath -m "${3:-build/cost-report}")
quick=${COST_QUICK:-0}
[ "${CI:-}" = true ] && quick=1
if [ "$quick" = 1 ]; then
  rounds=${ROUNDS:-1} measure_s=${MEASURE_S:-3}
else
  rounds=${ROUNDS:-3} measure_s=${MEASURE_S:-10}
fi
sizes=${SIZES:-"800x600 1024x768"}
paused_picture=$(realpath assets/embedded/Images/Frontdrops/Game_Paused.jpg)
hz=$(getconf CLK_TCK)
pictures=$(($(grep -c '=' "$game_dir/Splash/Splash.txt") / 3))
for tool in Xvfb xdotool xwininfo import convert compare; do
  command -v "$tool" >/dev/null || { echo "game-cost: $tool is missing" >&2; exit 1; }
done
mkdir -p "$out"
rm -f "$out"/*.png "$out"/report.md "$out"/medians.tsv "$out"/run.log
exec > >(tee "$out/run.log") 2>&1
work=$(mktemp -d)
pids_file="$work/pids"  # every process this run started, ended by pid at exit
: >"$pids_file"
cleanup() {
  local pid
  for pid in $(tac "$pids_file" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
  # Only those: a bare wait would also wait for the tee of this script's own output.
  for pid in $(cat "$pids_file" 2>/dev/null); do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
started() { echo "$1" >>"$pids_file"; }

ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
hwm_mb() { awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status" 2>/dev/null || echo 0; }
median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print ""; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
load() { cut -d' ' -f1 /proc/loadavg; }

# start_x WxH: a private Xvfb on a free display; sets xvfb_pid and DISPLAY.
start_x() {
  local n
  for n in $(seq 90 190); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -br -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    started "$xvfb_pid"
    for _ in $(seq 50); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      # The server that answers must be this one: another run may have started one on
      # the same number at the same moment (then this one gives up and the next is tried).
      if [ "$({ tr -d ' \n' <"/tmp/.X$n-lock"; } 2>/dev/null)" = "$xvfb_pid" ] &&
        DISPLAY=":$n" xwininfo -root >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  done
  return 1
}
stop_pid() { [ -n "${1:-}" ] && kill -TERM "$1" 2>/dev/null && wait "$1" 2>/dev/null; return 0; }

# Screen coordinates of a point of the 800 x 600 picture: full screen scales it by the
# smaller of the two ratios and centres it (the window covers the screen at 0, 0).
scale=1 ox=0 oy=0
set_screen() {
  local w=${1%x*} h=${1#*x}
  scale=$(awk -v w="$w" -v h="$h" 'BEGIN {s = w / 800; if (h / 600 < s) s = h / 600; print s}')
  ox=$(awk -v w="$w" -v s="$scale" 'BEGIN {printf "%d", (w - 800 * s) / 2}')
  oy=$(awk -v h="$h" -v s="$scale" 'BEGIN {printf "%d", (h - 600 * s) / 2}')
}
to_screen() { awk -v x="$1" -v y="$2" -v s="$scale" -v ox="$ox" -v oy="$oy" 'BEGIN {printf "%d %d", ox + x * s, oy + y * s}'; }
point() {
  local x y
  read -r x y <<<"$(to_screen "$1" "$2")"
  xdotool mousemove "$x" "$y"
}
# click X Y [BUTTON [WAIT_S]]: point, let the hover show, click, let the game answer.
click() { point "$1" "$2"; sleep 0.25; xdotool click "${3:-1}"; sleep "${4:-0.6}"; }
shot() { import -window root "$1" 2>/dev/null; }
# Mean colour (#RRGGBB) of a rectangle of the picture in a screenshot.
mean_colour() {
  local x y w h
  read -r x y <<<"$(to_screen "$2" "$3")"
  w=$(awk -v v="$4" -v s="$scale" 'BEGIN {printf "%d", v * s}')
  h=$(awk -v v="$5" -v s="$scale" 'BEGIN {printf "%d", v * s}')
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -scale '1x1!' -depth 8 txt:- 2>/dev/null | awk 'NR == 2 {print $3}'
}
# awk source of hx(S): the value of a two-digit hexadecimal string.
hx='function hx(s) {s = toupper(s); return (index("0123456789ABCDEF", substr(s, 1, 1)) - 1) * 16 + index("0123456789ABCDEF", substr(s, 2, 1)) - 1}'
near_colour() {  # near_colour #RRGGBB #RRGGBB TOLERANCE
  awk -v a="$1" -v b="$2" -v t="$3" "$hx"'
    function c(s, i) {return hx(substr(s, i, 2))}
    BEGIN {for (i = 2; i <= 6; i += 2) {d = c(a, i) - c(b, i); if (d > t || -d > t) exit 1}}'
}
differ() {  # differ A B: pixels that differ by more than 10 %
  local n
  n=$(compare -fuzz 10% -metric AE "$1" "$2" null: 2>&1 | awk '{print int($1)}')
  echo "${n:-0}"
}
# 0..1 distance of a screenshot from the game-paused picture (both at 800 x 600).
paused_distance() {
  convert "$1" -resize '800x600!' "$scratch/cmp.png" 2>/dev/null
  compare -metric RMSE "$scratch/cmp.png" "$paused_picture" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}

# The board of a rotate game read from a screenshot: the colour class of each of the 64
# cells (from the hue of a patch of each piece's body; -1 when no piece colour is there),
# row by row.
read_board() {
  local args=() x y px py sz
  sz=$(awk -v s="$scale" 'BEGIN {printf "%d", 6 * s}')
  for y in 0 1 2 3 4 5 6 7; do
    for x in 0 1 2 3 4 5 6 7; do
      read -r px py <<<"$(to_screen $((285 + 60 * x + 12)) $((60 + 60 * y + 12)))"
      args+=("(" -clone 0 -crop "${sz}x${sz}+${px}+${py}" +repage -scale '1x1!' ")")
    done
  done
  convert "$1" "${args[@]}" -delete 0 -depth 8 +append txt:- 2>/dev/null | awk "$hx"'
  NR > 1 {
    s = $3; r = hx(substr(s, 2, 2)) / 255; g = hx(substr(s, 4, 2)) / 255; b = hx(substr(s, 6, 2)) / 255
    mx = r; if (g > mx) mx = g; if (b > mx) mx = b; mn = r; if (g < mn) mn = g; if (b < mn) mn = b
    d = mx - mn; h = -1
    if (d > 0.15) {
      if (mx == r) h = 60 * (((g - b) / d) % 6); else if (mx == g) h = 60 * ((b - r) / d + 2); else h = 60 * ((r - g) / d + 4)
      if (h < 0) h += 360
    }
    # The seven piece colours: orange, yellow, green, blue, purple, pink, red.
    split("28 49 127 216 271 323 354", hue, " "); k = -1
    if (h >= 0) for (i = 1; i <= 7; ++i) { e = h - hue[i]; if (e < 0) e = -e; if (e > 180) e = 360 - e; if (e <= 12) k = i }
    printf "%d ", k
  } END {print ""}'
}
# The scripted player's choice on a board: "X Y BUTTON", a quarter turn of the 2 x 2 block
# whose top-left cell is (X, Y) (button 1 anticlockwise, 3 clockwise) that joins three or
# more pieces of one colour edge to edge; a random turn when it finds none.
choose_move() {
  awk -v seed="$RANDOM" '
    function at(x, y) { return c[y * 8 + x] }
    function fill(x, y, k,    n) {
      if (x < 0 || y < 0 || x > 7 || y > 7 || seen[y * 8 + x] || t[y * 8 + x] != k) return 0
      seen[y * 8 + x] = 1
      return 1 + fill(x + 1, y, k) + fill(x - 1, y, k) + fill(x, y + 1, k) + fill(x, y - 1, k)
    }
    function joins(bx, by,    i, x, y, k) {
      for (i = 0; i < 4; ++i) {
        x = bx + i % 2; y = by + int(i / 2); k = t[y * 8 + x]
        if (k < 0) continue
        delete seen
        if (fill(x, y, k) >= 3) return 1
      }
      return 0
    }
    { for (i = 1; i <= NF; ++i) c[i - 1] = $i }
    END {
      srand(seed)
      for (by = 0; by < 7; ++by) for (bx = 0; bx < 7; ++bx) for (dir = 1; dir <= 3; dir += 2) {
        for (i = 0; i < 64; ++i) t[i] = c[i]
        tl = at(bx, by); tr = at(bx + 1, by); bl = at(bx, by + 1); br = at(bx + 1, by + 1)
        if (tl < 0 || tr < 0 || bl < 0 || br < 0) continue
        if (dir == 1) { t[by * 8 + bx] = tr; t[by * 8 + bx + 1] = br; t[(by + 1) * 8 + bx + 1] = bl; t[(by + 1) * 8 + bx] = tl }
        else { t[by * 8 + bx] = bl; t[(by + 1) * 8 + bx] = br; t[(by + 1) * 8 + bx + 1] = tr; t[by * 8 + bx + 1] = tl }
        if (joins(bx, by)) { found[++n] = bx " " by " " dir }
      }
      if (n) print found[1 + int(rand() * n)], "match"; else print int(rand() * 7), int(rand() * 7), (rand() < 0.5 ? 1 : 3), "random"
    }'
}
# The scripted player: every 2 s a screenshot, a turn chosen on it, a click on the block.
play_classic() {
  local board x y button kind moves=0 matched=0
  while :; do
    shot "$scratch/player.png"
    board=$(read_board "$scratch/player.png")
    read -r x y button kind <<<"$(choose_move <<<"$board")"
    click $((285 + 60 * x + 30)) $((60 + 60 * y + 30)) "$button" 0
    moves=$((moves + 1))
    [ "$kind" = match ] && matched=$((matched + 1))
    echo "$moves $matched" >"$scratch/player.count"
    sleep 1.7
  done
}

fail=0
results="$work/results"  # size state round game_cpu x_cpu
: >"$results"
report_fail() { echo "FAIL: $*"; fail=1; echo "$*" >>"$work/failures"; }

# check STATE SHOT WHEN: the game holds the focus, its window is viewable and alone on the
# display, and the screen is not the game-paused picture. Prints what it saw.
check() {
  local state=$1 file=$2 when=$3 focus viewable others dist ok=1
  focus=$(xdotool getwindowfocus 2>/dev/null || echo none)
  viewable=$(xwininfo -id "$game_wid" 2>/dev/null | awk '/Map State/ {print $3}')
  others=$(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ {print $1}' | while read -r w; do
    [ "$((w))" = "$game_wid" ] && continue
    xwininfo -id "$w" 2>/dev/null | grep -q 'IsViewable' && echo "$w"
  done | wc -l)
  dist=$(paused_distance "$file")
  [ "$focus" = "$game_wid" ] || ok=0
  [ "$viewable" = IsViewable ] || ok=0
  [ "$others" = 0 ] || ok=0
  awk -v d="${dist:-0}" 'BEGIN {exit !(d > 0.15)}' || ok=0
  echo "  $state $when: focus $([ "$focus" = "$game_wid" ] && echo game || echo "$focus"), window $viewable, other viewable windows $others, distance from the paused picture ${dist:-?}"
  [ "$ok" = 1 ]
}

# measure SIZE STATE ROUND: checks, measures the game and its X server over MEASURE_S,
# checks again, keeps the screenshot.
measure() {
  local size=$1 state=$2 round=$3 before="$scratch/before.png" after="$scratch/after.png" moved g0 g1 x0 x1 t0 t1 valid=1
  shot "$scratch/a.png"
  sleep 1
  shot "$before"
  moved=$(differ "$scratch/a.png" "$before")
  check "$state" "$before" before || valid=0
  g0=$(ticks "$game_pid") x0=$(ticks "$xvfb_pid") t0=$(date +%s%N)
  sleep "$measure_s"
  g1=$(ticks "$game_pid") x1=$(ticks "$xvfb_pid") t1=$(date +%s%N)
  shot "$after"
  check "$state" "$after" after || valid=0
  kill -0 "$game_pid" 2>/dev/null || valid=0
  cp "$after" "$out/r$round-$size-$state.png"
  local cpu xcpu
  cpu=$(awk -v d=$((g1 - g0)) -v hz="$hz" -v ns=$((t1 - t0)) 'BEGIN {printf "%.1f", d / hz / (ns / 1e9) * 100}')
  xcpu=$(awk -v d=$((x1 - x0)) -v hz="$hz" -v ns=$((t1 - t0)) 'BEGIN {printf "%.1f", d / hz / (ns / 1e9) * 100}')
  echo "  $state: game $cpu % of a core, X server $xcpu %, the picture moved over 1 s: $([ "$moved" -gt 0 ] && echo "yes ($moved pixels)" || echo no), load $(load)"
  if [ "$valid" = 1 ]; then
    echo "$size $state $round $cpu $xcpu" >>"$results"
  else
    report_fail "round $round $size $state: measured a paused, unfocused or covered game; figure left out"
  fi
}
# reached STATE PREVIOUS_SHOT: the screen changed from the previous state's.
reached() {
  shot "$scratch/now.png"
  local n
  n=$(differ "$1" "$scratch/now.png")
  [ "$n" -gt 20000 ] || { report_fail "round $round $size: could not reach $2 (screen as before, $n pixels differ)"; return 1; }
}

# game_run SIZE ROUND: one start of the game on its own display, through its states.
game_run() {
  local size=$1 round=$2 launcher_pid
  local log="$scratch/launch.log"
  start_x "$size" || { report_fail "round $round $size: no X display"; return; }
  set_screen "$size"
  rm -rf "$scratch/game"
  cp -r "$game_dir" "$scratch/game"
  (cd "$scratch/game" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$bench_dir/first_frame" ./wimsels) >"$log" 2>/dev/null &
  launcher_pid=$!
  started "$launcher_pid"
  for _ in $(seq 400); do grep -q '^first frame after:' "$log" && break; sleep 0.05; done
  game_pid=$(awk '/^pid/ {print $2}' "$log")
  local first
  first=$(sed -n 's/^first frame after: \([0-9.]*\) ms$/\1/p' "$log")
  game_wid=$(xdotool search --name "Wimsels 1.00" 2>/dev/null | head -1)
  if [ -z "$game_pid" ] || [ -z "$first" ] || [ -z "$game_wid" ]; then
    report_fail "round $round $size: the game showed no picture"
    stop_pid "$game_pid"; stop_pid "$launcher_pid"; stop_pid "$xvfb_pid"
    return
  fi
  started "$game_pid"
  echo "round $round, $size: first frame after $first ms"
  # A player's click gives the window the focus; without a window manager nothing else
  # does, so it is given explicitly.
  xdotool windowfocus "$game_wid" 2>/dev/null
  # The splash pictures (2 s each), the loader and the curtain; then the first start asks
  # for a name (its panel's dark purple under the prompt).
  sleep $((pictures * 2))
  local named=0
  for _ in $(seq 60); do
    shot "$scratch/name.png"
    near_colour "$(mean_colour "$scratch/name.png" 230 200 340 40)" "#261D50" 14 && { named=1; break; }
    sleep 0.5
  done
  if [ "$named" = 0 ]; then
    report_fail "round $round $size: the name prompt did not show"
  else
    sleep 0.5
    for key in w i m; do xdotool key "$key"; sleep 0.15; done
    click 395 380 1 2
    point 40 585
    sleep 1
    if reached "$scratch/name.png" menu; then
      measure "$size" menu "$round"
      cp "$scratch/after.png" "$scratch/menu.png"
      # Classic, untimed; its first visit shows how to play.
      click 170 240 1 1
      click 330 455 1 3
      click 395 510 1 3
      local on_board=0
      if reached "$scratch/menu.png" classic; then
        on_board=$(read_board "$scratch/now.png" | tr ' ' '\n' | grep -cvx -- '-1')
        [ "$on_board" -ge 54 ] || report_fail "round $round $size: could not reach classic (only $on_board pieces read on the board)"
      fi
      if [ "$on_board" -ge 54 ]; then
        play_classic &
        local player_pid=$!
        started "$player_pid"
        sleep 2
        measure "$size" classic "$round"
        stop_pid "$player_pid"
        sleep 1.5
        echo "  scripted player: $(awk '{print $1 " turns, " $2 " of them chosen to join three or more"}' "$scratch/player.count" 2>/dev/null)"
        cp "$scratch/after.png" "$scratch/classic.png"
        # The in-game menu over the game.
        click 125 520 1 1.5
        point 400 585
        if reached "$scratch/classic.png" game-menu; then
          measure "$size" game-menu "$round"
          # Main Menu, then the game-saved notice's Ok, back on the main menu.
          click 495 440 1 1
          click 395 380 1 3
        fi
      fi
      # The Puzzle screen; its first visit shows how to play.
      shot "$scratch/before-puzzle.png"
      click 185 370 1 3
      click 395 510 1 2
      point 250 585
      sleep 1
      reached "$scratch/before-puzzle.png" puzzle && measure "$size" puzzle "$round"
    fi
  fi
  local rss
  rss=$(hwm_mb "$game_pid")
  stop_pid "$game_pid"
  wait "$launcher_pid" 2>/dev/null
  stop_pid "$xvfb_pid"
  echo "$size $round $rss $first" >>"$work/game-extras"
  echo "  peak RSS of the game: $rss MB"
}

# floor_run SIZE ROUND: the floor alone on its own display of the same size.
floor_run() {
  local size=$1 round=$2 floor_pid arg=""
  start_x "$size" || { report_fail "round $round $size: no X display for the floor"; return; }
  [ "$size" != 800x600 ] && arg=full
  env -u SDL_VIDEODRIVER "$bench_dir/floor_window" $arg >"$scratch/floor.log" 2>&1 &
  floor_pid=$!
  started "$floor_pid"
  sleep 2
  local g0 g1 x0 x1 t0 t1
  g0=$(ticks "$floor_pid") x0=$(ticks "$xvfb_pid") t0=$(date +%s%N)
  sleep "$measure_s"
  g1=$(ticks "$floor_pid") x1=$(ticks "$xvfb_pid") t1=$(date +%s%N)
  local rss cpu xcpu
  rss=$(hwm_mb "$floor_pid")
  cpu=$(awk -v d=$((g1 - g0)) -v hz="$hz" -v ns=$((t1 - t0)) 'BEGIN {printf "%.1f", d / hz / (ns / 1e9) * 100}')
  xcpu=$(awk -v d=$((x1 - x0)) -v hz="$hz" -v ns=$((t1 - t0)) 'BEGIN {printf "%.1f", d / hz / (ns / 1e9) * 100}')
  if kill -0 "$floor_pid" 2>/dev/null; then
    echo "  floor ($(sed -n 's/^floor renderer: //p' "$scratch/floor.log") renderer, $arg${arg:+ screen, }$size): $cpu % of a core, X server $xcpu %, peak RSS $rss MB, load $(load)"
    echo "$size floor $round $cpu $xcpu" >>"$results"
    echo "$size $round $rss" >>"$work/floor-extras"
  else
    report_fail "round $round $size: the floor ended early ($(tail -1 "$scratch/floor.log"))"
  fi
  stop_pid "$floor_pid"
  stop_pid "$xvfb_pid"
}

profile() {
  scratch="$work/profile"
  mkdir -p "$scratch"
  command -v perf >/dev/null || { echo "game-cost: perf is missing" >&2; exit 1; }
  local size=1024x768 round=profile
  start_x "$size" || exit 1
  set_screen "$size"
  cp -r "$game_dir" "$scratch/game"
  (cd "$scratch/game" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ./wimsels) >/dev/null 2>&1 &
  game_pid=$!
  started "$game_pid"
  sleep 1
  game_wid=$(xdotool search --name "Wimsels 1.00" 2>/dev/null | head -1)
  xdotool windowfocus "$game_wid"
  sleep $((pictures * 2 + 4))
  for key in w i m; do xdotool key "$key"; sleep 0.15; done
  click 395 380 1 2
  point 40 585
  sleep 2
  shot "$out/profile-menu.png"
  check menu "$out/profile-menu.png" before || report_fail "profile: the menu was paused or unfocused"
  # DWARF call chains, so time spent inside SDL (stripped here) is charged to the game's
  # calls into it.
  perf record -F 499 --call-graph dwarf,16384 -o "$out/perf.data" -p "$game_pid" -- sleep "${PROFILE_S:-5}" 2>&1 | tail -1
  {
    echo "== self time by library"
    perf report -i "$out/perf.data" --no-children --sort dso --stdio 2>/dev/null | grep -E '^ +[0-9.]+%' | head -8
    echo "== named functions (the game's and the system's), time including what they call"
    perf report -i "$out/perf.data" --children --sort dso,symbol --stdio -g none 2>/dev/null |
      grep -E '^ +[0-9.]+%' | grep -v '\] 0x' | head -24
  } | tee "$out/profile.txt"
  echo "perf data: $out/perf.data, top symbols: $out/profile.txt, screenshot: $out/profile-menu.png"
}

if [ "${PROFILE:-0}" = 1 ]; then
  profile
  exit "$fail"
fi

round_of() {  # round_of ROUND SIZE: the game's states, then the floor
  scratch="$work/$2"
  mkdir -p "$scratch"
  game_run "$2" "$1"
  floor_run "$2" "$1"
}
: >"$work/game-extras"
: >"$work/floor-extras"
if [ "$quick" = 1 ]; then
  # The short form runs the sizes at once, each in a shell of its own with its own output.
  sub_pids=()
  for size in $sizes; do
    (
      for round in $(seq "$rounds"); do round_of "$round" "$size"; done
    ) >"$work/out-$size" 2>&1 &
    sub_pids+=($!)
    started "$!"
    sleep 1
  done
  for pid in "${sub_pids[@]}"; do wait "$pid"; done
  for size in $sizes; do cat "$work/out-$size"; done
  grep -q '^FAIL' "$work"/out-* && fail=1
else
  for round in $(seq "$rounds"); do
    for size in $sizes; do round_of "$round" "$size"; done
  done
fi

# The table: medians per size and state.
med() { awk -v s="$1" -v t="$2" -v c="$3" '$1 == s && $2 == t {print $c}' "$results" | median; }
before_of() {
  [ -n "${BEFORE:-}" ] && [ -r "$BEFORE" ] && awk -v s="$1" -v t="$2" '$1 == s && $2 == t {print $3}' "$BEFORE"
}
{
  echo "| state | size | game CPU (% of a core) | X server CPU | game / floor |${BEFORE:+ before |}"
  echo "|---|---|---|---|---|${BEFORE:+---|}"
  for size in $sizes; do
    floor=$(med "$size" floor 4)
    for state in menu classic game-menu puzzle floor; do
      cpu=$(med "$size" "$state" 4)
      xcpu=$(med "$size" "$state" 5)
      n=$(awk -v s="$size" -v t="$state" '$1 == s && $2 == t' "$results" | wc -l)
      ratio=$(awk -v a="$cpu" -v b="$floor" 'BEGIN {if (a != "" && b > 0) printf "%.2f", a / b; else print "-"}')
      echo "| $state | $size | ${cpu:-not measured} ($n) | ${xcpu:--} | $ratio |${BEFORE:+ $(before_of "$size" "$state") |}"
      [ -n "$cpu" ] && printf '%s\t%s\t%s\t%s\n' "$size" "$state" "$cpu" "$xcpu" >>"$out/medians.tsv"
    done
  done
  for size in $sizes; do
    grss=$(awk -v s="$size" '$1 == s {print $3}' "$work/game-extras" | median)
    frss=$(awk -v s="$size" '$1 == s {print $3}' "$work/floor-extras" | median)
    first=$(awk -v s="$size" '$1 == s {print $4}' "$work/game-extras" | median)
    echo
    awk -v s="$size" -v g="$grss" -v f="$frss" -v ff="$first" 'BEGIN {
      printf "%s: peak RSS game %s MB, floor %s MB (game - floor %+.1f MB); process start to first frame %s ms\n", s, g, f, g - f, ff }'
    [ -n "$grss" ] && printf '%s\trss\t%s\t%s\n%s\tfirst-frame\t%s\t-\n' "$size" "$grss" "$frss" "$size" "$first" >>"$out/medians.tsv"
  done
  echo
  echo "Medians of $rounds round(s), ${measure_s} s each; (n) is the number of valid measures."
} | tee "$out/report.md"
if [ -s "$work/failures" ] || [ "$fail" != 0 ]; then
  echo "game-cost: FAILED: a state was not reached or was measured paused, unfocused or covered (above)"
  exit 1
fi
echo "game-cost: every state measured live and focused; screenshots in $out"
