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

void GenerateEncounters(ChartRoller& roller, RandomSource& random, const RollContext& context,
                        EncounterPieces& list) {
    list.texts.clear();
    list.entries.clear();
    list.tooMany = false;
    list.tooManyWhy.clear();
    const double hours = readNumber(context.hoursText);
    std::size_t used = 0;
    for (;;) {
        const std::size_t firstPiece = list.texts.pieceCount();
        const std::size_t before = list.texts.size();
        roller.appendEncounter(ChartSlot::Main, context, list.texts);
        std::size_t bytes = list.texts.size() - before;
        if (bytes == 0) break;
        if (static_cast<int>(list.entries.size()) == kMaxEncounters) {
            list.texts.truncate(firstPiece);
            list.tooMany = true;
            list.tooManyWhy =
                tooManyEncountersWhy(roller.store().charts[ChartSlot::Main], context.still);
            break;
        }
        // The minute's draw follows the roll.
        const std::int16_t minute = encounterMinute(random.draw(), hours);
        // A text that would take the result past its limit ends the list, told in its place.
        const bool full = used > kMaxResultBytes || bytes > kMaxResultBytes - used;
        if (full) {
            list.texts.truncate(firstPiece);
            list.texts += kResultTooLarge;
            bytes = list.texts.size() - before;
        }
        used += bytes;
        list.entries.push_back({minute, static_cast<std::uint32_t>(firstPiece),
                                static_cast<std::uint32_t>(list.texts.pieceCount() - firstPiece)});
        if (full) break;
    }
    sortByMinute(list.entries);
}

EncounterList GenerateEncounters(ChartRoller& roller, RandomSource& random,
                                 const RollContext& context) {
    EncounterPieces pieces;
    GenerateEncounters(roller, random, context, pieces);
    EncounterList list;
    list.entries.reserve(pieces.entries.size());
    for (const EncounterPieces::Entry& entry : pieces.entries) {
        rtf::RtfText text;
        text.appendPieces(pieces.texts, entry.firstPiece, entry.pieceCount);
        list.entries.push_back(TimedEncounter{entry.minute, std::move(text)});
    }
    list.tooMany = pieces.tooMany;
    list.tooManyWhy = std::move(pieces.tooManyWhy);
    return list;
}

}  // namespace olvar
