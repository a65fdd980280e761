// SPDX-License-Identifier: MIT
#include "charts/chart_loader.h"

#include "charts/chart_file.h"
#include "charts/chart_parser.h"
#include "common/numbers.h"
#include "common/sha256.h"

#include <filesystem>
#include <system_error>

namespace olvar {

namespace {

// "Error reading file C:\x.oen: 62 (Input past end of file)"
std::string encounterError(const std::string& path, const std::string& stage, int errorNumber,
                           const std::string& description) {
    // The number and brackets stand even without a system error: a bad format gives "Error: file
    // not of proper format - x.oen: 0 ()".
    return "Error" + stage + " " + path + ":" + " " + std::to_string(errorNumber) + " (" +
           description + ")";
}

// Weather messages name the step and the file only.
std::string weatherError(const std::string& path, const std::string& stage) {
    return "Error" + stage + " " + path;
}

std::string orderWhy(const OrderProblem& drop) {
    const char* column = drop.stillColumn ? "still limit " : "limit ";
    return column + numberText(drop.value) + " is lower than the " + column +
           numberText(drop.previous) +
           " of the row before it, so this row can never be rolled (a roll takes the first row "
           "whose limit is not below it): put the rows in ascending order of their limits";
}

template <typename Chart>
LoadOutcome<Chart> failed(std::string message, int line, std::string why) {
    // The chart stays empty, which is what loaded() tests. The message is for the user, while the
    // line and cause go into the detail.
    LoadOutcome<Chart> outcome;
    outcome.messages.push_back(std::move(message));
    outcome.problem = LoadProblem{line, std::move(why), {}};
    return outcome;
}

// The path made absolute against the current folder now, so that it names the same file from
// anywhere later; as given when that cannot be done.
std::string absolutePath(const std::string& path) {
    std::error_code error;
    // The overload with an error code reports a failure there instead of throwing.
    const std::filesystem::path whole = std::filesystem::absolute(path, error);
    if (error) return path;
    // Only the text of the path is tidied, as a/../b to b; symbolic links are not followed.
    return whole.lexically_normal().string();
}

ChartSource sourceOf(const std::string& path, std::string_view bytes) {
    // Hashes the bytes already in memory, so the digest belongs to what was parsed even if the
    // file changes afterwards.
    return {absolutePath(path), sha256Hex(bytes)};
}

}  // namespace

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

ChartLoad loadChartFromBytes(const std::string& path, ChartSlot slot, std::string_view bytes) {
    ChartRecord record;
    // The slot matters only as main or not main: the six other slots share the secondary layout.
    EncounterParse parse = parseEncounterChart(bytes, slot == ChartSlot::Main, record);
    if (parse.failure) {
        const ChartFailure& failure = *parse.failure;
        return failed<ChartRecord>(
            encounterError(path, failure.stage, failure.errorNumber, failure.description),
            failure.line, failure.why);
    }
    record.fileName = path;
    record.source = sourceOf(path, bytes);
    ChartLoad outcome;
    outcome.chart = std::move(record);
    // Limits out of order give a warning, not a failure. The chart is already in the outcome, and
    // the message names the value that fell, such as 20 after 30.
    if (parse.outOfOrder) {
        const std::string value = numberText(parse.outOfOrder->value);
        outcome.messages.push_back("Warning: chart " + path + " had invalid data at" + " " + value);
        outcome.problem.line = parse.outOfOrder->line;
        outcome.problem.why = orderWhy(*parse.outOfOrder);
    }
    // These add no message of their own, so a caller learns of them only from the problem or its
    // detail.
    outcome.problem.textWarnings = std::move(parse.textWarnings);
    return outcome;
}

ChartLoad LoadChart(const std::string& path, ChartSlot slot) {
    const ChartFileRead read = readChartFile(path);
    if (!read.ok) {
        return failed<ChartRecord>(
            encounterError(path, read.stage, read.errorNumber, read.description), 0, read.why);
    }
    return loadChartFromBytes(path, slot, read.bytes);
}

WeatherLoad loadWeatherChartFromBytes(const std::string& path, std::string_view bytes) {
    WeatherChart chart;
    std::vector<LineNote> textWarnings;
    // Warnings gather in a local list and are handed on only after success; a failed parse leaves
    // them behind.
    if (const auto failure = parseWeatherChart(bytes, chart, &textWarnings)) {
        return failed<WeatherChart>(weatherError(path, failure->stage), failure->line,
                                    failure->why);
    }
    chart.source = sourceOf(path, bytes);
    WeatherLoad outcome;
    outcome.chart = std::move(chart);
    outcome.problem.textWarnings = std::move(textWarnings);
    return outcome;
}

WeatherLoad LoadWeatherChart(const std::string& path) {
    const ChartFileRead read = readChartFile(path);
    if (!read.ok) {
        // A weather message has no room for the system's error, so the cause has to carry it, with
        // the description as the fallback.
        return failed<WeatherChart>(weatherError(path, read.stage), 0,
                                    read.why.empty() ? read.description : read.why);
    }
    return loadWeatherChartFromBytes(path, read.bytes);
}

// Moves the chart out of the load, so the caller must not rely on its contents afterwards. On
// failure only rows and source are reset, which is why fileName survives.
bool storeChart(ChartStore& store, ChartSlot slot, ChartLoad&& load) {
    ChartRecord& record = store.charts[slot];
    if (!load.chart) {
        record.rows.clear();
        // Cleared with the rows, or the record would still name a source for rows it no longer
        // holds.
        record.source = {};
        return false;
    }
    record = std::move(*load.chart);
    return true;
}

// Follows the same rule as storeChart: success replaces the season's whole chart, and failure
// empties its rows and source but touches nothing else.
bool storeWeatherChart(ChartStore& store, Season season, WeatherLoad&& load) {
    WeatherChart& chart = store.weatherCharts[season];
    if (!load.chart) {
        chart.rows.clear();
        chart.source = {};
        return false;
    }
    chart = std::move(*load.chart);
    return true;
}

}  // namespace olvar
