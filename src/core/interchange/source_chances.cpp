// SPDX-License-Identifier: MIT
#include "interchange/source_chances.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "interchange/dice_formula.h"
#include "interchange/range_text.h"

namespace olvar::interchange {

namespace {

// Works out the chance of each entry of a source table. If every entry has a range, sourceChances
// settles which dice are rolled, gives each total to the first range that holds it and adds up the
// probabilities; otherwise byWeights divides the weights by their sum. The entries and shares of
// the result run parallel to the table's entries. Whatever had to be assumed or changed is told in
// notices, which do not stop the work. Sums of probabilities up to this small value count as zero,
// since they may be mere rounding.
constexpr double kTiny = 1e-12;

std::string numberText(double value) {
    // 2 gives "2" and 2.5 gives "2.5": whole numbers are written without decimals, others without
    // the zeros that to_string adds at the end.
    if (value == std::floor(value) && std::abs(value) < 1e9)
        return std::to_string(static_cast<long long>(value));
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    return text;
}

std::string rollsText(int low, int high) {
    return low == high ? "roll " + std::to_string(low)
                       : "rolls " + std::to_string(low) + "-" + std::to_string(high);
}

// Returns a reference into entry, so entry must outlive the result. An entry without a stillRange
// falls back to its range even when still is set.
const std::optional<RollRange>& rangeOf(const SourceEntry& entry, bool still) {
    return still && entry.stillRange ? entry.stillRange : entry.range;
}

SourceChances byWeights(const SourceTable& table, std::vector<Notice>& notices) {
    SourceChances out;
    const bool someRanges = std::any_of(table.entries.begin(), table.entries.end(),
                                        [](const SourceEntry& e) { return e.range.has_value(); });
    const bool someWeights = std::any_of(table.entries.begin(), table.entries.end(),
                                         [](const SourceEntry& e) { return e.weight.has_value(); });
    double total = 0;
    std::vector<double> weights;
    for (const SourceEntry& entry : table.entries) {
        // A missing weight counts as 1 and a negative one as 0, so a table of bare lines gives
        // equal chances. Weights of 3, none and 0 total 4 and give 0.75, 0.25 and 0.
        double w = 1;
        if (entry.weight) {
            w = std::max(0.0, *entry.weight);
            if (*entry.weight <= 0)
                notices.push_back(
                    {entry.item, "weight " + numberText(*entry.weight) + ": no chance"});
        } else if ((someRanges && !entry.range) || someWeights) {
            notices.push_back({entry.item, "neither range nor weight: weight 1"});
        }
        if (someRanges && !entry.range && entry.weight)
            notices.push_back({entry.item, "no range: the table is read by its weights"});
        weights.push_back(w);
        total += w;
        out.shares.push_back("weight " + numberText(w));
    }
    // A second pass, because the total is known only now. If it is 0, each chance is 0 and nothing
    // is divided.
    for (const double w : weights) out.entries.push_back(total > 0 ? w / total : 0);
    out.dice = "weights of " + numberText(total);
    return out;
}

}  // namespace

SourceChances sourceChances(const SourceTable& table, bool still, bool keepNone, bool openEnded,
                            std::vector<Notice>& notices) {
    // A single entry without a range sends the whole table to byWeights, as no roll could reach
    // it. An empty table has to go there too: all_of is true for no entries, and the code below
    // indexes at least one.
    const bool allRanged =
        !table.entries.empty() &&
        std::all_of(table.entries.begin(), table.entries.end(),
                    [&](const SourceEntry& e) { return rangeOf(e, still).has_value(); });
    if (!allRanged) return byWeights(table, notices);

    // These starting values survive if no entry holds a roll; lowest is then above highest, and
    // both become 1.
    int lowest = 32767;
    int highest = 0;
    bool openTop = false;
    for (const SourceEntry& e : table.entries) {
        const RollRange& r = *rangeOf(e, still);
        if (r.none()) continue;
        lowest = std::min(lowest, r.low);
        highest = std::max(highest, r.high);
        openTop = openTop || r.openTop;
    }
    if (lowest > highest) lowest = highest = 1;
    // Rolls start at 1 even if the lowest range starts at 2, which leaves roll 1 as a gap. A table
    // that starts at 0 keeps its 0.
    const int firstRoll = lowest >= 1 ? 1 : lowest;

    std::optional<RollDistribution> dice;
    std::string diceText;
    if (!table.formula.empty()) {
        // A formula that cannot be read leaves dice empty, and the dice are then chosen from the
        // ranges further down.
        dice = parseFormula(table.formula);
        diceText = table.formula;
        if (!dice)
            notices.push_back({"", "the formula \"" + table.formula +
                                       "\" is not one this program reads: the ranges decide"});
    }
    if (dice && !dice->openEnded && dice->lowest == 1 && dice->dieSize == dice->highest()) {
        // One plain die: it must fit the ranges.
        const int size = dice->highest();
        // Ranges up to 8 turn a d6 into a d8. A d20 with ranges up to 12 becomes a d12, but stays
        // a d20 if keepNone counts 13-20 as no encounter or an open top covers them.
        if (highest > size || (!keepNone && highest < size && !openTop)) {
            notices.push_back({"", "the formula " + table.formula + " does not match the ranges " +
                                       std::to_string(firstRoll) + "-" + std::to_string(highest) +
                                       ": read as 1d" + std::to_string(highest)});
            dice = uniformRange(firstRoll, highest);
            diceText = "1d" + std::to_string(highest);
        }
    } else if (dice && highest > dice->highest() && !dice->openEnded) {
        // Other dice are replaced only when the ranges go beyond them: 2d6 with ranges up to 14
        // becomes an even 1d14. Ranges that end lower leave a gap instead.
        notices.push_back({"", "the formula " + table.formula + " never rolls above " +
                                   std::to_string(dice->highest()) + ": read as 1d" +
                                   std::to_string(highest)});
        dice = uniformRange(firstRoll, highest);
        diceText = "1d" + std::to_string(highest);
    }
    if (!dice) {
        if (openTop && openEnded) {
            // parseFormula has to be able to read this constant, as dice is used from here on
            // without a test.
            dice = parseFormula(kOpenEndedFormula);
            diceText = std::string(kOpenEndedFormula);
            notices.push_back({"",
                               "no dice given and an open range: read as this program's "
                               "open-ended roll (" +
                                   diceText + ")"});
        } else if (keepNone && highest < 100) {
            // The main chart's roll is 1 to 100, and what the rows leave is no encounter.
            dice = uniformDie(100);
            diceText = "1d100";
            notices.push_back({"", "no dice given: read as 1d100, the main chart's roll (rolls " +
                                       std::to_string(highest + 1) + "-100 find no encounter)"});
        } else {
            // "96+" as the highest range gives a top of 100, so that entry takes 96-100; "120+"
            // gives 120.
            const int top = openTop ? std::max(highest, 100) : highest;
            dice = uniformRange(firstRoll, top);
            diceText = firstRoll == 1
                           ? "1d" + std::to_string(top)
                           : "rolls " + std::to_string(firstRoll) + "-" + std::to_string(top);
        }
    }

    SourceChances out;
    out.dice = diceText;
    out.entries.assign(table.entries.size(), 0.0);
    // The entry whose range holds each roll: the first listed.
    const int top = dice->highest();
    // One slot for each total, at index roll - dice->lowest; -1 means that no range holds it.
    std::vector<int> owner(static_cast<std::size_t>(top - dice->lowest + 1), -1);
    int lastEntry = 0;
    int lastHigh = -1;
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const SourceEntry& e = table.entries[i];
        const RollRange& r = *rangeOf(e, still);
        out.shares.push_back(rangeText(r));
        const int high = r.openTop ? top : r.high;
        // If two ranges reach equally high, the later entry counts as the last one.
        if (!r.none() && high >= lastHigh) {
            lastHigh = high;
            lastEntry = static_cast<int>(i);
        }
        int clashLow = 0;
        int clashHigh = -1;
        int clashWith = -1;
        auto tellClash = [&] {
            if (clashWith < 0) return;
            notices.push_back({e.item, rollsText(clashLow, clashHigh) + " also belong to " +
                                           table.entries[static_cast<std::size_t>(clashWith)].item +
                                           ", listed first: they stay there"});
            clashWith = -1;
        };
        // Both ends are cut to the dice, which keeps the index inside owner; a lone dash has low
        // above high and is passed over. With A on 1-5 and B on 4-8, B finds 4 and 5 taken, tells
        // them in one notice as "rolls 4-5" and owns 6-8.
        for (int roll = std::max(r.low, dice->lowest); roll <= std::min(high, top); ++roll) {
            int& o = owner[static_cast<std::size_t>(roll - dice->lowest)];
            if (o < 0) {
                o = static_cast<int>(i);
                tellClash();
            } else if (clashWith == o && clashHigh == roll - 1) {
                clashHigh = roll;
            } else {
                tellClash();
                clashWith = o;
                clashLow = clashHigh = roll;
            }
        }
        // A clash that lasts to the end of the range has not been told yet.
        tellClash();
    }
    // Totals of an open-ended roll above every range go to the entry that reaches highest, as
    // this program's last row takes them.
    double above = 0;
    double gap = 0;
    int gapLow = 0;
    bool inGap = false;
    // roll is the first one after the gap, so a single notice covers the whole stretch.
    auto closeGap = [&](int roll) {
        if (!inGap) return;
        inGap = false;
        const int gapHigh = roll - 1;
        if (gapHigh > lastHigh && dice->openEnded) return;
        notices.push_back({"", rollsText(gapLow, gapHigh) + " find no entry: " +
                                   (keepNone ? "no encounter"
                                             : "left out, the other entries share their chance")});
    };
    // The probability of a total goes to its owner, to above or to gap, so together these make up
    // the whole distribution.
    for (int roll = dice->lowest; roll <= top; ++roll) {
        const double p = dice->at(roll);
        const int o = owner[static_cast<std::size_t>(roll - dice->lowest)];
        if (o >= 0) {
            closeGap(roll);
            out.entries[static_cast<std::size_t>(o)] += p;
        } else if (dice->openEnded && roll > lastHigh) {
            above += p;
        } else if (p > 0) {
            if (!inGap) gapLow = roll;
            inGap = true;
            gap += p;
        }
    }
    // One past the top, to tell a gap that reaches the last roll.
    closeGap(top + 1);
    if (above > kTiny) {
        out.entries[static_cast<std::size_t>(lastEntry)] += above;
        notices.push_back({table.entries[static_cast<std::size_t>(lastEntry)].item,
                           "takes the totals above " + std::to_string(lastHigh) +
                               " as well, as the open-ended roll's last row does"});
    }
    // Either the gap is reported as none, or the entries are scaled up to fill it: with a gap of
    // 0.2, a chance of 0.4 becomes 0.4 / 0.8 = 0.5. If next to nothing was found, the chances are
    // set to 0 and not divided.
    if (keepNone) {
        out.none = gap;
    } else if (gap > kTiny) {
        double found = 1.0 - gap;
        for (double& p : out.entries) p = found > kTiny ? p / found : 0;
    }
    // Foundry keeps a weight beside each range; a roll does not use it.
    if (!dice->openEnded) {
        bool weightsDisagree = false;
        double weightTotal = 0;
        double rollTotal = 0;
        for (const SourceEntry& e : table.entries) {
            if (!e.weight) continue;
            weightTotal += *e.weight;
            const RollRange& r = *rangeOf(e, still);
            // The number of rolls in the range: 1-3 counts 3, and a lone dash, held as 1 to 0,
            // counts 0.
            rollTotal += r.high - r.low + 1;
        }
        if (weightTotal > 0) {
            for (const SourceEntry& e : table.entries) {
                if (!e.weight) continue;
                const RollRange& r = *rangeOf(e, still);
                // Shares are compared and not raw numbers, so weights 30 and 10 fit the ranges 1-3
                // and 4. The tolerance takes up rounding in the divisions. The outcome only
                // decides on a notice; the chances stay as they are.
                if (std::abs(*e.weight / weightTotal - (r.high - r.low + 1) / rollTotal) > 1e-9)
                    weightsDisagree = true;
            }
        }
        if (weightsDisagree)
            notices.push_back({"",
                               "the weights do not match the ranges: the ranges count, as a roll "
                               "on the table uses them"});
    }
    return out;
}

}  // namespace olvar::interchange
