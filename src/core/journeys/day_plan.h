// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journeys/journey.h"

namespace olvar {

// A day plan read from text such as "moving 4, moving 4, still 16", or the reason it cannot be.
struct PlanOutcome {
    std::vector<Segment> plan;
    std::string error;  // empty when the plan is usable
};

// Segments separated by commas, each a mode word (moving or still, any case) and a number of
// hours above 0; together at most 24 hours.
PlanOutcome parseDayPlan(std::string_view text);

// The plan as parseDayPlan reads it back: "moving 4, moving 4, still 16".
std::string dayPlanText(const std::vector<Segment>& plan);

// "HH:MM" with 00 <= HH <= 23 and 00 <= MM <= 59, as minutes after midnight.
std::optional<int> parseClockTime(std::string_view text);

// Minutes after midnight as "HH:MM", taken modulo one day.
std::string clockTimeText(int minutes);

// A named plan the window offers.
struct PlanPreset {
    const char* name;
    std::vector<Segment> plan;
};

// "Travel day", "Rest day" and "Forced march".
const std::vector<PlanPreset>& planPresets();

}  // namespace olvar
