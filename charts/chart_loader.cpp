/*
 * Loads encounter and weather charts into a ChartStore, from a path or from bytes already in
 * memory, and tells the user through Platform when a chart cannot be read or parsed. The path
 * versions read the file and pass its bytes to the FromBytes versions, which parse straight into
 * the store. Each loader clears the caller's LoadProblem first and fills it before showing an
 * error, because the message takes its detail from that report. An encounter chart with rows out
 * of order still loads, with a warning.
 */
#include "charts/chart_loader.h"

#include "charts/chart_file.h"
#include "charts/chart_names.h"
#include "charts/chart_parser.h"
#include "common/numbers.h"

namespace olvar {

namespace {

// Does nothing when the caller passed no report. Otherwise the whole report is replaced, its text
// warnings included, so those must be set after this call.
void report(LoadProblem* problem, int line, std::string why) {
    if (problem) *problem = LoadProblem{line, std::move(why), {}};
}

// The detail of a message box: what the problem report holds, or the why alone when the caller
// keeps no report.
std::string detailOf(const LoadProblem* problem, int line, const std::string& why) {
    // With a report at hand the line and why arguments are ignored, so report() must already have
    // stored them.
    return problem ? problemDetail(*problem) : problemDetail(LoadProblem{line, why, {}});
}

// "Error reading file C:\x.oen: 62 (Input past end of file)"
void showEncounterError(Platform& platform, const std::string& path, const std::string& stage,
                        int errorNumber, const std::string& description,
                        const std::string& detail) {
    // The stage is joined on without a space, so it has to bring its own leading one, as in "
    // reading file".
    platform.showMessageWithDetail("Error" + stage + " " + path + ":" + " " +
                                       std::to_string(errorNumber) + " (" + description + ")",
                                   detail);
}

// Weather messages name the step and the file only.
void showWeatherError(Platform& platform, const std::string& path, const std::string& stage,
                      const std::string& detail) {
    platform.showMessageWithDetail("Error" + stage + " " + path, detail);
}

// For a limit of 5 after one of 10 the text begins "limit 5 is lower than the limit 10 of the row
// before it"; in the other column both read "still limit".
std::string orderWhy(const OrderProblem& drop) {
    const char* column = drop.stillColumn ? "still limit " : "limit ";
    return column + numberText(drop.value) + " is lower than the " + column +
           numberText(drop.previous) +
           " of the row before it, so this row can never be rolled (a roll takes the first row "
           "whose limit is not below it): put the rows in ascending order of their limits";
}

// Numbers start at 1. The check must come before the cast to std::size_t, which would turn a
// negative number into a huge index.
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
    // The parser writes directly into the slot's record, and no copy of the chart that was there
    // is kept.
    ChartRecord& record = store.charts[static_cast<std::size_t>(chartNumber)];
    const EncounterParse parse = parseEncounterChart(bytes, chartNumber == kMainSlot, record);
    if (parse.failure) {
        const ChartFailure& failure = *parse.failure;
        report(problem, failure.line, failure.why);
        showEncounterError(platform, path, failure.stage, failure.errorNumber, failure.description,
                           detailOf(problem, failure.line, failure.why));
        return false;
    }
    // Set only once the parse has succeeded, so a failed load does not put its path here.
    record.fileName = path;
    if (parse.outOfOrder) report(problem, parse.outOfOrder->line, orderWhy(*parse.outOfOrder));
    // Comes after report(), which would otherwise wipe these warnings.
    if (problem) problem->textWarnings = parse.textWarnings;
    // Only a row out of order brings up a message. Text warnings on their own reach the caller
    // through the report and are not shown here.
    if (parse.outOfOrder) {
        const std::string value = numberText(parse.outOfOrder->value);
        // Built apart from the caller's report so that the message has its full detail even when
        // the caller keeps none.
        LoadProblem shown{parse.outOfOrder->line, orderWhy(*parse.outOfOrder), parse.textWarnings};
        platform.showMessageWithDetail(
            "Warning: chart " + path + " had invalid data at" + " " + value, problemDetail(shown));
    }
    return true;
}

bool LoadChart(ChartStore& store, Platform& platform, const std::string& path,
               std::int16_t chartNumber, LoadProblem* problem) {
    report(problem, 0, {});
    if (!validSlot(chartNumber)) return false;
    const ChartFileRead read = readChartFile(path);
    if (!read.ok) {
        // A file that cannot be read empties the slot, so rolls do not go on using the chart
        // loaded there before.
        store.charts[static_cast<std::size_t>(chartNumber)].count = 0;
        report(problem, 0, read.why);
        showEncounterError(platform, path, read.stage, read.errorNumber, read.description,
                           detailOf(problem, 0, read.why));
        return false;
    }
    return loadChartFromBytes(store, platform, path, chartNumber, read.bytes, problem);
}

bool loadWeatherChartFromBytes(ChartStore& store, Platform& platform, const std::string& path,
                               std::int16_t season, std::string_view bytes, LoadProblem* problem) {
    report(problem, 0, {});
    if (!validSeason(season)) return false;
    WeatherChart& chart = store.weatherCharts[static_cast<std::size_t>(season)];
    // Collected locally because the caller may keep no report. They are passed on only after a
    // successful parse; a failure reports its own line and reason alone.
    std::vector<LineNote> textWarnings;
    if (const auto failure = parseWeatherChart(bytes, chart, &textWarnings)) {
        report(problem, failure->line, failure->why);
        showWeatherError(platform, path, failure->stage,
                         detailOf(problem, failure->line, failure->why));
        return false;
    }
    if (problem) problem->textWarnings = std::move(textWarnings);
    return true;
}

bool LoadWeatherChart(ChartStore& store, Platform& platform, std::string& path, std::int16_t season,
                      LoadProblem* problem) {
    report(problem, 0, {});
    if (!validSeason(season)) return false;
    // Asks again until the chosen file exists or the user cancels. The path is the caller's own
    // string: it receives the new choice, and is left empty after a cancel, which returns false
    // with no message and the store untouched.
    while (!platform.fileExists(path)) {
        path = ChooseFile(platform, "Select " + seasonName(season) + " Weather Chart", path,
                          kMiscellaneousChartFilter, 1);
        if (path.empty()) return false;
    }
    const ChartFileRead read = readChartFile(path);
    if (!read.ok) {
        store.weatherCharts[static_cast<std::size_t>(season)].count = 0;
        // The weather message does not print the description as the encounter message does, so it
        // serves as the reason when the read gives no other.
        const std::string why = read.why.empty() ? read.description : read.why;
        report(problem, 0, why);
        showWeatherError(platform, path, read.stage, detailOf(problem, 0, why));
        return false;
    }
    return loadWeatherChartFromBytes(store, platform, path, season, read.bytes, problem);
}

std::string problemDetail(const LoadProblem& problem) {
    std::string detail;
    const auto add = [&](int line, const std::string& why) {
        if (why.empty()) return;
        if (!detail.empty()) detail += '\n';
        if (line > 0) detail += "line " + std::to_string(line) + ": ";
        detail += why;
    };
    add(problem.line, problem.why);
    for (const LineNote& note : problem.textWarnings) add(note.line, note.why);
    return detail;
}

// LoadWeatherChart takes an empty result to mean that the user cancelled.
std::string ChooseFile(Platform& platform, const std::string& title, const std::string& initialName,
                       const std::string& filter, int filterIndex) {
    return platform.chooseOpenFile({title, initialName, filter, filterIndex});
}

}  // namespace olvar
