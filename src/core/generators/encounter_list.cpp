// SPDX-License-Identifier: MIT
#include "generators/encounter_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/numbers.h"
#include "generators/result_limit.h"

namespace olvar {

namespace {

constexpr double kLastMinute = 32767.0;
}  // namespace

std::int16_t encounterMinute(float r, double hours) {
    const double minute = std::floor(static_cast<double>(r) * hours * 60.0) + 1.0;
    // NaN (an infinite number of hours times a draw of 0) fails both tests and lands on 1.
    if (!(minute >= 1.0)) return 1;
    if (minute > kLastMinute) return static_cast<std::int16_t>(kLastMinute);
    return static_cast<std::int16_t>(minute);
}

void sortByMinute(std::vector<TimedEncounter>& encounters) {
    const std::size_t n = encounters.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::size_t m = i;
        for (std::size_t j = i + 1; j < n; ++j) {
            if (encounters[j].minute < encounters[m].minute) m = j;
        }
        if (m != i) std::swap(encounters[i], encounters[m]);
    }
}

std::string tooManyEncountersWhy(const ChartRecord& main, bool still) {
    std::int16_t top = 0;
    for (const ChartEntry& entry : main.rows)
        top = std::max(top, still ? entry.stillLimit : entry.limit);
    if (top < 100) return {};
    const std::string column = still ? "still" : "moving";
    return "The main chart's " + column + " column reaches " + numberText(top) +
           ", so every roll of 1 to 100 finds a row and no roll can miss: the list of a stretch "
           "ends only at " +
           std::to_string(kMaxEncounters) + " entries. Keep the highest " + column +
           " limit below 100; the rolls above it are the chance of no further encounter.";
}

EncounterList GenerateEncounters(ChartRoller& roller, RandomSource& random,
                                 const RollContext& context) {
    EncounterList list;
    const double hours = readNumber(context.hoursText);
    std::size_t used = 0;
    for (;;) {
        rtf::RtfText text = roller.RandomEncounter(ChartSlot::Main, context);
        if (text.empty()) break;
        if (static_cast<int>(list.entries.size()) == kMaxEncounters) {
            list.tooMany = true;
            list.tooManyWhy =
                tooManyEncountersWhy(roller.store().charts[ChartSlot::Main], context.still);
            break;
        }
        // The minute's draw follows the roll.
        const std::int16_t minute = encounterMinute(random.draw(), hours);
        // A text that would take the result past its limit ends the list, told in its place.
        text = withinResultLimit(std::move(text), used);
        used += text.size();
        const bool full = text == std::string_view(kResultTooLarge);
        list.entries.push_back(TimedEncounter{minute, std::move(text)});
        if (full) break;
    }
    sortByMinute(list.entries);
    return list;
}

}  // namespace olvar
