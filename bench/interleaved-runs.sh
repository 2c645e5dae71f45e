# Sourced by the start-up benchmarks, which define measure LABEL PROGRAM (appending a line
# "LABEL figure..." to $work/results) before calling these.
#   wait_until_gone PID       waits for a program that is not this shell's child to end
#   run_interleaved RUNS LABEL_A PROGRAM_A LABEL_B PROGRAM_B
#                             one unrecorded start of each, then RUNS recorded starts of each,
#                             the order alternating from run to run
#   stats LABEL [FIELD]       "median min max" of one column (2 by default) for one program

wait_until_gone() {
    # Whoever reaps the program may take its time: a zombie counts as gone.
    while [[ "$(ps -o stat= -p "$1" || true)" =~ ^[^Z] ]]; do
        sleep 0.02
    done
}

run_interleaved() {
    local runs="$1" label_a="$2" program_a="$3" label_b="$4" program_b="$5" run
    # The unrecorded starts fill the font and file caches.
    measure warm-up "$program_a"
    measure warm-up "$program_b"
    : >"$work/results"
    for run in $(seq "$runs"); do
        if [ $((run % 2)) -eq 1 ]; then
            measure "$label_a" "$program_a"
            measure "$label_b" "$program_b"
        else
            measure "$label_b" "$program_b"
            measure "$label_a" "$program_a"
        fi
    done
}

stats() {
    awk -v label="$1" -v field="${2:-2}" '$1 == label { print $field }' "$work/results" |
        sort -g | awk '{ v[NR] = $1 } END {
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            print m, v[1], v[NR]
        }'
}
