#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a short while from its seed
# corpus. Usage: tools/fuzz-smoke.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/ensure-packages.sh
ensure_packages clang
# libFuzzer and the sanitizers' runtime come with the runtime package of this very clang.
ensure_packages "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"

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
        # Every input that failed is kept, under libFuzzer's own name for it (crash-<hash>,
        # leak-<hash>, timeout-<hash>, ...).
        mkdir -p "tests/fuzz/failures/$target"
        for artifact in "$work/$target"-*; do
            [ -f "$artifact" ] && cp "$artifact" "tests/fuzz/failures/$target/${artifact#"$work/$target"-}"
        done
        echo "fuzz target $target failed; its inputs are kept in tests/fuzz/failures/$target/" >&2
        exit 1
    fi
    grep -E '^stat::number_of_executed_units|DONE' "$work/$target.log" || true
done
