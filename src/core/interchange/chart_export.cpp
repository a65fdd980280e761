// SPDX-License-Identifier: MIT
#include "interchange/chart_export.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "charts/chart_names.h"
#include "interchange/chart_import.h"
#include "interchange/dice_formula.h"
#include "interchange/markup_text.h"
#include "interchange/range_text.h"
#include "odds/chart_inspector.h"
#include "odds/text_markers.h"

namespace olvar::interchange {

namespace {

using nlohmann::ordered_json;

// Turns loaded charts into Foundry roll tables, Markdown lookup tables or CSV text. Encounter
// charts go through tablesOf, which asks the odds inspector which rolls each row takes and makes
// tables of those ranges for the exporters to render in their own markup. Weather charts need no
// odds, since each row is one face of the die; Markdown and CSV write them straight from the chart
// as one table with five item columns. Encounter rows that no roll chooses are reported in the
// outcome's notices.
constexpr int kHighestTotal = 32767;
constexpr std::array<const char*, 5> kItemNames{"Temperature", "Humidity", "Cloud", "Precipitation",
                                                "Wind"};

// One row of an exported table.
struct TableRow {
    RollRange range;
    std::string chartText;  // as the chart holds it
    // Where the row's alternative text begins to count for the markup; npos when the chart entry
    // has no such split.
    std::size_t split = std::string::npos;
    // Set on the row tablesOf adds for rolls past the main chart's last range. It has no chart
    // entry behind it, so exporters write its words directly instead of converting markup.
    bool noEncounter = false;
};

// One table as it will be exported. The chart pointer is borrowed from the caller's charts, so a
// table must not outlive them.
struct Table {
    std::string name;
    std::string formula;
    std::vector<TableRow> rows;
    const ExportChart* chart = nullptr;
};

std::string trimmedSlotName(ChartSlot slot) {
    std::string name = ChartName(slot);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// The tables of one chart, with the rolls each row takes as the odds inspector finds them.
std::vector<Table> tablesOf(const ExportChart& chart, std::vector<Notice>& notices) {
    std::vector<Table> tables;
    // Weather gives five tables of equal length, one for each item, with row r taking the single
    // roll r + 1: the third row has the range 3 to 3.
    if (chart.kind == ImportKind::Weather) {
        const int n = chart.weather.count();
        for (int item = 1; item <= 5; ++item) {
            Table t{chart.name + " " + kItemNames[static_cast<std::size_t>(item - 1)],
                    "1d" + std::to_string(n),
                    {},
                    &chart};
            for (int r = 0; r < n; ++r)
                t.rows.push_back(
                    {RollRange{r + 1, r + 1, false},
                     weatherItemText(chart.weather.rows[static_cast<std::size_t>(r)], item)});
            tables.push_back(std::move(t));
        }
        return tables;
    }
    // The dereference relies on an encounter kind having a slot; weather, which goes by its own
    // rows, has already returned.
    const ChartSlot slot = *slotOf(chart.kind);
    // The inspector works on a store, so the chart is put into a local one at the slot of its
    // kind.
    ChartStore store;
    store.charts[slot] = chart.record;
    const odds::ChartOdds o = odds::ChartInspector(store).encounterChart(slot);
    const bool main = chart.kind == ImportKind::Main;
    const std::string formula = isOpenEnded(chart.kind) ? std::string(kOpenEndedFormula) : "1d100";
    // The main chart is walked twice, moving first and still second; exportCsv relies on that
    // order when it indexes the tables.
    for (const bool still : main ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
        Table t{
            main ? chart.name + (still ? " Still" : " Moving") : chart.name, formula, {}, &chart};
        int highest = 0;
        for (std::size_t r = 0; r < o.rows.size(); ++r) {
            const std::string& rolls = still ? o.rows[r].rangeStill : o.rows[r].rangeMoving;
            // The inspector's rows and the chart's rows are matched by index, so both must keep
            // the same order and length.
            const ChartEntry& entry = chart.record.rows[r];
            // A row without a readable range is one that no roll chooses. For the main chart this
            // is decided separately for each pass, so a row can be missing while still and present
            // while moving.
            std::optional<RollRange> range = parseRange(rolls);
            if (!range) {
                notices.push_back({"line " + std::to_string(entry.line),
                                   std::string("no roll chooses the row") +
                                       (main ? (still ? " while still" : " while moving") : "") +
                                       ": left out"});
                continue;
            }
            highest = std::max(highest, range->high);
            t.rows.push_back(
                {*range, entry.text, entry.alternativeSplit.value_or(std::string::npos)});
        }
        // Rolls above the last range miss, and the added row makes them visible: if the highest
        // range ends at 80, it covers 81 to 100. A chart that reaches 100 gets no such row.
        if (main && highest < 100)
            t.rows.push_back(
                {RollRange{highest + 1, 100, false}, "No encounter", std::string::npos, true});
        tables.push_back(std::move(t));
    }
    return tables;
}

// The id depends on the seed alone, so a link can work out its target's id from the target's name,
// even before that table is written. Changing this spelling changes the ids of every exported
// table and result.
std::string foundryId(const std::string& seed) {
    // FNV-1a, spelled as the VTT's 16 letters and digits.
    std::uint64_t hash = 1469598103934665603ULL;
    for (const char c : seed) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id;
    for (int i = 0; i < 16; ++i) {
        id += kAlphabet[hash % kAlphabet.size()];
        // Eleven divisions by 62 would use up a 64-bit value, so the shifted hash and a term from
        // the position are mixed back in to supply all 16 characters.
        hash =
            hash / kAlphabet.size() + (hash << 7) + static_cast<std::uint64_t>(i) * 2654435761ULL;
    }
    return id;
}

}  // namespace

// Compares with the names exportFormatName gives, so both directions share one spelling. The match
// is exact, including case, and an unknown name gives no value.
std::optional<ExportFormat> exportFormatNamed(std::string_view name) {
    for (const ExportFormat f : {ExportFormat::Foundry, ExportFormat::Markdown, ExportFormat::Csv})
        if (name == exportFormatName(f)) return f;
    return std::nullopt;
}

const char* exportFormatName(ExportFormat format) {
    switch (format) {
        case ExportFormat::Foundry:
            return "foundry";
        case ExportFormat::Markdown:
            return "markdown";
        case ExportFormat::Csv:
            return "csv";
    }
    return "";
}

const char* exportExtension(ExportFormat format) {
    switch (format) {
        case ExportFormat::Foundry:
            return ".json";
        case ExportFormat::Markdown:
            return ".md";
        case ExportFormat::Csv:
            return ".csv";
    }
    return "";
}

// Lowers letters, keeps digits and turns each run of other characters into one hyphen, with none
// at either end: "Greywood Marches: Terrain" becomes "greywood-marches-terrain". A name without a
// letter or digit becomes "table".
std::string blockIdOf(std::string_view name) {
    std::string id;
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
            id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!id.empty() && id.back() != '-')
            id += '-';
    }
    while (!id.empty() && id.back() == '-') id.pop_back();
    return id.empty() ? "table" : id;
}

