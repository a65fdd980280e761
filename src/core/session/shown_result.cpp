// SPDX-License-Identifier: MIT
#include "session/shown_result.h"

#include <array>
#include <utility>

#include "charts/chart_names.h"
#include "output/result_document.h"

namespace olvar {

namespace {

// Builds the ShownResult that the result view displays, either from a fresh SessionResult or from
// a stored log entry. Both overloads of shownResultOf pass their choices and charts through
// reportParametersOf, which finds the chart for each slot by its role name, and then set the
// remaining fields themselves. A session result has its document built from the body, while a log
// entry already carries the RTF and is copied as it is.
constexpr const char* kNoChart = "(none)";

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The name of the chart that had the slot's role, or "(none)".
std::string chartNamed(std::span<const ResultChart> charts, ChartSlot slot) {
    // Roles are compared exactly, so blanks at the end of the slot's name have to go first or
    // nothing would match. If two charts share a role, the first in the list wins.
    const std::string role = trimmed(ChartName(slot));
    for (const ResultChart& chart : charts)
        if (chart.role == role) return chart.name;
    return kNoChart;
}

}  // namespace

// Leaves journey and campaign at their defaults; a caller that has them sets them afterwards.
ReportParameters reportParametersOf(bool still, const std::string& hours, const std::string& season,
                                    std::span<const ResultChart> charts) {
    ReportParameters parameters;
    parameters.mainChart = chartNamed(charts, kMainSlot);
    parameters.social = chartNamed(charts, kSocialSlot);
    parameters.vegetation = chartNamed(charts, kVegetationSlot);
    parameters.water = chartNamed(charts, kWaterSlot);
    parameters.terrain = chartNamed(charts, kTerrainSlot);
    parameters.still = still;
    parameters.hours = hours;
    parameters.season = season;
    return parameters;
}

ShownResult shownResultOf(const SessionResult& result) {
    ShownResult shown;
    shown.rtf = resultDocument(result.body);
    shown.parameters = reportParametersOf(result.parameters.still, result.parameters.hours,
                                          result.parameters.season, result.charts.list());
    shown.parameters.journey = result.parameters.journey;
    if (result.when) shown.parameters.campaign = result.when->text;
    shown.kind = kindName(result.kind);
    return shown;
}

ShownResult shownResultOf(const log::LogEntry& entry) {
    // The log's charts are copied into the session's type so that both overloads share one lookup.
    // The list may die with this call, since the parameters keep their own copies of the names.
    std::vector<ResultChart> charts;
    charts.reserve(entry.charts.size());
    for (const log::ChartUse& use : entry.charts)
        charts.push_back({use.role, use.name, use.path, use.sha256});
    ShownResult shown;
    shown.rtf = entry.rtf;
    // An entry that recorded no still choice counts as not still.
    shown.parameters =
        reportParametersOf(entry.still.value_or(false), entry.hours, entry.season, charts);
    shown.parameters.campaign = entry.campaignWhen;
    shown.kind = entry.kind;
    shown.logId = entry.id;
    return shown;
}

}  // namespace olvar
