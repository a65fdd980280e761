#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The speed table: every figure measured in one run and shown as a ratio against its anchor,
# with its goal. Anchors: the minimal Qt window of bench/startup_probe for start-up and memory;
# unrtf --text for `render` of a 1 MB document; QTextDocument::setHtml of the same content for
# the RTF reader into a document; the goal itself where the goal is a time.
# Usage: scripts/speed-table.sh [BUILD_DIR] [STARTUP_RUNS]
set -euo pipefail
build=$(cd "${1:-build/dev}" && pwd)
startup_runs=${2:-15}
here=$(cd "$(dirname "$0")/.." && pwd)
cli="$build/cli/olvar-encounters-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for tool in hyperfine awk; do
    command -v "$tool" > /dev/null || { echo "$tool not installed: no speed table"; exit 0; }
done

# The median seconds of one command, timed by hyperfine without a shell.
median_s() {
    hyperfine -N --warmup 3 --runs "${RUNS:-20}" --export-csv "$work/h.csv" "$1" > /dev/null 2>&1
    awk -F, 'NR == 2 {print $5}' "$work/h.csv"
}
# The real time of one Google Benchmark case, in the unit asked for.
bench_time() {
    "$1" --benchmark_filter="^$2(/.*)?\$" --benchmark_format=csv --benchmark_min_time=0.3 \
        2> /dev/null | awk -F, -v unit="$3" '
        /^"?[A-Za-z_]/ && $1 !~ /^name/ {
            t = $3; u = $5; gsub(/"/, "", u)
            f = (u == "ns") ? 1e-9 : (u == "us") ? 1e-6 : (u == "ms") ? 1e-3 : 1
            g = (unit == "us") ? 1e-6 : 1e-3
            printf "%.3f\n", t * f / g
            exit
        }'
}

rows=()
row() { rows+=("$1|$2|$3|$4|$5"); }  # figure | measured | anchor | ratio | goal
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "n/a"}'; }

STARTUP_RESULTS="$work/startup" "$here/scripts/startup-benchmark.sh" "$build" "$startup_runs" ||
    true
if [ -s "$work/startup" ]; then
    # shellcheck disable=SC1091
    . "$work/startup"
    row "Launch to a visible window, six default charts (wall)" "$app_wall_ms ms" \
        "minimal window $probe_wall_ms ms" "$(ratio "$app_wall_ms" "$probe_wall_ms")" "<= 1.10"
    row "CPU time until the window is mapped" "$app_cpu_ms ms" "minimal window $probe_cpu_ms ms" \
        "$(ratio "$app_cpu_ms" "$probe_cpu_ms")" "<= 1.10"
    row "Peak memory" "$app_peak_kb kB" "minimal window $probe_peak_kb kB" \
        "$(ratio "$app_peak_kb" "$probe_peak_kb")" "<= 1.10"
fi

if [ -x "$cli" ]; then
    lists=$(median_s "$cli --charts $here/samples/charts --seed 1 generate --times 10000")
    row "10,000 lists (generate --times 10000)" "$(awk -v s="$lists" 'BEGIN {printf "%.1f ms", s * 1000}')" \
        "goal 100 ms" "$(ratio "$lists" 0.1)" "<= 1.00"
fi
if [ -x "$build/bench/bench_core" ]; then
    generate=$(cd "$here" && bench_time "$build/bench/bench_core" GenerateOnSamples us)
    row "One Generate in process (bench_core)" "$generate us" "goal 2 us" \
        "$(ratio "$generate" 2)" "<= 1.00"
fi
if [ -x "$cli" ] && [ -x "$build/bench/make_document" ]; then
    "$build/bench/make_document" > "$work/big.rtf"
    printf '{\\rtf1\\ansi No encounters generated.\\par}' > "$work/tiny.rtf"
    if command -v unrtf > /dev/null; then
        ours=$(median_s "$cli render $work/big.rtf")
        # unrtf writes the pictures it finds into the current folder.
        theirs=$(cd "$work" && median_s "unrtf --text $work/big.rtf")
        row "render of a 1 MB document to text" "$(awk -v s="$ours" 'BEGIN {printf "%.1f ms", s * 1000}')" \
            "unrtf --text $(awk -v s="$theirs" 'BEGIN {printf "%.1f ms", s * 1000}')" \
            "$(ratio "$ours" "$theirs")" "<= 0.10"
    fi
    tiny=$(RUNS=50 median_s "$cli render $work/tiny.rtf")
    row "render of a tiny document" "$(awk -v s="$tiny" 'BEGIN {printf "%.2f ms", s * 1000}')" \
        "goal 3 ms" "$(ratio "$tiny" 0.003)" "<= 1.00"
fi
if [ -x "$build/bench/bench_rtf" ]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    rtf=$(bench_time "$build/bench/bench_rtf" BM_RtfToDocument1MB ms)
    html=$(bench_time "$build/bench/bench_rtf" BM_SetHtmlSameContent ms)
    row "RTF -> QTextDocument, 1 MB (bench_rtf)" "$rtf ms" "setHtml $html ms" \
        "$(ratio "$rtf" "$html")" "<= 0.50"
fi

echo
echo "== speed table (ratio = measured / anchor)"
printf '%-56s %14s %28s %7s %8s\n' "Figure" "Measured" "Anchor" "Ratio" "Goal"
for r in "${rows[@]}"; do
    IFS='|' read -r figure measured anchor value goal <<< "$r"
    printf '%-56s %14s %28s %7s %8s\n' "$figure" "$measured" "$anchor" "$value" "$goal"
done
