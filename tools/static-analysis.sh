#!/usr/bin/env bash
# Every file we write, read by its linter; any finding fails the step.
# - the shell scripts: shellcheck (.shellcheckrc), at its strictest level;
# - the JavaScript: ESLint (eslint.config.mjs), installed from package-lock.json into
#   build/web/npm/;
# - the C++: clang-tidy (the checks in .clang-tidy, every warning an error) and cppcheck over
#   engine/, shell/, ui/, app/, tests/ and bench/ through the compile commands of the default
#   build, win32/ with its tests and start-up floor through those of the windows preset (the
#   MinGW-w64 build), and the web edition's module, web/module/, through those of the web preset
#   (Emscripten), each analysed for its own target.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/project.sh
ensure_roles build wine web analysis
command -v npm >/dev/null || ensure_roles npm

status=0

# The shell scripts are the files named *.sh and those whose first line runs bash or sh, found
# anew each time so that a new script is read without being listed.
echo "== shellcheck"
mapfile -t scripts < <(find . \( -path ./.git -o -path ./build -o -path './build-*' \
    -o -path ./node_modules \) -prune -o -type f -print | sort | while read -r file; do
    if [[ "$file" == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*[/ ](ba)?sh( |$)'; then
        echo "$file"
    fi
done)
echo "${#scripts[@]} scripts"
shellcheck "${scripts[@]}" || status=1

echo "== ESLint"
npm_prefix="$(build_dir web)/npm"
tools/npm-install.sh "$npm_prefix" >/dev/null
DENTAKU_NPM_PREFIX="$npm_prefix" node "$npm_prefix/node_modules/eslint/bin/eslint.js" . || status=1

linux="$(build_dir default)"
windows="$(build_dir windows)"
web="$(build_dir web)"
# Generated sources (uic, moc, the Windows layout) must exist before they are analysed.
cmake --preset default >/dev/null
cmake --build --preset default
cmake --preset windows >/dev/null
cmake --build --preset windows
# The module's sources need nothing generated beyond what configuring makes.
cmake --preset web >/dev/null

ours="$PROJECT_ROOT/(engine|shell|ui|app|tests|bench)/.*\.cpp$"
windows_ours="$PROJECT_ROOT/(win32|tests/win32|bench/bare_win32_window)/.*\.cpp$"
web_ours="$PROJECT_ROOT/web/module/.*\.cpp$"
# Emscripten's compiler is clang for this target, over the system libraries of its own root.
web_args=(-extra-arg=--target=wasm32-unknown-emscripten -extra-arg=-fwasm-exceptions
    -extra-arg=--sysroot=/usr/share/emscripten/cache/sysroot)

# clang finds MinGW's C headers for the target, but not GCC's C++ library beside them: the
# compiler of the build names its folders. MinGW's headers make their long constants by pasting
# a lowercase l (__MSABI_LONG), which cert-dcl16-c reports with no place in our code: the same
# macro pasting an uppercase L means the same.
mingw_compiler="$(sed -n 's/^ *"command": "\([^ ]*\) .*/\1/p' "$windows/compile_commands.json" | head -n 1)"
[ -x "$mingw_compiler" ] || { echo "static-analysis.sh: no compiler in $windows" >&2; exit 1; }
windows_args=(-extra-arg=--target=x86_64-w64-mingw32 '-extra-arg=-D__MSABI_LONG(x)=x##L')
while read -r folder; do
    windows_args+=("-extra-arg=-isystem$folder")
done < <("$mingw_compiler" -E -x c++ -v - </dev/null 2>&1 |
    sed -n '/#include <...> search starts here/,/End of search list/p' | grep '/include/c++')

# run_clang_tidy LOG ARG...: fails with the findings when there are any.
run_clang_tidy() {
    local log="$1"
    shift
    run-clang-tidy -quiet "$@" >"$log" 2>&1 || {
        grep -E 'error:|warning:' "$log" | grep -v 'warnings generated' | sort -u | head -50
        echo "clang-tidy found problems (full log: $log)" >&2
        return 1
    }
}

echo "== clang-tidy, Linux"
run_clang_tidy "$linux/clang-tidy.log" -p "$linux" "$ours" || status=1
echo "== clang-tidy, Windows"
# Win32 passes handles and pointers in integers (WPARAM, LPARAM, LONG_PTR): there the cast from
# an integer to a pointer is the API's own.
run_clang_tidy "$windows/clang-tidy.log" -p "$windows" "${windows_args[@]}" \
    -checks=-performance-no-int-to-ptr "$windows_ours" || status=1
echo "== clang-tidy, web"
run_clang_tidy "$web/clang-tidy.log" -p "$web" "${web_args[@]}" "$web_ours" || status=1

# The compile commands are named by absolute paths, so cppcheck names the files, and its filters
# match them, that way.
cppcheck_args=(--quiet --error-exitcode=1 --inline-suppr
    '--enable=warning,performance,portability,style' --suppress=missingIncludeSystem)
echo "== cppcheck, Linux"
cppcheck "${cppcheck_args[@]}" --project="$linux/compile_commands.json" -D__x86_64__ -D__GNUC__ \
    --library=qt --file-filter="$PROJECT_ROOT/engine/*" --file-filter="$PROJECT_ROOT/shell/*" \
    --file-filter="$PROJECT_ROOT/ui/*" --file-filter="$PROJECT_ROOT/app/*" || status=1
echo "== cppcheck, Windows"
cppcheck "${cppcheck_args[@]}" --project="$windows/compile_commands.json" -D__x86_64__ \
    -D__GNUC__ -D_WIN32 -D_WIN64 -D__MINGW32__ --library=windows \
    --file-filter="$PROJECT_ROOT/win32/*" --file-filter="$PROJECT_ROOT/bench/bare_win32_window/*" ||
    status=1
echo "== cppcheck, web"
cppcheck "${cppcheck_args[@]}" --project="$web/compile_commands.json" -D__EMSCRIPTEN__ \
    -D__clang__ --file-filter="$PROJECT_ROOT/web/module/*" || status=1
exit "$status"
