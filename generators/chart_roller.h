#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "charts/chart_record.h"
#include "generators/random_source.h"
#include "generators/roll_context.h"

namespace olvar {

// The five items of one weather report, in the order temperature, humidity, cloud,
// precipitation, wind.
struct WeatherReport {
    std::array<std::string, 5> items;
};

// Writes a weather report as the text that stands in a result.
using WeatherReportFormat = std::function<std::string(const WeatherReport&)>;

// Turns the loaded charts into result texts (RTF fragments). One roller lives as long as the
// window; its link depth is 0 between events.
class ChartRoller {
  public:
    // Weather reports, also those reached through a weather change link, are written by format.
    ChartRoller(const ChartStore& store, RandomSource& random, WeatherReportFormat format);

    // One result on the slot; the empty text means no encounter (main chart only).
    std::string RandomEncounter(ChartSlot slot, const RollContext& context);
    // Follows a one-letter link (S, T, V, W, U, M, or C for a weather change).
    std::string LinkedEncounter(const std::string& chart, const RollContext& context);
    // The season's weather report, or its fallback text when its chart is empty.
    std::string RandomWeather(Season season);
    // Item 1 to 5 (temperature, humidity, cloud, precipitation, wind); the empty text for any
    // other item number.
    std::string RandomWeatherItem(Season season, int itemNumber);

    std::int16_t linkDepth() const { return linkDepth_; }

  private:
    const ChartStore& store_;
    RandomSource& random_;
    WeatherReportFormat format_;
    std::int16_t linkDepth_ = 0;
};

}  // namespace olvar
