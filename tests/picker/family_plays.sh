#!/usr/bin/env bash
# A family of two children on one account, tried on the display that
# on_virtual_display.sh gives, as they meet the game: two children are added
# from the command line; zorvik asks "Who is playing?" with both names and
# shows no board until one is picked; a click on the second child plays that
# child's table, and typing the first letter of the other child's name and
# Enter plays the other's, each child's answers under their own name in
# --export-progress --player NAME; with the children removed, zorvik starts at
# the board at once. The menu entry's --practice and --fullscreen ask as well,
# and Escape ends the game there without playing.
#   family_plays.sh <game>
set -uo pipefail

game=$(realpath "$1")
source "$(dirname "$0")/family_account.sh"


# Starts the game with the options after the pattern and waits for a window
# named by the pattern; sets window.
start_and_wait_for() {
  local pattern=$1
  shift
  "$game" "$@" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "$pattern" | head -n 1)
}

board_shows() { xdotool search --onlyvisible --name "$BOARD" >/dev/null; }

# The answers the child has in the record, read while the game may still run.
answers_of() {
  "$game" --export-progress - --player "$1" 2>/dev/null |
    awk -F, 'NR > 1 { sum += $3 } END { print sum + 0 }'
}

# Clicks the board's middle cell until the child has an answer more than
# `before`: the cells take no click while they are still dealt in.
answer_on_board() {
  local child=$1 before=$2 board
  board=$(timeout 30 xdotool search --sync --onlyvisible --name "$BOARD" | head -n 1) || return 1
  for _ in $(seq 60); do
    xdotool mousemove --window "$board" 189 228 click 1
    [ "$(answers_of "$child")" -gt "$before" ] && return 0
    sleep 0.5
  done
  return 1
}

for child in "Оленка" "Тарас"; do
  "$game" --add-player "$child" >/dev/null || fail "--add-player $child ended with $?"
done

# The second tile, in the picker's order, is Тарас's.
if ! start_and_wait_for "$PICKER"; then
  fail "zorvik did not ask who is playing"
else
  board_shows && fail "the board showed before a child was picked"
  click_second_tile "$window"
  answer_on_board "Тарас" 0 || fail "a click on the second child did not play Тарас's table"
  [ "$(answers_of "Оленка")" -eq 0 ] || fail "Тарас's answer went to Оленка too"
fi
stop

# The menu entry's actions ask too; Escape ends the game without a board.
for action in --practice --fullscreen; do
  if ! start_and_wait_for "$PICKER" "$action"; then
    fail "zorvik $action did not ask who is playing"
    continue
  fi
  xdotool windowfocus --sync "$window"
  xdotool key Escape
  if ! timeout 30 tail --pid="$pid" -f /dev/null; then
    fail "Escape did not end zorvik $action"
  elif ! wait "$pid"; then
    fail "zorvik $action ended with a failure after Escape"
  fi
  pid=
done
[ "$(answers_of "Оленка")" -eq 0 ] || fail "Escape played Оленка"

taras=$(answers_of "Тарас")
if ! start_and_wait_for "$PICKER"; then
  fail "zorvik did not ask who is playing the second time"
else
  xdotool windowfocus --sync "$window"
  xdotool type --delay 50 "о"
  xdotool key Return
  answer_on_board "Оленка" 0 || fail "typing о and Enter did not play Оленка's table"
  [ "$(answers_of "Тарас")" -eq "$taras" ] || fail "Оленка's answer went to Тарас too"
fi
stop

for child in "Оленка" "Тарас"; do
  "$game" --remove-player "$child" >/dev/null || fail "--remove-player $child ended with $?"
done
if ! start_and_wait_for "^Zorvik 2\.0"; then
  fail "zorvik showed no window with the children removed"
elif [ "$(xdotool getwindowname "$window")" != "Zorvik 2.0" ]; then
  fail "with the children removed zorvik showed '$(xdotool getwindowname "$window")', not the board"
fi
stop

[ "$failures" -eq 0 ] || exit 1
echo "Both children picked, by a click and by a letter, played under their own names;" \
  "without children the board came at once."
