#!/usr/bin/env bash
# Starts the calculator under Xvfb with the openbox window manager on displays scaled by 1, 1.5
# and 2 (QT_SCALE_FACTOR) and at 192 dots per inch (Xft.dpi, which openbox follows too), and checks
# in the X server's own device pixels that the window's outer size, frame included, is the window
# table's (tests/contract/window.json, 230 x 169) scaled, that the client is that frame less the frame's extents, and that the
# window offers an icon of 32 logical pixels drawn at the display's resolution (Qt gives the
# window manager each size of the icon at the display's scale).
#   tools/check-scaling.sh [DENTAKU_EXECUTABLE [WINDOW_TABLE]]
# (by default the program of build/default and tests/contract/window.json)
# The ctest check of label scaling: it installs nothing, and is skipped (77) where a tool is
# missing.
#
# Qt hands the frame's margins over in logical pixels, each side rounded from the device pixels
# of the window manager, and sizes a window in whole logical pixels, so off 1 x the outer size is
# held to within one logical pixel; at 1 x it is exact.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/project.sh
source tools/x-session.sh
require_roles check-scaling.sh x11

program="$(realpath "${1:-$(build_dir default)/app/dentaku}")"
table="${2:-tests/contract/window.json}"
if [ ! -x "$program" ] || [ ! -f "$table" ]; then
    echo "check-scaling.sh: no calculator at $program or no window table at $table; build it" \
        "first" >&2
    exit 1
fi
read -r stored_width stored_height < <(jq -r '"\(.outer.width) \(.outer.height)"' "$table")

work="$(mktemp -d)"
trap 'stop_x_session; rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"

# size WINDOW: "WIDTH HEIGHT" of an X window in device pixels.
size() {
    xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'
}

# check LABEL QT_SCALE_FACTOR XFT_DPI: one display, one start of the calculator.
failures=0
check() {
    local label="$1" factor="$2" dpi="$3"
    start_xvfb "$work" 1600x1200x24
    # Before the window manager, which reads the resolution for its own title bar.
    echo "Xft.dpi: $dpi" | xrdb -merge
    start_openbox "$work"

    QT_SCALE_FACTOR="$factor" "$program" &
    track_x_client $!
    local window frame last="" now
    window="$(wait_for_window Form1 20)"
    frame="$(xwininfo -children -id "$window" | awk '/Parent window id:/ { print $4 }')"
    # The outer size is set once the frame's extents are known: wait for them, then until the
    # size holds still.
    for _ in $(seq 100); do
        xprop -id "$window" _NET_FRAME_EXTENTS | grep -q ' = ' && break
        sleep 0.05
    done
    for _ in $(seq 50); do
        sleep 0.1
        now="$(size "$frame") $(size "$window")"
        [ "$now" = "$last" ] && break
        last="$now"
    done

    local extents icons
    extents="$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    icons="$(xprop -id "$window" _NET_WM_ICON | sed -n 's/^.*Icon (\([0-9]*\) x \([0-9]*\)).*$/\1x\2/p' |
        sort -n | tr '\n' ' ')"
    if ! awk -v label="$label" -v factor="$factor" -v dpi="$dpi" -v icons="$icons" \
        -v storedW="$stored_width" -v storedH="$stored_height" \
        'BEGIN {
            split(ARGV[1], a, " "); split(ARGV[2], e, " "); ARGV[1] = ARGV[2] = ""
            frameW = a[1]; frameH = a[2]; clientW = a[3]; clientH = a[4]
            left = e[1]; right = e[2]; top = e[3]; bottom = e[4]
            s = factor * dpi / 96
            wantW = storedW * s; wantH = storedH * s; slack = s == 1 ? 0 : s
            printf "%-24s frame %4d x %-4d (%d x %d scaled: %5.1f x %-5.1f) extents %d %d %d %d, client %d x %d = %.1f x %.1f logical, icons %s\n",
                label, frameW, frameH, storedW, storedH, wantW, wantH, left, right, top, bottom,
                clientW, clientH, clientW / s, clientH / s, icons
            ok = 1
            if (frameW - wantW > slack || wantW - frameW > slack || frameH - wantH > slack || wantH - frameH > slack) {
                print "  outer size is not " storedW " x " storedH " scaled" > "/dev/stderr"; ok = 0
            }
            if (clientW != frameW - left - right || clientH != frameH - top - bottom) {
                print "  client is not the frame less its extents" > "/dev/stderr"; ok = 0
            }
            want = (32 * s) "x" (32 * s)
            if (index(" " icons, " " want " ") == 0) {
                print "  the window offers no " want " icon" > "/dev/stderr"; ok = 0
            }
            exit !ok
        }' "$(size "$frame") $(size "$window")" "$extents"; then
        failures=$((failures + 1))
    fi
    stop_x_session
}

check "1 x" 1 96
check "QT_SCALE_FACTOR=1.5" 1.5 96
check "QT_SCALE_FACTOR=2" 2 96
check "Xft.dpi: 192" 1 192

if [ "$failures" -ne 0 ]; then
    echo "check-scaling.sh: $failures of 4 displays failed" >&2
    exit 1
fi
echo "check-scaling.sh: the window keeps its outer size and has sharp icons on every display"
