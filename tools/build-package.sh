#!/usr/bin/env bash
# Builds the Debian package in build/default (the default preset) and prints the package's path
# as the only line on standard output. Arguments go to the configure step: a machine that only
# makes the package passes -DDENTAKU_BUILD_TESTS=OFF -DDENTAKU_BUILD_BENCHMARKS=OFF.
set -euo pipefail
cd "$(dirname "$0")/.."
# Everything but the package's path goes to standard error.
exec 3>&1 1>&2
source tools/ensure-packages.sh
# CPack's DEB generator runs `file` on every installed file and dpkg-shlibdeps on the binary.
ensure_packages cmake ninja-build g++ qt6-base-dev librsvg2-bin dpkg-dev file

build=build/default
cmake --preset default "$@" >/dev/null
cmake --build --preset default
(cd "$build" && cpack -G DEB >/dev/null)
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
package="$build/dentaku_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || { echo "build-package.sh: no package at $package" >&2; exit 1; }
echo "$package" >&3
