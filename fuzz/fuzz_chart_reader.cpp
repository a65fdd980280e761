// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the chart readers as a main chart, a secondary chart and a weather
// chart. Besides the sanitizers' checks it insists on what the store promises: a failed load
// gives exactly one message and leaves the chart empty, the row counts stay within their
// limits, and every stored text is ASCII. It then rolls on what it loaded, with draws taken from
// the input, and rolls one row made of the input whose two alternatives it works out itself
// from the bytes as written, so that a roll which cuts a text elsewhere is found.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "charts/chart_loader.h"
#include "charts/text_decoding.h"
#include "generators/chart_roller.h"
#include "generators/random_source.h"
#include "generators/roll_context.h"
#include "output/weather_report.h"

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

// Draws taken in turn from the input's bytes, so that a finding replays exactly.
class BytesRandom : public olvar::RandomSource {
  public:
    explicit BytesRandom(std::string_view bytes) : bytes_(bytes) {}
    float draw() override {
        if (bytes_.empty()) return 0.5f;
        const auto byte = static_cast<unsigned char>(bytes_[next_++ % bytes_.size()]);
        return static_cast<float>(byte) / 256.0f;
    }
    void reseed() override {}

  private:
    std::string_view bytes_;
    std::size_t next_ = 0;
};

// Rolls every slot and season a few times; results stay ASCII and the depth comes back to 0.
void rollOnEverything(const olvar::ChartStore& store, std::string_view bytes) {
    BytesRandom random(bytes);
    for (const bool still : {false, true}) {
        const olvar::RollContext context{still, "4", olvar::kSpring};
        olvar::ChartRoller roller(store, random, olvar::weatherReportRtf);
        for (int round = 0; round < 2; ++round) {
            for (const olvar::ChartSlot slot : olvar::kChartSlots) {
                require(isAscii(roller.RandomEncounter(slot, context)));
                require(roller.linkDepth() == 0);
            }
            for (const olvar::Season season : olvar::kSeasons) {
                require(isAscii(roller.RandomWeather(season)));
                require(roller.linkDepth() == 0);
            }
        }
    }
}

// Draws from a list, then one half for anything more.
class ListRandom : public olvar::RandomSource {
  public:
    ListRandom(float a, float b, float c) : draws_{a, b, c} {}
    float draw() override { return next_ < 3 ? draws_[next_++] : 0.5f; }
    void reseed() override {}

  private:
    float draws_[3];
    std::size_t next_ = 0;
};

// One line of the input (without quotes) as the one text of a social chart. Both coins of the
// alternatives must give exactly the parts of the text as written, decoded.
void rollAuthoredRow(std::string_view line) {
    std::string text;
    for (const char c : line) {
        if (c != '"' && c != '\0') text += c;
    }
    const std::string file = "OlvarWorks - Secondary Encounter\r\n100,\"" + text + "\"\r\n";
    // One store for every call: a fresh one for each line would cost more than the roll.
    static const auto store = std::make_unique<olvar::ChartStore>();
    if (!olvar::storeChart(*store, olvar::kSocialSlot,
                           olvar::loadChartFromBytes("fuzz.oes", olvar::kSocialSlot, file)))
        return;
    if (store->charts[olvar::kSocialSlot].count() != 1) return;
    const olvar::TextEncoding encoding = olvar::detectEncoding(file);

    std::string first = text;
    std::string second = text;
    const std::size_t split =
        text.size() > 1 && text[0] == '\\' ? text.find('\\', 1) : std::string::npos;
    if (split != std::string::npos) {
        first = text.substr(1, split - 1);
        second = text.substr(split + 1);
    }
    for (const bool takeFirst : {true, false}) {
        const std::string part = olvar::decodeToRtfAscii(takeFirst ? first : second, encoding);
        // A link, also one that control characters the reader drops stood in front of: its
        // target decides.
        if (!part.empty() && part.front() == '!') continue;
        // The percentile roll 40, the open-ended roll 50 it ignores, then the coin.
        ListRandom random(0.395f, 0.495f, takeFirst ? 0.25f : 0.75f);
        olvar::ChartRoller roller(*store, random, olvar::weatherReportRtf);
        const std::string expected = part + " [Social/Culture:40]";
        require(roller.RandomEncounter(olvar::kSocialSlot, olvar::RollContext{}) == expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto store = std::make_unique<olvar::ChartStore>();
    checkEncounterLoad(*store, olvar::kMainSlot, bytes);
    checkEncounterLoad(*store, olvar::kSocialSlot, bytes);
    checkWeatherLoad(*store, bytes);
    rollOnEverything(*store, bytes);
    // Each of the first lines as a row text (a chart's rows hold "limit," in front of theirs).
    std::string_view rest = bytes;
    for (int line = 0; line < 8 && !rest.empty(); ++line) {
        const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        std::string_view text = rest.substr(0, end);
        if (const std::size_t comma = text.find(','); comma != std::string_view::npos)
            rollAuthoredRow(text.substr(comma + 1));
        rollAuthoredRow(text);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }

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
        rollOnEverything(*store, bytes);
    }
    return 0;
}
