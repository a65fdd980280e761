#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace olvar {

// Encounter slots, 1 to 7; index 0 of every slot array is never used.
inline constexpr std::int16_t kMainSlot = 1;
inline constexpr std::int16_t kSocialSlot = 2;
inline constexpr std::int16_t kVegetationSlot = 3;
inline constexpr std::int16_t kWaterSlot = 4;
inline constexpr std::int16_t kTerrainSlot = 5;
inline constexpr std::int16_t kMonstersSlot = 6;
inline constexpr std::int16_t kAnimalsSlot = 7;
inline constexpr std::int16_t kSlotCount = 7;

// Seasons, 1 to 4.
inline constexpr std::int16_t kSpring = 1;
inline constexpr std::int16_t kSummer = 2;
inline constexpr std::int16_t kAutumn = 3;
inline constexpr std::int16_t kWinter = 4;
inline constexpr std::int16_t kSeasonCount = 4;

inline constexpr std::int16_t kMaxChartRows = 200;
inline constexpr std::int16_t kMaxWeatherRows = 100;

// One row of an encounter chart. The text is an RTF fragment inserted verbatim into RTF
// documents, so it is kept ASCII only: the reader writes every other character as the RTF escape
// \uN with its Windows-1252 fallback (see charts/text_decoding.h), whether the file was UTF-8 or
// Windows-1252; "é" is kept as "\u233\'e9". The same holds for every weather item.
struct ChartEntry {
    ChartEntry() = default;
    ChartEntry(std::int16_t limit_, std::int16_t stillLimit_, std::string text_)
        : limit(limit_), stillLimit(stillLimit_), text(std::move(text_)) {}

    std::int16_t limit = 0;       // highest roll that selects the row
    std::int16_t stillLimit = 0;  // the same on the main chart while the party is still
    std::string text;
    // Where text splits into its two alternatives (the index of the backslash between them, npos
    // for none), found on the text as its author wrote it (charts/row_text.h). Unset for a text
    // that was not read from a file: it is then ASCII as written and read for its markers.
    std::optional<std::size_t> alternativeSplit;
};

// One encounter chart slot: rows 1 to count; count 0 means empty.
struct ChartRecord {
    std::array<ChartEntry, kMaxChartRows + 1> entries{};
    std::int16_t count = 0;
    std::string fileName;  // the last file loaded with success
};

// One weather row: items 1 to 5 in this order.
struct WeatherEntry {
    std::string temperature;
    std::string humidity;
    std::string cloud;
    std::string precipitation;
    std::string wind;
};

struct WeatherChart {
    std::array<WeatherEntry, kMaxWeatherRows + 1> entries{};
    std::int16_t count = 0;
};

// Everything the generators roll on, owned by the window for its whole life.
struct ChartStore {
    std::array<ChartRecord, kSlotCount + 1> charts{};
    std::array<WeatherChart, kSeasonCount + 1> weatherCharts{};
};

}  // namespace olvar
