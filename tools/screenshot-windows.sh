#!/usr/bin/env bash
# Starts the Windows program under Wine, in a private prefix on Xvfb with the openbox window
# manager, types 12 + 30 = and saves the window, frame included, as docs/screenshot-windows.png.
#   tools/screenshot-windows.sh [DENTAKU_EXE]   (default: the one in build/windows)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/project.sh
source tools/x-session.sh
source tools/wine-session.sh
ensure_roles wine x11

program="$(realpath "${1:-$(build_dir windows)/win32/Dentaku.exe}")"
if [ ! -f "$program" ]; then
    echo "screenshot-windows.sh: no program at $program; build it first" \
        "(cmake --preset windows && cmake --build --preset windows)" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'stop_wine_prefix; stop_x_session; rm -rf "$work"' EXIT

start_xvfb "$work" 800x400x24
# The window manager first, so that the window is framed from its first map.
start_openbox "$work"

start_wine_prefix "$work"

"$WINE" "$program" &
window="$(wait_for_window Form1 30)"
xdotool windowactivate "$window"
sleep 0.5

# The entry box has the focus; Tab reaches "＋" and then "＝", Shift+Tab comes back.
xdotool type --delay 50 12
xdotool key --delay 50 Tab space shift+Tab
xdotool type --delay 50 30
xdotool key --delay 50 Tab Tab space
sleep 0.5

# The frame openbox puts around the window is the window's parent.
frame="$(xwininfo -children -id "$window" | awk '/Parent window id:/ { print $4 }')"
mkdir -p docs
import -window "$frame" docs/screenshot-windows.png
echo "saved docs/screenshot-windows.png"
