// Feeds arbitrary bytes to the chart readers as a main chart, a secondary chart and a weather
// chart. Besides the sanitizers' checks it insists on what the store promises: a failed load
// gives exactly one message and leaves the chart empty, the row counts stay within their
// limits, and every stored text is ASCII.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "charts/chart_loader.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

bool isAscii(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\0') return false;
    }
    return true;
}

void checkEncounterLoad(olvar::ChartStore& store, olvar::ChartSlot slot, std::string_view bytes) {
    olvar::ChartLoad load = olvar::loadChartFromBytes("fuzz.oen", slot, bytes);
    const std::vector<std::string> messages = load.messages;
    const bool loaded = olvar::storeChart(store, slot, std::move(load));
    const olvar::ChartRecord& chart = store.charts[slot];
    require(messages.size() <= 1);
    if (loaded) {
        require(chart.fileName == "fuzz.oen");
        require(messages.empty() || messages[0].rfind("Warning: chart ", 0) == 0);
    } else {
        require(chart.rows.empty());
        require(messages.size() == 1 && messages[0].rfind("Error", 0) == 0);
    }
    require(chart.rows.size() <= static_cast<std::size_t>(olvar::kMaxChartRows));
    for (const olvar::ChartEntry& entry : chart.rows) {
        require(isAscii(entry.text));
        if (slot != olvar::kMainSlot) require(entry.stillLimit == 0);
    }
}

void checkWeatherLoad(olvar::ChartStore& store, std::string_view bytes) {
    olvar::WeatherLoad load = olvar::loadWeatherChartFromBytes("fuzz.oem", bytes);
    const bool quiet = load.messages.empty();
    const bool loaded = olvar::storeWeatherChart(store, olvar::kSpring, std::move(load));
    const olvar::WeatherChart& chart = store.weatherCharts[olvar::kSpring];
    require(loaded == quiet);
    if (!loaded) require(chart.rows.empty());
    require(chart.rows.size() <= static_cast<std::size_t>(olvar::kMaxWeatherRows));
    for (const olvar::WeatherEntry& entry : chart.rows) {
        for (const std::string* item : {&entry.temperature, &entry.humidity, &entry.cloud,
                                        &entry.precipitation, &entry.wind}) {
            require(isAscii(*item));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto store = std::make_unique<olvar::ChartStore>();
    checkEncounterLoad(*store, olvar::kMainSlot, bytes);
    checkEncounterLoad(*store, olvar::kSocialSlot, bytes);
    checkWeatherLoad(*store, bytes);

    // The corpus is mostly one kind of chart; try each body under the other headers too.
    const std::size_t lineEnd = bytes.find('\n');
    if (lineEnd != std::string_view::npos) {
        const std::string_view body = bytes.substr(lineEnd + 1);
        for (const char* header :
             {"OlvarWorks - Encounter\r\n", "OlvarWorks - Secondary Encounter\r\n",
              "OlvarWorks - Weather\r\n"}) {
            const std::string rebuilt = std::string(header) + std::string(body);
            checkEncounterLoad(*store, olvar::kMainSlot, rebuilt);
            checkEncounterLoad(*store, olvar::kAnimalsSlot, rebuilt);
            checkWeatherLoad(*store, rebuilt);
        }
    }
    return 0;
}
