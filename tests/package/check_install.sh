#!/usr/bin/env bash
# Installs the build with `cmake --install` under a prefix other than the one it
# was configured with, through DESTDIR, and checks that the desktop entry starts
# the game where it landed, that its "Play full screen" action starts it in the
# classroom view, and that the installed program started from any other folder
# finds the pack installed with it.
set -euo pipefail

cmake_command=$1
build_dir=$2
scratch=$3
game_dir=$4
media_dir=$5
data_dir=$6
app_id=$7

prefix=/opt/zorvik-elsewhere
rm -rf "$scratch"
DESTDIR="$scratch" "$cmake_command" --install "$build_dir" --prefix "$prefix" >"$scratch.log" 2>&1 ||
  { cat "$scratch.log" >&2; exit 1; }

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

entry="$scratch$prefix/$data_dir/applications/$app_id.desktop"
[ -f "$entry" ] || { echo "FAIL: no desktop entry at $entry" >&2; exit 1; }
# A key of a group of the entry: the entry's own, or one of its actions.
group_value() {
  sed -n "/^\[$1\]/,/^\[/ s/^$2=//p" "$entry"
}
# Every entry passes --language auto: the game in the desktop's language.
main_exec=$(group_value "Desktop Entry" Exec)
exec_line=$prefix/$game_dir/zorvik
path_line=$(group_value "Desktop Entry" Path)
[ "$main_exec" = "$exec_line --language auto" ] || fail "Exec is '$main_exec', not $exec_line --language auto"
[ "$path_line" = "$prefix/$media_dir" ] || fail "Path is '$path_line', not $prefix/$media_dir"
[ -x "$scratch$exec_line" ] || fail "Exec does not lead to the program"
[ -f "$scratch$path_line/Bin/Image/0.jpg" ] || fail "Path does not lead to the media pack"
full_screen=$(group_value "Desktop Action fullscreen" Exec)
[ "$full_screen" = "$exec_line --fullscreen --language auto" ] ||
  fail "the full-screen action runs '$full_screen'"
practice=$(group_value "Desktop Action practice" Exec)
[ "$practice" = "$exec_line --practice --language auto" ] || fail "the practice action runs '$practice'"
progress=$(group_value "Desktop Action progress" Exec)
[ "$progress" = "$exec_line --progress --language auto" ] || fail "the progress action runs '$progress'"
pictures=$(group_value "Desktop Action pictures" Exec)
[ "$pictures" = "$exec_line --pictures --language auto" ] || fail "the pictures action runs '$pictures'"
actions=$(group_value "Desktop Entry" Actions)
[ "$actions" = "fullscreen;practice;progress;pictures;" ] || fail "the entry lists the actions '$actions'"

# Started in a folder without Bin, the program names the pack it found beside itself.
elsewhere="$scratch/elsewhere"
mkdir -p "$elsewhere"
found=$(cd "$elsewhere" && XDG_DATA_HOME="$scratch/data" "$scratch$exec_line" --help | sed -n 's/^ *In use: //p')
[ "$found" = "$scratch$prefix/$media_dir/Bin" ] ||
  fail "started elsewhere, the program uses '$found', not $scratch$prefix/$media_dir/Bin"

[ "$failures" -eq 0 ] || exit 1
echo "installed under $prefix: the desktop entry starts $exec_line in $path_line, and the program finds its pack from anywhere"
