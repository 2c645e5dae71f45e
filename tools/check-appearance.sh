#!/usr/bin/env bash
# The calculator in the desktop's dark and high-contrast colours: starts a private X server with
# openbox and a private session bus, on which tools/check_appearance.py runs the calculator
# against a stand-in settings portal for each look and reads the colours of its window and of its
# report (tests/contract/window.json gives the controls' places).
#   tools/check-appearance.sh [DENTAKU_EXECUTABLE [WINDOW_TABLE]]
#   (default: the program of build/default and tests/contract/window.json)
# The ctest check appearance.colours (label accessibility): it installs nothing, and is skipped
# (77) where a tool is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/project.sh
source tools/x-session.sh
source tools/session-bus.sh
require_roles check-appearance.sh x11 accessibility

program="$(realpath "${1:-$(build_dir default)/app/dentaku}")"
table="${2:-tests/contract/window.json}"
if [ ! -x "$program" ]; then
    echo "check-appearance.sh: no calculator at $program; build it first" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'stop_x_session; rm -rf "$work"' EXIT

start_xvfb "$work" 1024x768x24
start_openbox "$work"
start_session_bus "$work"

mkdir -m 0700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
# The desktop's colours come from the stand-in portal alone.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE XDG_CURRENT_DESKTOP

timeout 300 /usr/bin/python3 tools/check_appearance.py "$program" "$table"
