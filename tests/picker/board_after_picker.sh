#!/usr/bin/env bash
# A mouse child's board is the same, pixel for pixel, however the child came to
# it: started with --player NAME, picked in "Who is playing?", or as the one
# child of the record, with no question. The clock is held still, so the
# picture drawn from the clock-seeded random numbers is the same each time;
# the timers run on the real monotonic clock. Each screen is taken once the
# deal-in is over and two shots in a row agree. Run on the display that
# on_virtual_display.sh gives; prints the differing pixels of each pair.
#   board_after_picker.sh <game> <media generator> [<folder to keep the screenshots in>]
set -uo pipefail

game=$(realpath "$1")
generator=$(realpath "$2")
shots=${3:+$(realpath -m "$3")}
source "$(dirname "$0")/family_account.sh"
shots=${shots:-$work}
mkdir -p "$shots"
# Our own pictures, which the board lays under its cells.
"$generator" "$work" >/dev/null

# Run in the background only: the subshell becomes faketime, whose child is the game.
still() { DONT_FAKE_MONOTONIC=1 exec faketime -f '2026-12-15 10:00:00' "$@"; }

# The screen once the board has settled, into the file.
settled_board() {
  local file=$1 previous="$work/previous.png"
  timeout 30 xdotool search --sync --onlyvisible --name "$BOARD" >/dev/null || return 1
  import -window root "$previous"
  for _ in $(seq 60); do
    sleep 0.25
    import -window root "$file"
    [ "$(compare -metric AE "$previous" "$file" null: 2>&1)" = 0 ] && return 0
    cp "$file" "$previous"
  done
  return 1
}

# Differing pixels of two screens.
differing() { compare -metric AE "$1" "$2" null: 2>&1; }

for child in "Оленка" "Тарас"; do "$game" --add-player "$child" >/dev/null; done
# The pointer off every board, in a corner: a cell under it would glow.
xdotool mousemove 1270 1010

still "$game" --player "Тарас" &
pid=$!
settled_board "$shots/with-player.png" || fail "the board started with --player never settled"
stop

still "$game" &
pid=$!
if picker=$(timeout 30 xdotool search --sync --onlyvisible --name "$PICKER" | head -n 1); then
  click_second_tile "$picker"
  xdotool mousemove 1270 1010
  settled_board "$shots/after-picker.png" || fail "the board after the picker never settled"
else
  fail "no picker came for two children"
fi
stop

"$game" --remove-player "Оленка" >/dev/null
still "$game" &
pid=$!
settled_board "$shots/one-child.png" || fail "the board of the one child never settled"
stop

afterPicker=$(differing "$shots/with-player.png" "$shots/after-picker.png")
oneChild=$(differing "$shots/with-player.png" "$shots/one-child.png")
echo "Differing pixels against --player: after the picker $afterPicker, as the one child $oneChild"
[ "$afterPicker" = 0 ] || fail "the board after the picker differs in $afterPicker pixels"
[ "$oneChild" = 0 ] || fail "the board of the one child differs in $oneChild pixels"
[ "$failures" -eq 0 ]
