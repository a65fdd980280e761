// SPDX-License-Identifier: MIT
#include "interchange/chart_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "charts/chart_names.h"
#include "charts/chart_parser.h"
#include "charts/chart_record.h"
#include "common/ascii_case.h"
#include "interchange/limit_fit.h"
#include "interchange/markup_text.h"
#include "interchange/source_chances.h"
#include "odds/chart_inspector.h"

namespace olvar::interchange {

namespace {

// Turns a table taken from a source into the text of a chart file, and sets each entry's chance in
// the source beside its chance in the chart. importChart picks the table and hands it to one of
// two paths: weather repeats each entry over evenly picked rows, while the encounter kinds get
// rising roll limits. Both paths write into the same ChartImport, and a failure set there ends the
// work. The encounter path then loads its own text again and measures the odds on it, so its
// figures describe the written chart, not the intended one. importReport comes last and only
// formats that result.
constexpr double kTiny = 1e-9;

// Four significant digits: 0.123456 becomes "12.35%". Residues below 1e-12 are set to zero first,
// or a perfect match would print as something like "1e-14%" or "-0%".
std::string percent(double p) {
    if (std::abs(p) < 1e-12) p = 0;  // what floating point leaves of an exact match
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.4g%%", p * 100);
    return buffer.data();
}

// A chart text as the program loads it (ASCII RTF), from the UTF-8 form a file holds.
std::string visibleText(const std::string& fileText) {
    // The text is wrapped in a one-row secondary chart and sent through the real parser, so it
    // comes out just as a loaded chart would show it. If the parser yields no row, the text is
    // returned as it came.
    ChartRecord record;
    const std::string file = std::string(kSecondaryHeader) + "\r\n1,\"" + fileText + "\"\r\n";
    parseEncounterChart(file, false, record);
    return record.rows.empty() ? fileText : plainFromChartText(record.rows.front().text);
}

// Trailing spaces are dropped because the name is compared with the end of the chart's name and is
// written into the header line.
std::string trimmedSlotName(ChartSlot slot) {
    std::string name = ChartName(slot);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// A line end in a name would split the chart's header line in two. Each CR or LF becomes its own
// space, so a CR LF pair leaves two.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

// One chart row in the making, between the source's chances and the fitted limits. Rows are built
// by position in braces, so the order of the fields must match those lists. An empty shareStill
// also marks a row that no still entry has claimed yet.
struct Row {
    std::string item;
    std::string text;
    std::string share;
    std::string shareStill;
    double moving = 0;
    double still = 0;
    // The highest roll of the entry's range in the source, where it has one: of the limits
    // that give the same chances, the one the source wrote is kept.
    std::optional<int> high;
    std::optional<int> highStill;
};

// An open top or a range without rolls has no highest roll to offer, so the fitted limit then
// stands without a hint.
std::optional<int> highOf(const std::optional<RollRange>& range) {
    if (!range || range->openTop || range->none()) return std::nullopt;
    return range->high;
}

// Returns an index into read.tables, or nothing with failure set. Without a choice, the main chart
// prefers the first table with "moving" in its name; otherwise the first table is taken.
std::optional<std::size_t> pickTable(const SourceRead& read, const std::string& choice,
                                     ImportKind kind, std::optional<Notice>& failure) {
    if (read.tables.empty()) {
        failure = Notice{"table 1", "no table"};
        return std::nullopt;
    }
    if (choice.empty()) {
        if (kind == ImportKind::Main)
            for (std::size_t i = 0; i < read.tables.size(); ++i)
                if (asciiLowered(read.tables[i].name).find("moving") != std::string::npos) return i;
        return 0;
    }
    // A choice made of digits is a position counted from 1, even if some table has that number as
    // its name: "3" gives index 2, and "0" is refused.
    if (std::all_of(choice.begin(), choice.end(),
                    [](unsigned char c) { return std::isdigit(c) != 0; })) {
        const std::size_t n = std::stoul(choice);
        if (n >= 1 && n <= read.tables.size()) return n - 1;
        failure = Notice{"table " + choice,
                         "the source holds " + std::to_string(read.tables.size()) + " table(s)"};
        return std::nullopt;
    }
    // Names match without regard to ASCII case, but a block id must match exactly. The first table
    // that fits either way wins.
    for (std::size_t i = 0; i < read.tables.size(); ++i)
        if (asciiLowered(read.tables[i].name) == asciiLowered(choice) ||
            (!read.tables[i].blockId.empty() && read.tables[i].blockId == choice))
            return i;
    std::string names;
    for (const SourceTable& t : read.tables) names += (names.empty() ? "" : ", ") + t.name;
    failure = Notice{"table " + choice, "no table of that name (the tables: " + names + ")"};
    return std::nullopt;
}

// The test runs on the text as the chart would show it, so markup around "None" does not hide it.
// A text that shows nothing counts as no encounter too.
bool meansNoEncounter(const std::string& text) {
    const std::string t = asciiLowered(visibleText(text));
    return t.empty() || t == "no encounter" || t == "none" || t == "nothing" ||
           t == "no encounter." || t == "-";
}

// The comma depends on whether anything has been written yet, so the first field must not be
// empty. The callers pass a number or a quoted text, which is at least two quote marks long.
std::string fileLine(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& f : fields) line += (line.empty() ? "" : ",") + f;
    return line + "\r\n";
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Adds a notice for a row that no roll reaches, and tells apart a source that gave it no chance
// from a chance lost in rounding to whole limits. The no-encounter line is left out, since having
// no rolls there is no loss. The main chart needs one call for each column.
void tellUnreachable(ChartImport& out, const ImportedRow& row, bool still) {
    const double before = still ? row.beforeStill : row.before;
    const double after = still ? row.afterStill : row.after;
    if (after > 0 || row.noEncounter) return;
    const std::string column =
        out.kind == ImportKind::Main ? (still ? " while still" : " while moving") : "";
    if (before <= 0)
        out.notices.push_back(
            {row.item, "cannot be reached at all" + column + ": the source gives it no chance"});
    else
        out.notices.push_back({row.item, "cannot be reached at all" + column + ": its chance of " +
                                             percent(before) +
                                             " is below what whole-number limits can give"});
}

// The weather chart: rows are picked evenly, so an entry's chance is the share of rows that
// repeat it.
void importWeather(const SourceRead& read, std::size_t chosen, ChartImport& out,
                   const std::string& name) {
    // One table per weather item, in column order. When one table holds all five texts, the five
    // pointers are equal, and later steps compare them to see that the table is shared.
    std::vector<const SourceTable*> items;
    const SourceTable& table = read.tables[chosen];
    // Every entry must have five texts for the table to serve alone; a single shorter entry sends
    // the import to the five-table form.
    const bool fiveTexts = !table.entries.empty() &&
                           std::all_of(table.entries.begin(), table.entries.end(),
                                       [](const SourceEntry& e) { return e.texts.size() >= 5; });
    if (fiveTexts) {
        items.assign(5, &table);
    } else if (read.tables.size() >= chosen + 5) {
        // The run of five begins at the chosen table, so choosing table 3 takes tables 3 to 7.
        for (std::size_t i = chosen; i < chosen + 5; ++i) items.push_back(&read.tables[i]);
        out.notices.push_back({"", "five tables, one a weather item: " + read.tables[chosen].name +
                                       " to " + read.tables[chosen + 4].name});
    } else {
        out.failure = Notice{table.entries.empty() ? "table 1" : table.entries.front().item,
                             "a weather chart needs five items a row (temperature, humidity, "
                             "cloud, precipitation, wind), or five tables"};
        return;
    }
    std::array<std::vector<double>, 5> chances;
    std::size_t most = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        // A shared table has the same chances in every column, so they are copied. This also keeps
        // its notices from being added again for each item.
        if (k > 0 && items[k] == items[0]) {
            chances[k] = chances[0];
            continue;
        }
        chances[k] = sourceChances(*items[k], false, false, false, out.notices).entries;
        most = std::max(most, items[k]->entries.size());
        if (k == 0) out.dice = sourceChances(*items[k], false, false, false, out.notices).dice;
    }
    most = std::max(most, items[0]->entries.size());
    // With more entries than rows, some entry would have to go without a row, so this is refused
    // before any text is written.
    if (most > static_cast<std::size_t>(kMaxWeatherRows)) {
        out.failure = Notice{"", "the table has " + std::to_string(most) +
                                     " entries; a weather chart holds at most " +
                                     std::to_string(kMaxWeatherRows) + " rows"};
        return;
    }
    // The fewest rows that give every entry its chance exactly, else 100.
    std::size_t rows = kMaxWeatherRows;
    // The search starts at the longest list because every entry with a chance needs at least one
    // row. Chances of 0.5, 0.25 and 0.25 start at 3 rows, where 1.5 is not whole, and settle on 4
    // rows as 2, 1 and 1.
    for (std::size_t t = std::max<std::size_t>(most, 1); t <= kMaxWeatherRows; ++t) {
        bool exact = true;
        // One row count has to suit all five columns at once: thirds in one and quarters in
        // another need 12 rows.
        for (const auto& list : chances)
            for (const double p : list)
                if (std::abs(p * static_cast<double>(t) - std::round(p * static_cast<double>(t))) >
                    kTiny)
                    exact = false;
        if (exact) {
            rows = t;
            break;
        }
    }
    std::array<std::vector<std::size_t>, 5> counts;
    for (std::size_t k = 0; k < 5; ++k) {
        // Whole rows are handed out first, then the rows left over go to the largest remainders.
        // With 100 rows, chances of 0.333, 0.333 and 0.334 get 33 each, and the one row left goes
        // to the third for its remainder of 0.4.
        std::vector<std::size_t>& c = counts[k];
        const std::vector<double>& p = chances[k];
        c.assign(p.size(), 0);
        std::size_t given = 0;
        std::vector<std::pair<double, std::size_t>> remainders;
        for (std::size_t e = 0; e < p.size(); ++e) {
            const double share = p[e] * static_cast<double>(rows);
            // kTiny lifts a product that lands just under a whole number: 28.999999999999996 must
            // count as 29 rows, not 28.
            c[e] = static_cast<std::size_t>(std::floor(share + kTiny));
            given += c[e];
            remainders.emplace_back(share - static_cast<double>(c[e]), e);
        }
        // The stable sort leaves equal remainders in table order, so the same source gives the
        // same chart each time.
        std::stable_sort(remainders.begin(), remainders.end(),
                         [](auto& a, auto& b) { return a.first > b.first; });
        for (std::size_t r = 0; given < rows && r < remainders.size(); ++r, ++given)
            ++c[remainders[r].second];
    }
    std::vector<std::array<std::string, 5>> chartRows(rows);
    for (std::size_t k = 0; k < 5; ++k) {
        // Each column is filled from the top on its own, with an entry's repeats one below the
        // other. The check on at keeps a column from running past the last row.
        std::size_t at = 0;
        for (std::size_t e = 0; e < counts[k].size(); ++e)
            for (std::size_t n = 0; n < counts[k][e] && at < rows; ++n) {
                const SourceEntry& entry = items[k]->entries[e];
                // An entry with five texts supplies the one for this column; an entry from a table
                // of a single item has its first text used.
                chartRows[at++][k] = entry.texts.size() >= 5 ? entry.texts[k] : entry.texts.front();
            }
    }
    out.fileText = "OlvarWorks - Weather chart: " + oneLine(name) + "\r\n";
    for (const auto& r : chartRows) {
        std::vector<std::string> fields;
        fields.reserve(r.size());
        for (const std::string& t : r) fields.push_back(quoted(t));
        out.fileText += fileLine(fields);
    }
    out.chartRows = static_cast<int>(rows);
    static constexpr std::array<const char*, 5> kItems{"temperature", "humidity", "cloud",
                                                       "precipitation", "wind"};
    for (std::size_t k = 0; k < 5; ++k) {
        // A shared table is reported once, with its five texts on one line, instead of once per
        // column.
        if (k > 0 && items[k] == items[0]) break;
        for (std::size_t e = 0; e < items[k]->entries.size(); ++e) {
            const SourceEntry& entry = items[k]->entries[e];
            ImportedRow row;
            row.item = entry.item + (fiveTexts ? "" : std::string(" (") + kItems[k] + ")");
            std::string shown;
            for (std::size_t t = 0; t < entry.texts.size() && t < 5; ++t)
                shown += (t ? " / " : "") + visibleText(entry.texts[t]);
            row.text = shown;
            row.before = chances[k][e];
            // The chance is taken from the row counts alone, since each row is equally likely: 4
            // rows of 20 make 0.2.
            row.after = static_cast<double>(counts[k][e]) / static_cast<double>(rows);
            row.rolls = std::to_string(counts[k][e]) + (counts[k][e] == 1 ? " row" : " rows");
            out.rows.push_back(row);
        }
    }
}

void importEncounters(const SourceRead& read, std::size_t chosen, ChartImport& out,
                      const std::string& name) {
    const bool main = out.kind == ImportKind::Main;
    const bool openEnded = isOpenEnded(out.kind);
    // A copy, because read is const and the entries are changed below.
    SourceTable table = read.tables[chosen];
    for (SourceEntry& e : table.entries) {
        // Later steps call texts.front() without a check, so every entry must have at least one
        // text, even if empty.
        if (e.texts.empty()) e.texts.emplace_back();
        // Only the main chart has texts tested for meaning no encounter; on the other kinds such a
        // text stays an ordinary row.
        if (main && meansNoEncounter(e.texts.front())) {
            e.noEncounter = true;
            out.notices.push_back({e.item, e.texts.front().empty()
                                               ? "no text: its rolls find no encounter"
                                               : "its rolls find no encounter"});
        } else if (e.texts.front().empty()) {
            out.notices.push_back({e.item, "no text: kept as a row with an empty text"});
        }
    }
    const SourceChances moving = sourceChances(table, false, main, openEnded, out.notices);
    out.dice = moving.dice;
    std::vector<Row> rows;
    // Starts with the chance that the source leaves to no entry, then gains that of each entry
    // marked as no encounter. Those entries get no row of their own, only a place in noneItem.
    double noneMoving = moving.none;
    double noneStill = 0;
    std::string noneItem;
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const SourceEntry& e = table.entries[i];
        if (e.noEncounter) {
            noneMoving += moving.entries[i];
            noneItem += (noneItem.empty() ? "" : ", ") + e.item;
            continue;
        }
        rows.push_back({e.item,
                        e.texts.front(),
                        moving.shares[i],
                        {},
                        moving.entries[i],
                        0,
                        highOf(e.range),
                        highOf(e.stillRange ? e.stillRange : e.range)});
    }
    // The still chances come from the first of three places that exists: still ranges in the
    // chosen table, another table with "still" in its name, or a copy of the moving chances.
    if (main) {
        const bool stillColumn =
            std::any_of(table.entries.begin(), table.entries.end(),
                        [](const SourceEntry& e) { return e.stillRange.has_value(); });
        std::optional<std::size_t> stillTable;
        // The loop goes on after a match, so of several such tables the last is used. The chosen
        // table is passed over, since it already supplies the moving column.
        for (std::size_t i = 0; i < read.tables.size() && !stillColumn; ++i)
            if (i != chosen && asciiLowered(read.tables[i].name).find("still") != std::string::npos)
                stillTable = i;
        if (stillColumn) {
            const SourceChances still = sourceChances(table, true, true, false, out.notices);
            noneStill = still.none;
            // r counts rows and i counts entries. The two drift apart at each no-encounter entry,
            // so this loop must skip the same entries as the one that built the rows.
            std::size_t r = 0;
            for (std::size_t i = 0; i < table.entries.size(); ++i) {
                if (table.entries[i].noEncounter) {
                    noneStill += still.entries[i];
                    continue;
                }
                rows[r].still = still.entries[i];
                rows[r].shareStill = still.shares[i];
                // Replaces the earlier value, which fell back on the moving range. An entry
                // without a still range gets no hint here.
                rows[r].highStill = highOf(table.entries[i].stillRange);
                ++r;
            }
        } else if (stillTable) {
            SourceTable second = read.tables[*stillTable];
            out.notices.push_back({"", "the still column from the table \"" + second.name + "\""});
            for (SourceEntry& e : second.entries) {
                if (e.texts.empty()) e.texts.emplace_back();
                e.noEncounter = meansNoEncounter(e.texts.front());
            }
            const SourceChances still = sourceChances(second, false, true, false, out.notices);
            noneStill = still.none;
            for (std::size_t i = 0; i < second.entries.size(); ++i) {
                const SourceEntry& e = second.entries[i];
                if (e.noEncounter) {
                    noneStill += still.entries[i];
                    continue;
                }
                // Entries pair up by exact text, and a row already claimed is passed over. Two
                // "Wolves" rows therefore pair with two "Wolves" entries in order, instead of the
                // second overwriting the first.
                const auto same = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
                    return row.text == e.texts.front() && row.shareStill.empty();
                });
                if (same != rows.end()) {
                    same->still = still.entries[i];
                    same->shareStill = still.shares[i];
                    same->highStill = highOf(e.range);
                } else {
                    // The row joins with a moving chance of 0. A row known only to the moving
                    // table likewise keeps its still chance of 0.
                    rows.push_back({e.item, e.texts.front(), "-", still.shares[i], 0,
                                    still.entries[i], std::nullopt, highOf(e.range)});
                    out.notices.push_back({e.item,
                                           "found in the still table only: a row that "
                                           "moving parties never meet"});
                }
            }
        } else {
            out.notices.push_back(
                {"", "no still column or table: the still limits are the moving ones"});
            for (Row& row : rows) {
                row.still = row.moving;
                row.shareStill = row.share;
            }
            noneStill = noneMoving;
        }
    }
    // Counted only after the still table is merged, because that can add rows.
    if (rows.size() > static_cast<std::size_t>(kMaxChartRows)) {
        out.failure = Notice{"", "the table has " + std::to_string(rows.size()) +
                                     " entries; a chart holds at most " +
                                     std::to_string(kMaxChartRows) + " rows"};
        return;
    }
    // A table whose entries all mean no encounter ends here too, as none of them became a row.
    if (rows.empty()) {
        out.failure = Notice{"", "the table has no entries"};
        return;
    }

    const odds::OpenEndedDistribution engine;
    const odds::RollKind rollKind =
        openEnded ? odds::RollKind::OpenEnded : odds::RollKind::Percentile;
    // Fits one column's limits to the chances in row order. The main chart adds a last target for
    // no encounter, which has no row. The indexing by row further down relies on fitLimits giving
    // one limit fewer than the targets: one per row on the main chart, and one short elsewhere,
    // where the last is added below.
    auto limitsFor = [&](bool still) {
        std::vector<double> targets;
        targets.reserve(rows.size() + 1);
        for (const Row& row : rows) targets.push_back(still ? row.still : row.moving);
        if (main) targets.push_back(still ? noneStill : noneMoving);
        std::vector<int> limits = fitLimits(targets, rollKind, engine);
        for (std::size_t r = 0; r < limits.size() && r < rows.size(); ++r) {
            const std::optional<int> hint = still ? rows[r].highStill : rows[r].high;
            if (!hint || *hint == limits[r]) continue;
            // The hint may replace the limit only if the limits still do not fall: between
            // neighbours of 35 and 50, a hint of 40 fits and 55 does not. The neighbour before may
            // itself have been replaced already.
            const bool inOrder = (r == 0 || *hint >= limits[r - 1]) &&
                                 (r + 1 >= limits.size() || *hint <= limits[r + 1]);
            if (inOrder && std::abs(odds::rollAtMost(rollKind, engine, *hint) -
                                    odds::rollAtMost(rollKind, engine, limits[r])) < 1e-15)
                limits[r] = *hint;
        }
        if (!main) {
            // The last row takes every roll above the limit before it; its own limit only
            // needs to stand at or above that one.
            const int before = limits.empty() ? 0 : limits.back();
            // For an open-ended kind, a limit of 87 before it gives 100, and 130 gives 131. For
            // the other kinds the result is 100 or the limit before, whichever is higher. A single
            // row has no limit before it and gets 100.
            limits.push_back(openEnded ? (before < 100 ? 100 : before + 1) : std::max(before, 100));
        }
        return limits;
    };
    const std::vector<int> movingLimits = limitsFor(false);
    const std::vector<int> stillLimits = main ? limitsFor(true) : std::vector<int>{};

    // slotOf gives nothing for weather, so the dereference depends on importChart sending weather
    // down the other path.
    const ChartSlot slot = *slotOf(out.kind);
    std::string title = out.kind == ImportKind::Monsters  ? "Universal Monsters"
                        : out.kind == ImportKind::Animals ? "Universal Animals"
                                                          : trimmedSlotName(slot);
    std::string chartName = oneLine(name);
    // A name that already ends in the title loses that ending, so it is not said twice: "Northern
    // Universal Monsters" becomes "Universal Monsters, Northern" in the header. A name that is
    // only the title is kept whole and adds nothing.
    if (chartName.size() > title.size() + 1 &&
        chartName.compare(chartName.size() - title.size() - 1, std::string::npos, " " + title) == 0)
        chartName.resize(chartName.size() - title.size() - 1);
    if (chartName != title) title += ", " + chartName;
    out.fileText = main ? "OlvarWorks - Encounter chart: " + chartName + "\r\n"
                        : "OlvarWorks - Secondary Encounter chart: " + title + "\r\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The order of the fields is fixed: moving limit, still limit on the main chart only, then
        // the text.
        std::vector<std::string> fields{std::to_string(movingLimits[r])};
        if (main) fields.push_back(std::to_string(stillLimits[r]));
        fields.push_back(quoted(rows[r].text));
        out.fileText += fileLine(fields);
    }
    out.chartRows = static_cast<int>(rows.size());

    // The chances after, from the odds inspector on the chart as the program loads it.
    ChartStore store;
    // The chart is parsed into its own slot of the store because the inspector below looks it up
    // by that slot.
    const EncounterParse parsed = parseEncounterChart(out.fileText, main, store.charts[slot]);
    if (parsed.failure) {
        out.failure = Notice{"line " + std::to_string(parsed.failure->line),
                             "the chart written does not load: " + parsed.failure->why};
        return;
    }
    const odds::ChartOdds chartOdds = odds::ChartInspector(store).encounterChart(slot);
    double rowsMoving = 0;
    double rowsStill = 0;
    for (std::size_t r = 0; r < rows.size() && r < chartOdds.rows.size(); ++r) {
        const odds::RowOdds& o = chartOdds.rows[r];
        ImportedRow row;
        row.item = rows[r].item;
        // Text and chances come from the loaded chart, while the item label, shares and chances
        // before come from the working row with the same index.
        row.text = plainFromChartText(store.charts[slot].rows[r].text);
        row.share = rows[r].share;
        row.shareStill = rows[r].shareStill;
        row.before = rows[r].moving;
        row.after = main ? o.pMoving : o.p;
        row.rolls = o.rangeMoving.empty() ? "-" : o.rangeMoving;
        if (main) {
            row.beforeStill = rows[r].still;
            row.afterStill = o.pStill;
            row.rollsStill = o.rangeStill.empty() ? "-" : o.rangeStill;
        }
        rowsMoving += row.after;
        rowsStill += row.afterStill;
        out.rows.push_back(row);
    }
    if (main) {
        ImportedRow none;
        none.item = noneItem.empty() ? "-" : noneItem;
        none.text = "(no encounter)";
        none.noEncounter = true;
        none.before = noneMoving;
        // No encounter takes whatever the rows leave, so the chances after add up to 1 in each
        // column.
        none.after = 1.0 - rowsMoving;
        none.beforeStill = noneStill;
        none.afterStill = 1.0 - rowsStill;
        // The rolls above the last limit find nothing: a last limit of 85 shows "86-100", and 100
        // or more shows "-".
        none.rolls =
            movingLimits.back() >= 100 ? "-" : std::to_string(movingLimits.back() + 1) + "-100";
        none.rollsStill =
            stillLimits.back() >= 100 ? "-" : std::to_string(stillLimits.back() + 1) + "-100";
        out.rows.push_back(none);
    }
}

}  // namespace

