#!/usr/bin/env bash
# Runs a command on a virtual display of its own (xvfb-run), once the display
# answers. Each test starts its search for a free display number in a range
# of its own, at a random place in it: two tests started at once never take
# the same number, and a display that has just ended, whose server may still
# be removing its socket, is seldom asked for again at once.
#   on_virtual_display.sh <first number of the range> <command> [arguments...]
set -euo pipefail
first=$1
shift
exec xvfb-run -a -n $((first + RANDOM % 10)) bash -c '
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && exec "$@"
    sleep 0.1
  done
  echo "The virtual display $DISPLAY never answered." >&2
  exit 1
' on_virtual_display "$@"
