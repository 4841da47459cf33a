#!/usr/bin/env bash
# Runs a command with an accessibility bus of its own: a private D-Bus session,
# at-spi2-core's bus launcher on it, and accessibility switched on the way a
# screen reader switches it on. Run it under xvfb-run: the bus launcher and the
# game want a display. The bus goes when the command ends. With no bus there is
# no test: this exits with 77, which CTest counts as skipped.
#   with_atspi.sh <command> [arguments...]
set -euo pipefail

if [ -z "${ZORVIK_ATSPI_SESSION:-}" ]; then
  export ZORVIK_ATSPI_SESSION=1
  command -v dbus-run-session >/dev/null && [ -x /usr/libexec/at-spi-bus-launcher ] || {
    echo "No D-Bus or at-spi2-core: skipped."
    exit 77
  }
  exec dbus-run-session -- "$0" "$@"
fi

runtime=$(mktemp -d)
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime" XDG_DATA_HOME="$runtime/data"
launcher_pid=
stop_bus() {
  if [ -n "$launcher_pid" ]; then
    kill "$launcher_pid" 2>/dev/null || true
    wait "$launcher_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap stop_bus EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$runtime/bus.log" 2>&1 &
launcher_pid=$!

status_call() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus "$@" >/dev/null 2>&1
}
for _ in $(seq 100); do
  status_call --method org.a11y.Bus.GetAddress && break
  sleep 0.1
done
if ! status_call --method org.a11y.Bus.GetAddress; then
  echo "The accessibility bus did not start: skipped."
  cat "$runtime/bus.log"
  exit 77
fi
status_call --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>'

status=0
"$@" || status=$?
exit "$status"
