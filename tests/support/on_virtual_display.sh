#!/usr/bin/env bash
# Runs a command on a virtual display of its own (xvfb-run), once the display
# answers. Each test starts its search for a free display number in a range
# of its own, at a random place in it, and skips a number whose lock or socket
# is still there: two tests started at once never take the same number, and a
# display that has just ended is not asked for again while its server may
# still remove its socket. The server never resets: by default it does so each
# time its last client leaves, and a client that connects meanwhile (the game
# just after the check below, or after the accessibility bus's launcher) is
# turned away.
#   on_virtual_display.sh <first number of the range> <command> [arguments...]
set -euo pipefail
first=$1
shift
# xvfb-run looks only for a server's lock; a server that is ending may have
# removed its lock and not yet its socket, which would take the new one's.
number=$((first + RANDOM % 10))
for _ in $(seq 10); do
  [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] || break
  number=$((first + (number - first + 1) % 10))
done
exec xvfb-run -a -n "$number" -s "-screen 0 1280x1024x24 -noreset" bash -c '
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && exec "$@"
    sleep 0.1
  done
  echo "The virtual display $DISPLAY never answered." >&2
  exit 1
' on_virtual_display "$@"
