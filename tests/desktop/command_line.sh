#!/usr/bin/env bash
# The command line as a desktop user meets it, with no display at all: --help
# and --version answer and end with 0, --help tells why a relative HOME gives
# no folder for one's own pictures, Qt's own options pass, an unknown option
# gets one line and 2, a start with no display one clear line and 1, a
# platform Qt does not have Qt's own reason and 1, never a crash; the class
# folder setting is written, refused or cleared; the record's children are
# listed, added, renamed and removed, or refused; and every line speaks the
# desktop's language, or the one --language names, in plain ASCII where the
# console is not UTF-8.
set -uo pipefail

game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES LC_CTYPE
# English, as every check below but the languages' own expects it.
export LANG=C.UTF-8
export XDG_DATA_HOME="$scratch/data"
cd "$scratch"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs the game with the arguments; sets status, out and err. None of these
# opens a window, so one still running after a minute is a fault (status 124).
run() {
  timeout 60 "$game" "$@" >"$scratch/out" 2>"$scratch/err"
  status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}

run --help
[ "$status" -eq 0 ] || fail "--help ended with $status"
[[ "$out" == "Usage: zorvik [options]"* ]] || fail "--help does not start with the usage: $out"
grep -qF -- "--fullscreen" <<<"$out" || fail "--help does not list --fullscreen"
grep -qF "mkdir -p \"$XDG_DATA_HOME/zorvik/Bin/Image\"" <<<"$out" ||
  fail "--help does not show the user's own folder under XDG_DATA_HOME"
grep -qF "Ctrl+Q" <<<"$out" || fail "--help does not list the keys"
# The folders below depend on the machine; the options and keys above fit 79 columns.
long=$(awk '/^Pictures and sounds:/ { exit } length > 79' <<<"$out")
[ -z "$long" ] || fail "--help has lines over 79 characters: $long"
[ -z "$err" ] || fail "--help wrote to stderr: $err"

# A relative HOME names no folder for a parent's own files, as the XDG rules
# ignore it; --help says that rather than that HOME is not set.
XDG_DATA_HOME="" HOME=relative run --help
own=$(grep -A2 -F "Your own pictures and sounds:" <<<"$out" | tr '\n' ' ')
[[ "$own" == *"none"*"relative"* ]] || fail "with a relative HOME --help said: $own"

