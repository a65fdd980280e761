#!/usr/bin/env bash
# Start-up time of the window (launch -> main window mapped on the X server, started in the
# sample-chart folder with empty settings, so that it loads the universal and weather charts by
# their default names) against bench/startup_probe, a minimal Qt Widgets window, as a ratio.
# Both are timed the same way from outside: a real-time stamp before the launch, then xdotool
# polls the X server until a viewable window of the expected title exists. Runs under its own
# Xvfb. The probe also reports its own launch-to-first-paint time.
# Usage: scripts/startup-benchmark.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(cd "${1:-build/dev}" && pwd)
runs=${2:-7}
here=$(cd "$(dirname "$0")/.." && pwd)
probe="$build/bench/startup_probe"
app="$build/app/olvar-encounters"
for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || { echo "$tool not installed: start-up not measured"; exit 0; }
done
[ -x "$probe" ] || { echo "no $probe: start-up not measured"; exit 0; }

work=$(mktemp -d)
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2> /dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdotool getdisplaygeometry > /dev/null 2>&1 && break; sleep 0.1; done

# Milliseconds from launch until a viewable window titled exactly $1 exists; the program is
# the rest of the arguments, started in $folder. Gives "timeout" after 20 s.
folder=$work
time_until_shown() {
    local title=$1
    shift
    local start end pid
    start=$(date +%s%N)
    (cd "$folder" && exec "$@") > "$work/out" 2>&1 &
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
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    echo $(( (end - start) / 1000000 ))
}

median() { sort -n | awk '{a[NR]=$1} END {if (NR==0) print "n/a"; else print a[int((NR+1)/2)]}'; }

echo "== start-up, $runs runs each (median ms, launch -> window mapped)"
: > "$work/probe"
: > "$work/probe_self"
for _ in $(seq "$runs"); do
    t=$(time_until_shown "Olvar Startup Probe" "$probe" --stay)
    [ "$t" = timeout ] || echo "$t" >> "$work/probe"
    "$probe" --since "$(date +%s%N)" >> "$work/probe_self" 2> /dev/null || true
done
probe_ms=$(median < "$work/probe")
echo "startup_probe: $probe_ms ms (its own launch -> first paint: $(median < "$work/probe_self") ms)"

if [ ! -x "$app" ] || [ ! -d "$here/samples/charts" ]; then
    echo "olvar-encounters or the sample charts missing: the window's start-up not measured"
    exit 0
fi
folder="$work/charts"
cp -r "$here/samples/charts" "$folder"
: > "$work/app"
for _ in $(seq "$runs"); do
    rm -rf "$work/config"
    mkdir -p "$work/config"
    t=$(XDG_CONFIG_HOME="$work/config" time_until_shown "Olvar Encounters" "$app")
    [ "$t" = timeout ] || echo "$t" >> "$work/app"
done
app_ms=$(median < "$work/app")
if [ "$app_ms" = n/a ]; then echo "olvar-encounters: its window never showed"; else echo "olvar-encounters: $app_ms ms"; fi
if [ "$app_ms" != n/a ] && [ "$probe_ms" != n/a ] && [ "$probe_ms" -gt 0 ]; then
    awk -v a="$app_ms" -v p="$probe_ms" 'BEGIN {printf "ratio window/probe: %.2f\n", a / p}'
fi
