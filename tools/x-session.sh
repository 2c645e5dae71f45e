# shellcheck shell=bash
# Sourced by the scripts that show windows on a private X server. Every wait is bounded.
#   start_xvfb WORK [SCREEN]  starts Xvfb (1280x1024x24 by default), exports DISPLAY; its pid is
#                             in XVFB_PID. Fails with Xvfb's log when no display comes in 5 s.
#   start_openbox WORK        starts openbox and waits up to 5 s for it to own the screen; its
#                             pid is in OPENBOX_PID.
#   track_x_client PID        a process started for the session (a program on the display, a
#                             bus), to be stopped with it
#   wait_for_window NAME [SECONDS]  prints the id of the first visible window whose title is
#                             exactly NAME, waiting up to SECONDS (10); fails when none comes.
#   stop_x_session            stops the tracked processes, openbox and Xvfb, the last started
#                             first, each within 5 s; the session can then be started anew.
source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

X_SESSION_PIDS=()

# A display that no other server holds, here or among the machine's abstract sockets: Xvfb's
# own choice (-displayfd) looks only at lock files, which a server in another mount namespace
# leaves elsewhere, and clients then reach that other server's abstract socket first.
free_display() {
    local n
    for n in $(shuf -i 100-999 -n 100); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] ||
            grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix || { echo "$n"; return 0; }
    done
    echo "no free X display" >&2
    return 1
}

start_xvfb() {
    local work="$1" screen="${2:-1280x1024x24}" display
    display="$(free_display)" || return 1
    # -noreset keeps what a script sets on the screen, such as resources, once it disconnects.
    Xvfb ":$display" -screen 0 "$screen" -nolisten tcp -noreset 2>"$work/xvfb.log" &
    XVFB_PID=$!
    X_SESSION_PIDS+=("$XVFB_PID")
    for _ in $(seq 100); do
        [ -S "/tmp/.X11-unix/X$display" ] && break
        sleep 0.05
    done
    if ! [ -S "/tmp/.X11-unix/X$display" ] || ! kill -0 "$XVFB_PID" 2>/dev/null; then
        echo "Xvfb did not start on :$display:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$display"
}

start_openbox() {
    local work="$1"
    openbox >"$work/openbox.log" 2>&1 &
    OPENBOX_PID=$!
    X_SESSION_PIDS+=("$OPENBOX_PID")
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    echo "openbox did not take the screen:" >&2
    cat "$work/openbox.log" >&2
    return 1
}

track_x_client() {
    X_SESSION_PIDS+=("$1")
}

wait_for_window() {
    local name="$1" seconds="${2:-10}" window
    for _ in $(seq $((seconds * 20))); do
        window="$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1)"
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        sleep 0.05
    done
    echo "no visible window named '$name' within $seconds s" >&2
    return 1
}

stop_x_session() {
    local i
    for ((i = ${#X_SESSION_PIDS[@]} - 1; i >= 0; i--)); do
        stop_process "${X_SESSION_PIDS[i]}"
    done
    X_SESSION_PIDS=()
}
