#!/usr/bin/env bash
# The web edition's step: installs what the roles web, x11 and accessibility need, builds the
# site with the web preset (build/web/site/ and build/web/dentaku-<version>-web.zip) and runs
# every test of that build: the engine's and the shell's tests under Node, the behaviour
# contract and the page's checks in headless Chromium and Firefox (on emulated phones too), the
# page's language on an accessibility bus (each browser shown on a private X display),
# Lighthouse's audit, and the web benchmark's smoke run. The npm packages come from package-lock.json, installed into
# build/web/npm/ as the tests' first step (tools/npm-install.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

ensure_roles web x11 accessibility
command -v npm >/dev/null || ensure_roles npm
cmake --workflow --preset web
