#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes what the command line makes of a fixed set of inputs into a folder, so that two builds
# can be compared byte for byte (diff -r): `render` on every RTF document below, and the lists
# and rolls of the sample charts with fixed seeds, as text and as RTF.
# Usage: scripts/snapshot-outputs.sh CLI OUT_DIR
set -euo pipefail
cli=$(realpath "$1")
out=$2
here=$(cd "$(dirname "$0")/.." && pwd)
charts="$here/samples/charts"
mkdir -p "$out/documents"

# Documents: the RTF reader's fuzz corpus, result documents from the sample charts, and a large
# one made of many results.
cp "$here"/fuzz/corpus/fuzz_rtf_reader/*.rtf "$out/documents/"
for seed in 1 2 3 4 5 6 7 8; do
    "$cli" --charts "$charts" --seed "$seed" --rtf generate > "$out/documents/generate-$seed.rtf"
    "$cli" --charts "$charts" --seed "$seed" --rtf roll weather > "$out/documents/weather-$seed.rtf"
done
"$cli" --charts "$charts" --seed 9 --rtf generate --times 3000 > "$out/documents/large.rtf"

for doc in "$out"/documents/*.rtf; do
    name=$(basename "$doc" .rtf)
    "$cli" render "$doc" > "$out/render-$name.txt" 2>&1 || echo "exit $?" >> "$out/render-$name.txt"
done

run() {
    local name=$1
    shift
    "$cli" --charts "$charts" "$@" > "$out/$name.txt" 2>&1 || echo "exit $?" >> "$out/$name.txt"
}
run generate-text --seed 1 generate --times 200
run generate-still --seed 2 --still --season winter generate --times 50
run generate-rtf --seed 3 --rtf generate --times 50
for what in main social veg water terrain weather; do
    run "roll-$what" --seed 4 --season autumn roll "$what" --times 50
done
for die in open high low d6 d20 d100 3d6 d7; do
    run "dice-$die" --seed 5 dice "$die" --times 50
done
