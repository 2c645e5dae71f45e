#!/usr/bin/env bash
# Makes the Debian package and prints its path as the only line on standard output.
#   tools/build-package.sh              configures and builds the release preset (the program and
#                                       its desktop files alone) and packages it
#   tools/build-package.sh BUILD_DIR    packages a build that is built already, such as a test
#                                       build's (in a cross build, `cpack` makes the package of
#                                       the compiler's target, e.g. _arm64)
set -euo pipefail
cd "$(dirname "$0")/.."
# Everything but the package's path goes to standard error.
exec 3>&1 1>&2
source tools/packages.sh
source tools/project.sh

if [ $# -eq 0 ]; then
    ensure_roles program package
    build="$(build_dir release)"
    cmake --preset release >/dev/null
    cmake --build --preset release
else
    build="$(realpath "$1")"
fi
output="$(cd "$build" && cpack -G DEB)"
package="$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$output")"
if [ ! -f "$package" ]; then
    echo "$output"
    echo "build-package.sh: cpack made no package in $build" >&2
    exit 1
fi
echo "$package" >&3
