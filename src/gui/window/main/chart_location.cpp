// SPDX-License-Identifier: MIT
#include "window/main/chart_location.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "charts/chart_loader.h"
#include "charts/chart_names.h"

namespace olvar {

// Loads chart files into the session's store while showing what the loader reports, and prepares
// the filters, start places and notes of the file dialogs. A load runs in a fixed order: read the
// file, show its messages, then hand the record to the store, whose answer tells the caller
// whether a chart came in. Finding a weather chart is a loop around the open dialog, fed by the
// path helpers. The functions keep no state of their own; the store, the messages and the dialogs
// come from the caller.
const char* chartFileFilter(ChartSlot slot) {
    switch (slot) {
        case ChartSlot::Main:
            return "Olvar Encounter Charts (*.oen)|*.oen|All Files (*.*)|*.*";
        case ChartSlot::Social:
            return "Olvar Encounter Social/Culture Charts (*.oes)|*.oes|All Files (*.*)|*.*";
        case ChartSlot::Vegetation:
            return "Olvar Encounter Vegetation Charts (*.oev)|*.oev|All Files (*.*)|*.*";
        case ChartSlot::Water:
            return "Olvar Encounter Water Source Charts (*.oew)|*.oew|All Files (*.*)|*.*";
        case ChartSlot::Terrain:
            return "Olvar Encounter Terrain Charts (*.oet)|*.oet|All Files (*.*)|*.*";
        case ChartSlot::Monsters:
        case ChartSlot::Animals:
            break;
    }
    return kMiscellaneousChartFilter;
}

std::string ChooseFile(FileDialogs& dialogs, const std::string& title,
                       const std::string& initialName, const std::string& filter, int filterIndex) {
    return dialogs.chooseOpenFile({title, initialName, filter, filterIndex, {}});
}

bool loadAndShow(Messages& messages, ChartStore& store, ChartSlot slot, const std::string& path) {
    ChartLoad load = LoadChart(path, slot);
    // Taken once, before the load is moved into the store below; each message shows the same
    // detail.
    const std::string detail = load.detail();
    for (const std::string& message : load.messages)
        messages.showMessageWithDetail(message, detail);
    // The messages have been shown by now, so the user learns the reason even when the store
    // reports that no chart loaded.
    return storeChart(store, slot, std::move(load));
}

bool loadWeatherAndShow(Messages& messages, ChartStore& store, Season season,
                        const std::string& path) {
    WeatherLoad load = LoadWeatherChart(path);
    const std::string detail = load.detail();
    for (const std::string& message : load.messages)
        messages.showMessageWithDetail(message, detail);
    return storeWeatherChart(store, season, std::move(load));
}

std::optional<std::string> locateWeatherChart(Platform& platform, std::string path, Season season,
                                              const std::string& startFolder) {
    // A path that already exists comes back without a dialog. Otherwise each wrong pick becomes
    // the path that the next dialog's note and start place are built from.
    while (!platform.fileExists(path)) {
        path = platform.chooseOpenFile({"Select " + seasonName(season) + " Weather Chart",
                                        locateStart(path, startFolder), kMiscellaneousChartFilter,
                                        1, notFoundNote(path)});
        if (path.empty()) return std::nullopt;
    }
    return path;
}

std::string notFoundNote(const std::string& path) {
    if (path.empty()) return {};
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(path, error).lexically_normal();
    const std::filesystem::path name = whole.filename();
    // A path ending in a separator, such as "charts/", has no file name, so the note falls back to
    // the path as given.
    if (error || name.empty()) return path + " was not found";
    return name.string() + " was not found in " + whole.parent_path().string();
}

std::string locateStart(const std::string& path, const std::string& startFolder) {
    const std::filesystem::path given(path);
    // With startFolder "/home/ref/charts", "Spring.oem" becomes "/home/ref/charts/Spring.oem",
    // while "old/Spring.oem" has a folder of its own and stays as it is.
    if (startFolder.empty() || path.empty() || given.has_parent_path()) return path;
    return (std::filesystem::path(startFolder) / given).string();
}

std::string rememberedPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(path, error);
    // The tidying works on the text alone: "/a/x/../b.oem" becomes "/a/b.oem" without the file
    // having to exist.
    return error ? path : whole.lexically_normal().string();
}

std::string folderOf(const std::string& path) {
    return std::filesystem::path(rememberedPath(path)).parent_path().string();
}

}  // namespace olvar
