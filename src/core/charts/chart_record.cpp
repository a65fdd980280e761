// SPDX-License-Identifier: MIT
#include "charts/chart_record.h"

namespace olvar {

// Picks the field by a fixed number and hands back a reference, not a copy. The fallback string is
// static so that its reference outlives the call.
const std::string& weatherItemText(const WeatherEntry& entry, int itemNumber) {
    static const std::string kNone;
    switch (itemNumber) {
        case 1:
            return entry.temperature;
        case 2:
            return entry.humidity;
        case 3:
            return entry.cloud;
        case 4:
            return entry.precipitation;
        case 5:
            return entry.wind;
        default:
            return kNone;
    }
}

}  // namespace olvar
