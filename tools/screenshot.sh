#!/usr/bin/env bash
# Starts the calculator under Xvfb with the openbox window manager, types 12 + 30 = and saves
# the window, frame included, as docs/screenshot.png.
#   tools/screenshot.sh [DENTAKU_EXECUTABLE]   (default: the one in build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/ensure-packages.sh
ensure_packages xvfb openbox xdotool x11-utils imagemagick fonts-ipafont-gothic

program="${1:-build/default/app/dentaku}"
if [ ! -x "$program" ]; then
    echo "screenshot.sh: no calculator at $program; build it first (./test.sh)" >&2
    exit 1
fi

source tools/x-session.sh
work="$(mktemp -d)"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 800x400x24
pids+=("$XVFB_PID")
mkdir -m 0700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
# The window manager first, so that the calculator is framed from its first map.
start_openbox "$work"
pids+=("$OPENBOX_PID")

"$program" &
pids+=($!)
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
