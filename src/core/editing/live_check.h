// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "charts/chart_loader.h"
#include "charts/chart_record.h"
#include "editing/chart_document.h"
#include "odds/chart_odds.h"

namespace olvar::editing {

// What the odds engine and the chart reader say of one row of an edited chart.
struct RowCheck {
    int line = 0;                       // in the file as it would be saved
    std::optional<odds::RowOdds> odds;  // when the chart loads
    std::vector<std::string> hazards;   // every warning the reader and the engine give the row
};

// The edited chart as the program would take it once saved: whether it loads, each row's exact
// chances and hazards, and the main chart's stretch figures with it in its place.
struct LiveCheck {
    bool loads = false;
    std::vector<RowCheck> rows;               // one for each row of the document
    std::vector<std::string> chartHazards;    // those on no row (the header, the whole chart)
    std::optional<odds::StretchOdds> moving;  // the main chart's stretch, when it has rows
    std::optional<odds::StretchOdds> still;
};

// The chart the document's bytes load as, read as the window reads the place's file.
ChartLoad loadDocument(const ChartDocument& document, ChartSlot slot, const std::string& path);
WeatherLoad loadWeatherDocument(const ChartDocument& document, const std::string& path);

// The loaded charts with the document's chart in its place; nothing, and why, when the
// document does not load.
struct StoreWith {
    std::optional<ChartStore> store;
    std::string why;
};
StoreWith storeWithDocument(const ChartStore& loaded, const ChartDocument& document,
                            const ChartPlace& place, const std::string& path);

// Checks the document against the loaded charts, its links followed into them.
LiveCheck checkDocument(const ChartDocument& document, const ChartPlace& place,
                        const ChartStore& loaded, const std::string& path);

}  // namespace olvar::editing
