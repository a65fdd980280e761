// SPDX-License-Identifier: MIT
#include "window/chart_location.h"

#include <utility>

#include "charts/chart_loader.h"
#include "charts/chart_names.h"

namespace olvar {

std::string ChooseFile(Platform& platform, const std::string& title, const std::string& initialName,
                       const std::string& filter, int filterIndex) {
    return platform.chooseOpenFile({title, initialName, filter, filterIndex});
}

// The store is touched only after the messages have been passed on, and the result is what
// storeChart gives.
bool loadAndShow(Platform& platform, ChartStore& store, ChartSlot slot, const std::string& path) {
    ChartLoad load = LoadChart(path, slot);
    // Taken before the load is moved from below; each message gets this same detail.
    const std::string detail = load.detail();
    for (const std::string& message : load.messages)
        platform.showMessageWithDetail(message, detail);
    return storeChart(store, slot, std::move(load));
}

// The same steps as loadAndShow, but the season matters only when storing.
bool loadWeatherAndShow(Platform& platform, ChartStore& store, Season season,
                        const std::string& path) {
    WeatherLoad load = LoadWeatherChart(path);
    const std::string detail = load.detail();
    for (const std::string& message : load.messages)
        platform.showMessageWithDetail(message, detail);
    return storeWeatherChart(store, season, std::move(load));
}

std::optional<std::string> locateWeatherChart(Platform& platform, std::string path, Season season) {
    // A path that exists comes back unchanged with no dialog. A picked path is checked again and,
    // if missing, becomes the next dialog's initial name; only cancelling ends the loop without a
    // file.
    while (!platform.fileExists(path)) {
        path = ChooseFile(platform, "Select " + seasonName(season) + " Weather Chart", path,
                          kMiscellaneousChartFilter, 1);
        if (path.empty()) return std::nullopt;
    }
    return path;
}

}  // namespace olvar