ExportOutcome exportFoundry(const std::vector<ExportChart>& charts) {
    ExportOutcome out;
    // Tables of all charts are gathered before any is written, so a link can reach a chart that
    // comes later in the list. The vector must not grow after this, as the lookup below hands out
    // pointers into it.
    std::vector<Table> tables;
    for (const ExportChart& chart : charts)
        for (Table& t : tablesOf(chart, out.notices)) tables.push_back(std::move(t));
    // The exported table each slot's link goes to (the secondary and universal charts).
    auto tableOfSlot = [&](ChartSlot slot) -> const Table* {
        for (const Table& t : tables)
            if (t.chart->kind == kindOf(slot) && t.chart->kind != ImportKind::Main) return &t;
        return nullptr;
    };
    ordered_json all = ordered_json::array();
    for (const Table& t : tables) {
        ordered_json table;
        const std::string tableId = foundryId(t.name);
        table["_id"] = tableId;
        table["name"] = t.name;
        table["description"] = "";
        table["formula"] = t.formula;
        table["replacement"] = true;
        table["displayRoll"] = true;
        ordered_json results = ordered_json::array();
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            const TableRow& row = t.rows[r];
            ordered_json result;
            result["_id"] = foundryId(t.name + "#" + std::to_string(r));
            // An encounter text starting with an exclamation mark is a link, and the character
            // after it names the chart. Weather items and the added no-encounter row are never
            // read as links.
            const bool link = t.chart->kind != ImportKind::Weather && !row.noEncounter &&
                              !row.chartText.empty() && row.chartText.front() == '!';
            std::string html =
                row.noEncounter ? "No encounter"
                                : markupFromChartText(row.chartText, row.split, ExportMarkup::Html);
            result["type"] = "text";
            if (link) {
                // A lone exclamation mark gives a space as its letter, which keeps the lookup
                // within the text.
                const char letter = row.chartText.size() > 1 ? row.chartText[1] : ' ';
                const std::optional<ChartSlot> slot = odds::linkedSlot(letter);
                const Table* target = slot ? tableOfSlot(*slot) : nullptr;
                // The label falls back in steps: the exported table's name, then the slot's own
                // name when that chart is not among those exported, then the weather change for C
                // in either case, else nothing.
                html = target ? target->name
                       : slot ? trimmedSlotName(*slot)
                       : std::toupper(static_cast<unsigned char>(letter)) == 'C' ? "Weather change"
                                                                                 : "";
                // Only a target within this export becomes a document link; otherwise the result
                // stays plain text, since there is no table id to point to.
                if (target) {
                    const std::string id = foundryId(target->name);
                    result["type"] = "document";
                    result["documentCollection"] = "RollTable";
                    result["documentId"] = id;
                    result["documentUuid"] = "RollTable." + id;
                }
                // The letter is kept in the flags whether or not a target was found, so the link's
                // origin survives in the exported data.
                result["flags"]["olvar-encounters"]["link"] = std::string(1, letter);
            } else {
                result["flags"] = ordered_json::object();
            }
            result["text"] = html;
            result["name"] = link ? html : plainFromChartText(row.chartText);
            result["description"] = link ? "" : html;
            // An open-ended roll's last row takes every total up to the highest there is.
            const int high = row.range.openTop ? kHighestTotal : row.range.high;
            result["range"] = {row.range.low, high};
            // Open-ended rows are weighted by their share below 101, as the far totals would
            // otherwise swamp the rest: a row from 96 to the open top counts 100 - 96 + 1 = 5, and
            // one starting at 120 counts 1. Other rows weigh as many rolls as they cover.
            result["weight"] =
                t.formula == kOpenEndedFormula
                    ? std::max(1, std::min(high, 100) - std::min(row.range.low, 100) + 1)
                    : high - row.range.low + 1;
            result["drawn"] = false;
            results.push_back(result);
        }
        table["results"] = results;
        out.parts.emplace_back(t.name, table.dump(2) + "\n");
        all.push_back(table);
    }
    // A single table stands as a bare object, several as an array; no charts give an empty array.
    out.text = (all.size() == 1 ? all.front() : all).dump(2) + "\n";
    return out;
}

