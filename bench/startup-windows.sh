#!/usr/bin/env bash
# Start-up time of the Windows program against two floors, all under Wine in one private prefix
# and one Xvfb, and the program's size.
#
#   bench/startup-windows.sh [--runs N] DENTAKU_EXE BARE_EXE THEMED_EXE [LABEL=EXE...]
#   (all from the windows preset: build/windows/win32/Dentaku.exe,
#    build/windows/bench/bare_win32_window.exe and bare_win32_window_themed.exe)
#
# The floors are windows with the calculator's seven controls and nothing else: the bare one
# without a manifest or font, the themed one with Dentaku.exe's manifest (common controls 6) and
# font. Further programs, such as builds of Dentaku.exe with one cost taken out, are measured in
# the same runs and shown against the themed floor.
#
# Each run starts every program, one after another (the order reversed from run to run), and
# takes the time from exec of Wine's loader to a viewable window with bench/time_to_map, built
# here for this machine, and the CPU time its process used until then. The Wine server stays up
# between runs, as it does on a desktop where other Windows programs run. Prints medians, minima,
# maxima and the program's ratios to the floors, and the mean CPU times.
set -euo pipefail

runs=15
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs="$2"; shift 2 ;;
    -*) echo "unknown option: $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
if [ $# -lt 3 ]; then
    echo "usage: $0 [--runs N] DENTAKU_EXE BARE_EXE THEMED_EXE [LABEL=EXE...]" >&2
    exit 2
fi
programs=(dentaku "$(realpath "$1")" bare "$(realpath "$2")" themed "$(realpath "$3")")
shift 3
for extra; do
    programs+=("${extra%%=*}" "$(realpath "${extra#*=}")")
done
dentaku="${programs[1]}"
bench_dir="$(cd "$(dirname "$0")" && pwd)"

source "$bench_dir/../tools/packages.sh"
source "$bench_dir/../tools/x-session.sh"
source "$bench_dir/../tools/wine-session.sh"
source "$bench_dir/interleaved-runs.sh"
ensure_roles build wine x11

work="$(mktemp -d)"
trap 'stop_wine_prefix; stop_x_session; rm -rf "$work"' EXIT

timer="$work/time_to_map"
# shellcheck disable=SC2046 # pkg-config's flags are separate words
g++ -std=c++20 -O2 -o "$timer" "$bench_dir/time_to_map/main.cpp" $(pkg-config --cflags --libs xcb)

start_xvfb "$work"

start_wine_prefix "$work" --persistent

# measure LABEL PROGRAM: appends "LABEL milliseconds CPU-milliseconds" to the results: the wall
# time to the window, and the CPU time (user and system) that the program's own process had used
# by then, which a loaded machine moves far less.
tick_ms=$((1000 / $(getconf CLK_TCK)))
measure() {
    local label="$1" program="$2" pid ms cpu
    read -r pid ms < <("$timer" "$WINE" "$program")
    cpu="$(awk -v tick="$tick_ms" '{ print ($14 + $15) * tick }' "/proc/$pid/stat")"
    kill "$pid"
    wait_until_gone "$pid"
    echo "$label $ms $cpu" >>"$work/results"
}

run_interleaved "$runs" "${programs[@]}"

echo "Start-up under Wine ($("$WINE" --version)) over $runs interleaved runs, $(nproc) cores," \
    "load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC')"
for ((i = 0; i < ${#programs[@]}; i += 2)); do
    printf '%-12s %s\n' "${programs[i]}:" "${programs[i + 1]}"
done
printf '%-28s %10s %10s %10s\n' "" median min max
for ((i = 0; i < ${#programs[@]}; i += 2)); do
    read -r median min max < <(stats "${programs[i]}")
    printf '%-28s %10.1f %10.1f %10.1f\n' "start-up ms (${programs[i]})" "$median" "$min" "$max"
done

# The CPU time is counted in clock ticks: its mean over the runs, with the mean's standard error.
echo
printf '%-28s %10s %10s\n' "" mean "std. err."
for ((i = 0; i < ${#programs[@]}; i += 2)); do
    awk -v label="${programs[i]}" '$1 == label { n++; s += $3; q += $3 * $3 } END {
        m = s / n
        printf "%-28s %10.1f %10.1f\n", "CPU ms (" label ")", m, sqrt((q - n * m * m) / (n - 1) / n)
    }' "$work/results"
done

# ratio A B [TARGET]: the ratio of A's median to B's, against a target.
ratio() {
    local a b
    read -r a _ _ < <(stats "$1")
    read -r b _ _ < <(stats "$2")
    awk -v title="start-up, $1 / $2" -v a="$a" -v b="$b" -v target="${3:-}" 'BEGIN {
        r = a / b
        verdict = target == "" ? "" : sprintf("target <= %s %s", target, r <= target ? "met" : "MISSED")
        printf "%-28s %10.3f   %s\n", title, r, verdict
    }'
}
echo
ratio dentaku themed 1.05
ratio dentaku bare
ratio themed bare
for ((i = 6; i < ${#programs[@]}; i += 2)); do
    ratio "${programs[i]}" themed
done
size="$(stat -c %s "$dentaku")"
awk -v size="$size" 'BEGIN {
    mib = size / 1048576
    printf "%-28s %10.2f   target <= 2 MiB %s\n", "Dentaku.exe MiB", mib, (mib <= 2 ? "met" : "MISSED")
}'
