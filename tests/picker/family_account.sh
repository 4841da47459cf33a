# Sourced by the scripts that try the game as a family would: a scratch folder
# as the account's data and settings, English on the desktop, the game started
# in the background (pid) and stopped, and the failed checks counted.

work=$(mktemp -d)
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" LC_ALL=C.UTF-8
cd "$work"
pid=
stop() {
  if [ -n "$pid" ]; then
    # faketime waits on the game it started: the game goes first.
    pkill -P "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  pid=
}
trap 'stop; rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

PICKER='^Zorvik 2\.0 — Who is playing\?$'
BOARD='^Zorvik 2\.0$'

# Clicks the second of two tiles of the picker window, the right half's.
click_second_tile() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --window "$1" $((WIDTH * 3 / 4)) $((HEIGHT * 3 / 5)) click 1
}
