#!/usr/bin/env bash
# Starts the game in an empty folder (no media at all) on the display that
# xvfb-run gives, waits for its window, checks its width and closes it.
set -euo pipefail

game=$1
# Only matters when the game is built with AddressSanitizer.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:suppressions=$(cd "$(dirname "$0")" && pwd)/x11_keymap.asan.supp"

workdir=$(mktemp -d)
cd "$workdir"
# Whatever the game writes for a player stays in the scratch folder.
export XDG_DATA_HOME="$workdir/data"
"$game" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$workdir"' EXIT

if ! window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zorvik 2\.0$' | head -n 1); then
  echo "The game's window did not appear."
  exit 1
fi
echo "Window $window: $(xdotool getwindowname "$window")"

width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
if [ "$width" != 378 ]; then
  echo "The window is $width pixels wide instead of 378."
  exit 1
fi

if ! kill -0 "$pid" 2>/dev/null; then
  echo "The game ended on its own."
  exit 1
fi
echo "The window opened; closing it."
