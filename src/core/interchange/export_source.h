// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interchange/chart_export.h"

namespace olvar::interchange {

// The kind of a chart file from its extension and, for .oem, its header and name: .oen main,
// .oes social, .oev vegetation, .oew water, .oet terrain; an .oem weather chart, or the
// universal animals when its name says "animal", else the universal monsters. Nothing for any
// other extension.
std::optional<ImportKind> chartFileKind(const std::string& path, std::string_view bytes);

// The name an exported chart's tables get: the file's name without its extension, and for the
// four secondary charts of a region the chart's name after it ("Greywood Marches Terrain").
std::string exportName(const std::string& path, ImportKind kind);

// Reads a chart file as the program loads it, for export. On failure, the line (0 when none)
// and the reason.
struct ChartFileProblem {
    int line = 0;
    std::string why;
};
std::optional<ChartFileProblem> loadForExport(const std::string& path, ImportKind kind,
                                              ExportChart& chart);

}  // namespace olvar::interchange
