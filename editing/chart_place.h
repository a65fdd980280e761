// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <variant>

#include "charts/chart_slots.h"

namespace olvar::editing {

// The three kinds of chart file, by their header and the fields of a row.
enum class FileKind { Main, Secondary, Weather };

// Where an edited chart is rolled and loaded: an encounter slot or a season's weather.
using ChartPlace = std::variant<ChartSlot, Season>;

FileKind fileKindOf(const ChartPlace& place);

// "Main", "Social/Culture", "Vegetation", ..., "Spring weather": the place as a caption names it.
std::string placeName(const ChartPlace& place);

// The number of fields a row of the kind has: 3, 2 or 5.
int fieldCount(FileKind kind);

}  // namespace olvar::editing
