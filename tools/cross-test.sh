#!/usr/bin/env bash
# Builds the engine and its tests with Debian's cross compiler for 64-bit Windows (MinGW-w64) and
# runs the tests under Wine. GoogleTest is built from its Debian source package with the cross
# compiler. (The whole program for arm64 Linux is tools/arm64-test.sh.)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/ensure-packages.sh

ensure_packages cmake ninja-build googletest g++-mingw-w64-x86-64 wine64

root="$PWD/build/cross"

# build_target NAME [CMAKE_ARG...]: GoogleTest, then the engine and its tests, for
# cmake/toolchains/NAME.cmake.
build_target() {
    local target=$1 toolchain="$PWD/cmake/toolchains/$1.cmake"
    shift
    local gtest_build="$root/$target/googletest" gtest_prefix="$root/$target/googletest-install"
    if [ ! -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
        cmake -S /usr/src/googletest -B "$gtest_build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=OFF
        cmake --build "$gtest_build"
        cmake --install "$gtest_build"
    fi
    # The engine alone: the window, the benchmarks and their libraries are built for this
    # machine only. Tests are listed when ctest starts rather than right after the build, through
    # the same emulator that runs them.
    cmake -S . -B "$root/$target/dentaku" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DDENTAKU_BUILD_GUI=OFF -DDENTAKU_BUILD_BENCHMARKS=OFF \
        -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" \
        -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST "$@"
    cmake --build "$root/$target/dentaku"
}

echo "== Windows x86-64 (MinGW-w64, Wine)"
build_target x86_64-w64-mingw32 -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64
export WINEPREFIX="$root/wine-prefix" WINEDEBUG=-all
# The first start creates the Wine prefix, which takes longer than test discovery may; a
# server kept for a minute after its last program spares every test the start-up.
mkdir -p "$WINEPREFIX"
trap '/usr/lib/wine/wineserver -k || true' EXIT
/usr/lib/wine/wineserver -p60 || true # fails only when a server runs already
/usr/lib/wine/wine64 wineboot --init
ctest --test-dir "$root/x86_64-w64-mingw32/dentaku" --output-on-failure
