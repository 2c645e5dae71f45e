#!/usr/bin/env bash
# Fuzzes one libFuzzer target for a short while from its seed corpus, as a ctest test.
#   smoke-run.sh FUZZER SEED_CORPUS FAILURES
# Runs for DENTAKU_FUZZ_SECONDS (30 by default), with the options in DENTAKU_FUZZ_OPTIONS. The new
# inputs it finds stay in a temporary corpus; every input that failed is kept in FAILURES under
# libFuzzer's own name for it (crash-<hash>, leak-<hash>, timeout-<hash>, ...).
set -euo pipefail
fuzzer="$1" seeds="$2" failures="$3"
seconds="${DENTAKU_FUZZ_SECONDS:-30}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/artifacts"
# shellcheck disable=SC2086 # the options are words
if ! "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" ${DENTAKU_FUZZ_OPTIONS:-} "$work/corpus" "$seeds" \
    >"$work/log" 2>&1; then
    tail -n 40 "$work/log"
    mkdir -p "$failures"
    cp "$work/artifacts"/* "$failures/" 2>/dev/null || true
    echo "$(basename "$fuzzer") failed; its inputs are kept in $failures/" >&2
    exit 1
fi
grep -E '^stat::number_of_executed_units|DONE' "$work/log" || true
