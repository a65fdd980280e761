// SPDX-License-Identifier: MIT
// Tables pasted from a book: one entry a line, led by its roll or range ("1 ", "1. ", "01–04 ",
// "1-4: "), with an optional first line that names the die ("d8 Device"). A line without a roll
// in front continues the entry above it, as lines broken by a PDF reader do.
#include <algorithm>
#include <array>
#include <cctype>

#include "interchange/dice_formula.h"
#include "interchange/markup_text.h"
#include "interchange/range_text.h"
#include "interchange/source_readers.h"

namespace olvar::interchange {

namespace {

// Turns pasted lines into one SourceTable. readText walks the source line by line, uses
// leadingRange to tell a new entry from other lines, and collects the entries as Pending. Only
// when all lines are known does it decide whether a second leading number is a still column or
// part of the text, so the chart texts are made in a second pass. splitItems serves that pass when
// a row must give several texts, and readRisingNumbersAsLimits has the last word on the ranges.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The roll or range that leads a line and where the rest begins; nothing when the line does
// not begin with one followed by a blank or by ".", ":", ")" and a blank.
std::optional<std::pair<RollRange, std::size_t>> leadingRange(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    if (i >= line.size() || !isDigit(line[i])) return std::nullopt;
    while (i < line.size() && isDigit(line[i])) ++i;
    // end marks how far the range is known to reach. It moves past a dash only when digits follow,
    // so "3 - wolves" stays the roll 3 and the dash is left in the rest.
    std::size_t end = i;
    // A dash (ASCII or the UTF-8 en or em dash), then more digits.
    std::size_t k = i;
    while (k < line.size() && line[k] == ' ') ++k;
    std::size_t dash = 0;
    if (k < line.size() && line[k] == '-') dash = 1;
    // The dash is three bytes long in UTF-8. In "01–04 Wolves" it starts at byte 2, the second
    // number at byte 5, and end becomes 7. substr cannot throw here because k is at most the
    // line's size.
    if (line.substr(k, 3) == "\xe2\x80\x93" || line.substr(k, 3) == "\xe2\x80\x94") dash = 3;
    if (dash > 0) {
        std::size_t m = k + dash;
        while (m < line.size() && line[m] == ' ') ++m;
        if (m < line.size() && isDigit(line[m])) {
            while (m < line.size() && isDigit(line[m])) ++m;
            end = m;
        }
    }
    if (end < line.size() && line[end] == '+') ++end;
    const auto range = parseRange(line.substr(start, end - start));
    if (!range) return std::nullopt;
    std::size_t rest = end;
    if (rest < line.size() && (line[rest] == '.' || line[rest] == ':' || line[rest] == ')')) ++rest;
    // Keeps dice and decimals from passing as rolls: "2d6 orcs" stops at the d, "1.5 miles" at the
    // 5 after the point. A number that ends the line is accepted.
    if (rest < line.size() && line[rest] != ' ' && line[rest] != '\t') return std::nullopt;
    return std::make_pair(*range, rest);
}

// Tries the separators in turn and returns the first split with at least five parts. If none
// reaches five, the parts of the last separator come back, so the caller has to check the count.
std::vector<std::string> splitItems(const std::string& text) {
    std::vector<std::string> parts;
    constexpr std::array<const char*, 3> separators{"\t", " / ", " | "};
    for (const char* separator : separators) {
        parts.clear();
        const std::string s(separator);
        std::size_t start = 0;
        while (true) {
            const auto at = text.find(s, start);
            // When no separator is left, at is npos and the length is far too large; substr cuts
            // it to the end of the text.
            parts.push_back(trimmed(text.substr(start, at - start)));
            if (at == std::string::npos) break;
            start = at + s.size();
        }
        if (parts.size() >= 5) return parts;
    }
    return parts;
}

}  // namespace

SourceRead readText(std::string_view utf8, const ReadOptions& options) {
    SourceRead read;
    SourceTable table;
    struct Pending {
        SourceEntry entry;
        std::string raw;
        std::optional<RollRange> secondRange;
        std::string afterSecond;
    };
    std::vector<Pending> entries;
    int number = 0;
    bool first = true;
    for (std::size_t start = 0; start <= utf8.size();) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        const std::string line = trimmed(utf8.substr(start, end - start));
        start = end + 1;
        ++number;
        if (line.empty()) continue;
        const std::string item = "line " + std::to_string(number);
        const auto led = leadingRange(line);
        // Only the first line that is not blank can name the die. "1d20 Encounters" gets here
        // because leadingRange refuses a number followed by d; a title that is no formula goes on
        // to be left out with a notice.
        if (first && !led) {
            // "d8 Device", "1d20 Encounters in the marsh"
            const auto blank = line.find(' ');
            const std::string die = line.substr(0, blank);
            if (parseFormula(die)) {
                table.formula = die;
                table.name =
                    blank == std::string::npos ? std::string() : trimmed(line.substr(blank));
                first = false;
                continue;
            }
        }
        first = false;
        if (!led) {
            if (entries.empty()) {
                read.notices.push_back({item, "no roll in front: left out"});
            } else {
                entries.back().raw += " " + line;
                read.notices.push_back(
                    {item, "continues the entry of " + entries.back().entry.item});
            }
            continue;
        }
        Pending pending;
        pending.entry.item = item;
        pending.entry.range = led->first;
        pending.raw = trimmed(line.substr(led->second));
        // Only a candidate: in "1-4 2 wolves" the 2 may be a count. Both readings are kept until
        // every line has been seen.
        if (const auto second = leadingRange(pending.raw)) {
            pending.secondRange = second->first;
            pending.afterSecond = trimmed(pending.raw.substr(second->second));
        }
        entries.push_back(std::move(pending));
    }
    if (entries.empty()) {
        read.failure = Notice{"line 1", "no line begins with a roll or a range"};
        return read;
    }
    // A second range on every line is the still column of a main chart.
    const bool twoRanges = std::all_of(entries.begin(), entries.end(),
                                       [](const Pending& p) { return p.secondRange.has_value(); });
    // One line without a second number is enough to make all of them plain text again.
    if (twoRanges)
        read.notices.push_back({"", "a second range leads every line: the still column"});
    for (Pending& p : entries) {
        if (twoRanges) {
            p.entry.stillRange = p.secondRange;
            p.raw = p.afterSecond;
        }
        if (options.textColumns > 1) {
            std::vector<std::string> items = splitItems(p.raw);
            // One short row fails the whole source: the return comes before the table is added to
            // read.tables, so no half-read table gets out.
            if (items.size() < static_cast<std::size_t>(options.textColumns)) {
                read.failure = Notice{p.entry.item,
                                      "a weather row needs five items (temperature, humidity, "
                                      "cloud, precipitation, wind) between tabs or \" / \""};
                return read;
            }
            for (int c = 0; c < options.textColumns; ++c)
                p.entry.texts.push_back(chartTextFrom(items[static_cast<std::size_t>(c)],
                                                      SourceMarkup::Plain, p.entry.item,
                                                      read.notices));
        } else {
            p.entry.texts.push_back(
                chartTextFrom(p.raw, SourceMarkup::Plain, p.entry.item, read.notices));
        }
        table.entries.push_back(std::move(p.entry));
    }
    // Has to follow the loop, since it compares all entries and looks at stillRange as well as
    // range.
    readRisingNumbersAsLimits(table, read.notices);
    read.tables.push_back(std::move(table));
    return read;
}

}  // namespace olvar::interchange
