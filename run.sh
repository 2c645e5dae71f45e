#!/usr/bin/env bash
# Installs what is missing, builds the calculator in Release and starts it, in the X11 or
# Wayland session this is run from. Only the program is built: no tests, benchmarks or package.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display to show the calculator on: neither DISPLAY (X11) nor" \
        "WAYLAND_DISPLAY (Wayland) is set. Run it from a terminal in a desktop session." >&2
    exit 1
fi

packages=(cmake ninja-build g++ qt6-base-dev fonts-ipafont-gothic librsvg2-bin)
# Qt picks its Wayland platform in a Wayland session; without the plugin the program aborts.
[ -n "${WAYLAND_DISPLAY:-}" ] && packages+=(qt6-wayland)
source tools/ensure-packages.sh
ensure_packages "${packages[@]}"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDENTAKU_BUILD_TESTS=OFF \
    -DDENTAKU_BUILD_BENCHMARKS=OFF -DDENTAKU_BUILD_DESKTOP=OFF >/dev/null
cmake --build build/release --target dentaku
exec build/release/app/dentaku
