# shellcheck shell=bash
# Sourced, after tools/x-session.sh, by the scripts that run the program on a session bus of
# their own. Every wait is bounded.
#   start_session_bus WORK    starts a private session bus and exports DBUS_SESSION_BUS_ADDRESS;
#                             it is stopped with the X session (stop_x_session). Fails with the
#                             bus's log when no address comes in 10 s.

start_session_bus() {
    local work="$1" address=""
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus-address" \
        2>"$work/bus.log" &
    track_x_client $!
    for _ in $(seq 100); do
        address="$(head -n 1 "$work/bus-address")"
        [ -n "$address" ] && break
        sleep 0.1
    done
    if [ -z "$address" ]; then
        echo "the session bus did not start:" >&2
        cat "$work/bus.log" >&2
        return 1
    fi
    export DBUS_SESSION_BUS_ADDRESS="$address"
}