// kindNamed compares against these strings, so a changed name changes what is accepted as well as
// what is shown. The report prints them too.
const char* kindName(ImportKind kind) {
    switch (kind) {
        case ImportKind::Main:
            return "main";
        case ImportKind::Social:
            return "social";
        case ImportKind::Vegetation:
            return "vegetation";
        case ImportKind::Water:
            return "water";
        case ImportKind::Terrain:
            return "terrain";
        case ImportKind::Monsters:
            return "monsters";
        case ImportKind::Animals:
            return "animals";
        case ImportKind::Weather:
            return "weather";
    }
    return "";
}

std::optional<ImportKind> kindNamed(std::string_view name) {
    const std::string n = asciiLowered(name);
    if (n == "veg") return ImportKind::Vegetation;
    if (n == "universal-monsters") return ImportKind::Monsters;
    if (n == "universal-animals") return ImportKind::Animals;
    // A kind is recognised only if it stands in this list, so a new enumerator has to be added
    // here as well as in kindName.
    for (const ImportKind k :
         {ImportKind::Main, ImportKind::Social, ImportKind::Vegetation, ImportKind::Water,
          ImportKind::Terrain, ImportKind::Monsters, ImportKind::Animals, ImportKind::Weather})
        if (n == kindName(k)) return k;
    return std::nullopt;
}

