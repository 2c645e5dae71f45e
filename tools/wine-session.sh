#!/usr/bin/env bash
# A private Wine session for the Windows tests: a Wine prefix and an Xvfb display of their own
# under DIR, shared by the programs that run in it.
#   wine-session.sh start DIR             starts the display, the Wine server and the prefix
#   wine-session.sh run DIR PROGRAM ARG...  runs a Windows program in it (starting it if needed)
#   wine-session.sh stop DIR              stops everything of the session
# Programs running in the session hold a shared lock on DIR/users, so that stop waits for them
# to end. Another lock keeps programs started at once from starting two sessions; the servers
# hold neither (flock -o).
set -euo pipefail

command=$1
dir=$2
shift 2
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
export WINEPREFIX="$dir/prefix" WINEDEBUG=-all
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

running() {
    [ -f "$dir/xvfb.pid" ] && kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null
}

start() {
    running && return 0
    # Xvfb writes the number of the display it found free to the descriptor it is given.
    rm -f "$dir/display.fifo"
    mkfifo "$dir/display.fifo"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 \
        3>"$dir/display.fifo" >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    local display
    read -r -t 30 display <"$dir/display.fifo"
    echo ":$display" >"$dir/display"
    export DISPLAY=":$display"
    mkdir -p "$WINEPREFIX"
    # A server left from a session started without this display would show no windows.
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -p10
    "$wine" wineboot --init >/dev/null 2>&1
    # The session has no window manager, and Wine waits two seconds for one to acknowledge every
    # managed window it unmaps: the session's windows are left unmanaged.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    # The window's font is missing on Linux; IPAPGothic draws the same Japanese captions.
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ Ｐゴシック' /t REG_SZ \
        /d IPAPGothic /f >/dev/null 2>&1
}

case $command in
start)
    flock -o "$dir/lock" "$0" start-locked "$dir"
    ;;
start-locked)
    # The servers it starts outlive it: they must not hold the caller's output open.
    start >"$dir/session.log" 2>&1 </dev/null
    ;;
run)
    flock -o "$dir/lock" "$0" start-locked "$dir"
    DISPLAY=$(cat "$dir/display")
    export DISPLAY
    exec flock -s -o "$dir/users" "$wine" "$@"
    ;;
stop)
    flock -x "$dir/users" true
    "$wineserver" -k 2>/dev/null || true
    if running; then
        kill "$(cat "$dir/xvfb.pid")" || true
    fi
    rm -f "$dir/xvfb.pid" "$dir/display"
    ;;
*)
    echo "usage: $0 start|run|stop DIR [PROGRAM ARG...]" >&2
    exit 2
    ;;
esac