ExportOutcome exportMarkdown(const std::vector<ExportChart>& charts) {
    ExportOutcome out;
    auto cell = [](const std::string& chartText, std::size_t split) {
        return markupFromChartText(chartText, split, ExportMarkup::Markdown);
    };
    // A bare pipe in the header would start a new column, and the other characters could be taken
    // as formatting.
    auto escapedName = [](const std::string& name) {
        std::string e;
        for (const char c : name) {
            if (c == '|' || c == '*' || c == '_' || c == '\\') e += '\\';
            e += c;
        }
        return e;
    };
    for (const ExportChart& chart : charts) {
        // Remembers where this chart begins, so its part can be cut from the whole text
        // afterwards. A main chart's part therefore holds both its Moving and its Still table.
        const std::size_t start = out.text.size();
        // Weather bypasses tablesOf here because its five items share one die and fit side by side
        // in one table.
        if (chart.kind == ImportKind::Weather) {
            const int n = chart.weather.count();
            out.text += "## " + chart.name + "\n\n| dice: 1d" + std::to_string(n);
            for (const char* item : kItemNames) out.text += std::string(" | ") + item;
            out.text += " |\n|---|---|---|---|---|---|\n";
            for (int r = 0; r < n; ++r) {
                out.text += "| " + std::to_string(r + 1);
                for (int item = 1; item <= 5; ++item)
                    out.text +=
                        " | " +
                        cell(weatherItemText(chart.weather.rows[static_cast<std::size_t>(r)], item),
                             std::string::npos);
                out.text += " |\n";
            }
            out.text += "\n^" + blockIdOf(chart.name) + "\n\n";
            out.parts.emplace_back(chart.name, out.text.substr(start));
            continue;
        }
        for (const Table& t : tablesOf(chart, out.notices)) {
            out.text += "## " + t.name + "\n\n| dice: " + t.formula + " | " + escapedName(t.name) +
                        " |\n|---|---|\n";
            for (const TableRow& row : t.rows)
                out.text += "| " + rangeText(row.range) + " | " +
                            (row.noEncounter ? std::string("No encounter")
                                             : cell(row.chartText, row.split)) +
                            " |\n";
            out.text += "\n^" + blockIdOf(t.name) + "\n\n";
        }
        out.parts.emplace_back(chart.name, out.text.substr(start));
    }
    return out;
}

