#!/usr/bin/env bash
# tools/build-release-files.sh OUTDIR: builds every release file of this checkout through the
# release workflow presets (configure, build and package from a fresh configuration) and copies
# them into OUTDIR: the Debian packages for amd64 and arm64, the Windows installer and zip,
# Dentaku.exe as the installer and the zip hold it, and the web edition's zip.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUTDIR" >&2; exit 2; }
mkdir -p "$1"
out="$(realpath "$1")"
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_roles build wine arm64 package web >&2

# A Debian package takes the modes of its folders and of its archive's members from the files
# that CPack writes, and so from the umask.
umask 022

# Each workflow leaves its packages at the top of its build folder, build/<preset>/.
workflows=(release arm64-release windows-release web-release)
mkdir -p build
for preset in "${workflows[@]}"; do
    echo "== $preset" >&2
    start=$SECONDS
    log="build/$preset-workflow.log"
    cmake --workflow --preset "$preset" --fresh >"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        echo "build-release-files: the workflow $preset failed (its log: $PWD/$log)" >&2
        exit 1
    }
    echo "   $((SECONDS - start)) s" >&2
    find "build/$preset" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.exe' -o -name '*.zip' \) \
        -exec cp {} "$out/" \;
done

# The program as the installer installs it and the zip holds it: stripped, unlike the build's own.
zip=("$out"/dentaku-*-win64.zip)
unzip -p "${zip[0]}" Dentaku.exe >"$out/Dentaku.exe"
ls "$out"
