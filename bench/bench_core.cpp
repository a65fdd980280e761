// SPDX-License-Identifier: MIT
// The core's hot paths on the sample charts: loading every chart, one Generate (the roll alone,
// and the session's result with its plain text), and the open-ended dice.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "charts/chart_loader.h"
#include "charts/chart_names.h"
#include "charts/chart_record.h"
#include "cli/chart_files.h"
#include "cli/cli_options.h"
#include "cli/console_platform.h"
#include "cli/random_setup.h"
#include "generators/chart_roller.h"
#include "generators/encounter_list.h"
#include "generators/open_ended_dice.h"
#include "generators/roll_context.h"
#include "output/encounter_body.h"
#include "output/weather_report.h"
#include "session/session.h"

namespace {

using namespace olvar;

// The folder comes from the build's OLVAR_SAMPLES_DIR, and the usual command-line lookup turns it
// into paths. Nothing is loaded yet, so each benchmark below loads the charts for itself.
cli::ChartFiles sampleFiles() {
    cli::CliOptions options;
    options.chartsDir = OLVAR_SAMPLES_DIR;
    return cli::findChartFiles(options).files;
}

void LoadEverySampleChart(benchmark::State& state) {
    // The lookup stays outside the loop, so an iteration times only the loading. Each iteration
    // loads into the same store, over the charts of the one before.
    const cli::ChartFiles files = sampleFiles();
    std::ostringstream messages;
    cli::ConsolePlatform platform(messages, 1);
    auto store = std::make_unique<ChartStore>();
    for (auto _ : state) {
        const bool loaded = cli::loadChartFiles(files, *store, platform, messages);
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(LoadEverySampleChart);

void GenerateOnSamples(benchmark::State& state) {
    std::ostringstream messages;
    cli::ConsolePlatform platform(messages, 1);
    auto store = std::make_unique<ChartStore>();
    // A store that is only partly filled would give a meaningless time, so a failed load marks the
    // run as an error before the loop starts.
    if (!cli::loadChartFiles(sampleFiles(), *store, platform, messages)) {
        state.SkipWithError("the sample charts did not load");
        return;
    }
    const auto random = cli::makeRandomSource(platform, 1);
    const RollContext moving{false, "4", kSpring};
    // The roller and the random source live across iterations and the random sequence runs on. The
    // reported time is therefore an average over many different results, not one result repeated.
    ChartRoller roller(*store, *random, weatherReportRtf);
    for (auto _ : state) {
        std::string body = formatEncounterBody(GenerateEncounters(roller, *random, moving).entries);
        benchmark::DoNotOptimize(body);
    }
}
BENCHMARK(GenerateOnSamples);

// What one Generate costs the command line: the session's result, its plain text included.
void SessionGenerateOnSamples(benchmark::State& state) {
    std::ostringstream messages;
    cli::ConsolePlatform platform(messages, 1);
    // The session has its own store, so the charts must be loaded into session.store() before
    // generate() is called.
    Session session(cli::makeRandomSource(platform, 1));
    if (!cli::loadChartFiles(sampleFiles(), session.store(), platform, messages)) {
        state.SkipWithError("the sample charts did not load");
        return;
    }
    // These are the same values as the RollContext in GenerateOnSamples. Keep the two alike, or
    // the times can no longer be set side by side.
    session.setChoices({false, "4", kSpring});
    for (auto _ : state) {
        SessionResult result = session.generate();
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(SessionGenerateOnSamples);

void OpenEndedRoll(benchmark::State& state) {
    std::ostringstream messages;
    cli::ConsolePlatform platform(messages, 1);
    const auto random = cli::makeRandomSource(platform, 1);
    // The benchmark's argument is 64 bits wide and the dice take 16. The registered values 1, 2
    // and 3 fit, and each gets a timing of its own.
    const auto variety = static_cast<std::int16_t>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(OpenEndedDice(*random, variety));
}
BENCHMARK(OpenEndedRoll)->Arg(1)->Arg(2)->Arg(3);

}  // namespace

BENCHMARK_MAIN();
