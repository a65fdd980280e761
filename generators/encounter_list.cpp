#include "generators/encounter_list.h"

#include <cmath>
#include <utility>

#include "common/numbers.h"

namespace olvar {

namespace {

constexpr double kLastMinute = 32767.0;

std::string twoDigits(double value) {
    const std::string text = "00" + numberText(value);
    return text.substr(text.size() - 2);
}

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

std::string formatEncounterBody(const std::vector<TimedEncounter>& encounters) {
    std::string body;
    for (const TimedEncounter& entry : encounters) {
        const double hours = std::floor(entry.minute / 60.0);
        const double minutes = entry.minute - 60.0 * hours;
        body += "\\b " + twoDigits(hours) + ":" + twoDigits(minutes) + " \\plain\\f2\\fs17 - " +
                entry.text + "\\par ";
    }
    if (body.empty()) body = "\\b No encounters.\\plain\\f2\\fs17 ";
    return body;
}

std::vector<TimedEncounter> rollEncounterList(ChartRoller& roller, RandomSource& random,
                                              const PartyState& party, bool& reachedLimit) {
    reachedLimit = false;
    std::vector<TimedEncounter> encounters;
    for (;;) {
        std::string text = roller.RandomEncounter(kMainSlot);
        if (text.empty()) break;
        if (static_cast<int>(encounters.size()) == kMaxEncounters) {
            // The 26th result is dropped.
            reachedLimit = true;
            break;
        }
        // The hours are read anew for every entry, and the minute's draw follows the roll.
        const double hours = readNumber(party.hoursText());
        const std::int16_t minute = encounterMinute(random.draw(), hours);
        encounters.push_back(TimedEncounter{minute, std::move(text)});
    }
    sortByMinute(encounters);
    return encounters;
}

std::string GenerateEncounterBody(ChartRoller& roller, RandomSource& random,
                                  const PartyState& party, Platform& platform) {
    bool reachedLimit = false;
    const std::vector<TimedEncounter> encounters =
        rollEncounterList(roller, random, party, reachedLimit);
    if (reachedLimit) platform.showMessage("Warning: too many encounters generated");
    return formatEncounterBody(encounters);
}

}  // namespace olvar
