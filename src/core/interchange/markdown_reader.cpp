// SPDX-License-Identifier: MIT
// Markdown pipe tables as note-taking apps keep them: a header row, the dashed line, rows. The
// Obsidian Dice Roller's lookup tables put the dice in the first header cell ("dice: 1d100"),
// the rolls in the first column and a "^block-id" line after the table.
#include <algorithm>
#include <cctype>

#include "common/ascii_case.h"
#include "interchange/dice_formula.h"
#include "interchange/markup_text.h"
#include "interchange/range_text.h"
#include "interchange/source_readers.h"

namespace olvar::interchange {

namespace {

// Finds pipe tables in a text and turns their rows into SourceTable entries. readMarkdown cuts the
// text into numbered Line views, which point into the caller's text, then looks for a line with a
// pipe followed by a separator line. cellsOf splits the header and rows, and the cells themselves
// decide which leading columns are ranges and where the text columns begin. The line numbers are
// carried along so that notices and failures can name the place.
struct Line {
    int number = 0;
    std::string_view text;
};

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// The cells of a table row: split at pipes that no backslash escapes, the outer pipes dropped.
std::vector<std::string> cellsOf(std::string_view line) {
    std::string row = trimmed(line);
    if (!row.empty() && row.front() == '|') row.erase(0, 1);
    // A closing pipe with a backslash before it belongs to the cell and stays.
    if (!row.empty() && row.back() == '|' && (row.size() < 2 || row[row.size() - 2] != '\\'))
        row.pop_back();
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
            // The backslash is kept, because the cell is later converted as Markdown. "| a\|b | c
            // |" gives the cells "a\|b" and "c".
            cell += "\\|";
            ++i;
        } else if (row[i] == '|') {
            cells.push_back(trimmed(cell));
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    // Runs even for an empty row, so the result has at least one cell and header.front() is valid.
    cells.push_back(trimmed(cell));
    return cells;
}

// Gives the formula as written, without the "dice:" prefix: "Dice: 1d100" gives "1d100". A header
// such as "Roll" gives an empty string.
std::string formulaIn(const std::string& cell) {
    std::string h = cell;
    if (asciiLowered(h).rfind("dice:", 0) == 0) h = trimmed(h.substr(5));
    return parseFormula(h) ? h : std::string();
}

}  // namespace

bool isMarkdownSeparator(std::string_view line) {
    bool dash = false;
    for (const char c : line) {
        if (c == '-')
            dash = true;
        else if (c != '|' && c != ':' && c != ' ' && c != '\t' && c != '\r')
            return false;
    }
    // The pipe is required so that a plain "---" rule is not taken for a table's dashed line.
    return dash && line.find('|') != std::string_view::npos;
}

SourceRead readMarkdown(std::string_view utf8, const ReadOptions& options) {
    SourceRead read;
    std::vector<Line> lines;
    int number = 0;
    // Using <= picks up a last line without a line break. Text that ends in one gets an extra
    // empty line, and empty input gives a single empty line.
    for (std::size_t start = 0; start <= utf8.size();) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        lines.push_back({++number, utf8.substr(start, end - start)});
        start = end + 1;
    }
    std::string heading;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string text = trimmed(lines[i].text);
        if (!text.empty() && text.front() == '#') {
            heading = trimmed(text.substr(text.find_first_not_of('#')));
            continue;
        }
        if (text.find('|') == std::string::npos || !isMarkdownSeparator(lines[i + 1].text))
            continue;

        SourceTable table;
        const std::string tableItem = "line " + std::to_string(lines[i].number);
        const std::vector<std::string> header = cellsOf(lines[i].text);
        table.formula = formulaIn(header.front());
        std::vector<std::vector<std::string>> rows;
        std::vector<int> rowLines;
        std::size_t j = i + 2;
        for (; j < lines.size(); ++j) {
            const std::string row = trimmed(lines[j].text);
            if (row.empty() || row.find('|') == std::string::npos) break;
            rows.push_back(cellsOf(row));
            rowLines.push_back(lines[j].number);
        }
        // The block id: the first line after the table that is not empty.
        std::size_t k = j;
        while (k < lines.size() && trimmed(lines[k].text).empty()) ++k;
        // The id may come after blank lines. It needs a "^", at least one more character and no
        // space.
        if (k < lines.size()) {
            const std::string id = trimmed(lines[k].text);
            if (id.size() > 1 && id.front() == '^' && id.find(' ') == std::string::npos)
                table.blockId = id.substr(1);
        }
        table.name = !heading.empty()         ? heading
                     : !table.blockId.empty() ? table.blockId
                                              : "Table " + std::to_string(read.tables.size() + 1);
        // A heading names one table. A second table below it falls back to its block id or its
        // number.
        heading.clear();

        auto columnIsRanges = [&](std::size_t c) {
            // One cell that is not a range, or a row too short to have the cell, makes the whole
            // column text.
            return !rows.empty() && std::all_of(rows.begin(), rows.end(), [&](auto& r) {
                return c < r.size() && parseRange(r[c]).has_value();
            });
        };
        const bool ranged = columnIsRanges(0);
        // The second column counts as ranges only if enough text columns remain after it. With one
        // text column wanted, "| 1-5 | 3 |" keeps the 3 as text. The cast to int lets a one-column
        // header give -1 instead of wrapping round.
        const bool stillRanged = ranged && columnIsRanges(1) &&
                                 static_cast<int>(header.size()) - 2 >= options.textColumns;
        const std::size_t firstText = stillRanged ? 2 : ranged ? 1 : 0;
        const auto wanted = static_cast<std::size_t>(options.textColumns);
        // The header's width decides here, not the rows'. Failing ends the whole read, though
        // earlier tables stay in read.tables.
        if (header.size() < firstText + wanted) {
            read.failure = Notice{tableItem, wanted > 1 ? "a weather chart needs five text columns "
                                                          "(temperature, humidity, cloud, "
                                                          "precipitation, wind)"
                                                        : "the table has no text column"};
            return read;
        }
        if (!ranged)
            read.notices.push_back({tableItem, "no range column: every row of \"" + table.name +
                                                   "\" is equally likely"});
        for (std::size_t r = 0; r < rows.size(); ++r) {
            SourceEntry entry;
            entry.item = "line " + std::to_string(rowLines[r]);
            const auto& cells = rows[r];
            if (ranged) entry.range = parseRange(cells[0]);
            if (stillRanged) entry.stillRange = parseRange(cells[1]);
            for (std::size_t c = 0; c < wanted; ++c) {
                // A short row gets empty text for its missing cells, so each entry has exactly the
                // wanted number of texts. Cells beyond those are ignored.
                const std::string cell =
                    firstText + c < cells.size() ? cells[firstText + c] : std::string();
                entry.texts.push_back(
                    chartTextFrom(cell, SourceMarkup::Markdown, entry.item, read.notices));
            }
            table.entries.push_back(std::move(entry));
        }
        // Needs the finished entries, so it comes after the row loop and before the table is moved
        // away.
        readRisingNumbersAsLimits(table, read.notices);
        read.tables.push_back(std::move(table));
        // The loop's ++i then lands on j, the line that ended the table, which may itself be a
        // heading.
        i = j - 1;
    }
    if (read.tables.empty()) read.failure = Notice{"line 1", "no pipe table"};
    return read;
}

}  // namespace olvar::interchange
