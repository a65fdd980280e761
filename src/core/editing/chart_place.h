// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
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

// A place as one number: the slots 1 to 7, then the seasons as 8 to 11; and back.
int placeNumber(const ChartPlace& place);
std::optional<ChartPlace> placeFromNumber(int number);

// The number of fields a row of the kind has: 3, 2 or 5.
int fieldCount(FileKind kind);

}  // namespace olvar::editing
