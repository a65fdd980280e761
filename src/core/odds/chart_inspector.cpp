// SPDX-License-Identifier: MIT
#include "odds/chart_inspector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "charts/chart_names.h"
#include "odds/shown_text.h"
#include "odds/text_hazards.h"
#include "odds/text_markers.h"

namespace olvar::odds {

namespace {

// Links are followed while the depth, counting the roll in progress, is at most this.
constexpr int kMaxLinkDepth = 20;
// The most encounters one stretch counts; the expected number is summed up to it.
constexpr int kMaxEncounters = 25;
// Limits are 16-bit, so -40000 lies below the lowest of them, -32768. A first row thus passes the
// test for being above every earlier limit, and the value also marks that no row has come before.
constexpr int kBelowEveryLimit = -40000;

// The chance of each row of one column, and of a roll past every row.
struct ColumnChances {
    std::vector<double> rows;  // one for each row of the chart, in order
    // The rolls that choose each row, as text such as "21-60"; empty for a row that no roll
    // chooses.
    std::vector<std::string> ranges;
    // Ends as 0 for a chart other than the main one that has rows, since its last row takes what
    // is left.
    double none = 0;
};

constexpr int kLowestRoll = 1;
constexpr int kHighestPercentile = 100;

// The kind decides both the distribution used for the chances and how the ranges are written.
RollKind rollKindOf(ChartSlot slot) {
    return (slot == kMainSlot || slot == kSocialSlot) ? RollKind::Percentile : RollKind::OpenEnded;
}

// The still limit matters to the main chart alone; callers pass false for the other slots.
std::int16_t columnLimit(const ChartEntry& entry, bool still) {
    return still ? entry.stillLimit : entry.limit;
}

// Rows past kMaxChartRows take no part in the odds. Loops over a chart use this count so that
// their indexes match the vectors in ColumnChances.
int rowCount(const ChartRecord& chart) {
    return std::min<int>(chart.count(), kMaxChartRows);
}

// There is no bounds check here: index must be at least 0 and below rowCount.
const ChartEntry& rowAt(const ChartRecord& chart, int index) {
    return chart.rows[static_cast<std::size_t>(index)];
}

// The first row whose limit is not below the roll wins: a row takes the rolls above every
// earlier limit up to its own. Past the last row the main chart gives nothing and the others
// give their last row.
ColumnChances columnChances(const ChartRecord& chart, ChartSlot slot, bool still,
                            const OpenEndedDistribution& openEnded) {
    ColumnChances chances;
    const RollKind kind = rollKindOf(slot);
    int highest = kBelowEveryLimit;
    for (int row = 0; row < rowCount(chart); ++row) {
        const int limit = columnLimit(rowAt(chart, row), still);
        double p = 0;
        std::string range;
        // A row whose limit is not above an earlier one keeps chance 0 and an empty range. With
        // limits 20, 15 and 60 on the main chart, the rows get "1-20", nothing and "21-60", and
        // the third row's chance is that of at most 60 less that of at most 20.
        if (limit > highest) {
            p = rollAtMost(kind, openEnded, limit) - rollAtMost(kind, openEnded, highest);
            // For the first row highest + 1 is -39999, so the printed range is held to start at 1.
            const int low = std::max(highest + 1, kLowestRoll);
            // A percentile limit of 120 is printed as 100, the highest such roll; an open-ended
            // limit is printed as it stands.
            const int high =
                kind == RollKind::Percentile ? std::min(limit, kHighestPercentile) : limit;
            if (p > 0)
                range = low == high ? std::to_string(low)
                                    : std::to_string(low) + "-" + std::to_string(high);
            highest = limit;
        }
        chances.rows.push_back(p);
        chances.ranges.push_back(range);
    }
    chances.none = 1.0 - rollAtMost(kind, openEnded, highest);
    if (slot != kMainSlot && !chances.rows.empty()) {
        // The last row gets the remainder even when its own limit is below an earlier one. With
        // limits 50 and 30 its chance goes from 0 to that of every roll above 50, and its range
        // becomes "51+".
        chances.rows.back() += chances.none;
        if (chances.none > 0) {
            // The last row takes everything above the highest limit before it as well.
            int below = kBelowEveryLimit;
            for (std::size_t row = 0; row + 1 < chances.rows.size(); ++row)
                below = std::max<int>(below, columnLimit(chart.rows[row], still));
            chances.ranges.back() = std::to_string(std::max(below + 1, kLowestRoll)) + "+";
        }
        chances.none = 0;
    }
    return chances;
}

// The trailing spaces are taken off for use inside a sentence; where a message quotes the result
// of a roll, ChartName is used untrimmed.
std::string trimmedName(ChartSlot slot) {
    std::string name = ChartName(slot);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::string rollName(ChartSlot slot) {
    return rollKindOf(slot) == RollKind::Percentile ? "the roll of 1 to 100"
                                                    : "the open-ended roll";
}

// Items are numbered from 1 to 5 and index this array directly, so the first name is empty and
// unused.
constexpr std::array<const char*, 6> kItemNames{"",      "Temperature",   "Humidity",
                                                "Cloud", "Precipitation", "Wind"};

// The slots (or seasons) from which every roll follows links among themselves for ever: they
// end only at the depth limit. Found by striking out, until none is left to strike, each member
// that has a way out.
template <typename Key, std::size_t Count, typename HasWayOut>
KeyedArray<Key, bool, Count> endlessLoops(const std::array<Key, Count>& members,
                                          HasWayOut hasWayOut) {
    KeyedArray<Key, bool, Count> inLoop;
    // Everyone starts inside the loop, because members of a loop hold each other there: if A leads
    // only to B and B only to A, neither is ever struck.
    for (const Key m : members) inLoop[m] = true;
    for (bool changed = true; changed;) {
        changed = false;
        for (const Key m : members) {
            // hasWayOut sees the set as it stands now, so a struck member becomes a way out for
            // those that link to it. If A leads only to B and B has a plain row, the first pass
            // strikes B and the next strikes A. Each repeated pass has struck at least one member,
            // so the passes end.
            if (inLoop[m] && hasWayOut(m, inLoop)) {
                inLoop[m] = false;
                changed = true;
            }
        }
    }
    return inLoop;
}

// For one item, the chance that a report of the season (from the Weather button, at link depth
// 1) shows each row's item of each season: the rolls follow the links season by season, level
// by level of the link depth.
int weatherRowCount(const WeatherChart& chart) {
    // Weather rows are equally likely, so this count is also the divisor for each row's chance and
    // must be the same wherever those chances are worked out.
    return std::min<int>(chart.count(), kMaxWeatherRows);
}

// The chance moves as mass: each level splits what arrives at a season evenly over its rows, and a
// row either keeps its share or passes it to the season it links to. With 4 rows, a linking row
// passes on 0.25, and a target of 5 rows gets 0.05 on each. The sums can stay below 1, as mass
// that reaches an empty chart or passes the depth limit is dropped.
BySeason<std::vector<double>> shownItemChances(const ChartStore& store, Season season, int item) {
    BySeason<std::vector<double>> shown;
    for (const Season s : kSeasons)
        shown[s].assign(static_cast<std::size_t>(weatherRowCount(store.weatherCharts[s])), 0.0);
    BySeason<double> arriving;
    arriving[season] = 1.0;
    // One level more than the limit is needed: a link followed at depth 20 is rolled at depth 21,
    // where plain texts still show but links are followed no further.
    for (int depth = 1; depth <= kMaxLinkDepth + 1; ++depth) {
        BySeason<double> next;
        for (const Season s : kSeasons) {
            const double mass = arriving[s];
            std::vector<double>& rows = shown[s];
            if (mass == 0 || rows.empty()) continue;  // an empty chart shows nothing
            const double share = mass / static_cast<double>(rows.size());
            const WeatherChart& chart = store.weatherCharts[s];
            for (std::size_t row = 0; row < rows.size(); ++row) {
                const std::string& text = weatherItemText(chart.rows[row], item);
                // As the roller has it: past the depth limit a link gives the error text, and
                // "!" before anything but a season's prefix shows the rest.
                if (text.empty() || text.front() != '!') {
                    rows[row] += share;
                } else if (depth <= kMaxLinkDepth) {
                    // A linking row adds nothing to its own chance, since what is shown comes from
                    // the target season.
                    if (const std::optional<Season> target = linkedSeason(text))
                        next[*target] += share;
                    else
                        rows[row] += share;
                }
            }
        }
        // Only the mass sent on by links goes to the next level; what was shown stays in shown.
        arriving = next;
    }
    return shown;
}

std::string joinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

}  // namespace

const char* kindName(ChartKind kind) {
    switch (kind) {
        case ChartKind::Main:
            return "main";
        case ChartKind::Secondary:
            return "secondary";
        case ChartKind::Weather:
            return "weather";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

ChartInspector::ChartInspector(const ChartStore& store) : store_(store) {}

// Gives the chance that one roll on the main chart, in the given column, comes to nothing, which
// ends a stretch. Links are followed by recursion over slot and depth, and each pair is worked out
// once, so charts that link to each other many times do not multiply the work.
double ChartInspector::noEncounterChance(bool still) const {
    // emptyAt[slot][depth]: the chance that a roll on the slot, made at that link depth, gives
    // the empty text. Links past the depth limit give the error text, so depth stays below 22.
    BySlot<std::array<double, kMaxLinkDepth + 3>> emptyAt{};
    // A separate flag is needed because 0 is itself a possible chance.
    BySlot<std::array<bool, kMaxLinkDepth + 3>> known{};
    // The columns do not depend on the depth, so each slot's is worked out once per call.
    BySlot<ColumnChances> chances;
    BySlot<bool> haveChances{};

    // Held in a std::function so that the lambda can call itself. Every call goes one level
    // deeper, which ends the recursion even when charts link in a circle.
    std::function<double(ChartSlot, int)> empty = [&](ChartSlot slot, int depth) -> double {
        const ChartRecord& chart = store_.charts[slot];
        if (chart.rows.empty()) return 0.0;  // the slot's name stands in
        const auto d = static_cast<std::size_t>(depth);
        if (known[slot][d]) return emptyAt[slot][d];
        if (!haveChances[slot]) {
            chances[slot] = columnChances(chart, slot, slot == kMainSlot && still, openEnded_);
            haveChances[slot] = true;
        }
        // A roll past every row counts as empty; among charts with rows, only the main one can
        // have such a chance.
        double chance = chances[slot].none;
        for (int row = 0; row < rowCount(chart); ++row) {
            const double p = chances[slot].rows[static_cast<std::size_t>(row)];
            if (p == 0) continue;
            for (const TextPart& part : textParts(rowAt(chart, row).text)) {
                // Plain text adds nothing to the empty chance, nor does a link past the depth
                // limit, whose error text is not empty.
                if (!part.link || depth > kMaxLinkDepth) continue;
                // A part weighs its row's chance times its share of the row: a row of 0.1 with a
                // part of share 0.5, linking to a chart that is empty with chance 0.2, adds 0.01.
                // A letter that names neither a chart nor the weather gives nothing, so its whole
                // weight is added.
                if (const std::optional<ChartSlot> target = linkedSlot(part.letter))
                    chance += p * part.share * empty(*target, depth + 1);
                else if (!isWeatherLetter(part.letter))
                    chance += p * part.share;
            }
        }
        known[slot][d] = true;
        emptyAt[slot][d] = chance;
        return chance;
    };
    // Settled before the recursion, which counts a chart without rows as giving its name and so
    // never empty. An empty main chart ends every stretch at once.
    if (store_.charts[kMainSlot].rows.empty()) return 1.0;
    return empty(kMainSlot, 1);
}

// Fills in the rows first, then gathers warnings about unreachable rows, links and, for the main
// chart, endless stretches. The rows' hazard flags come last because they are read off the
// finished warnings. Other charts in the store matter too, since links are judged by what they
// lead to.
ChartOdds ChartInspector::encounterChart(ChartSlot slot) const {
    const ChartRecord& chart = store_.charts[slot];
    const bool main = slot == kMainSlot;
    ChartOdds odds;
    odds.file = chart.fileName;
    odds.kind = main ? ChartKind::Main : ChartKind::Secondary;
    odds.slot = slot;

    const ColumnChances moving = columnChances(chart, slot, false, openEnded_);
    // The other charts have one column, so still is a copy of moving and can be indexed the same
    // way.
    const ColumnChances still = main ? columnChances(chart, slot, true, openEnded_) : moving;
    const int count = rowCount(chart);
    for (int row = 0; row < count; ++row) {
        const ChartEntry& entry = rowAt(chart, row);
        const auto index = static_cast<std::size_t>(row);
        RowOdds rowOdds;
        rowOdds.line = entry.line;
        rowOdds.limit = entry.limit;
        // The still limit is reported as 0 for a chart that does not use it.
        rowOdds.stillLimit = main ? entry.stillLimit : std::int16_t{0};
        rowOdds.text = entry.text;
        rowOdds.shown = shownText(entry.text);
        const double pMoving = moving.rows[index];
        const double pStill = still.rows[index];
        rowOdds.rangeMoving = moving.ranges[index];
        // The main chart reports a chance and range for each of its two columns; the others report
        // one chance in p, with their range in rangeMoving.
        if (main) {
            rowOdds.pMoving = pMoving;
            rowOdds.pStill = pStill;
            rowOdds.rangeStill = still.ranges[index];
        } else {
            rowOdds.p = pMoving;
        }
        odds.rows.push_back(std::move(rowOdds));
    }

    // Warnings are tied to rows by line number alone, which is what the hazard flags match on
    // later.
    auto warn = [&](int line, std::string message) {
        odds.warnings.push_back(OddsWarning{line, std::move(message)});
    };

    // Rows no roll can choose.
    for (const bool stillColumn :
         main ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
        const ColumnChances& chances = stillColumn ? still : moving;
        // Follows the limits as columnChances does, but also remembers which line set the highest
        // one, so that the message can name it.
        int highest = kBelowEveryLimit;
        int highestLine = 0;
        for (int row = 0; row < count; ++row) {
            const ChartEntry& entry = rowAt(chart, row);
            const int limit = columnLimit(entry, stillColumn);
            if (chances.rows[static_cast<std::size_t>(row)] == 0) {
                const std::string column =
                    !main ? "" : (stillColumn ? " while the party is still" : " while moving");
                std::string why;
                // A chance of 0 has two causes. A limit of 30 after one of 40 is already covered
                // by the earlier row. A higher limit can still fail when no roll falls in its gap:
                // on the main chart, 120 after 100 gives "never lands on 101 to 120", and a first
                // limit of 0 gives "a value up to 0".
                if (limit <= highest)
                    why = "the row at line " + std::to_string(highestLine) +
                          " already takes every roll up to " + std::to_string(highest);
                else
                    why = rollName(slot) + " never lands on " +
                          (highest == kBelowEveryLimit ? std::string("a value up to ")
                                                       : std::to_string(highest + 1) + " to ") +
                          std::to_string(limit);
                std::string message = "never chosen" + column;
                message.append(": ").append(why);
                warn(entry.line, std::move(message));
            }
            // Done for rows that are never chosen too, as their limits still bound the rows after
            // them.
            if (limit > highest) {
                highest = limit;
                highestLine = entry.line;
            }
        }
    }

    // Links.
    const BySlot<bool> loops = endlessLoops(kChartSlots, [&](ChartSlot s, const BySlot<bool>& in) {
        // The main chart counts as a way out whatever its rows hold, so a slot that can reach it
        // is struck as well.
        if (s == kMainSlot) return true;
        const ChartRecord& looped = store_.charts[s];
        // An empty chart gives its name, which ends the chain.
        if (looped.rows.empty()) return true;
        const ColumnChances c = columnChances(looped, s, false, openEnded_);
        for (int row = 0; row < rowCount(looped); ++row) {
            // A row that no roll chooses offers no way out, so it must not strike the slot.
            if (c.rows[static_cast<std::size_t>(row)] == 0) continue;
            for (const TextPart& part : textParts(rowAt(looped, row).text)) {
                const std::optional<ChartSlot> target = linkedSlot(part.letter);
                // One part of one reachable row is enough: plain text, a link that names no chart
                // slot, or a link to a slot already struck.
                if (!part.link || !target || !in[*target]) return true;
            }
        }
        return false;
    });
    // A weather link is not tied to a season here, so its warning lists every season without a
    // chart. The list is the same for all rows and is built once.
    std::vector<std::string> seasonsWithout;
    for (const Season season : kSeasons)
        if (store_.weatherCharts[season].rows.empty()) seasonsWithout.push_back(seasonName(season));

    // Every counted row is checked, including those that no roll chooses.
    for (int row = 0; row < count; ++row) {
        const ChartEntry& entry = rowAt(chart, row);
        for (const TextPart& part : textParts(entry.text)) {
            if (!part.link) {
                for (const std::string& hazard : textHazards(part.text, true))
                    warn(entry.line, hazard);
                continue;
            }
            // A letter of 0 stands for a bare "!", so it adds no character.
            const std::string shown = "!" + std::string(part.letter ? 1 : 0, part.letter);
            // An empty result on the main chart does more than show nothing: it ends the stretch,
            // so those warnings say so.
            const std::string ends = main ? "; on the main chart that ends the list" : "";
            if (part.letter == 0) {
                warn(entry.line, "the link \"!\" names no chart and gives nothing" + ends);
            } else if (const std::optional<ChartSlot> target = linkedSlot(part.letter)) {
                // An empty chart is never marked in loops, since it counts as a way out, so at
                // most one of the two warnings applies.
                if (store_.charts[*target].rows.empty())
                    warn(entry.line, "links to " + trimmedName(*target) + " (" + shown +
                                         "), which has no chart loaded; the result is only "
                                         "its name, \"" +
                                         ChartName(*target) + "\"");
                else if (loops[*target])
                    warn(entry.line, "links (" + shown +
                                         ") into a loop of links that ends only at "
                                         "the depth limit of 20: \"((error: "
                                         "followed too many links))\"");
            } else if (isWeatherLetter(part.letter)) {
                if (!seasonsWithout.empty())
                    warn(entry.line, "links to the weather (" + shown + "), but " +
                                         joinNames(seasonsWithout) +
                                         (seasonsWithout.size() == 1 ? " has" : " have") +
                                         " no weather chart loaded");
            } else {
                std::string message = "unknown link letter ";
                message.append(1, part.letter).append(" (").append(shown);
                message.append(") gives nothing").append(ends);
                warn(entry.line, std::move(message));
            }
        }
    }

    if (main) {
        // Each column has its own chance of ending a stretch, so the two are worked out apart.
        // This needs the whole store, as an encounter may depend on linked charts.
        for (const bool stillColumn : {false, true}) {
            const double none = noEncounterChance(stillColumn);
            const double q = 1.0 - none;
            StretchOdds stretch;
            stretch.pEncounter = q;
            double power = 1.0;
            for (int k = 1; k <= kMaxEncounters; ++k) {
                // After k steps power is the chance of at least k encounters, and the sum of these
                // chances is the expected number, capped at 25. A q of 0.5 gives just under 1, and
                // a q of 1 gives exactly 25.
                power *= q;
                stretch.expected += power;
            }
            stretch.pLimit = power * q;  // a 26th encounter in a row
            (stillColumn ? odds.still : odds.moving) = stretch;
            // Only an exact 0 counts: with the smallest chance of an empty result a stretch can
            // still end.
            if (none == 0 && count > 0) {
                int line = rowAt(chart, 0).line;
                for (int row = 0; row < count; ++row) {
                    // The warning concerns the whole column but needs a line, so it goes to the
                    // first row that reaches 100, or to the first row if none does.
                    if (columnLimit(rowAt(chart, row), stillColumn) >= 100) {
                        line = rowAt(chart, row).line;
                        break;
                    }
                }
                warn(line, std::string("the chart never ends a stretch ") +
                               (stillColumn ? "while the party is still" : "while moving") +
                               ": every roll gives an encounter, so every stretch gives 25 and "
                               "the warning \"Warning: too many encounters generated\"");
            }
        }
    }

    // The warnings were gathered by kind, so they are put in line order here; the stable sort
    // keeps those of one line in the order they were found.
    std::stable_sort(odds.warnings.begin(), odds.warnings.end(),
                     [](const OddsWarning& a, const OddsWarning& b) { return a.line < b.line; });
    // Must follow the last warning, or rows warned about later would stay unmarked.
    for (RowOdds& row : odds.rows)
        row.hazard = std::any_of(odds.warnings.begin(), odds.warnings.end(),
                                 [&](const OddsWarning& w) { return w.line == row.line; });
    return odds;
}

// Each of the five items follows its own links, so loops and chances are worked out item by item.
// Warnings are added row by row, then item by item, and keep that order.
ChartOdds ChartInspector::weatherChart(Season season, const std::string& file) const {
    const WeatherChart& chart = store_.weatherCharts[season];
    ChartOdds odds;
    odds.file = file;
    odds.kind = ChartKind::Weather;
    odds.season = season;
    const int count = weatherRowCount(chart);

    // Indexed by item number, as kItemNames is, so element 0 stays unused.
    std::array<BySeason<bool>, 6> loops;
    for (int item = 1; item <= 5; ++item) {
        loops[static_cast<std::size_t>(item)] =
            endlessLoops(kSeasons, [&](Season s, const BySeason<bool>& in) {
                const WeatherChart& looped = store_.weatherCharts[s];
                // A season without rows shows nothing and ends the chain, which makes it a way
                // out.
                if (looped.rows.empty()) return true;
                for (int row = 0; row < weatherRowCount(looped); ++row) {
                    const std::optional<Season> target = linkedSeason(
                        weatherItemText(looped.rows[static_cast<std::size_t>(row)], item));
                    // Each row can be rolled, so a single row that shows itself or links to a
                    // struck season is enough.
                    if (!target || !in[*target]) return true;
                }
                return false;
            });
    }

    // The chances for a report that starts at this season; below, only the part shown by this
    // season's own rows is read from them.
    std::array<BySeason<std::vector<double>>, 6> shown;
    for (int item = 1; item <= 5; ++item)
        shown[static_cast<std::size_t>(item)] = shownItemChances(store_, season, item);

    for (int row = 0; row < count; ++row) {
        const WeatherEntry& entry = chart.rows[static_cast<std::size_t>(row)];
        RowOdds rowOdds;
        rowOdds.line = entry.line;
        for (int item = 1; item <= 5; ++item) {
            rowOdds.text += (item > 1 ? " / " : "") + weatherItemText(entry, item);
            rowOdds.shown +=
                (item > 1 ? " / " : "") + shownWeatherItem(weatherItemText(entry, item));
        }
        // The loop body runs only when count is at least 1, so the division is sound. This is the
        // chance of rolling the row directly. pItems can differ from it: with two rows, one plain
        // and one linking back to this season, the plain item gets 1/2 + 1/4 and so on over 21
        // levels, nearly 1, while the linking one gets 0.
        rowOdds.p = 1.0 / count;
        for (int item = 1; item <= 5; ++item)
            rowOdds.pItems[static_cast<std::size_t>(item - 1)] =
                shown[static_cast<std::size_t>(item)][season][static_cast<std::size_t>(row)];
        odds.rows.push_back(std::move(rowOdds));

        for (int item = 1; item <= 5; ++item) {
            const std::string& text = weatherItemText(entry, item);
            const std::string name = kItemNames[static_cast<std::size_t>(item)];
            // Text that does not begin with "!" is shown as it stands, so it is searched for
            // hazards and has no link to check.
            if (text.empty() || text.front() != '!') {
                for (const std::string& hazard : textHazards(text, false))
                    odds.warnings.push_back(
                        OddsWarning{entry.line, std::string(name).append(": ").append(hazard)});
                continue;
            }
            const std::optional<Season> target = linkedSeason(text);
            if (!target) continue;  // shows itself without the "!"
            // As with encounter charts, an empty target is never in a loop, so the order of the
            // two tests does not hide a warning.
            if (store_.weatherCharts[*target].rows.empty())
                odds.warnings.push_back(OddsWarning{
                    entry.line, name + ": links to " + seasonName(*target) +
                                    " weather, which has no chart loaded; the item shows "
                                    "nothing"});
            else if (loops[static_cast<std::size_t>(item)][*target])
                odds.warnings.push_back(OddsWarning{
                    entry.line, name + ": links to " + seasonName(*target) +
                                    " weather into a loop that ends only at the depth limit "
                                    "of 20: \"((error: followed too many links))\""});
        }
    }
    // Marks a row when any of its five items drew a warning, as they share the row's line.
    for (RowOdds& row : odds.rows)
        row.hazard = std::any_of(odds.warnings.begin(), odds.warnings.end(),
                                 [&](const OddsWarning& w) { return w.line == row.line; });
    return odds;
}

// Charts without rows get no entry of their own, though links to them are still warned about. The
// encounter charts come first in the order of kChartSlots, then the seasons in the order of
// kSeasons.
OddsReport ChartInspector::everything(const BySeason<std::string>& weatherFiles) const {
    OddsReport report;
    for (const ChartSlot slot : kChartSlots)
        if (!store_.charts[slot].rows.empty()) report.charts.push_back(encounterChart(slot));
    for (const Season season : kSeasons)
        if (!store_.weatherCharts[season].rows.empty())
            report.charts.push_back(weatherChart(season, weatherFiles[season]));
    return report;
}

// The inspector lives only for this call, and the report is returned by value.
OddsReport inspectCharts(const ChartStore& store, const BySeason<std::string>& weatherFiles) {
    return ChartInspector(store).everything(weatherFiles);
}

}  // namespace olvar::odds
