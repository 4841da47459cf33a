#!/usr/bin/env bash
# Runs a command with a PulseAudio server of its own: two null sinks (sound
# cards that play into nothing, whose monitors record what they played),
# zorvik_test the default and zorvik_test_other a second output such as
# headphones plugged in, behind a private socket, so the command can play and
# record sound on a machine with no sound card, no desktop session and no
# D-Bus, as CI is, and even as root. The server goes when the command ends.
# With no server there is no test: this fails instead.
#   with_pulseaudio.sh <command> [arguments...]
# A test that stops the server (pactl exit) starts it again, with the same
# sinks on the same socket, with the script that ZORVIK_WITH_PULSEAUDIO names:
#   "$ZORVIK_WITH_PULSEAUDIO" --serve
# ZORVIK_PULSEAUDIO_PID names the server this script started, for a test that
# freezes it (kill -STOP); a server left frozen is let go on before it is ended.
set -euo pipefail

serve() {
  # The server keeps its cookie and runtime files in the private folder; -n
  # leaves out the default setup (no real sound card, no session modules).
  HOME="$ZORVIK_PULSEAUDIO_RUNTIME" PULSE_RUNTIME_PATH="$ZORVIK_PULSEAUDIO_RUNTIME/runtime" \
    exec pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=false \
    --load="module-null-sink sink_name=zorvik_test rate=48000" \
    --load="module-null-sink sink_name=zorvik_test_other rate=48000" \
    --load="module-native-protocol-unix socket=$ZORVIK_PULSEAUDIO_RUNTIME/native"
}

if [ "${1:-}" = --serve ]; then
  serve
fi

runtime=$(mktemp -d)
export ZORVIK_PULSEAUDIO_RUNTIME="$runtime"
ZORVIK_WITH_PULSEAUDIO="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
export ZORVIK_WITH_PULSEAUDIO
server_pid=
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    kill -CONT "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap stop_server EXIT

serve >"$runtime/server.log" 2>&1 &
server_pid=$!
export ZORVIK_PULSEAUDIO_PID=$server_pid

export PULSE_SERVER="unix:$runtime/native"
export PULSE_COOKIE="$runtime/.config/pulse/cookie"
export PULSE_CLIENTCONFIG="$runtime/client.conf"
printf 'autospawn = no\n' >"$PULSE_CLIENTCONFIG"

for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
  echo "PulseAudio did not start:"
  cat "$runtime/server.log"
  exit 1
fi

status=0
"$@" || status=$?
exit "$status"
