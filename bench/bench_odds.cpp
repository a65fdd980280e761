// SPDX-License-Identifier: MIT
// The chart-odds inspector on the sample charts: each chart alone and the whole set, the
// open-ended roll's table included. Every sample chart is meant to take well under 10 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <sstream>

#include "charts/chart_record.h"
#include "cli/chart_files.h"
#include "cli/cli_options.h"
#include "cli/console_platform.h"
#include "odds/chart_inspector.h"

namespace {

using namespace olvar;

struct Samples {
    std::unique_ptr<ChartStore> store = std::make_unique<ChartStore>();
    cli::ChartFiles files;
    bool loaded = false;
};

Samples loadSamples() {
    Samples samples;
    cli::CliOptions options;
    options.chartsDir = OLVAR_SAMPLES_DIR;
    samples.files = cli::findChartFiles(options).files;
    std::ostringstream messages;
    cli::ConsolePlatform platform(messages, 1);
    samples.loaded = cli::loadChartFiles(samples.files, *samples.store, platform, messages);
    return samples;
}

// One chart as the window inspects it: a fresh inspector, so the open-ended table is counted.
void InspectOneSampleChart(benchmark::State& state) {
    const Samples samples = loadSamples();
    if (!samples.loaded) {
        state.SkipWithError("the sample charts did not load");
        return;
    }
    const auto place = static_cast<int>(state.range(0));
    const std::optional<ChartSlot> slot = slotFromNumber(place);
    const std::optional<Season> season = seasonFromNumber(place - kSlotCount);
    for (auto _ : state) {
        const odds::ChartInspector inspector(*samples.store);
        odds::ChartOdds odds =
            slot ? inspector.encounterChart(*slot) : inspector.weatherChart(*season, "");
        benchmark::DoNotOptimize(odds);
    }
}
// 1 to 7 the encounter slots, 8 to 11 the seasons.
BENCHMARK(InspectOneSampleChart)
    ->DenseRange(1, kSlotCount + kSeasonCount)
    ->Unit(benchmark::kMicrosecond);

void InspectEverySampleChart(benchmark::State& state) {
    const Samples samples = loadSamples();
    if (!samples.loaded) {
        state.SkipWithError("the sample charts did not load");
        return;
    }
    for (auto _ : state) {
        odds::OddsReport report = odds::inspectCharts(*samples.store, samples.files.seasons);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(InspectEverySampleChart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
