#!/usr/bin/env bash
# Installs the npm packages of package-lock.json, exactly those versions (npm ci), under a folder
# of the build instead of the checkout: PREFIX/node_modules, beside copies of package.json and
# package-lock.json. tools/npm-packages.mjs imports them from there.
#   tools/npm-install.sh PREFIX
# The web tests' first step (ctest, PREFIX <build>/npm) and the static-analysis step run it.
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: $0 PREFIX" >&2
    exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$1"
cp "$root/package.json" "$root/package-lock.json" "$1/"
exec npm ci --prefix "$1" --no-audit --no-fund
