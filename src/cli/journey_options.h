// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journeys/journey.h"

namespace olvar::cli {

// What the `journey` command's own options say.
struct JourneyOptions {
    std::optional<int> days;                   // --days N
    std::optional<std::vector<Segment>> plan;  // --plan "moving 4, still 20"
    int startMinute = 360;                     // --start HH:MM
    bool startGiven = false;                   // else a campaign's clock gives the start
    double persistence = 0.5;                  // --persistence P
    std::vector<ChartSlot> dailySlots;         // --daily social,veg,water,terrain
    bool markdown = false;                     // --markdown
};

// Reads one journey option; gives the usage error, or the empty text.
std::string readJourneyOption(JourneyOptions& options, std::string_view name,
                              const std::string& value);

// The usage error of a journey command line that lacks --days or --plan, or the empty text.
std::string missingJourneyOption(const JourneyOptions& options);

}  // namespace olvar::cli
