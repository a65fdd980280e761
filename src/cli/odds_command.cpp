// SPDX-License-Identifier: MIT
#include "cli/odds_command.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "charts/chart_loader.h"
#include "charts/chart_names.h"
#include "cli/chart_files.h"
#include "cli/chart_kind.h"
#include "cli/commands.h"
#include "cli/console_platform.h"
#include "common/ascii_case.h"
#include "odds/chart_inspector.h"
#include "odds/report_format.h"

namespace olvar::cli {

namespace {

// Runs the odds check in two passes over one shared ChartStore. The charts chosen by the options
// are loaded first, then the files named on the command line go over them, each into the slot or
// season that oddsPlaceOf picks. The second pass takes each loaded file in turn, makes sure the
// store holds it, and adds its odds to a single report. When two files share a place the later one
// is left in the store, so the earlier one is swapped in for its turn and the store is then put
// back.
odds::ReportFormat formatNamed(const std::string& name) {
    if (name == "markdown") return odds::ReportFormat::Markdown;
    if (name == "csv") return odds::ReportFormat::Csv;
    if (name == "json") return odds::ReportFormat::Json;
    return odds::ReportFormat::Text;
}

}  // namespace

OddsPlace oddsPlaceOf(const std::string& path, const CliOptions& options) {
    const CheckKind kind = checkKindOf(path, options.check.as);
    const std::filesystem::path file(path);
    const std::string name = file.filename().string();
    // The extension is lowered, so ".OEV" counts as vegetation, while the file names below are
    // compared with their case.
    const std::string extension = asciiLowered(file.extension().string());
    switch (kind) {
        case CheckKind::Main:
            return {kind, kMainSlot};
        case CheckKind::Secondary:
            if (extension == ".oev") return {kind, kVegetationSlot};
            if (extension == ".oew") return {kind, kWaterSlot};
            if (extension == ".oet") return {kind, kTerrainSlot};
            // These two tests also accept the very path given as the monsters or animals chart in
            // the options. The comparison is on the text, so another spelling of the same path
            // falls through to the social slot.
            if (name == "Universal Monsters.oem" || path == options.slotFiles[kMonstersSlot])
                return {kind, kMonstersSlot};
            if (name == "Universal Animals.oem" || path == options.slotFiles[kAnimalsSlot])
                return {kind, kAnimalsSlot};
            return {kind, kSocialSlot};
        case CheckKind::Weather:
            for (const Season season : kSeasons)
                if (name == defaultWeatherFile(season)) return {kind, kMainSlot, season};
            return {kind, kMainSlot, options.season};
        case CheckKind::Auto:
            break;
    }
    // Slot and season keep their defaults here, so a caller has to look at the kind before it uses
    // either.
    return {kind};
}

int runCheckOdds(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    ConsolePlatform platform(errors, options.seed);
    auto store = std::make_unique<ChartStore>();

    const ChartFilesOutcome found = findChartFiles(options);
    if (!found.error.empty()) {
        errors << "olvar-encounters-cli: " << found.error << '\n';
        return kExitFailed;
    }
    bool allLoaded = loadChartFiles(found.files, *store, platform, errors);
    // Tracks which file currently stands for each season; the second pass compares against it to
    // see whether a weather file was overwritten.
    BySeason<std::string> weatherFiles = found.files.seasons;

    // Every file is loaded over the chart options' charts, so that links resolve; then each is
    // inspected in its own place, with the others as its context. Of two files for one place,
    // each is loaded again for its own turn.
    std::vector<OddsPlace> places;
    std::vector<bool> loaded;
    // The messages and the problem are read before the load result is moved into the store, and
    // that order has to stay.
    const auto load = [&](const std::string& file, const OddsPlace& place) {
        if (place.kind == CheckKind::Weather) {
            // Returning here leaves both the store and weatherFiles as they were for that season.
            if (!platform.fileExists(file)) {
                errors << file << ": weather chart not found\n";
                return false;
            }
            WeatherLoad weather = LoadWeatherChart(file);
            for (const std::string& message : weather.messages) platform.showMessage(message);
            writeLoadProblem(errors, file, weather.problem);
            weatherFiles[place.season] = file;
            return storeWeatherChart(*store, place.season, std::move(weather));
        }
        ChartLoad chart = LoadChart(file, place.slot);
        for (const std::string& message : chart.messages) platform.showMessage(message);
        writeLoadProblem(errors, file, chart.problem);
        return storeChart(*store, place.slot, std::move(chart));
    };
    for (const std::string& file : options.files) {
        const OddsPlace place = oddsPlaceOf(file, options);
        places.push_back(place);
        if (place.kind == CheckKind::Auto) {
            errors << file
                   << ": cannot tell the chart kind from the file name (use --as main, "
                      "secondary or weather)\n";
            // Keeps this list as long as places and options.files, since the second pass indexes
            // all three with i.
            loaded.push_back(false);
            continue;
        }
        loaded.push_back(load(file, place));
        if (!loaded.back()) allLoaded = false;
    }

    odds::OddsReport report;
    for (std::size_t i = 0; i < options.files.size(); ++i) {
        const OddsPlace& place = places[i];
        const std::string& file = options.files[i];
        if (!loaded[i]) continue;
        const bool weather = place.kind == CheckKind::Weather;
        // Another file for the same place was loaded after this one: this one's turn.
        const bool replaced = weather ? weatherFiles[place.season] != file
                                      : store->charts[place.slot].fileName != file;
        // The store is copied just when a swap is needed; otherwise an empty one fills the
        // variable.
        const ChartStore kept = replaced ? *store : ChartStore{};
        const std::string keptWeatherFile = weather ? weatherFiles[place.season] : std::string();
        if (replaced) {
            // Its messages were shown at its first load.
            if (weather) {
                storeWeatherChart(*store, place.season, LoadWeatherChart(file));
                weatherFiles[place.season] = file;
            } else {
                storeChart(*store, place.slot, LoadChart(file, place.slot));
            }
        }
        // Created after the reload, so that it is given a store with this file in its place.
        const odds::ChartInspector inspector(*store);
        odds::ChartOdds odds = weather ? inspector.weatherChart(place.season, file)
                                       : inspector.encounterChart(place.slot);
        odds.file = file;
        const bool empty = weather ? store->weatherCharts[place.season].rows.empty()
                                   : store->charts[place.slot].rows.empty();
        if (empty) odds.warnings.push_back({0, "has no rows: a roll on it finds nothing"});
        report.charts.push_back(std::move(odds));
        // Puts back what the first pass left. With a.oes, b.oes and c.oew, b is in the social slot
        // after loading; a is swapped in for its turn, and c is again inspected beside b.
        if (replaced) {
            *store = kept;
            if (weather) weatherFiles[place.season] = keptWeatherFile;
        }
    }
    out << odds::formatReport(report, formatNamed(options.check.format));
    const bool warned = std::any_of(report.charts.begin(), report.charts.end(),
                                    [](const odds::ChartOdds& c) { return !c.warnings.empty(); });
    // A warning alone is enough for the failing status, so a chart without rows fails the run even
    // though it loaded.
    return allLoaded && !warned ? kExitOk : kExitFailed;
}

}  // namespace olvar::cli
