#!/usr/bin/env bash
# Starts the calculator under Xvfb with the openbox window manager on displays scaled as a user
# sets them before it starts: by 1, 1.25, 1.5 and 2, through QT_SCALE_FACTOR, the X resources'
# Xft.dpi (which openbox follows too) and QT_FONT_DPI. On each it checks, in the X server's own
# device pixels, that the window's outer size, frame included, is the window table's
# (tests/contract/window.json, 230 x 169) scaled, that the client is that frame less the frame's
# extents, and that the window offers an icon of 32 logical pixels drawn at the display's
# resolution (Qt gives the window manager each size of the icon at the display's scale); and, in
# a picture of the client area, that each control is drawn whole at its place in the table
# scaled, and each key's caption at the size it has at 1 x scaled.
#   tools/check-scaling.sh [DENTAKU_EXECUTABLE [WINDOW_TABLE]]
# (by default the program of build/default and tests/contract/window.json)
# The ctest check of label scaling: it installs nothing, and is skipped (77) where a tool is
# missing.
#
# Qt hands the frame's margins over in logical pixels, each side rounded from the device pixels
# of the window manager, and sizes a window in whole logical pixels, so off 1 x the outer size is
# held to within one logical pixel; at 1 x it is exact. A control's edges fall on whole device
# pixels: each is held to within one. A caption's glyphs are fitted to whole device pixels at
# each size, which moves each of their edges by up to half of one: its box is held to within
# 1 + the scale of the box at 1 x scaled.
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

# The controls of the table, one a line: "CAPTION LEFT TOP WIDTH HEIGHT", the entry's caption
# written as "-".
controls="$(jq -r '.controls[] | "\(if .caption == "" then "-" else .caption end) \(.left) \(.top) \(.width) \(.height)"' "$table")"
# Each key's caption as drawn at 1 x: "WIDTH HEIGHT" of its glyphs' box, by caption.
declare -A captions_at_1x

# box IMAGE X Y WIDTH HEIGHT [dark]: "LEFT TOP WIDTH HEIGHT" of what is drawn in that part of the
# picture on the colour of its corners (with dark, of its dark pixels only: a caption's glyphs).
box() {
    local image="$1" x="$2" y="$3" width="$4" height="$5" only=()
    [ "${6:-}" != dark ] || only=(-colorspace gray -threshold 60%)
    convert "$image" -crop "${width}x${height}+${x}+${y}" +repage "${only[@]}" -fuzz 5% -trim \
        -format "%[fx:page.x+$x] %[fx:page.y+$y] %w %h" info:
}

# check_controls IMAGE SCALE: each control of the table drawn whole at its place scaled, and each
# key's caption at its size at 1 x scaled; at 1 x, the captions' sizes are noted.
check_controls() {
    local image="$1" scale="$2" caption left top width height ok=0
    while read -r caption left top width height; do
        local want seen inset glyphs
        # Where the table puts it, and a margin of background around it.
        read -r -a want < <(awk -v s="$scale" -v l="$left" -v t="$top" -v w="$width" -v h="$height" \
            'BEGIN { printf "%.2f %.2f %.2f %.2f\n", l * s, t * s, w * s, h * s }')
        seen="$(box "$image" $((${want[0]%.*} - 4)) $((${want[1]%.*} - 4)) \
            $((${want[2]%.*} + 9)) $((${want[3]%.*} + 9)))"
        if ! awk -v seen="$seen" -v want="${want[*]}" 'BEGIN {
                split(seen, a, " "); split(want, b, " ")
                for (i = 1; i <= 4; i++) if (a[i] - b[i] > 1 || b[i] - a[i] > 1) exit 1 }'; then
            echo "  $caption is drawn at $seen, not at ${want[*]} (x y width height)" >&2
            ok=1
        fi
        [ "$caption" != - ] || continue
        # The caption: the key's dark pixels, inside its edge.
        inset="$(awk -v s="$scale" 'BEGIN { printf "%d", 3 * s + 0.5 }')"
        glyphs="$(box "$image" $((${want[0]%.*} + inset)) $((${want[1]%.*} + inset)) \
            $((${want[2]%.*} - 2 * inset)) $((${want[3]%.*} - 2 * inset)) dark | cut -d' ' -f3,4)"
        if [ "$scale" = 1 ]; then
            captions_at_1x[$caption]="$glyphs"
        elif ! awk -v seen="$glyphs" -v at1="${captions_at_1x[$caption]}" -v s="$scale" 'BEGIN {
                split(seen, a, " "); split(at1, b, " ")
                for (i = 1; i <= 2; i++) if (a[i] - b[i] * s > 1 + s || b[i] * s - a[i] > 1 + s) exit 1 }'
        then
            echo "  $caption's caption is $glyphs in size (width height), not" \
                "${captions_at_1x[$caption]} (its size at 1 x) scaled by $scale" >&2
            ok=1
        fi
    done <<<"$controls"
    return "$ok"
}

# check LABEL SCALE XFT_DPI [VARIABLE=VALUE...]: one display, one start of the calculator with the
# environment given, on which the window must be at SCALE.
failures=0
displays=0
check() {
    local label="$1" scale="$2" dpi="$3"
    shift 3
    displays=$((displays + 1))
    start_xvfb "$work" 1600x1200x24
    # Before the window manager, which reads the resolution for its own title bar.
    echo "Xft.dpi: $dpi" | xrdb -merge
    start_openbox "$work"

    env "$@" "$program" &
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
    if ! awk -v label="$label" -v s="$scale" -v icons="$icons" \
        -v storedW="$stored_width" -v storedH="$stored_height" \
        'BEGIN {
            split(ARGV[1], a, " "); split(ARGV[2], e, " "); ARGV[1] = ARGV[2] = ""
            frameW = a[1]; frameH = a[2]; clientW = a[3]; clientH = a[4]
            left = e[1]; right = e[2]; top = e[3]; bottom = e[4]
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
            want = int(32 * s + 0.5) "x" int(32 * s + 0.5)
            if (index(" " icons, " " want " ") == 0) {
                print "  the window offers no " want " icon" > "/dev/stderr"; ok = 0
            }
            exit !ok
        }' "$(size "$frame") $(size "$window")" "$extents"; then
        failures=$((failures + 1))
    fi
    import -window "$window" "$work/client.png"
    check_controls "$work/client.png" "$scale" || failures=$((failures + 1))
    stop_x_session
}

# 1 x first: the captions' sizes there are what the others are held to.
check "1 x" 1 96
check "Xft.dpi: 120" 1.25 120
check "QT_SCALE_FACTOR=1.5" 1.5 96 QT_SCALE_FACTOR=1.5
check "QT_FONT_DPI=144" 1.5 96 QT_FONT_DPI=144
check "QT_SCALE_FACTOR=2" 2 96 QT_SCALE_FACTOR=2
check "Xft.dpi: 192" 2 192

if [ "$failures" -ne 0 ]; then
    echo "check-scaling.sh: $failures checks of $displays displays failed" >&2
    exit 1
fi
echo "check-scaling.sh: the window keeps its outer size, its controls and captions their scaled" \
    "size and place, and it has sharp icons on every display"