namespace {

// Makes one field ready for CSV. The lone dash is exempt from the guard because exportCsv writes
// it for "no rolls". The guard goes in before quoting, so =1,2 becomes "'=1,2" with the apostrophe
// inside the quotes.
std::string csvCell(const std::string& text) {
    std::string cell = text;
    // A cell a spreadsheet would take for a formula is guarded with a leading apostrophe.
    if (!cell.empty() &&
        (cell.front() == '=' || cell.front() == '+' || cell.front() == '-' ||
         cell.front() == '@') &&
        cell != "-")
        cell.insert(0, "'");
    // Quotes are added only for a comma, a quote or a line break; inside them, each quote is
    // doubled.
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (const char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

ExportOutcome exportCsv(const ExportChart& chart) {
    ExportOutcome out;
    auto text = [](const std::string& chartText, std::size_t split) {
        return csvCell(markupFromChartText(chartText, split, ExportMarkup::Light));
    };
    if (chart.kind == ImportKind::Weather) {
        const int n = chart.weather.count();
        out.text = csvCell("dice: 1d" + std::to_string(n));
        for (const char* item : kItemNames) out.text += std::string(",") + item;
        out.text += "\r\n";
        for (int r = 0; r < n; ++r) {
            out.text += std::to_string(r + 1);
            for (int item = 1; item <= 5; ++item)
                out.text += "," + text(weatherItemText(
                                           chart.weather.rows[static_cast<std::size_t>(r)], item),
                                       std::string::npos);
            out.text += "\r\n";
        }
        return out;
    }
    // Also fills the notices, and for a main chart supplies the no-encounter ranges used at the
    // end.
    const std::vector<Table> tables = tablesOf(chart, out.notices);
    // Every other encounter chart has exactly one table, so the front one is the whole chart.
    if (chart.kind != ImportKind::Main) {
        out.text = csvCell("dice: " + tables.front().formula) + ",Text\r\n";
        for (const TableRow& row : tables.front().rows)
            out.text +=
                csvCell(rangeText(row.range)) + "," + text(row.chartText, row.split) + "\r\n";
        return out;
    }
    // The main chart: one line a row, its moving and its still rolls.
    out.text = csvCell("dice: 1d100") + ",Still,Text\r\n";
    const ChartSlot slot = kMainSlot;
    // The main chart is inspected again because its two tables drop different rows and cannot be
    // paired by index. Here each chart row stays on one line, with a dash under a movement state
    // in which no roll chooses it.
    ChartStore store;
    store.charts[slot] = chart.record;
    const odds::ChartOdds o = odds::ChartInspector(store).encounterChart(slot);
    for (std::size_t r = 0; r < o.rows.size(); ++r) {
        const ChartEntry& entry = chart.record.rows[r];
        const std::string moving = o.rows[r].rangeMoving.empty() ? "-" : o.rows[r].rangeMoving;
        const std::string still = o.rows[r].rangeStill.empty() ? "-" : o.rows[r].rangeStill;
        out.text += csvCell(moving) + "," + csvCell(still) + "," +
                    text(entry.text, entry.alternativeSplit.value_or(std::string::npos)) + "\r\n";
    }
    std::array<std::string, 2> none;
    // Index 0 is moving and 1 is still. The no-encounter row is appended last, so looking at the
    // back of each table is enough.
    for (std::size_t c = 0; c < 2; ++c) {
        const Table& t = tables[c];
        none[c] =
            !t.rows.empty() && t.rows.back().noEncounter ? rangeText(t.rows.back().range) : "-";
    }
    // Left out when both columns reach 100. If moving ends at 80 and still at 100, the line has
    // the range 81 to 100 first and a dash second.
    if (none[0] != "-" || none[1] != "-")
        out.text += csvCell(none[0]) + "," + csvCell(none[1]) + ",No encounter\r\n";
    return out;
}

}  // namespace olvar::interchange
