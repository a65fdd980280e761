// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editing/chart_document.h"

namespace olvar::editing {

// The columns of a row that hold limits: the limit and the still limit of a main chart, the
// limit of a secondary chart, none in a weather chart.
std::vector<int> limitColumns(FileKind kind);

// A row's limit in a column as the chart reader takes it (rounded), or nothing when the field
// is not a number in range.
std::optional<int> limitAt(const ChartDocument& document, int row, int column);

// The rolls a row takes in a column: its limit less the highest limit above it (0 for none),
// never below 0; 0 when its limit is not a number.
int widthAt(const ChartDocument& document, int row, int column);

// The operations below keep the other rows' widths (and so their chances) by moving the limits
// after the rows they touch, unless the limits are locked: then no other row's limit changes.
// Limits that are not numbers are left as they are.

// Gives the row the width in the column: its limit becomes the highest limit above it plus the
// width.
std::optional<std::string> setWidth(ChartDocument& document, int row, int column, int width,
                                    bool locked);

// Turns weights (one a row, none negative, not all 0) into limits of the column spread over 1
// to top: each row takes its weight's share of the rolls, rounded so that the shares add up to
// top. Gives why when the weights cannot be used.
std::optional<std::string> applyWeights(ChartDocument& document, int column,
                                        const std::vector<double>& weights, int top);

// Inserts a row at the index with the text and, unless locked, the width in every limit column;
// locked, its limits are those of the row above it (0 at the top).
std::optional<std::string> insertRowWithWidth(ChartDocument& document, int at,
                                              const std::string& text, int width, bool locked);

// Removes the row; unless locked, the rows after it keep their widths.
void removeRowKeepingWidths(ChartDocument& document, int at, bool locked);

// Moves a row; unless locked, every row keeps its width and the limits are written anew in the
// new order from the first row's start.
void moveRowKeepingWidths(ChartDocument& document, int from, int to, bool locked);

// The highest limit of the column, or nothing when no row has a number there.
std::optional<int> highestLimit(const ChartDocument& document, int column);

}  // namespace olvar::editing
