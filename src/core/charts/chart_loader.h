// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_parser.h"
#include "charts/chart_record.h"

namespace olvar {

// Where and why a load went wrong, beyond the message the user is shown: the line of the file
// (counted from 1) of the row that failed, or of the first limit out of order. 0 when the
// problem has no line (the file could not be opened) or there was none.
struct LoadProblem {
    int line = 0;
    std::string why;
    // Texts of a chart that loaded which would spoil a result (unbalanced braces, \bin).
    std::vector<LineNote> textWarnings;
};

// The problem as lines "line N: why" (or the why alone when it has no line), the text warnings
// after it, one a line: what a message box about the load shows as its detail, and what `check`
// prints for the file.
std::string problemDetail(const LoadProblem& problem);

// What reading a chart file gave: the chart, or nothing when the load failed; the texts the user
// is to be shown, in order (the error of a failed load, or the warning of a chart whose limits
// are out of order, which still loads); and the problem's line and cause.
template <typename Chart>
struct LoadOutcome {
    std::optional<Chart> chart;
    std::vector<std::string> messages;
    LoadProblem problem;

    // The detail of the messages' box: the problem's lines and causes.
    std::string detail() const { return problemDetail(problem); }

    bool loaded() const { return chart.has_value(); }
};

using ChartLoad = LoadOutcome<ChartRecord>;
using WeatherLoad = LoadOutcome<WeatherChart>;

// Reads an encounter chart file of the kind of the slot (the main kind for the main slot, the
// secondary kind for the others). The chart carries the path as its file name, and as its source
// the path made absolute with the SHA-256 of the bytes read: the file is read once a load.
ChartLoad LoadChart(const std::string& path, ChartSlot slot);

// Reads a weather chart file. A path that names no file fails at the opening step; asking the
// user for another one is the caller's part.
WeatherLoad LoadWeatherChart(const std::string& path);

// The parts of the two readers after the file has been read: check the bytes of a chart file as
// if read from path. The fuzzer comes straight here.
ChartLoad loadChartFromBytes(const std::string& path, ChartSlot slot, std::string_view bytes);
WeatherLoad loadWeatherChartFromBytes(const std::string& path, std::string_view bytes);

// Puts the outcome of a load into the store: the chart when it loaded; otherwise the slot is
// emptied (no rows, no source) and keeps the file name it had. Gives whether the chart loaded.
bool storeChart(ChartStore& store, ChartSlot slot, ChartLoad&& load);
bool storeWeatherChart(ChartStore& store, Season season, WeatherLoad&& load);

}  // namespace olvar
