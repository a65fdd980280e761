// SPDX-License-Identifier: MIT
// The chart editor's work on every keystroke: the edited chart checked whole (loaded, its odds
// and hazards worked out), on a main chart of 200 rows and on the sample main chart.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "editing/chart_document.h"
#include "editing/live_check.h"

namespace {

using olvar::editing::ChartDocument;
using olvar::editing::FileKind;

// The two number columns rise slowly and never fall: row 0 gets 1 and 1, row 8 gets 3 and 2, row
// 199 gets 50 and 40. Rows 0, 7, 14 and so on hold "!S" alone, while the others end in their row
// number, so their texts differ.
ChartDocument largeMainChart() {
    ChartDocument document(FileKind::Main);
    for (int row = 0; row < 200; ++row)
        static_cast<void>(document.insertRow(
            row,
            {std::to_string(row / 4 + 1), std::to_string(row / 5 + 1),
             row % 7 == 0 ? "!S"
                          : "\\Wolves of the {\\b Greywood}\\Bandits, " + std::to_string(row)}));
    return document;
}

ChartDocument sampleMainChart() {
    std::ifstream file(OLVAR_SAMPLES_DIR "/Greywood Marches.oen", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    ChartDocument::Opened opened = ChartDocument::open(bytes.str(), FileKind::Main);
    // A fresh main document is the fallback when the sample yields none.
    return opened.document ? *opened.document : ChartDocument(FileKind::Main);
}

void keystroke(benchmark::State& state, const ChartDocument& start) {
    // The edits go into a copy and build up there from one iteration to the next.
    ChartDocument document = start;
    const olvar::ChartStore loaded;
    int typed = 0;
    for (auto _ : state) {
        // The typed values run 0 to 8 and start again, so each edit differs from the one before
        // it. In the 200-row chart the edited row is 100, whose neighbour above holds 25, so the
        // chart being checked has a row out of order.
        static_cast<void>(
            document.setField(document.rowCount() / 2, 0, std::to_string(typed++ % 9)));
        benchmark::DoNotOptimize(
            olvar::editing::checkDocument(document, olvar::kMainSlot, loaded, "m.oen"));
    }
}

void BM_KeystrokeOn200Rows(benchmark::State& state) {
    keystroke(state, largeMainChart());
}
BENCHMARK(BM_KeystrokeOn200Rows)->Unit(benchmark::kMillisecond);

void BM_KeystrokeOnTheSampleMainChart(benchmark::State& state) {
    keystroke(state, sampleMainChart());
}
BENCHMARK(BM_KeystrokeOnTheSampleMainChart)->Unit(benchmark::kMillisecond);

void BM_OpenAndWriteTheSampleMainChart(benchmark::State& state) {
    std::ifstream file(OLVAR_SAMPLES_DIR "/Greywood Marches.oen", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // The file is read once before the loop, so only the parsing and the writing back to bytes are
    // timed, not the disk.
    const std::string text = bytes.str();
    for (auto _ : state) {
        ChartDocument::Opened opened = ChartDocument::open(text, FileKind::Main);
        benchmark::DoNotOptimize(opened.document->bytes());
    }
}
BENCHMARK(BM_OpenAndWriteTheSampleMainChart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
