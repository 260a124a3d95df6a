#!/usr/bin/env bash
# How long the window build takes to end once asked to close, as a desktop
# asks (SIGTERM reaches SDL as its quit event, like the close button): starts
# the game on a private Xvfb, lets it run, closes it, prints the seconds from
# the request to the end of the process. A timed command, outside the tests.
#   bench/close_time.sh [BINARY] [RUNS] [-- GAME OPTIONS]
# SDL_AUDIODRIVER and SDL_RENDER_DRIVER choose the sound and drawing paths.
set -euo pipefail
BIN=${1:-build/dome-escape}
RUNS=${2:-5}
shift $(( $# < 2 ? $# : 2 ))
[ "${1:-}" = "--" ] && shift
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '\n' < "$work/display")"
for run in $(seq "$RUNS"); do
  XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" "$BIN" "$@" 2>"$work/err" &
  game=$!
  sleep 2
  start=$(date +%s%N)
  kill -TERM $game
  wait $game || true
  end=$(date +%s%N)
  echo "run $run: ended $(( (end - start) / 1000000 )) ms after the close request"
done
