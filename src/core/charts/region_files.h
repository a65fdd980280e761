// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>

#include "charts/chart_slots.h"

namespace olvar {

// One chart of a region: its slot and the file found for it (empty when none is there).
struct RegionChart {
    ChartSlot slot = ChartSlot::Main;
    std::string path;
};

// A region: a main chart and the four secondary charts beside it under the same name, in the
// order main, social/culture, vegetation, water source, terrain.
struct RegionFiles {
    std::string name;  // the main chart's name, as its box shows it
    std::array<RegionChart, 5> charts;
};

// The region of a main chart file (any path; the extension of the chosen file is replaced by
// .oen, .oes, .oev, .oew, .oet, matched in any case), or of a folder: the first main chart in it
// by name. A folder without a main chart gives a region with no paths.
RegionFiles regionFiles(const std::string& chosen);

// The slot a chart file's extension names (.oen main, .oes social/culture, .oev vegetation, .oew
// water source, .oet terrain, any case); nothing for .oem, which may hold a universal or a weather
// chart, and for anything else.
std::optional<ChartSlot> slotForExtension(const std::string& path);

// Whether the path ends in .oem, any case.
bool isMiscellaneousChart(const std::string& path);

}  // namespace olvar
