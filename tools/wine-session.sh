#!/usr/bin/env bash
# A private Wine prefix: its own 64-bit prefix, on an X display that the caller provides or, for a
# session, one of its own (tools/x-session.sh). The window's font is not on Linux: the program
# itself takes the first of its stand-ins that is installed.
# Sourced:
#   start_wine_prefix DIR [--persistent]
#                    makes a new prefix under DIR (exports WINEPREFIX, WINEDEBUG and WINE, the
#                    loader); DISPLAY must be set already. With --persistent its server stays up
#                    between programs until stop_wine_prefix, as on a desktop where other Windows
#                    programs run; without it the server ends with the prefix's last program.
#   stop_wine_prefix ends every program of the prefix and its server.
# Run, for the tests of the windows preset (cmake/WineSession.cmake):
#   wine-session.sh start DIR               starts an Xvfb display and a persistent prefix
#                                           under DIR
#   wine-session.sh run DIR PROGRAM ARG...  runs a Windows program in it (starting it if needed)
#   wine-session.sh stop DIR                stops everything of the session
#   wine-session.sh with DIR COMMAND ARG...  runs a command (such as ctest) and then stops the
#                                           session, also when the command fails; exits with the
#                                           command's status. The session's own stop test runs
#                                           after the tests that declare they need it, but the
#                                           others may start the session again.
# Programs running in the session hold a shared lock on DIR/users, so that stop waits for them
# to end. Another lock keeps programs started at once from starting two sessions; the servers
# hold neither (flock -o).
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver

start_wine_prefix() {
    export WINEPREFIX="$1/prefix" WINEDEBUG=-all WINE
    mkdir -p "$WINEPREFIX"
    # A server left from a start without this display would show no windows.
    "$WINESERVER" -k 2>/dev/null || true
    [ "${2:-}" != --persistent ] || "$WINESERVER" -p
    # A 64-bit-only prefix has no 32-bit rundll32, which wineboot reports and does without.
    "$WINE" wineboot --init >/dev/null 2>&1
}

stop_wine_prefix() {
    [ -z "${WINEPREFIX:-}" ] || timeout 30 "$WINESERVER" -k 2>/dev/null || true
}

[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

set -euo pipefail
if [ $# -lt 2 ]; then
    echo "usage: $0 start|run|stop|with DIR [PROGRAM ARG...]" >&2
    exit 2
fi
command=$1
dir=$2
shift 2
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
tools="$(cd "$(dirname "$0")" && pwd)"
source "$tools/x-session.sh"
export WINEPREFIX="$dir/prefix" WINEDEBUG=-all

running() {
    [ -f "$dir/xvfb.pid" ] && kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null
}

# The user's regional settings (the decimal separator, say) as the prefix's locale gives them. A
# test that changes them puts them back itself, but one stopped by force (a timeout) cannot, and
# every later program of the prefix would read them changed: each session starts and ends with
# them reset. Wine writes them anew from the locale when they are missing.
reset_regional_settings() {
    "$WINE" reg delete 'HKCU\Control Panel\International' /f >/dev/null 2>&1 || true
}

# The screen's dots per inch likewise, which the scaled-screen test sets for the programs it
# starts: without the user's own setting, Wine takes the prefix's default.
reset_screen_dpi() {
    "$WINE" reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
}

case $command in
start)
    flock -w 600 -o "$dir/lock" "$0" start-locked "$dir"
    ;;
start-locked)
    running && exit 0
    # The servers it starts outlive it: they must not hold the caller's output open.
    exec >"$dir/session.log" 2>&1 </dev/null
    trap '[ $? -eq 0 ] || { stop_wine_prefix; stop_x_session; }' EXIT
    start_xvfb "$dir" 1024x768x24
    echo "$XVFB_PID" >"$dir/xvfb.pid"
    echo "$DISPLAY" >"$dir/display"
    start_wine_prefix "$dir" --persistent
    # The session has no window manager, and Wine waits two seconds for one to acknowledge every
    # managed window it unmaps: the session's windows are left unmanaged.
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    reset_regional_settings
    reset_screen_dpi
    ;;
run)
    flock -w 600 -o "$dir/lock" "$0" start-locked "$dir"
    DISPLAY=$(cat "$dir/display")
    export DISPLAY
    exec flock -s -o "$dir/users" "$WINE" "$@"
    ;;
stop)
    # Programs still running in it have a test's time to end.
    flock -w 600 -x "$dir/users" true || echo "wine-session.sh: programs still run in $dir" >&2
    if running; then
        DISPLAY=$(cat "$dir/display") reset_regional_settings
        DISPLAY=$(cat "$dir/display") reset_screen_dpi
    fi
    stop_wine_prefix
    if running; then
        stop_process "$(cat "$dir/xvfb.pid")"
    fi
    rm -f "$dir/xvfb.pid" "$dir/display"
    ;;
with)
    status=0
    "$@" || status=$?
    "$0" stop "$dir"
    exit "$status"
    ;;
*)
    echo "usage: $0 start|run|stop|with DIR [PROGRAM ARG...]" >&2
    exit 2
    ;;
esac
