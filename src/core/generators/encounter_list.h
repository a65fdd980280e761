// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "generators/chart_roller.h"
#include "generators/roll_context.h"
#include "rtf/rtf_text.h"

namespace olvar {

// The most encounters one list holds.
inline constexpr int kMaxEncounters = 25;

// One encounter of the list: minutes from the start of the stretch and the roller's text.
struct TimedEncounter {
    std::int16_t minute = 0;
    rtf::RtfText text;
};

// floor(r * hours * 60) + 1, kept within 1..32767: hours that are negative, not a number or so
// large that the minute leaves 16 bits put the entry at the nearest end of that range.
std::int16_t encounterMinute(float r, double hours);

// Sorts by minute, ascending, by selection: the first of several equal minima is taken and
// swapped into place, so entries with equal minutes can change their order.
template <class Entry>
void sortByMinute(std::vector<Entry>& encounters) {
    const std::size_t n = encounters.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::size_t m = i;
        for (std::size_t j = i + 1; j < n; ++j) {
            if (encounters[j].minute < encounters[m].minute) m = j;
        }
        if (m != i) std::swap(encounters[i], encounters[m]);
    }
}

// The message shown when the main chart gave more encounters than the list holds.
inline constexpr const char* kTooManyEncounters = "Warning: too many encounters generated";

// The list of one stretch: its entries sorted by minute, and whether the main chart gave more
// encounters than the list holds (the first result past the limit is dropped).
struct EncounterList {
    std::vector<TimedEncounter> entries;
    bool tooMany = false;
    // When tooMany: why, when the main chart is the reason (tooManyEncountersWhy), the detail of
    // the warning's box.
    std::string tooManyWhy;
};

// The same list with the texts of its entries in one text, each entry a run of its pieces: made
// again and again in the same room, a list costs no text of its own for each entry.
struct EncounterPieces {
    struct Entry {
        std::int16_t minute = 0;
        std::uint32_t firstPiece = 0;
        std::uint32_t pieceCount = 0;
    };
    rtf::RtfText texts;
    std::vector<Entry> entries;
    bool tooMany = false;
    std::string tooManyWhy;
};

// One press of Generate: rolls on the main chart until it gives no encounter or the list holds
// 25 entries, gives each entry a minute within the hours of the context and sorts by minute. A
// text that would take the list past the result limit (generators/result_limit.h) stands as the
// limit's error in its place and ends the list.
EncounterList GenerateEncounters(ChartRoller& roller, RandomSource& random,
                                 const RollContext& context);
// The same into list, whatever it held before.
void GenerateEncounters(ChartRoller& roller, RandomSource& random, const RollContext& context,
                        EncounterPieces& list);

// Why a list ran to its 25 entries when the main chart is the reason (its column reaches 100,
// so no roll can miss), or the empty text.
std::string tooManyEncountersWhy(const ChartRecord& main, bool still);

}  // namespace olvar
