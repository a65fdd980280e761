// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "charts/chart_record.h"
#include "generators/random_source.h"
#include "generators/roll_context.h"
#include "rtf/rtf_text.h"

namespace olvar {

// The five items of one weather report, in the order temperature, humidity, cloud,
// precipitation, wind.
struct WeatherReport {
    std::array<std::string, 5> items;
};

// Writes a weather report as the text that stands in a result.
using WeatherReportFormat = std::function<rtf::RtfText(const WeatherReport&)>;

// Turns the loaded charts into result texts (RTF fragments, kept in their pieces: the chart texts
// and what the roller adds to them). One roller lives as long as the window; its link depth is 0
// between events.
class ChartRoller {
  public:
    // Weather reports, also those reached through a weather change link, are written by format.
    ChartRoller(const ChartStore& store, RandomSource& random, WeatherReportFormat format);

    // One result on the slot; the empty text means no encounter (main chart only).
    rtf::RtfText RandomEncounter(ChartSlot slot, const RollContext& context);
    // Follows a one-letter link (S, T, V, W, U, M, or C for a weather change).
    rtf::RtfText LinkedEncounter(const std::string& chart, const RollContext& context);
    // The season's weather report, or its fallback text when its chart is empty.
    rtf::RtfText RandomWeather(Season season);

    // The same three, their pieces appended to a text: a list of many results is rolled into one
    // text without a text of its own for each. Nothing appended to it means no encounter.
    void appendEncounter(ChartSlot slot, const RollContext& context, rtf::RtfText& out);
    void appendLinked(std::string_view chart, const RollContext& context, rtf::RtfText& out);
    void appendWeather(Season season, rtf::RtfText& out);
    // Item 1 to 5 (temperature, humidity, cloud, precipitation, wind); the empty text for any
    // other item number.
    std::string RandomWeatherItem(Season season, int itemNumber);

    std::int16_t linkDepth() const { return linkDepth_; }
    const ChartStore& store() const { return store_; }
    // The row the latest roll on the slot chose (1 to count), 0 before any roll or when the
    // main chart's roll passed every row.
    std::int16_t lastRow(ChartSlot slot) const { return lastRow_[slot]; }

    // Told the items of every report a "Weather Change" link rolls on a season whose chart has
    // rows, so that a journey can carry that weather on. The results do not change.
    using WeatherChangeObserver = std::function<void(const WeatherReport& report)>;
    void setWeatherChangeObserver(WeatherChangeObserver observer) {
        weatherChanged_ = std::move(observer);
    }

  private:
    const ChartStore& store_;
    RandomSource& random_;
    WeatherReportFormat format_;
    std::int16_t linkDepth_ = 0;
    BySlot<std::int16_t> lastRow_{};
    WeatherChangeObserver weatherChanged_;
};

}  // namespace olvar
