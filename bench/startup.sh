#!/usr/bin/env bash
# Start-up time and memory of the calculator against a bare Qt window, both under one Xvfb.
#
#   bench/startup.sh [--runs N] [--timer TIME_TO_MAP] CALCULATOR BARE_WINDOW
#
# Each run starts both programs, one after the other (the order alternating from run to run), and
# takes the time from exec to a viewable window (time_to_map, built beside bare_window) and, one
# second later, VmRSS and the private memory (Private_Clean + Private_Dirty of smaps_rollup).
# Prints medians, minima, maxima and the calculator's ratios to the bare window.
# Installs nothing: exits with 77 (skipped) when the X session's tools are missing.
set -euo pipefail

runs=15
timer=""
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --timer) timer="$2"; shift 2 ;;
    -*) echo "unknown option: $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
if [ $# -ne 2 ]; then
    echo "usage: $0 [--runs N] [--timer TIME_TO_MAP] CALCULATOR BARE_WINDOW" >&2
    exit 2
fi
calculator="$(realpath "$1")"
bare="$(realpath "$2")"
timer="${timer:-$(dirname "$bare")/time_to_map}"

tools="$(dirname "$0")/../tools"
# shellcheck source=../tools/packages.sh
source "$tools/packages.sh"
# shellcheck source=../tools/x-session.sh
source "$tools/x-session.sh"
source "$(dirname "$0")/interleaved-runs.sh"
require_roles startup.sh x11

work="$(mktemp -d)"
trap 'stop_x_session; rm -rf "$work"' EXIT
start_xvfb "$work"
mkdir -m 0700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"

# measure LABEL PROGRAM: appends "LABEL milliseconds VmRSS-kB private-kB" to the results.
measure() {
    local label="$1" program="$2" pid ms rss private
    read -r pid ms < <("$timer" "$program")
    sleep 1
    rss="$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")"
    private="$(awk '/^Private_(Clean|Dirty):/ { sum += $2 } END { print sum }' \
        "/proc/$pid/smaps_rollup")"
    kill "$pid"
    wait_until_gone "$pid"
    echo "$label $ms $rss $private" >>"$work/results"
}

run_interleaved "$runs" calculator "$calculator" bare "$bare"

echo "Start-up and memory over $runs interleaved runs, $(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "calculator:  $calculator"
echo "bare window: $bare"
printf '%-28s %10s %10s %10s\n' "" median min max
row() {
    local title="$1" field="$2" scale="$3" label
    for label in calculator bare; do
        read -r median min max < <(stats "$label" "$field")
        awk -v t="$title ($label)" -v s="$scale" -v a="$median" -v b="$min" -v c="$max" \
            'BEGIN { printf "%-28s %10.1f %10.1f %10.1f\n", t, a / s, b / s, c / s }'
    done
}
row "start-up ms" 2 1
row "VmRSS MiB" 3 1024
row "private MiB" 4 1024

# ratio TITLE FIELD LIMIT: the calculator's median over the bare window's, against a target.
ratio() {
    local calculator_median bare_median
    read -r calculator_median _ _ < <(stats calculator "$2")
    read -r bare_median _ _ < <(stats bare "$2")
    awk -v t="$1" -v a="$calculator_median" -v b="$bare_median" -v limit="$3" 'BEGIN {
        r = a / b
        verdict = limit == "" ? "" : (r <= limit ? "met" : "MISSED")
        printf "%-28s %10.3f   %s %s\n", t, r, (limit == "" ? "" : "target <= " limit), verdict
    }'
}
echo
echo "Ratios of medians, calculator / bare window:"
ratio "start-up" 2 1.15
ratio "private memory" 4 1.3
ratio "VmRSS" 3 ""
