#pragma once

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
    const ChartStore& store() const { return store_; }

  private:
    const ChartStore& store_;
    RandomSource& random_;
    const PartyState& party_;
    std::int16_t linkDepth_ = 0;
};

}  // namespace olvar
