#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "charts/chart_record.h"
#include "generators/party_state.h"
#include "generators/random_source.h"

namespace olvar {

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

  private:
    const ChartStore& store_;
    RandomSource& random_;
    const PartyState& party_;
    std::int16_t linkDepth_ = 0;
    std::array<std::int16_t, kSlotCount + 1> lastRow_{};
};

}  // namespace olvar
