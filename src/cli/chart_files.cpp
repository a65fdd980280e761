// SPDX-License-Identifier: MIT
#include "cli/chart_files.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <utility>
#include <vector>

#include "charts/chart_loader.h"
#include "charts/chart_names.h"
#include "common/ascii_case.h"

namespace olvar::cli {

namespace {

namespace fs = std::filesystem;

// The slot a file's extension names, 0 for none.
int slotOfExtension(const std::string& extension) {
    // The place in the table is the slot number that findChartFiles casts to ChartSlot, so the
    // order has to follow that enum. Place 0 is a filler that the loop skips.
    static constexpr std::array<const char*, 6> kExtensions{"",     ".oen", ".oes",
                                                            ".oev", ".oew", ".oet"};
    // The extension is compared without regard to case, so ".OEN" counts as ".oen".
    const std::string wanted = asciiLowered(extension);
    for (std::size_t slot = 1; slot < kExtensions.size(); ++slot)
        if (wanted == kExtensions[slot]) return static_cast<int>(slot);
    return 0;
}

// Indexed by slot number like the extensions above; the two tables have to stay in step for the
// error to name the right option.
constexpr std::array<const char*, kSlotCount + 1> kSlotOptionNames{
    "", "--main", "--social", "--veg", "--water", "--terrain", "--monsters", "--animals"};

// Takes its own copy, and removes spaces at the end only.
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

// Fills the files from the folder first and then lays the options' own files over them, so a named
// file wins over a found one. On an error the files may be partly filled, so callers check error
// first.
ChartFilesOutcome findChartFiles(const CliOptions& options) {
    ChartFilesOutcome outcome;
    ChartFiles& files = outcome.files;

    if (!options.chartsDir.empty()) {
        const fs::path dir(options.chartsDir);
        std::error_code error;
        if (!fs::is_directory(dir, error)) {
            outcome.error = "cannot read the chart folder " + options.chartsDir;
            return outcome;
        }
        std::vector<fs::path> entries;
        // Lists the folder itself, not its subfolders. The error code overloads report instead of
        // throwing; a failed step ends the loop, and the test after it refuses the folder rather
        // than using half a list.
        for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
            if (it->is_regular_file(error)) entries.push_back(it->path());
        if (error) {
            outcome.error = "cannot read the chart folder " + options.chartsDir;
            return outcome;
        }
        // A directory is listed in no set order; sorting keeps the names in the "several" message
        // in the same order on each run.
        std::sort(entries.begin(), entries.end());

        std::array<std::vector<fs::path>, 6> byKind{};
        for (const fs::path& entry : entries) {
            const std::string name = entry.filename().string();
            // Slot 0 counts as false, so a file with none of the five extensions falls through to
            // the tests by name. Those compare the exact name, case included.
            if (const int slot = slotOfExtension(entry.extension().string()))
                byKind[slot].push_back(entry);
            else if (name == "Universal Monsters.oem")
                files.slots[kMonstersSlot] = entry.string();
            else if (name == "Universal Animals.oem")
                files.slots[kAnimalsSlot] = entry.string();
            for (const Season season : kSeasons)
                if (name == defaultWeatherFile(season)) files.seasons[season] = entry.string();
        }
        // Starts at 1 because place 0 of byKind belongs to no slot.
        for (int number = 1; number < static_cast<int>(byKind.size()); ++number) {
            const auto slot = static_cast<ChartSlot>(number);
            const auto& found = byKind[static_cast<std::size_t>(number)];
            if (found.size() == 1) files.slots[slot] = found.front().string();
            // Two .oen files are an error only without --main. With it the slot stays empty here
            // and is filled by the loop over options below.
            if (found.size() > 1 && options.slotFiles[slot].empty()) {
                std::string names;
                for (const fs::path& path : found)
                    names += (names.empty() ? "" : ", ") + path.filename().string();
                outcome.error = "several " + trimmed(ChartName(slot)) + " charts in " +
                                options.chartsDir + ": " + names + " (choose one with " +
                                kSlotOptionNames[static_cast<std::size_t>(number)] + ")";
                return outcome;
            }
        }
    }

    for (const ChartSlot slot : kChartSlots)
        if (!options.slotFiles[slot].empty()) files.slots[slot] = options.slotFiles[slot];
    for (const Season season : kSeasons)
        if (!options.seasonFiles[season].empty())
            files.seasons[season] = options.seasonFiles[season];
    return outcome;
}

// Goes on after a failure, so one run reports the trouble with all the named charts. The store may
// therefore be partly filled when the result is false.
bool loadChartFiles(const ChartFiles& files, ChartStore& store, ConsolePlatform& console,
                    std::ostream& errors) {
    bool allLoaded = true;
    for (const ChartSlot slot : kChartSlots) {
        if (files.slots[slot].empty()) continue;
        ChartLoad load = LoadChart(files.slots[slot], slot);
        // The messages are shown before the load is moved into the store, after which it should
        // not be read.
        for (const std::string& message : load.messages) console.showMessage(message);
        if (!storeChart(store, slot, std::move(load))) allLoaded = false;
    }
    for (const Season season : kSeasons) {
        const std::string& path = files.seasons[season];
        if (path.empty()) continue;
        // A weather path is tested before loading, while the encounter charts above go straight to
        // LoadChart.
        if (!console.fileExists(path)) {
            // The window would ask where the file is; there is no one to ask here.
            errors << "olvar-encounters-cli: " << seasonName(season)
                   << " weather chart not found: " << path << '\n';
            allLoaded = false;
            continue;
        }
        WeatherLoad load = LoadWeatherChart(path);
        for (const std::string& message : load.messages) console.showMessage(message);
        if (!storeWeatherChart(store, season, std::move(load))) allLoaded = false;
    }
    return allLoaded;
}

// The names come in the order the caller gives the slots. An empty result means that every slot
// asked about has rows.
std::string emptySlots(const ChartStore& store, std::initializer_list<ChartSlot> slots) {
    std::string names;
    for (const ChartSlot slot : slots)
        if (store.charts[slot].rows.empty())
            names += (names.empty() ? "" : ", ") + trimmed(ChartName(slot));
    return names;
}

}  // namespace olvar::cli
