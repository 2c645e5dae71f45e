#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a short while from its seed
# corpus. Usage: tools/fuzz-smoke.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/ensure-packages.sh
ensure_packages cmake ninja-build clang libclang-rt-14-dev

seconds=${1:-30}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in parse format keys; do
    mkdir -p "$work/$target"
    options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/$target-")
    # The format target reads exactly one double.
    [ "$target" = format ] && options+=(-max_len=8)
    echo "== fuzzing $target for ${seconds}s"
    if ! build/fuzz/tests/fuzz/${target}_fuzzer "${options[@]}" "$work/$target" \
        "tests/fuzz/corpus/$target" >"$work/$target.log" 2>&1; then
        tail -n 40 "$work/$target.log"
        echo "fuzz target $target failed; the input is kept as tests/fuzz/crash-$target" >&2
        cp "$work/$target"-* "tests/fuzz/crash-$target" 2>/dev/null || true
        exit 1
    fi
    grep -E '^stat::number_of_executed_units|DONE' "$work/$target.log" || true
done
