#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through ctest, checks the
# package and the README's commands on a new minimal Debian root, then builds the engine for
# aarch64 (its tests run under qemu-user) and for Windows (tools/cross-test.sh).
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure-packages.sh

ensure_build_packages

cmake --preset default
cmake --build --preset default
ctest --preset default
tools/check-package.sh
tools/fresh-machine.sh

tools/static-analysis.sh
tools/sanitize.sh
tools/fuzz-smoke.sh "${DENTAKU_FUZZ_SECONDS:-30}"
tools/cross-test.sh
