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

Xvfb -displayfd 3 -screen 0 800x400x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
mkdir -m 0700 "$work/runtime"
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# Wait for openbox to own the screen, so that the calculator is framed from its first map.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

"$program" &
pids+=($!)
window="$(xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)"
xdotool windowactivate --sync "$window"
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
