// SPDX-License-Identifier: MIT
// A year-long journey on the sample charts: 365 days of six segments, rolled and composed into
// its document. The budget is 100 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "charts/chart_record.h"
#include "cli/chart_files.h"
#include "cli/cli_options.h"
#include "cli/console_platform.h"
#include "journeys/journey_document.h"
#include "journeys/journey_roll.h"

namespace {

using namespace olvar;

Journey yearOfSixSegments() {
    Journey journey;
    journey.days = kMaxJourneyDays;
    // The second numbers add up to 24 (3+3+2+4+4+8), one whole day. Over 365 days the six segments
    // make 2190 to roll.
    journey.plan = {{SegmentMode::Moving, 3}, {SegmentMode::Moving, 3}, {SegmentMode::Still, 2},
                    {SegmentMode::Moving, 4}, {SegmentMode::Still, 4},  {SegmentMode::Still, 8}};
    journey.dailySlots = {kSocialSlot, kVegetationSlot, kWaterSlot, kTerrainSlot};
    journey.seed = 1;
    return journey;
}

// Gives null when the charts do not load, and callers must test for it before the timed loop. The
// loader's messages are dropped with the local stream.
std::unique_ptr<ChartStore> sampleStore() {
    cli::CliOptions options;
    options.chartsDir = OLVAR_SAMPLES_DIR;
    std::ostringstream messages;
    cli::ConsolePlatform platform(messages, 1);
    auto store = std::make_unique<ChartStore>();
    if (!cli::loadChartFiles(cli::findChartFiles(options).files, *store, platform, messages))
        return nullptr;
    return store;
}

void YearLongJourneyDocument(benchmark::State& state) {
    const auto store = sampleStore();
    if (!store) {
        state.SkipWithError("the sample charts did not load");
        return;
    }
    Journey journey = yearOfSixSegments();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The seed goes up before the roll, so the first journey timed has seed 2. The result is
        // an average over many journeys, not the cost of one.
        ++journey.seed;  // a new journey each time, as each press of OK gives
        const std::string document = journeyDocument(*store, journey);
        // Overwritten each time, so the counter at the end shows the size of the last document and
        // not a mean.
        bytes = document.size();
        benchmark::DoNotOptimize(document.data());
    }
    state.counters["document_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(YearLongJourneyDocument)->Unit(benchmark::kMillisecond);

void YearLongJourneyRollOnly(benchmark::State& state) {
    const auto store = sampleStore();
    if (!store) {
        state.SkipWithError("the sample charts did not load");
        return;
    }
    // Here the seed stays at 1 and every iteration rolls the same journey. Set against
    // YearLongJourneyDocument this shows roughly what composing the text adds, though not exactly,
    // since that benchmark rolls other seeds.
    const Journey journey = yearOfSixSegments();
    for (auto _ : state) {
        const JourneyOutcome outcome = rollJourney(*store, journey);
        benchmark::DoNotOptimize(outcome.days.data());
    }
}
BENCHMARK(YearLongJourneyRollOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
