// SPDX-License-Identifier: MIT
// Spreadsheet tables: comma, semicolon, tab or pipe between the cells, cells quoted or not,
// a header row or none, a range column ("1-4", "01–04", "5", "00"), a weight column or weights
// written after the text as "text{2}".
#include <algorithm>
#include <cctype>
#include <charconv>

#include "common/ascii_case.h"
#include "interchange/dice_formula.h"
#include "interchange/markup_text.h"
#include "interchange/range_text.h"
#include "interchange/source_readers.h"

namespace olvar::interchange {

namespace {

// Reads delimited text into one SourceTable of entries with ranges, weights and texts. The
// delimiter is found by splitting the whole text with each candidate, and the records are then
// judged column by column to decide which holds ranges, still ranges or weights. Those roles and
// the header row are settled before any entry is built, because the row loop relies on them. Lines
// keep their number in the file, so notices and failures can point to the source.
struct Record {
    int line = 0;
    std::vector<std::string> cells;
};

// Line feeds are not trimmed, only spaces, tabs and carriage returns. A text of nothing but those
// gives an empty string.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// RFC 4180 records with the delimiter; a quoted cell may hold delimiters, line ends and "".
std::vector<Record> records(std::string_view text, char delimiter) {
    std::vector<Record> out;
    Record current;
    std::string cell;
    bool quoted = false;
    // Remembers for the rest of the cell that it was quoted, so that endCell keeps the spaces
    // inside the quotes; unquoted cells are trimmed.
    bool wasQuoted = false;
    int line = 1;
    current.line = 1;
    auto endCell = [&] {
        current.cells.push_back(wasQuoted ? cell : trimmed(cell));
        cell.clear();
        wasQuoted = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Line ends inside quotes count too, or every later record would report too low a
                // line number. A record carries the line it starts on.
                if (c == '\n') ++line;
                cell += c;
            }
            continue;
        }
        // A quote opens a quoted cell only when nothing but blanks come before it. In a cell such
        // as 5" nails it is an ordinary character.
        if (c == '"' && trimmed(cell).empty()) {
            cell.clear();
            quoted = true;
            wasQuoted = true;
        } else if (c == delimiter) {
            endCell();
        } else if (c == '\n') {
            endCell();
            // A blank line yields a single empty cell and is dropped. A line of delimiters alone
            // has several cells and stays.
            if (!(current.cells.size() == 1 && current.cells.front().empty()))
                out.push_back(std::move(current));
            current = Record{};
            current.line = ++line;
        } else if (c != '\r') {
            cell += c;
        }
    }
    // Closes a last record that has no line end after it. If the text did end with one, this is a
    // single empty cell and is dropped by the same test.
    endCell();
    if (!(current.cells.size() == 1 && current.cells.front().empty()))
        out.push_back(std::move(current));
    return out;
}

// Each candidate scores the number of records as wide as its first one. For "1-4;Wolves, grey"
// followed by "5-6;Bear", the semicolon scores 2 and the comma 1. Ties go to the candidate tried
// earlier, and a table of one column falls back to the comma.
char delimiterOf(std::string_view text) {
    char best = ',';
    std::size_t bestScore = 0;
    for (const char delimiter : {'\t', ';', '|', ','}) {
        const std::vector<Record> rows = records(text, delimiter);
        if (rows.empty()) continue;
        const std::size_t width = rows.front().cells.size();
        if (width < 2) continue;
        const auto alike = static_cast<std::size_t>(std::count_if(
            rows.begin(), rows.end(), [&](const Record& r) { return r.cells.size() == width; }));
        if (alike > bestScore) {
            bestScore = alike;
            best = delimiter;
        }
    }
    return best;
}

// The whole cell must be the number: "3" passes, while "3 kg" and an empty cell do not.
std::optional<double> numberCell(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

bool isWeightHeader(const std::string& cell) {
    const std::string h = asciiLowered(cell);
    return h == "weight" || h == "weights" || h == "w" || h == "chance" || h == "odds";
}

// A header cell that names the dice: "dice: 1d100", "d20", "1d100x>=96".
std::string formulaIn(const std::string& cell) {
    // "dice: 1d100" gives "1d100". A cell that does not parse as a formula gives an empty string,
    // which the caller takes as no dice named.
    std::string h = trimmed(cell);
    if (asciiLowered(h.substr(0, 5)) == "dice:") h = trimmed(h.substr(5));
    return parseFormula(h) ? h : std::string();
}

}  // namespace

