#include "charts/chart_loader.h"

#include "charts/chart_file.h"
#include "charts/chart_names.h"
#include "charts/chart_parser.h"
#include "common/numbers.h"

namespace olvar {

namespace {

void report(LoadProblem* problem, int line, std::string why) {
    if (problem) *problem = LoadProblem{line, std::move(why)};
}

// "Error reading file C:\x.oen: 62 (Input past end of file)"
void showEncounterError(Platform& platform, const std::string& path, const std::string& stage,
                        int errorNumber, const std::string& description) {
    platform.showMessage("Error" + stage + " " + path + ":" + " " + std::to_string(errorNumber) +
                         " (" + description + ")");
}

// Weather messages name the step and the file only.
void showWeatherError(Platform& platform, const std::string& path, const std::string& stage) {
    platform.showMessage("Error" + stage + " " + path);
}

bool validSlot(std::int16_t chartNumber) {
    return chartNumber >= 1 && chartNumber <= kSlotCount;
}

bool validSeason(std::int16_t season) {
    return season >= 1 && season <= kSeasonCount;
}

}  // namespace

bool loadChartFromBytes(ChartStore& store, Platform& platform, const std::string& path,
                        std::int16_t chartNumber, std::string_view bytes, LoadProblem* problem) {
    report(problem, 0, {});
    if (!validSlot(chartNumber)) return false;
    ChartRecord& record = store.charts[static_cast<std::size_t>(chartNumber)];
    const EncounterParse parse = parseEncounterChart(bytes, chartNumber == kMainSlot, record);
    if (parse.failure) {
        const ChartFailure& failure = *parse.failure;
        showEncounterError(platform, path, failure.stage, failure.errorNumber, failure.description);
        report(problem, failure.line, failure.why);
        return false;
    }
    record.fileName = path;
    if (parse.outOfOrder) {
        const std::string value = numberText(parse.outOfOrder->value);
        platform.showMessage("Warning: chart " + path + " had invalid data at" + " " + value);
        report(problem, parse.outOfOrder->line,
               std::string(parse.outOfOrder->stillColumn ? "still limit " : "limit ") + value +
                   " is lower than the one in the row before it");
    }
    return true;
}

bool LoadChart(ChartStore& store, Platform& platform, const std::string& path,
               std::int16_t chartNumber, LoadProblem* problem) {
    report(problem, 0, {});
    if (!validSlot(chartNumber)) return false;
    const ChartFileRead read = readChartFile(path);
    if (!read.ok) {
        store.charts[static_cast<std::size_t>(chartNumber)].count = 0;
        showEncounterError(platform, path, read.stage, read.errorNumber, read.description);
        report(problem, 0, read.why);
        return false;
    }
    return loadChartFromBytes(store, platform, path, chartNumber, read.bytes, problem);
}

bool loadWeatherChartFromBytes(ChartStore& store, Platform& platform, const std::string& path,
                               std::int16_t season, std::string_view bytes, LoadProblem* problem) {
    report(problem, 0, {});
    if (!validSeason(season)) return false;
    WeatherChart& chart = store.weatherCharts[static_cast<std::size_t>(season)];
    if (const auto failure = parseWeatherChart(bytes, chart)) {
        showWeatherError(platform, path, failure->stage);
        report(problem, failure->line, failure->why);
        return false;
    }
    return true;
}

bool LoadWeatherChart(ChartStore& store, Platform& platform, std::string& path, std::int16_t season,
                      LoadProblem* problem) {
    report(problem, 0, {});
    if (!validSeason(season)) return false;
    while (!platform.fileExists(path)) {
        path = ChooseFile(platform, "Select " + seasonName(season) + " Weather Chart", path,
                          kMiscellaneousChartFilter, 1);
        if (path.empty()) return false;
    }
    const ChartFileRead read = readChartFile(path);
    if (!read.ok) {
        store.weatherCharts[static_cast<std::size_t>(season)].count = 0;
        showWeatherError(platform, path, read.stage);
        report(problem, 0, read.why.empty() ? read.description : read.why);
        return false;
    }
    return loadWeatherChartFromBytes(store, platform, path, season, read.bytes, problem);
}

std::string ChooseFile(Platform& platform, const std::string& title, const std::string& initialName,
                       const std::string& filter, int filterIndex) {
    return platform.chooseOpenFile({title, initialName, filter, filterIndex});
}

}  // namespace olvar
