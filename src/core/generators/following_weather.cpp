// SPDX-License-Identifier: MIT
#include "generators/following_weather.h"

namespace olvar {

namespace {

// Makes a day's report item by item, either copying yesterday's value or rolling a new one on the
// season's chart.
bool keepsItem(RandomSource& random, double persistence) {
    // A chance that is not a number passes both tests, spends a draw and keeps nothing.
    if (persistence <= 0.0) return false;
    if (persistence >= 1.0) return true;
    return static_cast<double>(random.draw()) < persistence;
}

}  // namespace

WeatherReport followingWeather(ChartRoller& roller, RandomSource& random, Season season,
                               const std::optional<WeatherReport>& before, double persistence) {
    WeatherReport report;
    for (int item = 1; item <= static_cast<int>(report.items.size()); ++item) {
        const auto k = static_cast<std::size_t>(item - 1);
        // Without a day before, the test stops early and no draw is spent on keeping.
        if (before && keepsItem(random, persistence))
            report.items[k] = before->items[k];
        else
            report.items[k] = roller.RandomWeatherItem(season, item);
    }
    return report;
}

}  // namespace olvar
