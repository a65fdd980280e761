/*
 * Rolls the encounters of one stretch of hours and turns them into a timed RTF list.
 * GenerateEncounterBody asks the roller for a text, draws a minute for it and repeats until a roll
 * gives nothing or a limit ends the list; only then are the entries sorted and stamped. When the
 * roller draws from the same random source, the order of roll and minute decides which numbers
 * each entry gets, so swapping them changes the list a seed gives.
 */
#include "generators/encounter_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/numbers.h"
#include "generators/result_limit.h"

namespace olvar {

namespace {

constexpr double kLastMinute = 32767.0;

// The two zeros in front guarantee at least two characters to cut from: 7 becomes "007" and gives
// "07".
std::string twoDigits(double value) {
    const std::string text = "00" + numberText(value);
    return text.substr(text.size() - 2);
}

}  // namespace

// A draw of 0.5 over 4 hours gives floor(120) + 1 = 121. As draws stay below 1, 4 hours reach
// minute 240 at most.
std::int16_t encounterMinute(float r, double hours) {
    const double minute = std::floor(static_cast<double>(r) * hours * 60.0) + 1.0;
    // NaN (an infinite number of hours times a draw of 0) fails both tests and lands on 1.
    if (!(minute >= 1.0)) return 1;
    // The bound is tested while the value is still a double, because converting one that does not
    // fit 16 bits is undefined.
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
        // With minutes 5, 5, 3 this swaps the first 5 with the 3, so the two fives end in reverse
        // order.
        if (m != i) std::swap(encounters[i], encounters[m]);
    }
}

std::string formatEncounterBody(const std::vector<TimedEncounter>& encounters) {
    std::string body;
    for (const TimedEncounter& entry : encounters) {
        // Minute 121 gives 2 hours and 1 minute, stamped "02:01".
        const double hours = std::floor(entry.minute / 60.0);
        const double minutes = entry.minute - 60.0 * hours;
        body += "\\b " + twoDigits(hours) + ":" + twoDigits(minutes) + " \\plain\\f2\\fs17 - " +
                entry.text + "\\par ";
    }
    if (body.empty()) body = "\\b No encounters.\\plain\\f2\\fs17 ";
    return body;
}

std::string tooManyEncountersWhy(const ChartRecord& main, bool still) {
    std::int16_t top = 0;
    // Rows count from 1, so entries[0] is not read; the second test stops the loop at the table's
    // size even if count is larger.
    for (std::int16_t row = 1; row <= main.count && row <= kMaxChartRows; ++row) {
        const ChartEntry& entry = main.entries[static_cast<std::size_t>(row)];
        top = std::max(top, still ? entry.stillLimit : entry.limit);
    }
    if (top < 100) return {};
    const std::string column = still ? "still" : "moving";
    return "The main chart's " + column + " column reaches " + numberText(top) +
           ", so every roll of 1 to 100 finds a row and no roll can miss: the list of a stretch "
           "ends only at " +
           std::to_string(kMaxEncounters) + " entries. Keep the highest " + column +
           " limit below 100; the rolls above it are the chance of no further encounter.";
}

std::string GenerateEncounterBody(ChartRoller& roller, RandomSource& random,
                                  const PartyState& party, Platform& platform) {
    std::vector<TimedEncounter> encounters;
    std::size_t used = 0;
    for (;;) {
        std::string text = roller.RandomEncounter(kMainSlot);
        if (text.empty()) break;
        // Tested after the roll: a list of exactly 25 entries whose next roll finds nothing ends
        // without a warning.
        if (static_cast<int>(encounters.size()) == kMaxEncounters) {
            // The 26th result is dropped.
            platform.showMessageWithDetail(
                "Warning: too many encounters generated",
                tooManyEncountersWhy(roller.store().charts[kMainSlot], party.isStill()));
            break;
        }
        // The hours are read anew for every entry, and the minute's draw follows the roll.
        const double hours = readNumber(party.hoursText());
        const std::int16_t minute = encounterMinute(random.draw(), hours);
        // A text that would take the result past its limit ends the list, told in its place.
        text = withinResultLimit(std::move(text), used);
        used += text.size();
        const bool full = text == kResultTooLarge;
        encounters.push_back(TimedEncounter{minute, std::move(text)});
        if (full) break;
    }
    sortByMinute(encounters);
    return formatEncounterBody(encounters);
}

}  // namespace olvar
