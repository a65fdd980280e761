// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "charts/chart_slots.h"

namespace olvar {

// The party's state a roll depends on, as the user has set it for this roll.
struct RollContext {
    bool still = false;     // still: the main chart compares its still limits
    std::string hoursText;  // the length of the stretch, as typed; its leading number counts
    Season season = Season::Spring;  // the season a weather change link rolls on
};

}  // namespace olvar
