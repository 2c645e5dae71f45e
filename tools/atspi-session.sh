#!/usr/bin/env bash
# Runs a command on a private X display with a session bus and an accessibility bus of its own,
# accessibility switched on there as a screen reader switches it on (the bus's IsEnabled, which
# Chromium asks before it puts its tree on the bus), then stops them all and exits with the
# command's status. The command finds them through DISPLAY and DBUS_SESSION_BUS_ADDRESS.
#   tools/atspi-session.sh COMMAND [ARG...]
# It installs nothing: where a tool is missing it is skipped (77), saying which.
set -euo pipefail
tools="$(cd "$(dirname "$0")" && pwd)"
source "$tools/packages.sh"
source "$tools/x-session.sh"
require_roles atspi-session.sh x11 accessibility
if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARG...]" >&2
    exit 2
fi

work="$(mktemp -d)"
trap 'stop_x_session; rm -rf "$work"' EXIT

start_xvfb "$work" 1280x1024x24

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" &
track_x_client $!
for _ in $(seq 200); do
    grep -q . "$work/bus" 2>/dev/null && break
    sleep 0.05
done
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")"
if [ -z "$DBUS_SESSION_BUS_ADDRESS" ]; then
    echo "atspi-session.sh: the session bus did not start within 10 s" >&2
    exit 1
fi
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately &
track_x_client $!
enabled=false
for _ in $(seq 200); do
    if dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null 2>&1; then
        enabled=true
        break
    fi
    sleep 0.05
done
if [ "$enabled" != true ]; then
    echo "atspi-session.sh: the accessibility bus did not start within 10 s" >&2
    exit 1
fi

mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
status=0
"$@" || status=$?
exit "$status"
