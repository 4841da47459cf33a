#!/usr/bin/env bash
# Nothing a child, a parent or a teacher does leaves the machine: the game, the
# parent's window, the class window and every export run under strace, and
# none of them opens an AF_INET or AF_INET6 socket. Sockets to the display, to
# D-Bus or to the sound server are Unix-domain ones and pass. The windows run
# on Qt's offscreen platform for a few seconds each, then end.
set -uo pipefail

game=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/data" QT_QPA_PLATFORM=offscreen
cd "$scratch"
mkdir -p class

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs a command under strace for at most `seconds`, its sockets written down
# in $name.trace.
traced() {
  local name=$1 seconds=$2
  shift 2
  timeout -s TERM "$seconds" strace -f -qq -e trace=execve,socket -o "$name.trace" "$@" \
    >"$name.out" 2>&1
  grep -q 'execve(.*) = 0$' "$name.trace" || fail "$name did not start under strace"
}

openedNetwork() { grep -qE 'socket\(AF_INET6?,' "$1.trace"; }

watched() {
  traced "$@"
  if openedNetwork "$1"; then fail "$1 opened a network socket: $(grep AF_INET "$1.trace")"; fi
}

# The watch sees a network socket when one is opened.
traced probe 5 bash -c 'exec 3<>/dev/tcp/127.0.0.1/9'
openedNetwork probe || fail "strace did not see the probe's network socket"

watched game 4 "$game"
watched export-record 20 "$game" --export-record class/record.sqlite
[ -f class/record.sqlite ] || fail "--export-record wrote no copy"
watched export-progress 20 "$game" --export-progress progress.csv
watched export-class 20 "$game" --export-class class class.csv
[ -f class.csv ] || fail "--export-class wrote no CSV"
watched progress 3 "$game" --progress
watched class 3 "$game" --class class

[ "$failures" -eq 0 ] && echo "no network socket opened"
exit "$((failures > 0))"
