// SPDX-License-Identifier: MIT
#include "editing/row_operations.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "charts/field_values.h"
#include "common/numbers.h"

namespace olvar::editing {

namespace {

// Edits chart rows whose limits are running totals: a row's width is its limit less the highest
// limit above it, so changing one row means shifting the limits after it. The operations measure
// widths while the rows are still in their old state, change the document, then rewrite the
// affected limits through writeLimit. Setting a width and inserting a row can push later limits
// out of range, so both copy the document first and put the copy back when the check afterwards
// finds such a number. The scan for the highest limit above starts at 0, so negative limits there
// count as 0.
int below(const ChartDocument& document, int row, int column) {
    int highest = 0;
    for (int r = 0; r < row; ++r)
        if (const std::optional<int> limit = limitAt(document, r, column))
            highest = std::max(highest, *limit);
    return highest;
}

void writeLimit(ChartDocument& document, int row, int column, int limit) {
    // A number in range is always a field the file can hold.
    static_cast<void>(document.setField(row, column, std::to_string(limit)));
}

// Adds delta to every numeric limit of the column from the row on.
void shiftFrom(ChartDocument& document, int from, int column, int delta) {
    // Rewriting stores the rounded limit, so with nothing to shift the fields are left exactly as
    // they were written.
    if (delta == 0) return;
    for (int r = from; r < document.rowCount(); ++r)
        if (const std::optional<int> limit = limitAt(document, r, column))
            writeLimit(document, r, column, *limit + delta);
}

constexpr int kLowestLimit = -32768;
constexpr int kHighestLimit = 32767;

std::optional<std::string> outOfRange(const ChartDocument& document, int column) {
    for (int r = 0; r < document.rowCount(); ++r) {
        // Reads the number directly because limitAt gives nothing both for a field without a
        // number and for a number out of range, and only the second is a problem here.
        const std::optional<double> value = limitNumber(document.field(r, column));
        if (value && !roundToInt16(*value))
            return "the limits would pass " + std::to_string(kHighestLimit) +
                   ", the highest a chart can hold";
    }
    return std::nullopt;
}

}  // namespace

std::vector<int> limitColumns(FileKind kind) {
    switch (kind) {
        case FileKind::Main:
            return {0, 1};
        case FileKind::Secondary:
            return {0};
        case FileKind::Weather:
            return {};
    }
    return {};
}

std::optional<int> limitAt(const ChartDocument& document, int row, int column) {
    const std::optional<double> value = limitNumber(document.field(row, column));
    if (!value) return std::nullopt;
    const std::optional<std::int16_t> rounded = roundToInt16(*value);
    if (!rounded) return std::nullopt;
    return *rounded;
}

int widthAt(const ChartDocument& document, int row, int column) {
    const std::optional<int> limit = limitAt(document, row, column);
    if (!limit) return 0;
    // A limit no higher than one above it, such as 20 after 30, can never be the first to match,
    // so its width is 0 rather than -10.
    return std::max(0, *limit - below(document, row, column));
}

std::optional<int> highestLimit(const ChartDocument& document, int column) {
    // Stays empty until a number turns up. That first number is compared with kLowestLimit, not 0,
    // so limits of -5 and -3 give -3.
    std::optional<int> highest;
    for (int r = 0; r < document.rowCount(); ++r)
        if (const std::optional<int> limit = limitAt(document, r, column))
            highest = std::max(highest.value_or(kLowestLimit), *limit);
    return highest;
}

std::optional<std::string> setWidth(ChartDocument& document, int row, int column, int width,
                                    bool locked) {
    if (width < 0) return std::string("a width is a number of rolls, 0 or more");
    const ChartDocument before = document;
    // Must be measured before the new limit is written, since the later rows move by the
    // difference. With limits 10, 30, 60, giving the middle row width 25 instead of 20 makes them
    // 10, 35, 65.
    const int oldWidth = widthAt(document, row, column);
    const int limit = below(document, row, column) + width;
    if (limit > kHighestLimit)
        return "the limit would pass " + std::to_string(kHighestLimit) +
               ", the highest a chart can hold";
    writeLimit(document, row, column, limit);
    if (!locked) shiftFrom(document, row + 1, column, width - oldWidth);
    // This row's limit was checked above, but the shift can still carry a later row past the
    // range, so the whole column is looked at once everything is written.
    if (auto problem = outOfRange(document, column)) {
        document = before;
        return problem;
    }
    return std::nullopt;
}

std::optional<std::string> applyWeights(ChartDocument& document, int column,
                                        const std::vector<double>& weights, int top) {
    if (static_cast<int>(weights.size()) != document.rowCount())
        return "give one weight for each of the " + std::to_string(document.rowCount()) + " rows";
    if (std::any_of(weights.begin(), weights.end(),
                    [](double w) { return !std::isfinite(w) || w < 0; }))
        return std::string("a weight is a number, 0 or more");
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (sum <= 0) return std::string("at least one weight must be more than 0");
    if (top < 1 || top > kHighestLimit)
        return "the rolls to share out run from 1 to a number up to " +
               std::to_string(kHighestLimit);
    // Each limit is the rounded running share, so the widths always add up to top.
    double running = 0;
    // The additions run in the same order as those behind sum, so the last running total equals it
    // and the last limit is exactly top. Weights 1, 1, 1 with top 100 give limits 33, 67, 100 and
    // so widths 33, 34, 33.
    for (int r = 0; r < document.rowCount(); ++r) {
        running += weights[static_cast<std::size_t>(r)];
        writeLimit(document, r, column, static_cast<int>(std::lround(running / sum * top)));
    }
    return std::nullopt;
}

std::optional<std::string> insertRowWithWidth(ChartDocument& document, int at,
                                              const std::string& text, int width, bool locked) {
    const ChartDocument before = document;
    std::vector<std::string> fields(static_cast<std::size_t>(document.width()));
    const std::vector<int> columns = limitColumns(document.kind());
    // Computed before the insertion, while the rows before index at are exactly those that will
    // stand above the new one.
    for (const int column : columns)
        fields[static_cast<std::size_t>(column)] =
            std::to_string(below(document, at, column) + (locked ? 0 : width));
    fields.back() = text;
    if (auto problem = document.insertRow(at, std::move(fields))) return problem;
    // The new row already includes its width, so the shift starts one row below it.
    if (!locked)
        for (const int column : columns) shiftFrom(document, at + 1, column, width);
    for (const int column : columns) {
        if (auto problem = outOfRange(document, column)) {
            document = before;
            return problem;
        }
    }
    return std::nullopt;
}

void removeRowKeepingWidths(ChartDocument& document, int at, bool locked) {
    const std::vector<int> columns = limitColumns(document.kind());
    std::vector<int> widths;
    widths.reserve(columns.size());
    // Once the row is gone its width can no longer be worked out, so it is kept here for the
    // shift.
    for (const int column : columns) widths.push_back(widthAt(document, at, column));
    document.removeRow(at);
    if (locked) return;
    // After the removal, index at holds the row that followed. Removing the middle of 10, 30, 60
    // takes 20 off the last limit and leaves 10, 40.
    for (std::size_t i = 0; i < columns.size(); ++i)
        shiftFrom(document, at, columns[i], -widths[i]);
}

void moveRowKeepingWidths(ChartDocument& document, int from, int to, bool locked) {
    if (from == to) return;
    const std::vector<int> columns = limitColumns(document.kind());
    std::vector<std::vector<int>> widths(columns.size());
    std::vector<int> starts;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        for (int r = 0; r < document.rowCount(); ++r)
            widths[i].push_back(widthAt(document, r, columns[i]));
        // The first row's start: the lowest limit less its width, 0 for a chart from 1.
        const std::optional<int> first = limitAt(document, 0, columns[i]);
        starts.push_back(first ? std::min(0, *first) : 0);
    }
    document.moveRow(from, to);
    if (locked) return;
    // The widths were taken in the old order, so each list gets the same move as the rows before
    // the limits are summed again. Limits 10, 30, 60 have widths 10, 20, 30; moving the first row
    // to the end gives widths 20, 30, 10 and limits 20, 50, 60.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::vector<int>& w = widths[i];
        const int moved = w[static_cast<std::size_t>(from)];
        w.erase(w.begin() + from);
        w.insert(w.begin() + to, moved);
        int limit = starts[i];
        for (int r = 0; r < document.rowCount(); ++r) {
            limit += w[static_cast<std::size_t>(r)];
            // A field without a usable limit had width 0, so it adds nothing to the running limit
            // and keeps its text.
            if (limitAt(document, r, columns[i])) writeLimit(document, r, columns[i], limit);
        }
    }
}

}  // namespace olvar::editing
