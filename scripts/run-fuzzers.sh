#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every libFuzzer target in the fuzz build for a bounded time, seeded from its corpus folder.
set -euo pipefail
build=${1:-build/fuzz}
seconds=${2:-60}
here=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
    echo "No fuzz targets built."
    exit 0
fi
for target in "${targets[@]}"; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    work=$(mktemp -d)
    seeds=()
    [ -d "$here/fuzz/corpus/$name" ] && seeds+=("$here/fuzz/corpus/$name")
    [ -d "$here/samples/charts" ] && [ "$name" = fuzz_chart_reader ] && seeds+=("$here/samples/charts")
    # Documents cut into pieces: the reader's own seeds serve.
    [ "$name" = fuzz_piece_reader ] && seeds+=("$here/fuzz/corpus/fuzz_rtf_reader")
    echo "Fuzzing $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        "$work" "${seeds[@]}" > "$work/log" 2>&1 || { tail -n 60 "$work/log"; exit 1; }
    grep -E '^(stat::number_of_executed_units|Done)' "$work/log" || true
    rm -rf "$work"
done
