# shellcheck shell=bash
# Sourced by the start-up benchmarks, after tools/x-session.sh, which define measure LABEL PROGRAM
# (appending a line "LABEL figure..." to $work/results) before calling these.
#   run_interleaved RUNS LABEL PROGRAM [LABEL PROGRAM...]
#                             one unrecorded start of each, then RUNS recorded starts of each,
#                             the order reversed from one run to the next
#   stats LABEL [FIELD]       "median min max" of one column (2 by default) for one program

run_interleaved() {
    local runs="$1" labels=() programs=() run i
    shift
    while [ $# -gt 0 ]; do
        labels+=("$1")
        programs+=("$2")
        shift 2
    done
    # The unrecorded starts fill the font and file caches.
    for i in "${!programs[@]}"; do
        measure warm-up "${programs[i]}"
    done
    : >"${work:?}/results"
    for run in $(seq "$runs"); do
        for i in "${!programs[@]}"; do
            # Every program is first as often as last: a start after another costs differently.
            [ $((run % 2)) -eq 1 ] || i=$((${#programs[@]} - 1 - i))
            measure "${labels[i]}" "${programs[i]}"
        done
    done
}

stats() {
    awk -v label="$1" -v field="${2:-2}" '$1 == label { print $field }' "${work:?}/results" |
        sort -g | awk '{ v[NR] = $1 } END {
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            print m, v[1], v[NR]
        }'
}
