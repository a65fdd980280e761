// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_slots.h"

namespace olvar::odds {

enum class ChartKind { Main, Secondary, Weather };

// One row of a chart and its chance of being chosen by a roll on that chart.
struct RowOdds {
    int line = 0;  // in the chart file, counted from 1
    std::int16_t limit = 0;
    std::int16_t stillLimit = 0;  // main charts only
    std::string text;             // as stored; weather rows: the five items joined by " / "
    std::string shown;            // the text as it shows, UTF-8 (shownText, shownWeatherItem)
    double p = 0;                 // secondary and weather charts
    double pMoving = 0;           // main chart
    double pStill = 0;            // main chart
    bool hazard = false;          // a warning names this row's line
    // The rolls that choose the row, "12-15", "96+" (a secondary chart's last row) or "" when
    // none; secondary charts fill only rangeMoving.
    std::string rangeMoving;
    std::string rangeStill;
    // Weather rows: for each of the five items, the chance that a report of this season shows
    // this row's item. Less than p where the item links on to another season, more where other
    // rows link here.
    std::array<double, 5> pItems{};
};

// One stretch of the main chart in one column: the list stops at the first roll without an
// encounter and holds at most 25 entries; a 26th encounter gives the warning.
struct StretchOdds {
    double pEncounter = 0;  // one roll gives an encounter
    double expected = 0;    // encounters in the list, on average
    double pLimit = 0;      // the list runs into the limit and the warning shows
};

struct OddsWarning {
    int line = 0;  // 0 when the warning concerns the chart as a whole
    std::string message;
};

struct ChartOdds {
    std::string file;
    ChartKind kind = ChartKind::Secondary;
    ChartSlot slot = ChartSlot::Main;  // encounter charts
    Season season = Season::Spring;    // weather charts
    std::vector<RowOdds> rows;
    std::optional<StretchOdds> moving;  // main chart only
    std::optional<StretchOdds> still;
    std::vector<OddsWarning> warnings;
};

struct OddsReport {
    std::vector<ChartOdds> charts;
};

const char* kindName(ChartKind kind);  // "main", "secondary", "weather"

}  // namespace olvar::odds
