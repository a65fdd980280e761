// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "journeys/journey_roll.h"

namespace olvar {

// The journey as Markdown, composed from the rolled values: a title, "## Day N" headings, the
// weather and the daily rolls as lists, "### 06:00–10:00 moving" segment headings with one list
// item per entry, and the closing line. The chart texts appear as their visible characters.
std::string journeyMarkdown(const JourneyOutcome& outcome);

}  // namespace olvar
