#!/usr/bin/env bash
# Installs what is missing, builds the calculator with the release preset and starts it, in the
# X11 or Wayland session this is run from. Only the program is built: no tests, benchmarks or
# package.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display to show the calculator on: neither DISPLAY (X11) nor" \
        "WAYLAND_DISPLAY (Wayland) is set. Run it from a terminal in a desktop session." >&2
    exit 1
fi

source tools/packages.sh
source tools/project.sh
ensure_roles program

cmake --preset release >/dev/null
cmake --build --preset release --target dentaku
exec "$(build_dir release)/app/dentaku"
