#pragma once

#include <string>

#include "generators/chart_roller.h"
#include "platform/platform.h"

namespace olvar {

// One press of Generate: rolls on the main chart until it gives no encounter or the list holds
// 25 entries (the warning goes through the platform), gives each entry a minute within the hours
// text, sorts by minute and gives the RTF body of the timed list.
std::string GenerateEncounterBody(ChartRoller& roller, RandomSource& random,
                                  const PartyState& party, Platform& platform);

}  // namespace olvar
