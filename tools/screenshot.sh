#!/usr/bin/env bash
# Starts the calculator under Xvfb with the openbox window manager, types 12 + 30 = and saves
# the window, frame included, as docs/screenshot.png.
#   tools/screenshot.sh [DENTAKU_EXECUTABLE]   (default: the one in build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/project.sh
source tools/x-session.sh
ensure_roles x11

program="${1:-$(build_dir default)/app/dentaku}"
if [ ! -x "$program" ]; then
    echo "screenshot.sh: no calculator at $program; build it first (./test.sh build)" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'stop_x_session; rm -rf "$work"' EXIT

start_xvfb "$work" 800x400x24
mkdir -m 0700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
# The window manager first, so that the calculator is framed from its first map.
start_openbox "$work"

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

# The frame openbox puts around the window is the window's parent.
frame="$(xwininfo -children -id "$window" | awk '/Parent window id:/ { print $4 }')"
mkdir -p docs
import -window "$frame" docs/screenshot.png
echo "saved docs/screenshot.png"
