// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "campaign/campaign.h"
#include "journeys/journey.h"

namespace olvar {

// Each day of a journey of `days` days that begins on the campaign clock's day: its heading
// words as RTF text (": Thursday 6 January 2000 AD; Luna: full (99% lit); sunrise 07:22, sunset
// 16:51", the moons at noon), its sunrise and sunset, and the weather pinned on it.
std::vector<JourneyDayCalendar> journeyCalendar(const Campaign& campaign, int days);

// How long the journey lasts: from the start of day 1 to the end of the last day's plan.
long long journeyMinutes(const Journey& journey);

}  // namespace olvar