std::optional<ChartSlot> slotOf(ImportKind kind) {
    if (kind == ImportKind::Weather) return std::nullopt;
    // The cast rests on both enums running in the same order, with the slot numbers one ahead.
    // kindOf takes the one off again, so the two must change together.
    return static_cast<ChartSlot>(static_cast<int>(kind) + 1);
}

ImportKind kindOf(ChartSlot slot) {
    return static_cast<ImportKind>(slotNumber(slot) - 1);
}

bool isOpenEnded(ImportKind kind) {
    // Defined by exclusion: a kind not named here counts as open-ended, which changes both the
    // fitting of its limits and its last row.
    return kind != ImportKind::Main && kind != ImportKind::Social && kind != ImportKind::Weather;
}

const char* chartExtension(ImportKind kind) {
    switch (kind) {
        case ImportKind::Main:
            return ".oen";
        case ImportKind::Social:
            return ".oes";
        case ImportKind::Vegetation:
            return ".oev";
        case ImportKind::Water:
            return ".oew";
        case ImportKind::Terrain:
            return ".oet";
        case ImportKind::Monsters:
        case ImportKind::Animals:
        case ImportKind::Weather:
            break;
    }
    // Monsters, animals and weather share this extension, so the kind cannot be told from it
    // alone.
    return ".oem";
}

