#!/usr/bin/env bash
# Starts the calculator under Xvfb and openbox with a stand-in settings portal
# (tools/settings_portal.py) on a private session bus, once for each of the desktop's looks at
# the end, types 12 + 30 = and saves the window, frame included, as docs/screenshot-LOOK.png;
# then types abc, presses ＋ and saves the report as docs/screenshot-LOOK-report.png.
#   tools/screenshot-appearance.sh [DENTAKU_EXECUTABLE]   (default: the one in build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/project.sh
source tools/x-session.sh
source tools/session-bus.sh
ensure_roles x11 accessibility

program="${1:-$(build_dir default)/app/dentaku}"
if [ ! -x "$program" ]; then
    echo "screenshot-appearance.sh: no calculator at $program; build it first (./test.sh build)" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'stop_x_session; rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE XDG_CURRENT_DESKTOP

# shoot WINDOW FILE: the window with the frame that openbox puts around it (its parent).
shoot() {
    local frame
    frame="$(xwininfo -children -id "$1" | awk '/Parent window id:/ { print $4 }')"
    import -window "$frame" "$2"
    echo "saved $2"
}

# other_window PID WINDOW: the first visible window of the process but WINDOW, within 10 s.
other_window() {
    local found
    for _ in $(seq 100); do
        found="$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -vx "$2" | head -n 1)"
        [ -n "$found" ] && echo "$found" && return 0
        sleep 0.1
    done
    echo "screenshot-appearance.sh: no report within 10 s" >&2
    return 1
}

# look NAME [NAMESPACE KEY VALUE]...: the window and its report with the portal's settings.
look() {
    local name="$1" window box
    shift
    start_xvfb "$work" 800x400x24
    start_openbox "$work"
    start_session_bus "$work"
    /usr/bin/python3 tools/settings_portal.py "$@" </dev/null >"$work/portal" &
    track_x_client $!
    for _ in $(seq 100); do
        grep -q ready "$work/portal" && break
        sleep 0.1
    done

    "$program" &
    track_x_client $!
    window="$(wait_for_window Form1 10)"
    xdotool windowactivate "$window"
    sleep 0.5
    # The entry box has the focus; Tab reaches "＋" and then "＝", Shift+Tab comes back.
    xdotool type --delay 50 12
    xdotool key Tab space shift+Tab
    xdotool type --delay 50 30
    xdotool key Tab Tab space
    sleep 0.5
    shoot "$window" "docs/screenshot-$name.png"

    xdotool key shift+Tab shift+Tab ctrl+a
    xdotool type --delay 50 abc
    xdotool key Tab space
    box="$(other_window "$(xdotool getwindowpid "$window")" "$window")"
    sleep 0.5
    shoot "$box" "docs/screenshot-$name-report.png"
    stop_x_session
}

mkdir -p docs
look dark org.freedesktop.appearance color-scheme "uint32 1"
look high-contrast org.freedesktop.appearance contrast "uint32 1"
look high-contrast-dark org.freedesktop.appearance color-scheme "uint32 1" \
    org.freedesktop.appearance contrast "uint32 1"
