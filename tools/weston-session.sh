#!/usr/bin/env bash
# A headless Wayland compositor (Debian's weston) of its own. Every wait is bounded.
# Sourced:
#   start_weston RUNTIME [SOCKET]  starts weston with its socket SOCKET (wayland-0) in the folder
#                                  RUNTIME, which must belong to the user alone, and waits up to
#                                  10 s for it to listen; its pid is in WESTON_PID
#   stop_weston                    stops it within 5 s
# Run:
#   tools/weston-session.sh COMMAND [ARG...]
#                                  runs a command as a client of its own compositor and exits
#                                  with the command's status; the compositor and its runtime
#                                  folder go with it. The command sees WAYLAND_DISPLAY and
#                                  QT_QPA_PLATFORM=wayland, and DISPLAY is unset so that nothing
#                                  reaches an X server instead.
source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

start_weston() {
    local runtime="$1" socket="${2:-wayland-0}"
    XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
        --idle-time=0 --width=1024 --height=768 >"$runtime/weston.log" 2>&1 &
    WESTON_PID=$!
    # weston makes its socket once it listens.
    for _ in $(seq 200); do
        [ -S "$runtime/$socket" ] && return 0
        kill -0 "$WESTON_PID" 2>/dev/null || break
        sleep 0.05
    done
    echo "weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    return 1
}

stop_weston() {
    [ -z "${WESTON_PID:-}" ] || stop_process "$WESTON_PID"
    WESTON_PID=""
}

[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

set -euo pipefail
if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARG...]" >&2
    exit 2
fi
source "$(dirname "$0")/packages.sh"
# The Wayland tests run this under ctest, which installs nothing.
require_roles weston-session.sh wayland

# Wayland's sockets live in XDG_RUNTIME_DIR, which must belong to the user alone.
runtime="$(mktemp -d)"
chmod 0700 "$runtime"
trap 'stop_weston; rm -rf "$runtime"' EXIT
start_weston "$runtime" wayland-test

# Without a seat (the headless compositor has none) Qt 6.4's Wayland text input dereferences the
# missing input device when a line edit is clicked: the client gets no input method.
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland \
    QT_IM_MODULE=none "$@"
