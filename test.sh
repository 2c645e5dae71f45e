#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through ctest, then the checks
# beyond the tests: the accessibility bus, scaling, the package, the README's commands on a new
# minimal Debian root, static analysis, the sanitizers, fuzzing, the Windows program with the
# engine's tests and its installer (under Wine), and the whole program for arm64 Linux (under
# qemu-user).
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure-packages.sh

ensure_build_packages

cmake --preset default
cmake --build --preset default
ctest --preset default
tools/atspi-error-box.sh build/default/app/dentaku
tools/check-scaling.sh
tools/check-package.sh
tools/fresh-machine.sh

tools/static-analysis.sh
tools/sanitize.sh
tools/fuzz-smoke.sh "${DENTAKU_FUZZ_SECONDS:-30}"
tools/windows-test.sh
tools/windows-installer-test.sh
tools/arm64-test.sh
