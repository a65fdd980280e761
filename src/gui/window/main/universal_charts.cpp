// SPDX-License-Identifier: MIT
#include "window/main/universal_charts.h"

#include <utility>

#include "window/main/chart_location.h"

namespace olvar {

// Tests the remembered or default path, then asks the user in a loop until a path names an
// existing file or the user declines to look again. The chosen path is returned, not written back
// to the settings.
std::optional<std::string> locateUniversalChart(Platform& platform, const UniversalChart& chart,
                                                const std::string& startFolder) {
    std::string path = platform.readSetting(settings::kFiles, chart.key, chart.defaultName);
    while (path.empty() || !platform.fileExists(path)) {
        const std::string lookedFor = path.empty() ? std::string(chart.defaultName) : path;
        std::string chosen =
            platform.chooseOpenFile({chart.title, locateStart(lookedFor, startFolder),
                                     kMiscellaneousChartFilter, 1, notFoundNote(lookedFor)});
        if (chosen.empty()) {
            // A cancelled dialog offers the way out that the locate loop otherwise lacks.
            if (!platform.askLookAgain(chart.question)) return std::nullopt;
            // The path is unchanged here, so the next dialog starts from the same place as the
            // cancelled one.
            continue;
        }
        path = std::move(chosen);
    }
    return path;
}

}  // namespace olvar
