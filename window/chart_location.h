// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "charts/chart_record.h"
#include "platform/platform.h"

namespace olvar {

// The open-file filter for the universal and weather charts.
inline constexpr const char* kMiscellaneousChartFilter =
    "Olvar Encounter Miscellaneous Charts (*.oem)|*.oem|All Files (*.*)|*.*";

// The open-file dialog: gives the chosen path, or the empty text when the user cancels.
std::string ChooseFile(Platform& platform, const std::string& title, const std::string& initialName,
                       const std::string& filter, int filterIndex);

// Loads a chart file into the slot (or the season's weather chart), shows the load's messages in
// order, each with the lines and causes of the load as its detail, and gives whether the chart
// loaded. A failed load empties the slot.
bool loadAndShow(Platform& platform, ChartStore& store, ChartSlot slot, const std::string& path);
bool loadWeatherAndShow(Platform& platform, ChartStore& store, Season season,
                        const std::string& path);

// Makes sure the path of the season's weather chart names an existing file, asking the user while
// it does not. Gives the path, or nothing when the user cancels.
std::optional<std::string> locateWeatherChart(Platform& platform, std::string path, Season season);

}  // namespace olvar