SourceRead readCsv(std::string_view utf8, const ReadOptions& options) {
    SourceRead read;
    const char delimiter = delimiterOf(utf8);
    std::vector<Record> rows = records(utf8, delimiter);
    if (rows.empty()) {
        read.failure = Notice{"line 1", "no rows"};
        return read;
    }
    // The widest record sets the width, and cellAt supplies empty cells for shorter ones, so rows
    // of uneven length can be read by column.
    const std::size_t width = std::max_element(rows.begin(), rows.end(), [](auto& a, auto& b) {
                                  return a.cells.size() < b.cells.size();
                              })->cells.size();
    auto cellAt = [](const Record& r, std::size_t c) -> std::string {
        return c < r.cells.size() ? r.cells[c] : std::string();
    };
    // Columns whose every cell below the first row is a range, or a number.
    auto columnIs = [&](std::size_t c, auto test) {
        bool any = false;
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const std::string cell = cellAt(rows[r], c);
            // Empty cells do not speak against a column, but one with nothing else in it does not
            // qualify. A table of a single row has nothing below it to test, so there every column
            // passes.
            if (cell.empty()) continue;
            if (!test(cell)) return false;
            any = true;
        }
        return any || rows.size() == 1;
    };
    auto isRange = [](const std::string& cell) { return parseRange(cell).has_value(); };
    auto isNumber = [](const std::string& cell) { return numberCell(cell).has_value(); };

    SourceTable table;
    std::optional<std::size_t> rangeColumn;
    std::optional<std::size_t> stillColumn;
    std::optional<std::size_t> weightColumn;
    bool header = false;
    const Record& first = rows.front();
    for (std::size_t c = 0; c < width; ++c)
        if (isWeightHeader(cellAt(first, c)) && columnIs(c, isNumber)) weightColumn = c;
    // A weight column rules out a range column, so at most one of the two is ever set. Naming the
    // dice in the first cell is enough to make column 0 the range column.
    if (!weightColumn && (columnIs(0, isRange) || !formulaIn(cellAt(first, 0)).empty())) {
        rangeColumn = 0;
        // The second range column is taken only if enough text columns remain. With one text
        // wanted, "1-4,1-3,Wolves" leaves 3 - 2 = 1 and qualifies; with five wanted, a width of 6
        // leaves 4 and does not.
        if (width > 2 && columnIs(1, isRange) && static_cast<int>(width) - 2 >= options.textColumns)
            stillColumn = 1;
    } else if (!weightColumn && width >= 2 && columnIs(width - 1, isNumber) &&
               !columnIs(0, isNumber)) {
        weightColumn = width - 1;
    }
    // The first row is a header if its cell is not what the column holds: "Roll" over "1-4" is a
    // header, while "1-3" over "4-6" is data.
    if (rangeColumn) header = !parseRange(cellAt(first, *rangeColumn));
    if (weightColumn) header = header || !numberCell(cellAt(first, *weightColumn));
    if (!rangeColumn && !weightColumn && rows.size() > 1) {
        // Texts alone: a first row is a header when the table names its columns so.
        const std::string h = asciiLowered(cellAt(first, 0));
        header = h == "text" || h == "result" || h == "entry" || h == "name" || h == "encounter";
    }
    if (header) {
        if (rangeColumn) table.formula = formulaIn(cellAt(first, *rangeColumn));
        read.notices.push_back({"line " + std::to_string(first.line), "read as the header row"});
    }
    std::vector<std::size_t> textColumns;
    // An unset optional compares unequal to every index, so a role that no column has excludes
    // nothing.
    for (std::size_t c = 0; c < width; ++c)
        if (c != rangeColumn && c != stillColumn && c != weightColumn) textColumns.push_back(c);
    const auto wanted = static_cast<std::size_t>(options.textColumns);
    if (textColumns.size() < wanted) {
        read.failure = Notice{"line " + std::to_string(first.line),
                              "a weather chart needs five text columns (temperature, humidity, "
                              "cloud, precipitation, wind); this table has " +
                                  std::to_string(textColumns.size())};
        return read;
    }
    if (textColumns.size() > wanted)
        read.notices.push_back({"",
                                "more text columns than the chart takes: the columns after "
                                "the first are joined with \", \""});
    if (!rangeColumn && !weightColumn)
        read.notices.push_back({"", "no range or weight column: every entry is equally likely"});

    for (std::size_t r = header ? 1 : 0; r < rows.size(); ++r) {
        const Record& row = rows[r];
        SourceEntry entry;
        entry.item = "line " + std::to_string(row.line);
        if (rangeColumn) {
            entry.range = parseRange(cellAt(row, *rangeColumn));
            // A row without a readable range stops the whole read, as its chance would be unknown.
            // An unreadable still range or weight further down only leaves that field empty.
            if (!entry.range) {
                read.failure = Notice{
                    entry.item, "'" + cellAt(row, *rangeColumn) + "' is not a range of rolls"};
                return read;
            }
        }
        if (stillColumn) entry.stillRange = parseRange(cellAt(row, *stillColumn));
        if (weightColumn) entry.weight = numberCell(cellAt(row, *weightColumn));
        std::vector<std::string> cells;
        cells.reserve(textColumns.size());
        for (const std::size_t c : textColumns) cells.push_back(cellAt(row, c));
        if (cells.size() > wanted) {
            std::string joined;
            // Joining starts at the last wanted column, and empty cells are skipped. With one text
            // wanted, "Wolves", "2d4" and "" become "Wolves, 2d4".
            for (std::size_t c = wanted - 1; c < cells.size(); ++c)
                if (!cells[c].empty()) joined += (joined.empty() ? "" : ", ") + cells[c];
            cells.resize(wanted);
            cells.back() = joined;
        }
        // "Wolves{3}": a weight written after the text.
        if (!weightColumn && !rangeColumn && wanted == 1) {
            // In "Wolves{3}" the brace is at index 6 of 9 characters, so 9 - 6 - 2 = 1 character
            // is read as the weight and "Wolves" remains. Braces that hold no number stay in the
            // text.
            std::string& text = cells.front();
            const auto open = text.rfind('{');
            if (open != std::string::npos && !text.empty() && text.back() == '}') {
                if (const auto w = numberCell(text.substr(open + 1, text.size() - open - 2))) {
                    entry.weight = *w;
                    text = trimmed(text.substr(0, open));
                }
            }
        }
        // Runs after the weight has been cut off, so the braces do not reach the chart text.
        for (const std::string& cell : cells)
            entry.texts.push_back(
                chartTextFrom(cell, SourceMarkup::Plain, entry.item, read.notices));
        table.entries.push_back(std::move(entry));
    }
    // Works on the table as a whole, so it has to wait until all entries are in, and must come
    // before the table is moved away.
    readRisingNumbersAsLimits(table, read.notices);
    read.tables.push_back(std::move(table));
    return read;
}

}  // namespace olvar::interchange
