// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_slots.h"

namespace olvar {

inline constexpr std::int16_t kMaxChartRows = 200;
inline constexpr std::int16_t kMaxWeatherRows = 100;

// One row of an encounter chart. The text is an RTF fragment inserted verbatim into RTF
// documents, so it is kept ASCII only: the reader writes every other character as the RTF escape
// \uN with its Windows-1252 fallback (see charts/text_decoding.h), whether the file was UTF-8 or
// Windows-1252; "é" is kept as "\u233\'e9". The same holds for every weather item.
struct ChartEntry {
    std::int16_t limit = 0;       // highest roll that selects the row
    std::int16_t stillLimit = 0;  // the same on the main chart while the party is still
    std::string text;
    int line = 0;  // in the file, counted from 1
    // Where text splits into its two alternatives (the index of the backslash between them, npos
    // for none), found on the text as its author wrote it (charts/row_text.h). Unset for a text
    // that was not read from a file: it is then ASCII as written and read for its markers.
    std::optional<std::size_t> alternativeSplit = std::nullopt;
};

// The file a loaded chart was read from: its path made absolute when it was loaded, and the
// SHA-256 (lower-case hex) of the bytes that load read. Both empty while nothing is loaded.
struct ChartSource {
    std::string path;
    std::string sha256;
    bool operator==(const ChartSource&) const = default;
};

// One encounter chart slot; no rows means empty.
struct ChartRecord {
    std::vector<ChartEntry> rows;
    std::string fileName;  // the last file loaded with success, as it was named
    ChartSource source;    // the file of the chart loaded now

    std::int16_t count() const { return static_cast<std::int16_t>(rows.size()); }
};

// One weather row: items 1 to 5 in this order.
struct WeatherEntry {
    std::string temperature;
    std::string humidity;
    std::string cloud;
    std::string precipitation;
    std::string wind;
    int line = 0;  // in the file, counted from 1
};

// Item 1 to 5 of a weather row (temperature, humidity, cloud, precipitation, wind); the empty
// text for any other number.
const std::string& weatherItemText(const WeatherEntry& entry, int itemNumber);

struct WeatherChart {
    std::vector<WeatherEntry> rows;
    ChartSource source;  // the file of the chart loaded now

    std::int16_t count() const { return static_cast<std::int16_t>(rows.size()); }
};

// Everything the generators roll on.
struct ChartStore {
    BySlot<ChartRecord> charts;
    BySeason<WeatherChart> weatherCharts;
};

}  // namespace olvar
