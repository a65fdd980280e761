// SPDX-License-Identifier: MIT
#include "cli/odds_command.h"

#include <algorithm>
#include <cctype>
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
#include "odds/chart_inspector.h"
#include "odds/report_format.h"

namespace olvar::cli {

namespace {

std::string lowered(std::string text) {
    // The characters are taken as unsigned because tolower is undefined for negative values, which
    // a plain char beyond ASCII can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A name that matches none of the three gives the plain text report.
odds::ReportFormat formatNamed(const std::string& name) {
    if (name == "markdown") return odds::ReportFormat::Markdown;
    if (name == "csv") return odds::ReportFormat::Csv;
    if (name == "json") return odds::ReportFormat::Json;
    return odds::ReportFormat::Text;
}

}  // namespace

// The kind is settled first, then the file name picks the slot or season within it. Extensions are
// compared in lower case, whole names exactly as written: a secondary "Forest.OEV" goes to slot 3,
// while "universal animals.oem" misses its name and falls through to the social slot.
OddsPlace oddsPlaceOf(const std::string& path, const CliOptions& options) {
    const CheckKind kind = checkKindOf(path, options.checkAs);
    const std::filesystem::path file(path);
    const std::string name = file.filename().string();
    const std::string extension = lowered(file.extension().string());
    switch (kind) {
        case CheckKind::Main:
            return {kind, kMainSlot};
        case CheckKind::Secondary:
            if (extension == ".oev") return {kind, kVegetationSlot};
            if (extension == ".oew") return {kind, kWaterSlot};
            if (extension == ".oet") return {kind, kTerrainSlot};
            if (name == "Universal Monsters.oem") return {kind, kMonstersSlot};
            if (name == "Universal Animals.oem") return {kind, kAnimalsSlot};
            return {kind, kSocialSlot};
        case CheckKind::Weather:
            // "Summer.oem" is summer whatever season the options give; a weather file with another
            // name takes the season from the options. The slot in a weather place is a filler and
            // must not be read.
            for (const Season season : kSeasons)
                if (name == defaultWeatherFile(season)) return {kind, kMainSlot, season};
            return {kind, kMainSlot, options.season};
        case CheckKind::Auto:
            break;
    }
    // The slot and season keep their defaults here, so callers have to test for Auto before using
    // them.
    return {kind};
}

// Works in three steps: load the charts found through the options, load the files to check over
// them, then report on those files from the store. The exit code is good when all loads succeeded
// and no reported chart has warnings.
int runCheckOdds(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    ConsolePlatform platform(errors, options.seed);
    auto store = std::make_unique<ChartStore>();

    const ChartFilesOutcome found = findChartFiles(options);
    if (!found.error.empty()) {
        errors << "olvar-encounters-cli: " << found.error << '\n';
        return kExitFailed;
    }
    // These charts go in first so that a file being checked replaces the one in its slot or
    // season, not the other way round.
    bool allLoaded = loadChartFiles(found.files, *store, platform, errors);
    BySeason<std::string> weatherFiles = found.files.seasons;

    std::vector<OddsPlace> places;
    for (const std::string& file : options.files) {
        const OddsPlace place = oddsPlaceOf(file, options);
        // Added before the Auto case is skipped, so that places[i] belongs to options.files[i].
        // The clash message and the report loop both depend on that.
        places.push_back(place);
        if (place.kind == CheckKind::Auto) {
            errors << file
                   << ": cannot tell the chart kind from the file name (use --as main, "
                      "secondary or weather)\n";
            allLoaded = false;
            continue;
        }
        const bool weather = place.kind == CheckKind::Weather;
        const std::string taken =
            weather ? seasonName(place.season) + " weather chart" : "slot " + ChartName(place.slot);
        // The search stops before the last place, which is the current file itself. Weather files
        // clash by season and encounter charts by slot; the kinds must agree first, since weather
        // places carry the main slot as a filler. Two secondary files ending in .oev both mean
        // slot 3 and stop the command before any report is written.
        const auto same = std::find_if(places.begin(), places.end() - 1, [&](const OddsPlace& p) {
            return p.kind != CheckKind::Auto && (p.kind == CheckKind::Weather) == weather &&
                   (weather ? p.season == place.season : p.slot == place.slot);
        });
        if (same != places.end() - 1) {
            errors << "olvar-encounters-cli: " << file << " and "
                   << options.files[static_cast<std::size_t>(same - places.begin())]
                   << " both load into the " << taken << "; check them one at a time\n";
            return kExitUsage;
        }
        if (weather) {
            if (!platform.fileExists(file)) {
                errors << file << ": weather chart not found\n";
                allLoaded = false;
                continue;
            }
            WeatherLoad load = LoadWeatherChart(file);
            // Messages and the problem are written before the load is moved into the store, as its
            // contents cannot be relied on afterwards.
            for (const std::string& message : load.messages) platform.showMessage(message);
            writeLoadProblem(errors, file, load.problem);
            if (!storeWeatherChart(*store, place.season, std::move(load))) allLoaded = false;
            weatherFiles[place.season] = file;
        } else {
            ChartLoad load = LoadChart(file, place.slot);
            for (const std::string& message : load.messages) platform.showMessage(message);
            writeLoadProblem(errors, file, load.problem);
            if (!storeChart(*store, place.slot, std::move(load))) allLoaded = false;
        }
    }

    // Made after the last load, so the odds are worked out from the store in its final state.
    const odds::ChartInspector inspector(*store);
    odds::OddsReport report;
    for (std::size_t i = 0; i < options.files.size(); ++i) {
        const OddsPlace& place = places[i];
        if (place.kind == CheckKind::Auto) continue;
        if (place.kind == CheckKind::Weather) {
            if (store->weatherCharts[place.season].rows.empty()) continue;
            report.charts.push_back(inspector.weatherChart(place.season, options.files[i]));
        } else {
            const ChartRecord& chart = store->charts[place.slot];
            // If this file failed to load, its slot may still hold another chart, such as one
            // loaded at the start. Comparing the file name keeps that chart from being reported as
            // this one.
            if (chart.rows.empty() || chart.fileName != options.files[i]) continue;
            report.charts.push_back(inspector.encounterChart(place.slot));
        }
    }
    // The report is written even when some files failed; it then covers the charts that did load.
    out << odds::formatReport(report, formatNamed(options.oddsFormat));
    // A chart that loaded but has warnings also makes the command fail, so a script can rely on
    // the exit code alone.
    const bool warned = std::any_of(report.charts.begin(), report.charts.end(),
                                    [](const odds::ChartOdds& c) { return !c.warnings.empty(); });
    return allLoaded && !warned ? kExitOk : kExitFailed;
}

}  // namespace olvar::cli
