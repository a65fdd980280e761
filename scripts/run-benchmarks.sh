#!/usr/bin/env bash
# Runs the benchmark executables of a build folder, times the command line on a large job, and
# measures the window's start-up against a minimal Qt program.
# Usage: scripts/run-benchmarks.sh [BUILD_DIR]   (default build/dev)
set -euo pipefail
build=$(cd "${1:-build/dev}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)

shopt -s nullglob
ran=0
for bench in "$build"/bench/bench_*; do
    [ -x "$bench" ] && [ -f "$bench" ] || continue
    echo "== $(basename "$bench")"
    # Run from the source folder: some benchmarks read the sample charts by relative path.
    (cd "$here" && QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bench" --benchmark_min_time=0.2)
    ran=$((ran + 1))
done
[ "$ran" -gt 0 ] || echo "No benchmark executables in $build/bench."

cli="$build/cli/olvar-encounters-cli"
if [ -x "$cli" ] && [ -d "$here/samples/charts" ]; then
    echo "== olvar-encounters-cli --charts samples/charts --seed 1 generate --times 10000"
    job=("$cli" --charts "$here/samples/charts" --seed 1 generate --times 10000)
    if command -v hyperfine > /dev/null; then
        hyperfine --warmup 1 --runs 5 "$(printf '%q ' "${job[@]}") > /dev/null 2>&1"
    else
        for run in 1 2 3; do
            start=$(date +%s%N)
            "${job[@]}" > /dev/null 2>&1
            end=$(date +%s%N)
            echo "run $run: $(( (end - start) / 1000000 )) ms"
        done
    fi
else
    echo "olvar-encounters-cli or the sample charts missing: command-line timing skipped."
fi

"$here/scripts/startup-benchmark.sh" "$build" || echo "Start-up measurement did not complete."
