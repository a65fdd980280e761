// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "generators/chart_roller.h"

namespace olvar {

// A day's weather on the season's chart following the day before: each item of `before` stays
// with the chance `persistence` (one draw an item when the chance lies strictly between 0 and 1),
// else it is rolled afresh; without a day before, every item is rolled. The items are taken in
// their order, temperature first.
WeatherReport followingWeather(ChartRoller& roller, RandomSource& random, Season season,
                               const std::optional<WeatherReport>& before, double persistence);

}  // namespace olvar
