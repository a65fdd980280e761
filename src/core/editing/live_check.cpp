// SPDX-License-Identifier: MIT
#include "editing/live_check.h"

#include <algorithm>

#include "charts/chart_loader.h"
#include "odds/chart_inspector.h"

namespace olvar::editing {

namespace {

// The index of the row on the line, or -1.
int rowOfLine(const std::vector<int>& lines, int line) {
    // lines holds one entry for each row, in row order, so the position found is the row's index.
    // The header and blank lines are not in it and give -1.
    const auto found = std::find(lines.begin(), lines.end(), line);
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

void addHazard(LiveCheck& check, const std::vector<int>& lines, int line, const std::string& why) {
    if (why.empty()) return;
    const int row = rowOfLine(lines, line);
    std::vector<std::string>& into =
        row < 0 ? check.chartHazards : check.rows[static_cast<std::size_t>(row)].hazards;
    if (std::find(into.begin(), into.end(), why) == into.end()) into.push_back(why);
}

}  // namespace

// Loads from bytes() rather than from the rows, so the result and its line numbers are those of
// the file as it would be saved.
ChartLoad loadDocument(const ChartDocument& document, ChartSlot slot, const std::string& path) {
    return loadChartFromBytes(path, slot, document.bytes());
}

WeatherLoad loadWeatherDocument(const ChartDocument& document, const std::string& path) {
    return loadWeatherChartFromBytes(path, document.bytes());
}

StoreWith storeWithDocument(const ChartStore& loaded, const ChartDocument& document,
                            const ChartPlace& place, const std::string& path) {
    StoreWith with;
    // The edited chart replaces its counterpart in a copy; the caller's charts are not touched.
    ChartStore store = loaded;
    if (const Season* season = std::get_if<Season>(&place)) {
        WeatherLoad load = loadWeatherDocument(document, path);
        // Returning here leaves with.store empty, which is how callers tell that the load failed.
        if (!load.chart) {
            with.why = load.problem.why;
            return with;
        }
        store.weatherCharts[*season] = std::move(*load.chart);
    } else {
        const ChartSlot slot = std::get<ChartSlot>(place);
        ChartLoad load = loadDocument(document, slot, path);
        if (!load.chart) {
            with.why = load.problem.why;
            return with;
        }
        store.charts[slot] = std::move(*load.chart);
    }
    with.store = std::move(store);
    return with;
}

LiveCheck checkDocument(const ChartDocument& document, const ChartPlace& place,
                        const ChartStore& loaded, const std::string& path) {
    LiveCheck check;
    // These are line numbers in bytes(), the same text the loaders read, so a reported line can be
    // traced back to its row.
    const std::vector<int> lines = document.rowLines();
    check.rows.resize(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) check.rows[i].line = lines[i];

    ChartStore store = loaded;
    LoadProblem problem;
    if (const Season* season = std::get_if<Season>(&place)) {
        WeatherLoad load = loadWeatherDocument(document, path);
        // Read before the chart is moved out of load below.
        check.loads = load.loaded();
        problem = load.problem;
        store.weatherCharts[*season] = load.chart ? std::move(*load.chart) : WeatherChart{};
    } else {
        const ChartSlot slot = std::get<ChartSlot>(place);
        ChartLoad load = loadDocument(document, slot, path);
        check.loads = load.loaded();
        problem = load.problem;
        store.charts[slot] = load.chart ? std::move(*load.chart) : ChartRecord{};
    }
    // The reader's failure, or the first limit out of order of a chart that loads.
    addHazard(check, lines, problem.line, problem.why);
    // Without a chart there are no odds. The rows still carry their line numbers and the reader's
    // message, while moving and still stay unset.
    if (!check.loads) return check;

    const odds::ChartInspector inspector(store);
    const odds::ChartOdds chart = std::holds_alternative<Season>(place)
                                      ? inspector.weatherChart(std::get<Season>(place), path)
                                      : inspector.encounterChart(std::get<ChartSlot>(place));
    for (const odds::RowOdds& row : chart.rows) {
        const int index = rowOfLine(lines, row.line);
        if (index >= 0) check.rows[static_cast<std::size_t>(index)].odds = row;
    }
    for (const odds::OddsWarning& warning : chart.warnings)
        addHazard(check, lines, warning.line, warning.message);
    // The figures come from the store with the edited chart in it. They are worked out for an edit
    // of any place, as long as the main chart has rows.
    if (!store.charts[kMainSlot].rows.empty()) {
        // When the main chart is the one being edited, its odds were already computed above and
        // are reused.
        const odds::ChartOdds main =
            std::holds_alternative<ChartSlot>(place) && std::get<ChartSlot>(place) == kMainSlot
                ? chart
                : inspector.encounterChart(kMainSlot);
        check.moving = main.moving;
        check.still = main.still;
    }
    return check;
}

}  // namespace olvar::editing
