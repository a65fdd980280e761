// SPDX-License-Identifier: MIT
#include "campaign/forecast.h"

#include "charts/chart_names.h"
#include "generators/chart_roller.h"
#include "generators/following_weather.h"
#include "output/single_rolls.h"
#include "output/weather_report.h"
#include "rtf/piece_reader.h"

namespace olvar {

namespace {

// Rolls one day's report, following on from the day before when that is pinned.
std::string rollDay(Campaign& campaign, const ChartStore& store, RandomSource& random,
                    std::int64_t day, double persistence) {
    const Season season = seasonOfDay(campaign.calendar, day);
    // Tested before anything is rolled or stored, so a day that fails keeps the report it had.
    if (store.weatherCharts[season].rows.empty())
        return "the " + seasonName(season) + " weather chart has no rows";
    ChartRoller roller(store, random, weatherReportRtf);
    // Stays empty when the day before is not pinned, and the report then has nothing to follow on
    // from.
    std::optional<WeatherReport> carried;
    if (const auto before = campaign.forecast.find(day - 1); before != campaign.forecast.end()) {
        carried.emplace();
        for (std::size_t i = 0; i < 5; ++i) carried->items[i] = before->second[i];
    }
    const WeatherReport report = followingWeather(roller, random, season, carried, persistence);
    // Adds the day or overwrites its old report, which lets pinning and rerolling share this
    // function.
    PinnedWeather& pinned = campaign.forecast[day];
    for (std::size_t i = 0; i < 5; ++i) pinned[i] = report.items[i];
    return {};
}

}  // namespace

ForecastOutcome pinForecast(Campaign& campaign, const ChartStore& store, RandomSource& random,
                            int days, double persistence) {
    ForecastOutcome outcome;
    // Goes upward so that each new report is in place when the next day looks for the one before
    // it. With the clock on day 100, 3 days means 100, 101 and 102; zero or fewer rolls nothing.
    for (std::int64_t day = campaign.day; day < campaign.day + days; ++day) {
        if (campaign.forecast.contains(day)) continue;
        outcome.error = rollDay(campaign, store, random, day, persistence);
        // Days rolled before the failure stay pinned and are listed in rolled beside the error.
        if (!outcome.error.empty()) return outcome;
        outcome.rolled.push_back(day);
    }
    return outcome;
}

ForecastOutcome rerollForecastDay(Campaign& campaign, const ChartStore& store, RandomSource& random,
                                  std::int64_t day, double persistence) {
    ForecastOutcome outcome;
    if (!campaign.forecast.contains(day)) {
        outcome.error = "no weather is pinned on that day";
        return outcome;
    }
    // With days 5, 6 and 8 pinned, a reroll of 5 does 5 and 6 and stops at the gap. The run cannot
    // grow as it goes, since each step writes only a day already pinned.
    for (std::int64_t next = day; campaign.forecast.contains(next); ++next) {
        outcome.error = rollDay(campaign, store, random, next, persistence);
        if (!outcome.error.empty()) return outcome;
        outcome.rolled.push_back(next);
    }
    return outcome;
}

rtf::RtfText pinnedWeatherRtf(const PinnedWeather& items) {
    WeatherReport report;
    // The items keep their order, so index i means the same item in both types.
    for (std::size_t i = 0; i < 5; ++i) report.items[i] = items[i];
    return weatherReportRtf(report);
}

}  // namespace olvar

namespace olvar {

rtf::RtfText pinnedWeatherRollBody(const PinnedWeather& items) {
    return weatherRollLabel() + pinnedWeatherRtf(items);
}

std::string pinnedWeatherText(const PinnedWeather& items, rtf::PieceReader& reader) {
    // Goes through the same RTF that a result shows, so the plain text and the formatted report
    // cannot drift apart.
    return reader.plainText(pinnedWeatherRtf(items));
}

}  // namespace olvar
