#!/usr/bin/env bash
# Starts the calculator under Xvfb with the openbox window manager on displays scaled by 1, 1.5
# and 2 (QT_SCALE_FACTOR) and at 192 dots per inch (Xft.dpi, which openbox follows too), and checks
# in the X server's own device pixels that the window's outer size, frame included, is 230 x 169
# scaled, that the client is that frame less the frame's extents, and that the window offers an
# icon of 32 logical pixels drawn at the display's resolution (Qt gives the window manager each
# size of the icon at the display's scale).
#   tools/check-scaling.sh [DENTAKU_EXECUTABLE]   (default: the one in build/default)
#
# Qt hands the frame's margins over in logical pixels, each side rounded from the device pixels
# of the window manager, and sizes a window in whole logical pixels, so off 1 x the outer size is
# held to within one logical pixel; at 1 x it is exact.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/ensure-packages.sh
ensure_packages xvfb openbox xdotool x11-utils x11-xserver-utils fonts-ipafont-gothic

program="$(realpath "${1:-build/default/app/dentaku}")"
if [ ! -x "$program" ]; then
    echo "check-scaling.sh: no calculator at $program; build it first" >&2
    exit 1
fi

work="$(mktemp -d)"
pids=()
stop_all() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    pids=()
}
cleanup() {
    stop_all
    rm -rf "$work"
}
trap cleanup EXIT

# wait_for SECONDS COMMAND...: polls COMMAND every 50 ms until it succeeds; fails after SECONDS.
wait_for() {
    local tries=$(($1 * 20))
    shift
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}

# size WINDOW: "WIDTH HEIGHT" of an X window in device pixels.
size() {
    xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'
}

# check LABEL QT_SCALE_FACTOR XFT_DPI: one display, one start of the calculator.
failures=0
check() {
    local label="$1" factor="$2" dpi="$3"
    : >"$work/display"
    # -noreset keeps the resources set below once the client that set them has gone.
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    pids+=($!)
    if ! wait_for 5 test -s "$work/display"; then
        echo "check-scaling.sh: Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=":$(cat "$work/display")"
    echo "Xft.dpi: $dpi" | xrdb -merge
    mkdir -p -m 0700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    # Wait for openbox to own the screen, so that the calculator is framed from its first map.
    wait_for 5 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"

    QT_SCALE_FACTOR="$factor" "$program" &
    pids+=($!)
    local window
    window="$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)"
    # The outer size is set once the frame's extents are known: wait until the size holds still.
    local frame last="" now
    frame="$(xwininfo -children -id "$window" | awk '/Parent window id:/ { print $4 }')"
    wait_for 5 sh -c "xprop -id $window _NET_FRAME_EXTENTS | grep -q ' = '"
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
    # shellcheck disable=SC2086 # the sizes and extents are numbers, split on purpose
    if ! awk -v label="$label" -v factor="$factor" -v dpi="$dpi" -v icons="$icons" \
        'BEGIN {
            split(ARGV[1], a, " "); split(ARGV[2], e, " "); ARGV[1] = ARGV[2] = ""
            frameW = a[1]; frameH = a[2]; clientW = a[3]; clientH = a[4]
            left = e[1]; right = e[2]; top = e[3]; bottom = e[4]
            s = factor * dpi / 96
            wantW = 230 * s; wantH = 169 * s; slack = s == 1 ? 0 : s
            printf "%-24s frame %4d x %-4d (230 x 169 scaled: %5.1f x %-5.1f) extents %d %d %d %d, client %d x %d = %.1f x %.1f logical, icons %s\n",
                label, frameW, frameH, wantW, wantH, left, right, top, bottom,
                clientW, clientH, clientW / s, clientH / s, icons
            ok = 1
            if (frameW - wantW > slack || wantW - frameW > slack || frameH - wantH > slack || wantH - frameH > slack) {
                print "  outer size is not 230 x 169 scaled" > "/dev/stderr"; ok = 0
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
    stop_all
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