run --version
[ "$status" -eq 0 ] || fail "--version ended with $status"
[[ "$out" =~ ^zorvik\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$out'"

# Qt's own options pass, for the application to take.
run -platform offscreen -style fusion --version
[ "$status" -eq 0 ] || fail "Qt's own options were refused: $err"

for wrong in --no-such-option extra "--language=de"; do
  run "$wrong"
  [ "$status" -eq 2 ] || fail "$wrong ended with $status, not 2"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$wrong gave not one line: $err"
  [ -z "$out" ] || fail "$wrong wrote to stdout: $out"
done

# A display number no server has: another test's server there would show the
# game's window and keep it running.
absent=77
while [ -e "/tmp/.X11-unix/X$absent" ] || [ -e "/tmp/.X$absent-lock" ]; do absent=$((absent + 1)); done
for display in "" ":$absent"; do
  if [ -n "$display" ]; then export DISPLAY=$display; fi
  run
  [ "$status" -eq 1 ] || fail "with DISPLAY='$display' the game ended with $status, not 1"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "with DISPLAY='$display' not one line: $err"
  grep -q "no graphical display" <<<"$err" || fail "with DISPLAY='$display' the line was: $err"
done

# Not the display's fault: Qt's own reason, naming the platform it lacks.
QT_QPA_PLATFORM=nonesuch run
[ "$status" -eq 1 ] || fail "with QT_QPA_PLATFORM=nonesuch the game ended with $status, not 1"
grep -qF 'Qt platform plugin "nonesuch"' <<<"$err" ||
  fail "with QT_QPA_PLATFORM=nonesuch Qt's reason was not told: $err"
if grep -q "no graphical display" <<<"$err"; then
  fail "with QT_QPA_PLATFORM=nonesuch the display was blamed: $err"
fi

# The class folder: an administrator's setting for every account, the
# account's own winning; a bad one is refused and changes nothing.
export XDG_CONFIG_HOME="$scratch/config" XDG_CONFIG_DIRS="$scratch/xdg"
conf="$XDG_CONFIG_HOME/zorvik/zorvik.conf"
mkdir -p "$scratch/share" "$scratch/xdg/zorvik"
run --set-class-folder "$scratch/share"
[ "$status" -eq 0 ] || fail "--set-class-folder ended with $status: $err"
grep -qxF "folder=$scratch/share" "$conf" || fail "the setting was not written: $(cat "$conf")"
before=$(cat "$conf")
for refused in relative/folder "$scratch/out" "$scratch/nowhere"; do
  run --set-class-folder "$refused"
  [ "$status" -eq 1 ] || fail "--set-class-folder $refused ended with $status, not 1"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "--set-class-folder $refused: not one line: $err"
  [ "$(cat "$conf")" = "$before" ] || fail "--set-class-folder $refused changed the setting"
done
run --set-class-folder ""
[ "$status" -eq 0 ] || fail "clearing the class folder ended with $status: $err"
grep -qxF "folder=" "$conf" || fail "the class folder was not cleared: $(cat "$conf")"
unset XDG_CONFIG_HOME XDG_CONFIG_DIRS

# The children, as a teacher sets up a classroom machine from a list: each
# command prints one line and ends with 0; a refused name gives its reason on
# stderr, ends with 1 and leaves the record's file as it was, byte for byte.
record="$XDG_DATA_HOME/zorvik/progress.sqlite"
run --players
[ "$status" -eq 0 ] && [ -z "$out" ] || fail "--players without a record: $status, '$out' $err"
[ ! -e "$record" ] || fail "--players made a record"
for name in "Ігор" "  Анна " "Євген"; do
  run --add-player "$name"
  [ "$status" -eq 0 ] || fail "--add-player '$name' ended with $status: $err"
  [ "$(wc -l <"$scratch/out")" -eq 1 ] || fail "--add-player '$name' printed: $out"
done
# The desktop's language, whether or not the machine has its locale.
out=$(env LC_ALL= LC_MESSAGES= LANG=uk_UA.UTF-8 "$game" --players 2>&1)
[ "$out" = $'Анна\nЄвген\nІгор' ] || fail "--players in Ukrainian's alphabet printed: $out"
run --players --language en
[ "$out" = $'Анна\nЄвген\nІгор' ] || fail "--players in English's alphabet printed: $out"

# One answer under Анна, as the game writes it, for the rename to carry.
sqlite3 "$record" "INSERT INTO answers VALUES (1, 'Анна', 1797260400000, 6, 7, 8, 56, 1, 900);
  INSERT INTO fact_totals VALUES ('Анна', 7, 8, 1, 1, 1797260400000, 1, 1);" ||
  fail "no answer could be put in the record"
before=$(sha256sum <"$record")
refusals=(
  --add-player "" --add-player "   " --add-player "$(printf 'я%.0s' {1..41})"
  --add-player $'Ан\tна' --add-player "АННА" --rename-player "Petro" "Ivan"
  --rename-player "Ігор" "анна" --rename-player "Ігор" "" --remove-player "Petro"
)
set -- "${refusals[@]}"
while [ "$#" -gt 0 ]; do
  if [ "$1" = --rename-player ]; then asked=("$1" "$2" "$3"); shift 3; else asked=("$1" "$2"); shift 2; fi
  run "${asked[@]}"
  [ "$status" -eq 1 ] || fail "${asked[*]} ended with $status, not 1"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "${asked[*]}: not one line: $err"
  [ -z "$out" ] || fail "${asked[*]} wrote to stdout: $out"
  [ "$(sha256sum <"$record")" = "$before" ] || fail "${asked[*]} changed the record"
done
grep -qF "'Анна' already" <<<"$(
  "$game" --add-player "анна" 2>&1
)" || fail "a name taken in another case does not name the child as the record spells it"

run --player $'Ан\nна' --export-progress -
[ "$status" -eq 2 ] || fail "--player with a line break ended with $status, not 2"
[ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "--player with a line break: not one line: $err"

run --rename-player "анна" "Ганна"
[ "$status" -eq 0 ] || fail "--rename-player ended with $status: $err"
[ "$(wc -l <"$scratch/out")" -eq 1 ] || fail "--rename-player printed: $out"
run --export-progress - --player "ГАННА"
grep -qx "7,8,1,1,0,900,2026-12-14T15:00:00Z,.*" <<<"$out" ||
  fail "the answer did not follow the rename: $out"
[ -z "$err" ] || fail "the export under the new name in another case said: $err"
run --export-progress - --player "Анна"
grep -qF "no answers for the player 'Анна'" <<<"$err" || fail "the old name kept answers: $err"

run --remove-player "ганна"
[ "$status" -eq 0 ] || fail "--remove-player ended with $status: $err"
[ "$(wc -l <"$scratch/out")" -eq 1 ] || fail "--remove-player printed: $out"
copy="$XDG_DATA_HOME/zorvik/Ганна-$(date +%F).sqlite"
[[ "$out" == *"$copy" ]] || fail "--remove-player did not print where the copy is: $out"
[ "$(sqlite3 "$copy" "SELECT count(*) FROM answers WHERE player = 'Ганна'")" = 1 ] ||
  fail "the copy does not hold the child's answer"
[ "$(sqlite3 "$record" "SELECT count(*) FROM answers")" = 0 ] || fail "the answer stayed"
run --players
[ "$out" = $'Євген\nІгор' ] || fail "--players after the removal printed: $out"

# The reader's language: the desktop's, or the one --language names. A line
# that cannot be read at all is told in the desktop's.
printf 'not a picture' >"$scratch/notes.txt"
while IFS='|' read -r lang asked unknown refused; do
  LANG=$lang run $asked --no-such-option
  [[ "$err" == "zorvik: $unknown"* ]] || fail "under $lang $asked an unknown option said: $err"
  LANG=$lang run $asked --set-picture 3 "$scratch/notes.txt"
  [[ "$err" == *"$refused"* ]] || fail "under $lang $asked a refused picture said: $err"
done <<'EOF'
uk_UA.UTF-8||Невідомий параметр 'no-such-option'|не малюнок, який гра може прочитати
ru_RU.UTF-8||Неизвестный параметр 'no-such-option'|не картинка, которую игра может прочитать
de_DE.UTF-8||Unknown option 'no-such-option'|is not a picture the game can read
C|--language ru|Unknown option|не картинка
C||Unknown option|is not a picture the game can read
EOF
for lang in uk_UA.UTF-8 ru_RU.UTF-8; do
  LANG=$lang run --help
  [[ "$out" == *"zorvik --export-class FOLDER FILE"* ]] || fail "under $lang no usage: $out"
  ! grep -qF "Options:" <<<"$out" || fail "under $lang --help is English: $out"
  # Up to the folders, which depend on the machine.
  while IFS= read -r line && [[ "$line" != *zorvik/Bin* ]]; do
    [ "${#line}" -le 79 ] || fail "under $lang --help has a line over 79 characters: $line"
  done <<<"$out"
done
LANG=C run --help
ascii=$(LC_ALL=C grep -n '[^ -~]' <<<"$out")
[ -z "$ascii" ] || fail "under LANG=C --help is not plain ASCII: $ascii"
# The system's own reasons too, where the machine has the language's locale.
if locale -a | grep -qix 'uk_UA.utf-\?8'; then
  run --language uk --export-progress "$scratch/nowhere/progress.csv"
  grep -qF "Немає такого файла" <<<"$err" || fail "the system's reason is not Ukrainian: $err"
fi

[ "$failures" -eq 0 ] || exit 1
echo "--help, --version, a wrong option, a start without a display and one on a platform Qt lacks" \
  "all answer as they should, and so do the commands for the record's children"
