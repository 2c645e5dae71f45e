#!/usr/bin/env bash
# Reads the window and its error report as a screen reader does, on a real accessibility bus:
# starts a private X server, session bus and accessibility bus, runs the calculator, checks each
# control's name and role against the window table (tests/contract/window.json, as the build
# writes it into the contract's tables with its report's text), makes the report show through
# the bus, checks its role and text, then presses OK and sees it gone.
#   tools/atspi-window.sh [DENTAKU_EXECUTABLE [CONTRACT_JSON]]
#   (default: the program and build/tests/contract/contract.json of build/default)
# The ctest check of label accessibility: it installs nothing, and is skipped (77) where a tool
# is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/project.sh
source tools/x-session.sh
require_roles atspi-window.sh x11 accessibility

program="${1:-$(build_dir default)/app/dentaku}"
tables="$(realpath "${2:-$(build_dir default)/tests/contract/contract.json}")"
if [ ! -x "$program" ]; then
    echo "atspi-window.sh: no calculator at $program; build it first" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'stop_x_session; rm -rf "$work"' EXIT

# Waits up to $2 seconds for the file $1 to hold a line.
wait_for_line() {
    local deadline=$((SECONDS + $2))
    until [ -s "$1" ] && grep -q . "$1"; do
        if ((SECONDS >= deadline)); then
            echo "atspi-window.sh: $3 did not start within $2 s" >&2
            exit 1
        fi
        sleep 0.1
    done
}

start_xvfb "$work" 1024x768x24

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" &
track_x_client $!
wait_for_line "$work/bus" 10 "the session bus"
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")"
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately &
track_x_client $!

mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
track_x_client $!

timeout 90 /usr/bin/python3 tools/atspi_window.py "$(basename "$program")" "$tables"
