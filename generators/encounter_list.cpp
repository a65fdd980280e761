#include "generators/encounter_list.h"

#include <cmath>
#include <utility>

#include "common/numbers.h"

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

EncounterList GenerateEncounters(ChartRoller& roller, RandomSource& random,
                                 const RollContext& context) {
    EncounterList list;
    const double hours = readNumber(context.hoursText);
    for (;;) {
        std::string text = roller.RandomEncounter(ChartSlot::Main, context);
        if (text.empty()) break;
        if (static_cast<int>(list.entries.size()) == kMaxEncounters) {
            list.tooMany = true;
            break;
        }
        // The minute's draw follows the roll.
        const std::int16_t minute = encounterMinute(random.draw(), hours);
        list.entries.push_back(TimedEncounter{minute, std::move(text)});
    }
    sortByMinute(list.entries);
    return list;
}

}  // namespace olvar
