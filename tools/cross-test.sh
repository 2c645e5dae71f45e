#!/usr/bin/env bash
# Builds the engine and its tests with Debian's cross compilers: for aarch64 Linux, where the
# tests run under qemu-user, and for 64-bit Windows with MinGW-w64, built only. GoogleTest is
# built from its Debian source package with each cross compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/ensure-packages.sh

ensure_packages cmake ninja-build googletest g++-aarch64-linux-gnu qemu-user g++-mingw-w64-x86-64

root="$PWD/build/cross"

# build_target NAME: GoogleTest, then the engine and its tests, for cmake/toolchains/NAME.cmake.
build_target() {
    local target=$1 toolchain="$PWD/cmake/toolchains/$1.cmake"
    local gtest_build="$root/$target/googletest" gtest_prefix="$root/$target/googletest-install"
    if [ ! -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
        cmake -S /usr/src/googletest -B "$gtest_build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=OFF
        cmake --build "$gtest_build"
        cmake --install "$gtest_build"
    fi
    # Tests are listed when ctest starts rather than right after the build, so that a target
    # whose programs cannot run here still builds.
    cmake -S . -B "$root/$target/dentaku" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" \
        -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
    cmake --build "$root/$target/dentaku"
}

echo "== aarch64 Linux (qemu-user)"
build_target aarch64-linux-gnu
ctest --test-dir "$root/aarch64-linux-gnu/dentaku" --output-on-failure

echo "== Windows x86-64 (MinGW-w64, build only)"
build_target x86_64-w64-mingw32
