#!/usr/bin/env bash
# Installs what is missing, builds the calculator in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ]; then
    echo "run.sh: no display to show the calculator on (DISPLAY is not set); without one, run: xvfb-run -a ./run.sh" >&2
    exit 1
fi

source tools/ensure-packages.sh
ensure_packages cmake ninja-build g++ qt6-base-dev fonts-ipafont-gothic librsvg2-bin

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDENTAKU_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target dentaku
exec build/release/app/dentaku
