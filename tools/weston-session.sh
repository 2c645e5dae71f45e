#!/usr/bin/env bash
# Runs a command as a client of its own headless Wayland compositor (Debian's weston) and
# exits with the command's status; the compositor and its runtime folder go with it.
#   tools/weston-session.sh COMMAND [ARG...]
# The command sees WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland, and DISPLAY is unset so that
# nothing reaches an X server instead.
set -euo pipefail
if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARG...]" >&2
    exit 2
fi
source "$(dirname "$0")/ensure-packages.sh"
ensure_packages weston qt6-wayland >&2

# Wayland's sockets live in XDG_RUNTIME_DIR, which must belong to the user alone.
runtime="$(mktemp -d)"
chmod 0700 "$runtime"
weston_pid=""
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

socket=wayland-test
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 --width=1024 --height=768 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
# weston makes its socket once it listens; give it 10 s.
for _ in $(seq 200); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
    echo "weston-session.sh: weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

# Without a seat (the headless compositor has none) Qt 6.4's Wayland text input dereferences the
# missing input device when a line edit is clicked: the client gets no input method.
status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    QT_IM_MODULE=none "$@" || status=$?
exit "$status"
