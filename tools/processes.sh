# shellcheck shell=bash
# Sourced by the display helpers and the benchmarks: bounded waits for processes to end.
#   process_gone PID             whether PID has ended (a zombie counts as ended: whoever reaps
#                                it may take its time)
#   wait_until_gone PID [SECONDS]  waits up to SECONDS (10) for PID to end; fails if it has not
#   stop_process PID             asks PID to end, kills it after 5 s, and reaps it when it is
#                                this shell's child

process_gone() {
    [[ ! "$(ps -o stat= -p "$1" 2>/dev/null)" =~ ^[^Z] ]]
}

wait_until_gone() {
    local deadline=$((SECONDS + ${2:-10}))
    until process_gone "$1"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.02
    done
}

stop_process() {
    kill "$1" 2>/dev/null || return 0
    wait_until_gone "$1" 5 || kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
