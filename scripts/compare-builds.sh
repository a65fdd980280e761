#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two or more build folders side by side, for choosing how the programs are compiled and linked:
# the window's start-up against each build's own bench/startup_probe (wall, CPU, peak memory at
# the map event, with the settings a first start left), and the command line's `generate --times
# 10000`, `render` of a 1 MB document and of a tiny one (wall, CPU task-clock by perf when it is
# installed, peak memory). The builds take turns in every run, each run in another order, so the
# machine's load falls on all alike; each figure is the median of the runs, and the last column
# its ratio against the first build's.
# Usage: scripts/compare-builds.sh RUNS BUILD_DIR BUILD_DIR...
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 RUNS BUILD_DIR BUILD_DIR..."; exit 2; }
runs=$1
shift
builds=()
for dir in "$@"; do builds+=("$(cd "$dir" && pwd)"); done
here=$(cd "$(dirname "$0")/.." && pwd)
command -v Xvfb > /dev/null || { echo "Xvfb not installed"; exit 1; }
work=$(mktemp -d)
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2> /dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
cp -r "$here/samples/charts" "$work/charts"
"${builds[0]}/bench/make_document" > "$work/big.rtf"
printf '{\\rtf1\\ansi No encounters generated.\\par}' > "$work/tiny.rtf"
results="$work/results"
: > "$results"
for i in "${!builds[@]}"; do
    mkdir -p "$work/settled.$i"
    (cd "$work/charts" && XDG_CONFIG_HOME="$work/settled.$i" "${builds[$i]}/bench/startup_timer" \
        "Olvar Encounters" "${builds[$i]}/src/app/olvar-encounters") > /dev/null || true
done

# One run of a command: "BUILD NAME.wall|cpu|peak VALUE" lines, times in ms and sizes in kB.
command_run() {
    local i=$1 name=$2
    shift 2
    local start=$EPOCHREALTIME
    "$@" > /dev/null 2>&1 || true
    local end=$EPOCHREALTIME
    echo "$i $name.wall $(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.2f", (b - a) * 1000}')"
    if command -v perf > /dev/null &&
        perf stat -x, -e task-clock -o "$work/perf" -- "$@" > /dev/null 2>&1; then
        echo "$i $name.cpu $(awk -F, '/task-clock/ {printf "%.2f", $1}' "$work/perf")"
    fi
    /usr/bin/time -f %M -o "$work/peak" "$@" > /dev/null 2>&1 || true
    echo "$i $name.peak $(tail -1 "$work/peak")"
}
# One start of a window under the timer: "BUILD NAME.wall|cpu|peak VALUE" lines.
start_run() {
    local i=$1 name=$2 wall cpu peak
    shift 2
    if read -r wall cpu peak < <("$@"); then
        printf '%s %s.wall %s\n%s %s.cpu %s\n%s %s.peak %s\n' "$i" "$name" "$wall" "$i" "$name" \
            "$cpu" "$i" "$name" "$peak"
    fi
}

n=${#builds[@]}
for run in $(seq "$runs"); do
    for k in $(seq 0 $((n - 1))); do
        i=$(((k + run) % n))
        b=${builds[$i]}
        cli="$b/src/cli/olvar-encounters-cli"
        start_run "$i" probe "$b/bench/startup_timer" "Olvar Startup Probe" "$b/bench/startup_probe"
        rm -rf "$work/config"
        cp -r "$work/settled.$i" "$work/config"
        (cd "$work/charts" && XDG_CONFIG_HOME="$work/config" start_run "$i" window \
            "$b/bench/startup_timer" "Olvar Encounters" "$b/src/app/olvar-encounters")
        command_run "$i" generate "$cli" --charts "$here/samples/charts" --seed 1 generate \
            --times 10000
        command_run "$i" render "$cli" render "$work/big.rtf"
        command_run "$i" tiny "$cli" render "$work/tiny.rtf"
    done >> "$results"
done

echo "== $runs interleaved runs, load average $(cut -d' ' -f1-3 /proc/loadavg); medians"
for i in "${!builds[@]}"; do echo "build $i: ${builds[$i]}"; done
printf '%-16s %6s %12s %8s\n' "figure" "build" "median" "ratio"
awk '{ key = $2 " " $1; values[key] = values[key] " " $3; figures[$2] = 1; if ($1 + 1 > n) n = $1 + 1 }
     END {
         for (f in figures) for (i = 0; i < n; i++) {
             k = split(substr(values[f " " i], 2), v, " ")
             # insertion sort: a few dozen values
             for (a = 2; a <= k; a++) { x = v[a]; for (b = a - 1; b >= 1 && v[b] > x; b--) v[b + 1] = v[b]; v[b + 1] = x }
             median[f " " i] = k ? v[int((k + 1) / 2)] : 0
         }
         for (f in figures) for (i = 0; i < n; i++)
             printf "%-16s %6d %12.2f %8.3f\n", f, i, median[f " " i],
                    median[f " 0"] ? median[f " " i] / median[f " 0"] : 0
     }' "$results" | sort -k1,1 -k2,2n
