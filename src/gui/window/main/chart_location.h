// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "charts/chart_record.h"
#include "ports/platform.h"

namespace olvar {

// The open-file filter for the universal and weather charts.
inline constexpr const char* kMiscellaneousChartFilter =
    "Olvar Encounter Miscellaneous Charts (*.oem)|*.oem|All Files (*.*)|*.*";

// The open- and save-file filter for a chart of the slot: its own kind's extension, then all
// files. The universal charts are miscellaneous charts.
const char* chartFileFilter(ChartSlot slot);

// The open-file dialog: gives the chosen path, or the empty text when the user cancels.
std::string ChooseFile(FileDialogs& dialogs, const std::string& title,
                       const std::string& initialName, const std::string& filter, int filterIndex);

// Loads a chart file into the slot (or the season's weather chart), shows the load's messages in
// order, each with the lines and causes of the load as its detail, and gives whether the chart
// loaded. A failed load empties the slot.
bool loadAndShow(Messages& messages, ChartStore& store, ChartSlot slot, const std::string& path);
bool loadWeatherAndShow(Messages& messages, ChartStore& store, Season season,
                        const std::string& path);

// Makes sure the path of the season's weather chart names an existing file, asking the user while
// it does not. The dialog says where the chart was looked for and, for a bare file name, opens in
// startFolder when one is given (the folder of the charts found so far). Gives the path, or
// nothing when the user cancels.
std::optional<std::string> locateWeatherChart(Platform& platform, std::string path, Season season,
                                              const std::string& startFolder = {});

// The locate dialog's note for a chart that is not at this path: "Spring.oem was not found in
// /home/ref/charts".
std::string notFoundNote(const std::string& path);
// Where a locate dialog for this path opens: a bare file name in startFolder when one is given,
// any other path as it is.
std::string locateStart(const std::string& path, const std::string& startFolder);
// A chart's path as it is remembered: whole, so that a start from another folder finds it.
std::string rememberedPath(const std::string& path);
// The folder of a path, whole.
std::string folderOf(const std::string& path);

}  // namespace olvar
