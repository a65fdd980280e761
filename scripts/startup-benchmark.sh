#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the window against bench/startup_probe, a minimal Qt Widgets window of twenty
# buttons and a text view: wall time from the fork to the window's map on a bare X server, CPU
# time of every thread until then, and peak resident size. bench/startup_timer forks each
# program and waits for the map event itself, so no polling loop competes for the processor. The
# three run interleaved. The window starts in a copy of the sample-chart folder, as "app" with the
# settings its own first start left there (the start of every evening), and as "first" with empty
# settings, so that it finds the universal and weather charts by their default names and writes
# each one into the settings the moment it is found (a disk sync each).
# Usage: scripts/startup-benchmark.sh [BUILD_DIR] [RUNS]
# With STARTUP_RESULTS=FILE each run is also written there:
# "probe|app|first WALL_MS CPU_MS PEAK_KB".
set -euo pipefail
build=$(cd "${1:-build/dev}" && pwd)
runs=${2:-21}
here=$(cd "$(dirname "$0")/.." && pwd)
probe="$build/bench/startup_probe"
timer="$build/bench/startup_timer"
app="$build/src/app/olvar-encounters"
command -v Xvfb > /dev/null || { echo "Xvfb not installed: start-up not measured"; exit 0; }
[ -x "$probe" ] && [ -x "$timer" ] || { echo "no $probe or $timer: start-up not measured"; exit 0; }
[ -x "$app" ] && [ -d "$here/samples/charts" ] ||
    { echo "olvar-encounters or the sample charts missing: start-up not measured"; exit 0; }

work=$(mktemp -d)
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2> /dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
cp -r "$here/samples/charts" "$work/charts"
export XDG_DATA_HOME="$work/data"

# The settings a first start leaves: the window is ended before it can save anything at exit.
mkdir -p "$work/settled"
(cd "$work/charts" && XDG_CONFIG_HOME="$work/settled" "$timer" "Olvar Encounters" "$app") > /dev/null ||
    true

results=${STARTUP_RESULTS:-$work/results}
: > "$results"
for _ in $(seq "$runs"); do
    if m=$("$timer" "Olvar Startup Probe" "$probe"); then echo "probe $m" >> "$results"; fi
    for who in app first; do
        rm -rf "$work/config"
        if [ "$who" = app ]; then cp -r "$work/settled" "$work/config"; else mkdir -p "$work/config"; fi
        if m=$(cd "$work/charts" && XDG_CONFIG_HOME="$work/config" "$timer" "Olvar Encounters" "$app")
        then
            echo "$who $m" >> "$results"
        fi
    done
done
grep -q '^probe' "$results" && grep -q '^app' "$results" ||
    { echo "a window never showed: start-up not measured"; exit 0; }

# min / median / max of one column of one program's runs.
spread() {
    awk -v who="$1" -v c="$2" '$1 == who {print $(c + 1)}' "$results" | sort -n |
        awk '{a[NR] = $1} END {printf "%s %s %s", a[1], a[int((NR + 1) / 2)], a[NR]}'
}
echo "== start-up, $runs interleaved runs each (fork -> window mapped): min median max"
printf '%-8s %20s %20s %24s\n' "" "wall ms" "CPU ms" "peak kB"
for who in probe app first; do
    printf '%-8s %20s %20s %24s\n' "$who" "$(spread "$who" 1)" "$(spread "$who" 2)" \
        "$(spread "$who" 3)"
done
