#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole
# test suite under them; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/ensure-packages.sh
ensure_build_packages

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize
