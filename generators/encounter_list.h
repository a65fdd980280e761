#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generators/chart_roller.h"
#include "platform/platform.h"

namespace olvar {

// The most encounters one list holds.
inline constexpr int kMaxEncounters = 25;

// One encounter of the list: minutes from the start of the stretch and the roller's text.
struct TimedEncounter {
    std::int16_t minute = 0;
    std::string text;
};

// floor(r * hours * 60) + 1, kept within 1..32767: hours that are negative, not a number or so
// large that the minute leaves 16 bits put the entry at the nearest end of that range.
std::int16_t encounterMinute(float r, double hours);

// Sorts by minute, ascending, by selection: the first of several equal minima is taken and
// swapped into place, so entries with equal minutes can change their order.
void sortByMinute(std::vector<TimedEncounter>& encounters);

// One bold "hh:mm" stamp, a dash and the text per entry, each ended by "\par "; two digits each
// (a three-digit hour keeps its last two). No entries give the "No encounters." body.
std::string formatEncounterBody(const std::vector<TimedEncounter>& encounters);

// One press of Generate: rolls on the main chart until it gives no encounter or the list holds
// 25 entries (the warning goes through the platform), gives each entry a minute within the hours
// text, sorts by minute and gives the RTF body of the timed list.
// Why a list ran to its 25 entries when the main chart is the reason (its column reaches 100,
// so no roll can miss), or the empty text.
std::string tooManyEncountersWhy(const ChartRecord& main, bool still);

std::string GenerateEncounterBody(ChartRoller& roller, RandomSource& random,
                                  const PartyState& party, Platform& platform);

}  // namespace olvar
