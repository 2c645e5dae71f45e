#!/usr/bin/env bash
# clang-tidy (the checks in .clang-tidy, every warning an error) and cppcheck over the project's
# own code, using the compile commands of the default build.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/ensure-packages.sh
ensure_build_packages
ensure_packages clang-tidy cppcheck

build=build/default
[ -f "$build/compile_commands.json" ] || cmake --preset default >/dev/null
# Generated sources (uic, moc) must exist before they are analysed.
cmake --build "$build"

echo "== clang-tidy"
run-clang-tidy -quiet -p "$build" "$(pwd)/(engine|ui|app|tests|bench)/.*\.cpp$" >"$build/clang-tidy.log" 2>&1 || {
    grep -E 'error:|warning:' "$build/clang-tidy.log" | grep -v 'warnings generated' | head -50
    echo "clang-tidy found problems (full log: $build/clang-tidy.log)" >&2
    exit 1
}

echo "== cppcheck"
cppcheck --project="$build/compile_commands.json" --quiet --error-exitcode=1 --inline-suppr \
    --enable=warning,performance,portability,style --suppress=missingIncludeSystem \
    -D__x86_64__ -D__GNUC__ --library=qt \
    --file-filter='engine/*' --file-filter='ui/*' --file-filter='app/*'
