#!/usr/bin/env bash
# The window as a desktop player meets it, under Xvfb with a real window
# manager (openbox), measured with xdotool and xprop:
#   1. closed and started five times, the window comes back exactly where it
#      was (its inside and its frame);
#   2. a window left large on a 1920 x 1080 screen opens whole on 1366 x 768;
#   3. the window cannot be made smaller than 270 x 480;
#   4. the box about a damaged save fits a 1366 x 768 screen, OK button and
#      all (English and Japanese).
# Needs xvfb, openbox, xdotool, wmctrl and x11-utils (apt-get install them);
# prints one line per check and ends with "N passed, N failed"; without the
# tools it says so and exits 77 (ctest reads that as skipped).
#   packaging/check/window-under-xvfb.sh [BUILD_DIR]
set -uo pipefail
cd "$(dirname "$0")/../.."
GAME=$(realpath "${1:-build}")/dome-escape
for tool in Xvfb openbox xdotool wmctrl xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -x "$GAME" ] || { echo "no game at $GAME: build first"; exit 2; }

WORK=$(mktemp -d /tmp/dome-window-check.XXXXXX)
PASSED=0 FAILED=0
XVFB_PID="" WM_PID="" GAME_PID=""
stop_display() {
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null && wait "$WM_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  WM_PID="" XVFB_PID=""
}
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  stop_display
  rm -rf "$WORK"
}
trap cleanup EXIT

check() {  # check NAME CONDITION-EXIT-CODE DETAIL
  if [ "$2" = 0 ]; then PASSED=$((PASSED + 1)); echo "ok: $1 ($3)"
  else FAILED=$((FAILED + 1)); echo "FAILED: $1 ($3)"; fi
}

# A display of this size with openbox on it.
start_display() {
  stop_display
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 "$1x24" -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local n
  read -r -t 10 n <&"$fd" || { echo "Xvfb did not start"; exit 2; }
  exec {fd}>&-
  export DISPLAY=":$n"
  openbox >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
}

export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" SDL_AUDIODRIVER=dummy
# Waits for a window titled "Dome Escape" of the type asked for (normal, or
# dialog for a message box), prints its id. The window manager's list is
# asked: xdotool's search misses a title set as UTF-8 in a C locale.
wait_window() {
  local type=${1:-NORMAL}
  for _ in $(seq 200); do
    local id
    for id in $(wmctrl -l 2>/dev/null | awk '/ Dome Escape$/ {print $1}'); do
      xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$type" && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
start_game() {
  local try
  for try in 1 2; do
    "$GAME" "$@" >"$WORK/game.out" 2>"$WORK/game.err" &
    GAME_PID=$!
    if WIN=$(wait_window); then
      sleep 0.7  # the window manager's frame and the first frames
      return 0
    fi
    # Seen once in many runs on a loaded machine: SDL waiting for a map that
    # the window manager never made. Said, and started again once.
    echo "no window appeared (try $try); the game $(kill -0 "$GAME_PID" 2>/dev/null && echo runs || echo ended)"
    echo "windows: $(wmctrl -l 2>&1)"
    cat "$WORK/game.err"
    kill -9 "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=""
  done
  return 1
}
close_game() {
  wmctrl -i -c "$WIN"
  wait "$GAME_PID"
  local code=$?
  GAME_PID=""
  return $code
}
# "X Y W H" of the window's inside (xwininfo: xdotool counts the frame
# twice), and "L R T B" of its frame.
inside() {
  xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
    /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {print x+0, y+0, w+0, h+0}'
}
frame() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }

# 1. Five starts in the same place.
start_display 1920x1080
places=()
for run in 1 2 3 4 5; do
  start_game || exit 1
  if [ "$run" = 1 ]; then xdotool windowmove "$WIN" 613 217; sleep 0.5; fi
  places+=("$(inside "$WIN") / $(frame "$WIN")")
  close_game
done
distinct=$(printf '%s\n' "${places[@]}" | sort -u | wc -l)
check "the window comes back where it was, five starts" $((distinct == 1 ? 0 : 1)) "${places[*]}"

# 2. Left large and low on 1920 x 1080, started on 1366 x 768.
start_game || exit 1
xdotool windowsize "$WIN" 560 1000 windowmove "$WIN" 1300 40
sleep 0.5
big="$(inside "$WIN")"
close_game
start_display 1366x768
start_game || exit 1
read -r x y w h <<<"$(inside "$WIN")"
read -r fl fr ft fb <<<"$(frame "$WIN")"
fits=$(( x - fl >= 0 && y - ft >= 0 && x + w + fr <= 1366 && y + h + fb <= 768 ? 0 : 1 ))
check "a window left large on 1920 x 1080 opens whole on 1366 x 768" "$fits" \
  "left as $big; opened at $x $y, $w x $h inside a frame of $fl $fr $ft $fb"

# 3. No smaller than 270 x 480.
xdotool windowsize "$WIN" 123 97
sleep 0.5
read -r x y w h <<<"$(inside "$WIN")"
least=$(( w >= 270 && h >= 480 ? 0 : 1 ))
hint=$(xprop -id "$WIN" WM_NORMAL_HINTS | grep -i 'minimum size' | sed 's/^[[:space:]]*//')
check "the window keeps its least size" "$least" "asked for 123 x 97, got $w x $h; $hint"
close_game

# 4. The damaged-save box on 1366 x 768, in both languages.
for lang in C.UTF-8 ja_JP.UTF-8; do
  save="$WORK/damaged-$lang.db"
  { printf 'SQLite format 3\0'; head -c 8176 /dev/urandom; } >"$save"
  LANG=$lang LC_ALL= "$GAME" --store "$save" >"$WORK/game.out" 2>"$WORK/game.err" &
  GAME_PID=$!
  BOX=$(wait_window DIALOG) || { check "the damaged-save box shows ($lang)" 1 "none"; kill "$GAME_PID"; continue; }
  sleep 0.5
  read -r x y w h <<<"$(inside "$BOX")"
  fits=$(( x >= 0 && y >= 0 && x + w <= 1366 && y + h <= 768 ? 0 : 1 ))
  check "the damaged-save box fits 1366 x 768 ($lang)" "$fits" "at $x $y, $w x $h"
  # Return presses its button; then the game's own window opens.
  xdotool key --window "$BOX" Return
  WIN=$(wait_window) || { check "a new game starts after the box ($lang)" 1 "no window"; kill "$GAME_PID"; continue; }
  sleep 0.5
  close_game
  check "a new game starts after the box ($lang)" $? "exit code, kept: $(ls "$WORK" | grep -c "damaged-$lang.db.damaged-")"
done

echo "$PASSED passed, $FAILED failed"
[ "$FAILED" = 0 ]
