#!/usr/bin/env bash
# Closes the game's window the way a window manager does while the game is
# busy (a large photo decoding, two more waiting, the sound module loading)
# and checks that the game ends well, and within the time a child would not
# notice as a hang.
#   window_closes.sh <busy window probe> <close request> <limit in ms>
set -euo pipefail

probe=$1
close_request=$2
limit_ms=$3
# Only matters when the game is built with AddressSanitizer.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:suppressions=$(cd "$(dirname "$0")" && pwd)/x11_keymap.asan.supp"

workdir=$(mktemp -d)
cd "$workdir"
# Whatever the game writes for a player stays in the scratch folder.
export XDG_DATA_HOME="$workdir/data"
"$probe" >probe.out &
pid=$!
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi; rm -rf "$workdir"' EXIT

if ! window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zorvik 2\.0$' | head -n 1); then
  echo "The game's window did not appear."
  exit 1
fi
for _ in $(seq 600); do
  grep -qx busy probe.out && break
  sleep 0.05
done
if ! grep -qx busy probe.out; then
  echo "The game did not get busy."
  exit 1
fi

start=$(date +%s%N)
"$close_request" "$window"
status=0
wait "$pid" || status=$?
end=$(date +%s%N)
pid=
elapsed_ms=$(((end - start) / 1000000))
echo "Closed while busy: gone after $elapsed_ms ms, exit status $status."
if [ "$status" -ne 0 ]; then
  echo "The game did not end well."
  exit 1
fi
if [ "$elapsed_ms" -gt "$limit_ms" ]; then
  echo "The game took longer than $limit_ms ms to close."
  exit 1
fi
