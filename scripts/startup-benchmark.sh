#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the window (launch -> main window mapped on the X server, started in the
# sample-chart folder with empty settings, so that it loads the universal and weather charts by
# their default names) against bench/startup_probe, a minimal Qt Widgets window: wall time, CPU
# time until the window is mapped, and peak memory, each as a ratio of medians. The two are run
# interleaved and timed the same way from outside: a real-time stamp before the launch, then
# xdotool polls the X server until a viewable window of the expected title exists; at that
# moment the CPU time of every thread (/proc/PID/task/*/schedstat) and the peak resident size
# (VmHWM) are read. Runs under its own Xvfb.
# Usage: scripts/startup-benchmark.sh [BUILD_DIR] [RUNS]
# With STARTUP_RESULTS=FILE the medians are also written there as NAME=VALUE lines.
set -euo pipefail
build=$(cd "${1:-build/dev}" && pwd)
runs=${2:-9}
here=$(cd "$(dirname "$0")/.." && pwd)
probe="$build/bench/startup_probe"
app="$build/app/olvar-encounters"
for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || { echo "$tool not installed: start-up not measured"; exit 0; }
done
[ -x "$probe" ] || { echo "no $probe: start-up not measured"; exit 0; }
[ -x "$app" ] && [ -d "$here/samples/charts" ] ||
    { echo "olvar-encounters or the sample charts missing: start-up not measured"; exit 0; }

work=$(mktemp -d)
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2> /dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdotool getdisplaygeometry > /dev/null 2>&1 && break; sleep 0.1; done
cp -r "$here/samples/charts" "$work/charts"

# CPU nanoseconds of every thread of a process so far.
cpu_ns() {
    local total=0 t
    for t in /proc/"$1"/task/*/schedstat; do
        read -r on _ < "$t" 2> /dev/null && total=$((total + on))
    done
    echo "$total"
}

# "WALL_MS CPU_MS PEAK_KB" from launch until a viewable window titled exactly $1 exists; the
# program is the rest of the arguments, started in the charts folder. "timeout" after 20 s.
measure() {
    local title=$1
    shift
    local start end pid cpu peak
    start=$(date +%s%N)
    (cd "$work/charts" && exec "$@") > "$work/out" 2>&1 &
    pid=$!
    while ! xdotool search --onlyvisible --name "^${title}\$" > /dev/null 2>&1; do
        if ! kill -0 "$pid" 2> /dev/null || [ $(( ($(date +%s%N) - start) / 1000000 )) -gt 20000 ]; then
            kill "$pid" 2> /dev/null || true
            wait "$pid" 2> /dev/null || true
            echo timeout
            return
        fi
    done
    end=$(date +%s%N)
    cpu=$(cpu_ns "$pid")
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2> /dev/null || echo 0)
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    echo "$(( (end - start) / 1000000 )) $((cpu / 1000000)) $peak"
}

median() { sort -n | awk '{a[NR]=$1} END {if (NR==0) print "n/a"; else print a[int((NR+1)/2)]}'; }

: > "$work/probe"
: > "$work/app"
for _ in $(seq "$runs"); do
    m=$(measure "Olvar Startup Probe" "$probe" --stay)
    [ "$m" = timeout ] || echo "$m" >> "$work/probe"
    rm -rf "$work/config"
    mkdir -p "$work/config"
    m=$(XDG_CONFIG_HOME="$work/config" measure "Olvar Encounters" "$app")
    [ "$m" = timeout ] || echo "$m" >> "$work/app"
done
[ -s "$work/probe" ] && [ -s "$work/app" ] || { echo "a window never showed: start-up not measured"; exit 0; }

column_median() { awk -v c="$2" '{print $c}' "$1" | median; }
echo "== start-up, $runs interleaved runs each (medians; launch -> window mapped)"
printf '%-18s %8s %8s %10s\n' "" "wall ms" "CPU ms" "peak kB"
for who in probe app; do
    printf '%-18s %8s %8s %10s\n' "$who" "$(column_median "$work/$who" 1)" \
        "$(column_median "$work/$who" 2)" "$(column_median "$work/$who" 3)"
done
results=${STARTUP_RESULTS:-/dev/null}
{
    for who in probe app; do
        echo "${who}_wall_ms=$(column_median "$work/$who" 1)"
        echo "${who}_cpu_ms=$(column_median "$work/$who" 2)"
        echo "${who}_peak_kb=$(column_median "$work/$who" 3)"
    done
} > "$results"
awk -v aw="$(column_median "$work/app" 1)" -v pw="$(column_median "$work/probe" 1)" \
    -v ac="$(column_median "$work/app" 2)" -v pc="$(column_median "$work/probe" 2)" \
    -v am="$(column_median "$work/app" 3)" -v pm="$(column_median "$work/probe" 3)" \
    'BEGIN {printf "ratios window/probe: wall %.2f, CPU %.2f, peak memory %.2f\n", aw/pw, (pc > 0 ? ac/pc : 0), am/pm}'
