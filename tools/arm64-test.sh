#!/usr/bin/env bash
# Builds the whole program for arm64 Linux (engine, window, application and their tests; not the
# benchmarks) with Debian's cross compiler and Debian's arm64 packages of Qt and GoogleTest
# installed beside this machine's own, runs every test under qemu-user (the Qt tests on the
# offscreen platform), then makes the arm64 Debian package and checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/ensure-packages.sh

ensure_architecture arm64
# qt6-base-dev (this machine's) brings the CMake packages of Qt's build tools.
ensure_packages cmake ninja-build g++-aarch64-linux-gnu qemu-user dpkg-dev file \
    qt6-base-dev qt6-base-dev:arm64 libgtest-dev:arm64 fonts-ipafont-gothic librsvg2-bin \
    desktop-file-utils appstream

build=build/arm64
# Tests are listed when ctest starts rather than right after the build, through the same
# emulator that runs them.
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/aarch64-linux-gnu.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDENTAKU_BUILD_BENCHMARKS=OFF \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure

(cd "$build" && cpack -G DEB >/dev/null)
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
tools/check-package.sh "$build/dentaku_${version}_arm64.deb"
