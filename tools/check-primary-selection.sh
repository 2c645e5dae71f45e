#!/usr/bin/env bash
# X11's primary selection, on a real X server (Xvfb, with openbox): text that another program
# holds as the primary selection (xclip, here), pasted into the entry box with the middle button,
# goes in where the pointer is, its first line only, while the clipboard holds another text; and
# Ctrl+V still pastes the clipboard. The calculator runs as a user starts it, on Qt's X11 platform;
# xdotool types and clicks through the X server, and the entry's text is read back by copying it
# (Ctrl+A, Ctrl+C) and asking the clipboard.
#   tools/check-primary-selection.sh [DENTAKU_EXECUTABLE [LAYOUT_JSON]]
# (by default the program of build/default and its build's description of the stored layout)
# The ctest check of label x11: it installs nothing, and is skipped (77) where a tool is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/project.sh
source tools/x-session.sh
require_roles check-primary-selection.sh x11

program="$(realpath "${1:-$(build_dir default)/app/dentaku}")"
layout="${2:-$(build_dir default)/layout/Unit1.json}"
if [ ! -x "$program" ] || [ ! -f "$layout" ]; then
    echo "check-primary-selection.sh: no calculator at $program or no layout at $layout;" \
        "build it first" >&2
    exit 1
fi
# The entry box's place in the window's client area.
read -r left top width height < <(jq -r \
    '.controls[] | select(.name == "Edit1") | "\(.left) \(.top) \(.width) \(.height)"' "$layout")

work="$(mktemp -d)"
trap 'stop_x_session; rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
start_xvfb "$work"
start_openbox "$work"

# own SELECTION TEXT: another program holds TEXT as the selection (primary or clipboard) until
# the session ends or another takes it.
own() {
    printf '%s' "$2" | xclip -quiet -selection "$1" >/dev/null 2>&1 &
    track_x_client $!
    for _ in $(seq 100); do
        [ "$(xclip -o -selection "$1" 2>/dev/null)" = "$2" ] && return 0
        sleep 0.05
    done
    echo "check-primary-selection.sh: xclip did not take the $1 selection" >&2
    return 1
}

"$program" &
track_x_client $!
window="$(wait_for_window Form1 20)"
xdotool windowactivate --sync "$window"

# The window starts with the focus in the empty entry box.
xdotool type --delay 20 12345
own clipboard 'clip'
own primary $'678\nxyz'
# The middle button at the box's left end, before its first character (the caret is after its
# last), then at its right end, past its text.
middle=$((top + height / 2))
xdotool mousemove --window "$window" $((left + 3)) "$middle" click 2
xdotool mousemove --window "$window" $((left + width - 3)) "$middle" click 2
xdotool key ctrl+v

expected='67812345678clip'
xdotool key ctrl+a ctrl+c
# The copy reaches the clipboard once the calculator has handled every key before it.
entry=''
for _ in $(seq 100); do
    entry="$(xclip -o -selection clipboard 2>/dev/null || true)"
    [ "$entry" = "$expected" ] && break
    sleep 0.05
done
if [ "$entry" != "$expected" ]; then
    echo "check-primary-selection.sh: the entry box holds '$entry', not '$expected'" \
        "(12345 typed, the primary selection's first line, 678, pasted at its start and at its" \
        "end with the middle button, then the clipboard's 'clip' with Ctrl+V)" >&2
    exit 1
fi
echo "check-primary-selection.sh: the entry box holds '$entry', as it should"
