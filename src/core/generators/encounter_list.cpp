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

namespace {

// The entries of a list kept in one text, each a run of its pieces.
class PiecesEntries {
  public:
    explicit PiecesEntries(EncounterPieces& list) : list_(list) {}
    std::size_t count() const { return list_.entries.size(); }
    // Rolls the next text; gives its bytes, none for no encounter.
    std::size_t roll(ChartRoller& roller, const RollContext& context) {
        firstPiece_ = list_.texts.pieceCount();
        before_ = list_.texts.size();
        roller.appendEncounter(ChartSlot::Main, context, list_.texts);
        return list_.texts.size() - before_;
    }
    void drop() { list_.texts.truncate(firstPiece_); }
    // The text rolled replaced by the limit's error; gives its bytes.
    std::size_t replaceByTooLarge() {
        drop();
        list_.texts += kResultTooLarge;
        return list_.texts.size() - before_;
    }
    void keep(std::int16_t minute) {
        list_.entries.push_back(
            {minute, static_cast<std::uint32_t>(firstPiece_),
             static_cast<std::uint32_t>(list_.texts.pieceCount() - firstPiece_)});
    }

  private:
    EncounterPieces& list_;
    std::size_t firstPiece_ = 0;
    std::size_t before_ = 0;
};

// The entries of a list, each with a text of its own.
class TimedEntries {
  public:
    explicit TimedEntries(EncounterList& list) : list_(list) {}
    std::size_t count() const { return list_.entries.size(); }
    std::size_t roll(ChartRoller& roller, const RollContext& context) {
        text_ = {};
        // Room for a chart text and its tag as most are.
        text_.reserve(128, 2);
        roller.appendEncounter(ChartSlot::Main, context, text_);
        return text_.size();
    }
    void drop() {}
    std::size_t replaceByTooLarge() {
        text_ = kResultTooLarge;
        return text_.size();
    }
    void keep(std::int16_t minute) {
        list_.entries.push_back(TimedEncounter{minute, std::move(text_)});
    }

  private:
    EncounterList& list_;
    rtf::RtfText text_;
};

// Rolls on the main chart until it gives no encounter or the list holds 25 entries.
template <class Entries>
void rollEntries(ChartRoller& roller, RandomSource& random, const RollContext& context,
                 Entries& entries, bool& tooMany, std::string& tooManyWhy) {
    const double hours = readNumber(context.hoursText);
    std::size_t used = 0;
    for (;;) {
        std::size_t bytes = entries.roll(roller, context);
        if (bytes == 0) break;
        if (static_cast<int>(entries.count()) == kMaxEncounters) {
            entries.drop();
            tooMany = true;
            tooManyWhy =
                tooManyEncountersWhy(roller.store().charts[ChartSlot::Main], context.still);
            break;
        }
        // The minute's draw follows the roll.
        const std::int16_t minute = encounterMinute(random.draw(), hours);
        // A text that would take the result past its limit ends the list, told in its place.
        const bool full = used > kMaxResultBytes || bytes > kMaxResultBytes - used;
        if (full) bytes = entries.replaceByTooLarge();
        used += bytes;
        entries.keep(minute);
        if (full) break;
    }
}

}  // namespace

void GenerateEncounters(ChartRoller& roller, RandomSource& random, const RollContext& context,
                        EncounterPieces& list) {
    list.texts.clear();
    list.entries.clear();
    list.tooMany = false;
    list.tooManyWhy.clear();
    PiecesEntries entries(list);
    rollEntries(roller, random, context, entries, list.tooMany, list.tooManyWhy);
    sortByMinute(list.entries);
}

EncounterList GenerateEncounters(ChartRoller& roller, RandomSource& random,
                                 const RollContext& context) {
    EncounterList list;
    TimedEntries entries(list);
    rollEntries(roller, random, context, entries, list.tooMany, list.tooManyWhy);
    sortByMinute(list.entries);
    return list;
}

}  // namespace olvar
