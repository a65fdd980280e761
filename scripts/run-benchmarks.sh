#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the benchmark executables of a build folder, then prints the speed table: every figure as
# a ratio against its anchor (scripts/speed-table.sh, which measures the window's start-up
# against a minimal Qt program and times the command line).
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

"$here/scripts/speed-table.sh" "$build" || echo "The speed table did not complete."
