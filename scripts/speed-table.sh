#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The speed table: every figure measured in one run and shown as a ratio against its anchor,
# with the minimum, median and maximum of the ratio over interleaved runs, and its goal.
# Anchors: the minimal Qt window of bench/startup_probe for start-up and memory; unrtf --text for
# `render` of a 1 MB document; QTextDocument::setHtml for the RTF reader into a document; a 100,000
# entry log for the list of a 10,000 entry one; the goal itself where the goal is a time or a size.
# Usage: scripts/speed-table.sh [BUILD_DIR] [STARTUP_RUNS]   (RUNS=N: runs of the other rows)
set -euo pipefail
build=$(cd "${1:-build/dev}" && pwd)
startup_runs=${2:-21}
runs=${RUNS:-7}
here=$(cd "$(dirname "$0")/.." && pwd)
cli="$build/src/cli/olvar-encounters-cli"
charts="$here/samples/charts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for tool in awk /usr/bin/time; do
    command -v "$tool" > /dev/null || { echo "$tool not installed: no speed table"; exit 0; }
done

rows=()
# figure | measured (median) | anchor (median) | ratio min median max | goal
row() { rows+=("$1|$2|$3|$4|$5"); }

# "MICROSECONDS PEAK_KB" of one run of a command, its output thrown away: the time by the
# shell's own clock around the command alone, the peak size from a second run under time(1).
timed() {
    local TIMEFORMAT=%R
    { time "$@" > /dev/null 2>&1; } 2> "$work/wall" || true
    local peak=0
    if [ -n "${PEAK:-}" ]; then
        /usr/bin/time -f %M -o "$work/peak" "$@" > /dev/null 2>&1 || true
        peak=$(tail -1 "$work/peak")
    fi
    echo "$(awk '{printf "%d", $1 * 1e6}' "$work/wall") $peak"
}
# min, median and max of the numbers on standard input.
spread() { sort -g | awk '{a[NR] = $1} END {printf "%s %s %s", a[1], a[int((NR + 1) / 2)], a[NR]}'; }
median() { spread | awk '{print $2}'; }
# The ratios a[i] / b[i] of two files of numbers, line by line; b may be a single number.
ratios() {
    if [ -f "$2" ]; then paste "$1" "$2" | awk '{printf "%.4f\n", $1 / $2}'
    else awk -v b="$2" '{printf "%.4f\n", $1 / b}' "$1"; fi
}
ratio_text() { spread | awk '{printf "%.2f (%.2f to %.2f)", $2, $1, $3}'; }
ms() { awk '{printf "%.1f ms", $1 / 1000}'; }