ChartImport importChart(const SourceRead& read, ImportKind kind, const std::string& table,
                        const std::string& name) {
    ChartImport out;
    out.kind = kind;
    // The reader's notices go in first, so the report lists them ahead of those added here.
    out.notices = read.notices;
    if (read.failure) {
        out.failure = read.failure;
        return out;
    }
    const std::optional<std::size_t> chosen = pickTable(read, table, kind, out.failure);
    if (!chosen) return out;
    out.tableName = read.tables[*chosen].name;
    // The table's own name stands in when the caller gives none.
    const std::string chartName = name.empty() ? out.tableName : name;
    if (kind == ImportKind::Weather)
        importWeather(read, *chosen, out, chartName);
    else
        importEncounters(read, *chosen, out, chartName);
    if (out.failure) return out;
    // The no-encounter line of the main chart counts towards the largest difference as well. Only
    // notices grow inside this loop, never rows, so the iteration stays valid.
    for (const ImportedRow& row : out.rows) {
        out.largestDifference = std::max(out.largestDifference, std::abs(row.after - row.before));
        if (kind == ImportKind::Main)
            out.largestDifference =
                std::max(out.largestDifference, std::abs(row.afterStill - row.beforeStill));
        tellUnreachable(out, row, false);
        if (kind == ImportKind::Main) tellUnreachable(out, row, true);
    }
    return out;
}

std::string importReport(const ChartImport& import) {
    const bool main = import.kind == ImportKind::Main;
    std::string out = "Table \"" + import.tableName + "\" as a " + kindName(import.kind) +
                      " chart of " + std::to_string(import.chartRows) +
                      " rows; source chances on " + import.dice + "\n";
    for (const ImportedRow& row : import.rows) {
        // Each row takes two lines: the item and text, then the source's share and chance against
        // the chart's rolls and chance. The main chart gives moving and still figures side by
        // side.
        out += row.item + "  " + row.text + "\n    source " +
               (row.share.empty() ? "-" : row.share) + ": " + percent(row.before) +
               (main ? " moving, " + percent(row.beforeStill) + " still" : "") + "; chart " +
               row.rolls + (main ? " / " + row.rollsStill : "") + ": " + percent(row.after) +
               (main ? " moving, " + percent(row.afterStill) + " still" : "") + "\n";
    }
    out += "Largest difference: " + percent(import.largestDifference) + "\n";
    // A notice without an item concerns the whole table and is printed as "table: message".
    for (const Notice& n : import.notices)
        out += (n.item.empty() ? "table" : n.item) + ": " + n.message + "\n";
    return out;
}

}  // namespace olvar::interchange
