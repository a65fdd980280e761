// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "campaign/campaign.h"
#include "charts/chart_record.h"
#include "generators/random_source.h"
#include "rtf/rtf_text.h"

namespace olvar {

namespace rtf {
class PieceReader;
}

// What a forecast did: the days it rolled, or why it could not.
struct ForecastOutcome {
    std::vector<std::int64_t> rolled;
    std::string error;
};

// Pins the weather of the days from the clock's day on, `days` of them. A day already pinned
// keeps its report; a day rolled afresh follows on from the day before it when that is pinned:
// each item keeps the day before's text with the chance `persistence` and is otherwise rolled on
// the day's season chart, as a journey's days do.
ForecastOutcome pinForecast(Campaign& campaign, const ChartStore& store, RandomSource& random,
                            int days, double persistence);

// Rolls the pinned day again, following on from the day before it, and then every pinned day
// that follows it without a gap, each following on from the one before.
ForecastOutcome rerollForecastDay(Campaign& campaign, const ChartStore& store, RandomSource& random,
                                  std::int64_t day, double persistence);

// The pinned report as a result shows it, and the body of a Weather roll that shows it.
rtf::RtfText pinnedWeatherRtf(const PinnedWeather& items);
rtf::RtfText pinnedWeatherRollBody(const PinnedWeather& items);

// The pinned report's plain text, as reading it back in a result gives it, put together from its
// pieces by reader (one made for rtfHeader(), see output/result_document.h).
std::string pinnedWeatherText(const PinnedWeather& items, rtf::PieceReader& reader);

}  // namespace olvar
