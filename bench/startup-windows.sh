#!/usr/bin/env bash
# Start-up time of the Windows program against a bare Win32 window, both under Wine in one
# private prefix and one Xvfb, and the program's size.
#
#   bench/startup-windows.sh [--runs N] DENTAKU_EXE BARE_WIN32_WINDOW_EXE
#   (both from the windows preset: build/windows/win32/Dentaku.exe and
#    build/windows/bench/bare_win32_window.exe)
#
# Each run starts both programs, one after the other (the order alternating from run to run), and
# takes the time from exec of Wine's loader to a viewable window with bench/time_to_map, built
# here for this machine. The Wine server stays up between runs, as it does on a desktop where
# other Windows programs run. Prints medians, minima, maxima and the program's ratio to the bare
# window.
set -euo pipefail

runs=15
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs="$2"; shift 2 ;;
    -*) echo "unknown option: $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
if [ $# -ne 2 ]; then
    echo "usage: $0 [--runs N] DENTAKU_EXE BARE_WIN32_WINDOW_EXE" >&2
    exit 2
fi
dentaku="$(realpath "$1")"
bare="$(realpath "$2")"
bench_dir="$(cd "$(dirname "$0")" && pwd)"

source "$bench_dir/../tools/ensure-packages.sh"
source "$bench_dir/../tools/x-session.sh"
source "$bench_dir/../tools/wine-prefix.sh"
source "$bench_dir/interleaved-runs.sh"
ensure_packages g++ libxcb1-dev pkgconf xvfb wine64 fonts-ipafont-gothic procps

work="$(mktemp -d)"
trap 'stop_wine_prefix "$work"' EXIT

timer="$work/time_to_map"
# shellcheck disable=SC2046 # pkg-config's flags are separate words
g++ -std=c++20 -O2 -o "$timer" "$bench_dir/time_to_map/main.cpp" $(pkg-config --cflags --libs xcb)

start_xvfb "$work"

start_wine_prefix "$work" --persistent

# measure LABEL PROGRAM: appends "LABEL milliseconds" to the results.
measure() {
    local label="$1" program="$2" pid ms
    read -r pid ms < <("$timer" "$WINE" "$program")
    kill "$pid"
    wait_until_gone "$pid"
    echo "$label $ms" >>"$work/results"
}

run_interleaved "$runs" dentaku "$dentaku" bare "$bare"

echo "Start-up under Wine ($("$WINE" --version)) over $runs interleaved runs, $(nproc) cores," \
    "$(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Dentaku.exe: $dentaku"
echo "bare window: $bare"
printf '%-28s %10s %10s %10s\n' "" median min max
for label in dentaku bare; do
    read -r median min max < <(stats "$label")
    printf '%-28s %10.1f %10.1f %10.1f\n' "start-up ms ($label)" "$median" "$min" "$max"
done

read -r dentaku_median _ _ < <(stats dentaku)
read -r bare_median _ _ < <(stats bare)
size="$(stat -c %s "$dentaku")"
echo
awk -v a="$dentaku_median" -v b="$bare_median" -v size="$size" 'BEGIN {
    r = a / b
    printf "%-28s %10.3f   target <= 1.10 %s\n", "start-up, Dentaku / bare", r,
        (r <= 1.10 ? "met" : "MISSED")
    mib = size / 1048576
    printf "%-28s %10.2f   target <= 2 MiB %s\n", "Dentaku.exe MiB", mib, (mib <= 2 ? "met" : "MISSED")
}'