# Interleaved runs of a command against an anchor command: the rows' measured and anchor columns
# in microseconds (column 1) and kilobytes (column 2) in $work/NAME.a and $work/NAME.b.
against() {
    local name=$1 n=$2
    shift 2
    local -a a=() b=()
    local split=0
    for arg in "$@"; do
        if [ "$arg" = "--" ]; then split=1; elif [ $split = 0 ]; then a+=("$arg"); else b+=("$arg"); fi
    done
    : > "$work/$name.a"
    : > "$work/$name.b"
    for _ in $(seq "$n"); do
        timed "${a[@]}" >> "$work/$name.a"
        [ ${#b[@]} -eq 0 ] || timed "${b[@]}" >> "$work/$name.b"
    done
    awk '{print $1}' "$work/$name.a" > "$work/$name.at"
    awk '{print $2}' "$work/$name.a" > "$work/$name.ak"
    [ ${#b[@]} -eq 0 ] && return
    awk '{print $1}' "$work/$name.b" > "$work/$name.bt"
    awk '{print $2}' "$work/$name.b" > "$work/$name.bk"
}

# ---- start-up
STARTUP_RESULTS="$work/startup" "$here/scripts/startup-benchmark.sh" "$build" "$startup_runs" ||
    true
if grep -q '^app' "$work/startup" 2> /dev/null && grep -q '^probe' "$work/startup"; then
    for c in 2 3 4; do
        awk -v c=$c '$1 == "app" {print $c}' "$work/startup" > "$work/app.$c"
        awk -v c=$c '$1 == "first" {print $c}' "$work/startup" > "$work/first.$c"
        awk -v c=$c '$1 == "probe" {print $c}' "$work/startup" > "$work/probe.$c"
    done
    pair() { ratios "$work/app.$1" "$work/probe.$1" | ratio_text; }
    row "Start-up wall (fork to the window mapped)" "$(median < "$work/app.2") ms" \
        "minimal window $(median < "$work/probe.2") ms" "$(pair 2)" "<= 1.05"
    row "Start-up CPU" "$(median < "$work/app.3") ms" "minimal window $(median < "$work/probe.3") ms" \
        "$(pair 3)" "<= 1.05"
    row "Start-up peak memory" "$(median < "$work/app.4") kB" \
        "minimal window $(median < "$work/probe.4") kB" "$(pair 4)" "<= 1.05"
    if [ -s "$work/first.2" ]; then
        # The first start with empty settings writes each chart it finds into them at once.
        first() { ratios "$work/first.$1" "$work/probe.$1" | ratio_text; }
        row "  a first start (empty settings), wall" "$(median < "$work/first.2") ms" \
            "minimal window $(median < "$work/probe.2") ms" "$(first 2)" "-"
        row "  a first start, CPU" "$(median < "$work/first.3") ms" \
            "minimal window $(median < "$work/probe.3") ms" "$(first 3)" "-"
    fi
fi

if [ -x "$cli" ]; then
    # ---- the session log: made by the first --record run, read by the rows after it
    record=(--charts "$charts" --seed 1 --log "$work/log100k.sqlite" --record generate --times 100000)
    : > "$work/record.at"
    for i in $(seq "${RECORD_RUNS:-3}"); do
        [ "$i" = 1 ] || mv "$work/log100k.sqlite" "$work/kept.sqlite"
        timed "$cli" "${record[@]}" | awk '{print $1}' >> "$work/record.at"
        if [ "$i" != 1 ]; then rm -f "$work/log100k.sqlite"*; mv "$work/kept.sqlite" "$work/log100k.sqlite"; fi
    done
    row "--record generate --times 100000" "$(median < "$work/record.at" | awk '{printf "%.2f s", $1 / 1e6}')" \
        "goal 5 s" "$(ratios "$work/record.at" 5000000 | ratio_text)" "<= 1.00"
    "$cli" --charts "$charts" --seed 2 --log "$work/log10k.sqlite" --record generate --times 10000 \
        > /dev/null 2>&1

    PEAK=1 against export "$runs" "$cli" --log "$work/log100k.sqlite" log export --format json
    row "log export --format json, 100,000 entries" "$(median < "$work/export.at" | ms)" \
        "goal 500 ms" "$(ratios "$work/export.at" 500000 | ratio_text)" "<= 1.00"
    row "  its peak memory" "$(median < "$work/export.ak") kB" "goal 32768 kB" \
        "$(ratios "$work/export.ak" 32768 | ratio_text)" "<= 1.00"
    # Streaming keeps the peak bounded whatever the log's size (SQLite's page cache is the most
    # that grows with it): 100,000 entries against 10,000.
    PEAK=1 against export10k "$runs" "$cli" --log "$work/log10k.sqlite" log export --format json
    row "  its peak against a 10,000 entry log's" "$(median < "$work/export.ak") kB" \
        "10,000 entries $(median < "$work/export10k.ak") kB" \
        "$(ratios "$work/export.ak" "$work/export10k.ak" | ratio_text)" "<= 1.25"
    against text "$runs" "$cli" --log "$work/log100k.sqlite" log export --format text
    row "log export --format text, 100,000 entries" "$(median < "$work/text.at" | ms)" \
        "goal 500 ms" "$(ratios "$work/text.at" 500000 | ratio_text)" "<= 1.00"
    against list "$runs" "$cli" --log "$work/log100k.sqlite" log list
    row "log list (a page of 500), 100,000 entries" "$(median < "$work/list.at" | ms)" "goal 50 ms" \
        "$(ratios "$work/list.at" 50000 | ratio_text)" "<= 1.00"
    against search "$runs" "$cli" --log "$work/log100k.sqlite" log list --search wolves
    row "log list --search wolves, 100,000 entries" "$(median < "$work/search.at" | ms)" \
        "goal 50 ms" "$(ratios "$work/search.at" 50000 | ratio_text)" "<= 1.00"
    # One letter (the first typed into the log window's search box) and a word beyond ASCII: no
    # word of the index narrows them, the numbers of each entry's words answer them.
    against letter "$runs" "$cli" --log "$work/log100k.sqlite" log list --search e
    row "log list --search e, 100,000 entries" "$(median < "$work/letter.at" | ms)" \
        "goal 50 ms" "$(ratios "$work/letter.at" 50000 | ratio_text)" "<= 1.00"
    against accented "$runs" "$cli" --log "$work/log100k.sqlite" log list --search "é"
    row "log list --search é, 100,000 entries" "$(median < "$work/accented.at" | ms)" \
        "goal 50 ms" "$(ratios "$work/accented.at" 50000 | ratio_text)" "<= 1.00"
    against small "$runs" "$cli" --log "$work/log10k.sqlite" log list -- \
        "$cli" --log "$work/log100k.sqlite" log list
    row "log list, 10,000 entries (no check at open)" "$(median < "$work/small.at" | ms)" \
        "100,000 entries $(median < "$work/small.bt" | ms)" \
        "$(ratios "$work/small.at" "$work/small.bt" | ratio_text)" "<= 1.00"

    # ---- the command line's rolls and documents
    against lists "$runs" "$cli" --charts "$charts" --seed 1 generate --times 10000
    row "generate --times 10000" "$(median < "$work/lists.at" | ms)" "goal 10 ms" \
        "$(ratios "$work/lists.at" 10000 | ratio_text)" "<= 1.00"
    if [ -x "$build/bench/make_document" ]; then
        "$build/bench/make_document" > "$work/big.rtf"
        printf '{\\rtf1\\ansi No encounters generated.\\par}' > "$work/tiny.rtf"
        if command -v unrtf > /dev/null; then
            # unrtf writes the pictures it finds into the current folder.
            (cd "$work" && against render "$runs" "$cli" render "$work/big.rtf" -- \
                unrtf --text "$work/big.rtf")
            row "render of a 1 MB document to text" "$(median < "$work/render.at" | ms)" \
                "unrtf --text $(median < "$work/render.bt" | ms)" \
                "$(ratios "$work/render.at" "$work/render.bt" | ratio_text)" "<= 0.05"
        fi
        against tiny "$runs" "$cli" render "$work/tiny.rtf"
        row "render of a tiny document" "$(median < "$work/tiny.at" | ms)" "goal 3 ms" \
            "$(ratios "$work/tiny.at" 3000 | ratio_text)" "<= 1.00"
    fi
fi

# ---- in process (Google Benchmark)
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
one() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
if [ -x "$build/bench/bench_core" ]; then
    generate=$(cd "$here" && bench_time "$build/bench/bench_core" GenerateOnSamples us)
    row "One Generate in process (bench_core)" "$generate us" "goal 2 us" "$(one "$generate" 2)" \
        "<= 1.00"
fi
if [ -x "$build/bench/bench_rtf" ]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    rtf=$(bench_time "$build/bench/bench_rtf" BM_RtfToDocument1MB ms)
    html=$(bench_time "$build/bench/bench_rtf" BM_SetHtmlSameContent ms)
    row "RTF -> QTextDocument, 1 MB (bench_rtf)" "$rtf ms" "setHtml $html ms" "$(one "$rtf" "$html")" \
        "<= 0.50"
fi

echo
echo "== speed table: ratio = measured / anchor, median (min to max) of interleaved runs"
printf '%-46s %12s %26s %24s %8s\n' "Figure" "Measured" "Anchor" "Ratio" "Goal"
for r in "${rows[@]}"; do
    IFS='|' read -r figure measured anchor value goal <<< "$r"
    printf '%-46s %12s %26s %24s %8s\n' "$figure" "$measured" "$anchor" "$value" "$goal"
done
