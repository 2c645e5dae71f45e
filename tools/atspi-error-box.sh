#!/usr/bin/env bash
# Reads the error box as a screen reader does, on a real accessibility bus: starts a private X
# server, session bus and accessibility bus, runs the calculator, makes ＋ fail on "abc" through
# the bus, checks the box's role and text, then presses OK and sees the box gone.
#   tools/atspi-error-box.sh [DENTAKU_EXECUTABLE]   (default: the one in build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/ensure-packages.sh
source tools/x-session.sh
ensure_packages xvfb dbus-daemon at-spi2-core python3-pyatspi fonts-ipafont-gothic

program="${1:-build/default/app/dentaku}"
if [ ! -x "$program" ]; then
    echo "atspi-error-box.sh: no calculator at $program; build it first" >&2
    exit 1
fi

work="$(mktemp -d)"
pids=()
cleanup() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid="${pids[i]}"
        kill "$pid" 2>/dev/null || true
        # Give each a moment to go, then make sure it has.
        timeout 5 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to $2 seconds for the file $1 to hold a line.
wait_for_line() {
    local deadline=$((SECONDS + $2))
    until [ -s "$1" ] && grep -q . "$1"; do
        if ((SECONDS >= deadline)); then
            echo "atspi-error-box.sh: $3 did not start within $2 s" >&2
            exit 1
        fi
        sleep 0.1
    done
}

start_xvfb "$work" 1024x768x24
pids+=("$XVFB_PID")

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" &
pids+=($!)
wait_for_line "$work/bus" 10 "the session bus"
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")"
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)

mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pids+=($!)

timeout 90 /usr/bin/python3 tools/atspi_error_box.py "$(basename "$program")"
