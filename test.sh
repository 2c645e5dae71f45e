#!/usr/bin/env bash
# Runs the project's checks as named steps, each after installing the package roles it needs
# (tools/packages.sh), and goes on after a step fails. Ends with a table of each step's result
# and time, and exits non-zero when any step failed.
#   ./test.sh            every step, in the order below
#   ./test.sh STEP...    the steps named, in the order given
#   ./test.sh --list     the steps and what each runs
# A step's log is kept in build/test-logs/STEP.log. A step is skipped when its command exits
# with 77, or when every test that its ctest run chose was skipped (each says why).
set -uo pipefail
cd "$(dirname "$0")" || exit
source tools/packages.sh

# run_check LABEL: the checks of that label (tests/checks/CMakeLists.txt) in the default build,
# configured and built first; fails when no test has the label.
run_check() {
    cmake --preset default && cmake --build --preset default &&
        ctest --preset checks -L "^$1\$" --no-tests=error
}

# NAME|ROLES|COMMAND: one step a line. Each step configures and builds what it tests itself (a
# workflow preset: configure, build, test; or run_check), so that each step runs on its own.
STEPS=(
    "build|build x11 wayland|cmake --workflow --preset default"
    "accessibility|build x11 accessibility|run_check accessibility"
    "scaling|build x11|run_check scaling"
    "primary-selection|build x11|run_check primary-selection"
    "package|build package package-check|run_check package"
    "fresh-machine|build fresh-machine x11 wayland|run_check fresh-machine"
    "static-analysis|build wine web analysis|tools/static-analysis.sh"
    "sanitize|build x11 wayland|cmake --workflow --preset sanitize"
    "fuzz|build analysis|cmake --workflow --preset fuzz"
    "windows|wine x11|tools/wine-session.sh with build/windows/wine cmake --workflow --preset windows"
    "windows-installer|wine x11|tools/windows-installer-test.sh"
    "web|web x11 accessibility|tools/web-test.sh"
    "arm64|arm64 package-check|cmake --workflow --preset arm64"
    "reproducible|build wine arm64 package web release|tools/reproducible-check.sh"
)

step_field() {
    local step
    for step in "${STEPS[@]}"; do
        if [ "${step%%|*}" = "$1" ]; then
            cut -d'|' -f"$2" <<<"$step"
            return 0
        fi
    done
    return 1
}

if [ "${1:-}" = --list ]; then
    for step in "${STEPS[@]}"; do
        IFS='|' read -r name roles command <<<"$step"
        printf '%-18s %s   (roles: %s)\n' "$name" "$command" "$roles"
    done
    echo
    declare -f run_check
    exit 0
fi

chosen=()
if [ $# -eq 0 ]; then
    for step in "${STEPS[@]}"; do chosen+=("${step%%|*}"); done
else
    for name; do
        if ! step_field "$name" 1 >/dev/null; then
            echo "test.sh: no step '$name'; ./test.sh --list shows them" >&2
            exit 2
        fi
        chosen+=("$name")
    done
fi

# all_tests_skipped LOG: whether the last ctest run in the log chose tests and skipped them all.
all_tests_skipped() {
    local total skipped
    total="$(sed -n 's/.*tests passed, [0-9]* tests failed out of \([0-9]*\)$/\1/p' "$1" | tail -n 1)"
    skipped="$(grep -c 'Test  *#[0-9]*: .*\*\*\*Skipped' "$1")"
    [ -n "$total" ] && [ "$total" -gt 0 ] && [ "$skipped" -ge "$total" ]
}

logs=build/test-logs
mkdir -p "$logs"
results=()
passed=0
failed=0
skipped=0
for name in "${chosen[@]}"; do
    roles="$(step_field "$name" 2)"
    command="$(step_field "$name" 3)"
    log="$logs/$name.log"
    echo "==== $name: $command"
    start=$SECONDS
    # shellcheck disable=SC2086 # the roles are words
    (ensure_roles $roles && eval "$command") 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    seconds=$((SECONDS - start))
    if [ "$status" -eq 77 ] || { [ "$status" -eq 0 ] && all_tests_skipped "$log"; }; then
        result=skipped
        skipped=$((skipped + 1))
    elif [ "$status" -eq 0 ]; then
        result=passed
        passed=$((passed + 1))
    else
        result=FAILED
        failed=$((failed + 1))
    fi
    note=""
    # A skipped check says why on a line of its own.
    [ "$result" != skipped ] || note="$(grep -m 1 -o '[^ ]*: skipped.*' "$log" || true)"
    results+=("$(printf '%-18s %-8s %7d  %s' "$name" "$result" "$seconds" "$note")")
    echo "==== $name: $result in $seconds s"
done

echo
printf '%-18s %-8s %7s\n' step result seconds
printf '%s\n' "${results[@]}"
echo "steps: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ] || exit 1
