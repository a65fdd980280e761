#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "charts/chart_record.h"
#include "generators/party_state.h"
#include "generators/random_source.h"

namespace olvar {

// The five items of a weather report: temperature, humidity, cloud, precipitation, wind.
using WeatherItems = std::array<std::string, 5>;

// The report RandomWeather composes from five items: each on a line of its own, underlined label
// first.
std::string weatherReportText(const WeatherItems& items);

// Turns the loaded charts into result texts (RTF fragments). One roller lives as long as the
// window; its link depth is 0 between events.
class ChartRoller {
  public:
    ChartRoller(const ChartStore& store, RandomSource& random, const PartyState& party);

    std::string RandomEncounter(std::int16_t chartNumber);
    std::string LinkedEncounter(const std::string& chart);
    std::string RandomWeather(std::int16_t chartNumber);
    std::string RandomWeatherItem(std::int16_t chartNumber, std::int16_t itemNumber);

    std::int16_t linkDepth() const { return linkDepth_; }
    // The row the latest roll on the slot chose (1 to count), 0 before any roll or when the
    // main chart's roll passed every row.
    std::int16_t lastRow(std::int16_t chartNumber) const {
        return chartNumber >= 1 && chartNumber <= kSlotCount ? lastRow_[chartNumber] : 0;
    }

    // Told the items of every report a "Weather Change" link rolls on a season whose chart has
    // rows, so that a journey can carry that weather on. The results do not change.
    using WeatherChangeObserver = std::function<void(const WeatherItems& items)>;
    void setWeatherChangeObserver(WeatherChangeObserver observer) {
        weatherChanged_ = std::move(observer);
    }

  private:
    const ChartStore& store_;
    RandomSource& random_;
    const PartyState& party_;
    std::int16_t linkDepth_ = 0;
    std::array<std::int16_t, kSlotCount + 1> lastRow_{};
    WeatherChangeObserver weatherChanged_;
};

}  // namespace olvar
