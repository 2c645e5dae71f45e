#!/usr/bin/env bash
# Builds the Windows program (build/windows/win32/Dentaku.exe) and its tests with MinGW-w64 and
# runs every test of the build under Wine, in a private Wine prefix with its own Xvfb display
# (tools/wine-session.sh), which is stopped at the end, also when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/ensure-packages.sh

ensure_packages cmake ninja-build googletest g++-mingw-w64-x86-64 wine64 xvfb \
    fonts-ipafont-gothic librsvg2-bin imagemagick

session=build/windows/wine
trap 'tools/wine-session.sh stop "$session"' EXIT

cmake --preset windows
cmake --build --preset windows
ctest --preset windows
