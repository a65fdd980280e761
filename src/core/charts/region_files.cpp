// SPDX-License-Identifier: MIT
#include "charts/region_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "charts/chart_record.h"
#include "common/ascii_case.h"

namespace olvar {

namespace {

namespace fs = std::filesystem;

// Gathers the chart files that share one stem in a folder, starting from a chosen file or from the
// folder itself. regionFiles settles on the main file, then looks up the stem with each extension.
// One index runs through kExtensions, kSlots and the region's charts, so their orders must agree.
constexpr std::array<const char*, 5> kExtensions{".oen", ".oes", ".oev", ".oew", ".oet"};
constexpr std::array<ChartSlot, 5> kSlots{kMainSlot, kSocialSlot, kVegetationSlot, kWaterSlot,
                                          kTerrainSlot};

// The file of the folder whose name is this one in any case, or nothing.
std::string fileNamedInAnyCase(const fs::path& folder, const std::string& name) {
    std::error_code error;
    const fs::path exact = folder / name;
    // The exact spelling wins when a folder holds names that differ only in case; the scan runs
    // only when it is missing.
    if (fs::is_regular_file(exact, error)) return exact.string();
    const std::string wanted = asciiLowered(name);
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && asciiLowered(it->path().filename().string()) == wanted)
            return it->path().string();
    return {};
}

}  // namespace

// The extension keeps its dot, as in the table, and is lowered first, so "Dark.OES" gives the
// social slot.
std::optional<ChartSlot> slotForExtension(const std::string& path) {
    const std::string extension = asciiLowered(fs::path(path).extension().string());
    for (std::size_t i = 0; i < kExtensions.size(); ++i)
        if (extension == kExtensions[i]) return kSlots[i];
    return std::nullopt;
}

// This extension is not in the table, so slotForExtension gives nothing for it.
bool isMiscellaneousChart(const std::string& path) {
    return asciiLowered(fs::path(path).extension().string()) == ".oem";
}

RegionFiles regionFiles(const std::string& chosen) {
    RegionFiles region;
    // Slots are set before the early return below, so a folder without a main chart still gives
    // entries with their slots.
    for (std::size_t i = 0; i < kSlots.size(); ++i) region.charts[i].slot = kSlots[i];

    std::error_code error;
    fs::path main(chosen);
    if (fs::is_directory(main, error)) {
        std::vector<fs::path> mains;
        for (fs::directory_iterator it(main, error), end; !error && it != end; it.increment(error))
            if (it->is_regular_file(error) && slotForExtension(it->path().string()) == kMainSlot)
                mains.push_back(it->path());
        if (mains.empty()) return region;
        // Directory order is unspecified; taking the smallest path makes the choice repeatable.
        main = *std::min_element(mains.begin(), mains.end());
    }
    // A bare file name has no parent path, and the scan needs a folder to open.
    const fs::path folder = main.parent_path().empty() ? fs::path(".") : main.parent_path();
    const std::string stem = main.stem().string();
    region.name = stem;
    // Only the stem of the chosen file counts here, so choosing "Dark.oes" also finds "Dark.oen".
    for (std::size_t i = 0; i < kExtensions.size(); ++i)
        region.charts[i].path = fileNamedInAnyCase(folder, stem + kExtensions[i]);
    // Removes the "." folder added above, so a bare name comes back bare.
    if (main.parent_path().empty())
        for (RegionChart& chart : region.charts)
            if (chart.path.starts_with("./")) chart.path.erase(0, 2);
    return region;
}

}  // namespace olvar
