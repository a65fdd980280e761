#include "generators/chart_roller.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "charts/chart_names.h"
#include "charts/row_text.h"
#include "common/numbers.h"
#include "generators/open_ended_dice.h"

namespace olvar {

namespace {

// Links are followed while the depth, counting the roll in progress, is at most this.
constexpr std::int16_t kMaxLinkDepth = 20;
constexpr const char* kTooManyLinks = "((error: followed too many links))";

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (upper(text[i]) != upper(prefix[i])) return false;
    }
    return true;
}

bool isLink(std::string_view text) {
    return !text.empty() && text.front() == '!';
}

// "\first\second": one of the two parts with even odds. Only the first backslash after the
// leading one splits, so the second part keeps any further backslashes.
std::string chooseAlternative(const ChartEntry& entry, RandomSource& random) {
    const std::size_t split = storedAlternativeSplit(entry);
    if (split == std::string::npos) return entry.text;
    if (random.draw() < 0.5f) return entry.text.substr(1, split - 1);
    return entry.text.substr(split + 1);
}

// The season a weather link names, 0 for none.
std::int16_t weatherLinkSeason(std::string_view text) {
    if (startsWithNoCase(text, "!SP")) return kSpring;
    if (startsWithNoCase(text, "!SU")) return kSummer;
    if (startsWithNoCase(text, "!A") || startsWithNoCase(text, "!F")) return kAutumn;
    if (startsWithNoCase(text, "!W")) return kWinter;
    return 0;
}

const std::string& weatherField(const WeatherEntry& entry, std::int16_t itemNumber) {
    static const std::string kNone;
    switch (itemNumber) {
        case 1:
            return entry.temperature;
        case 2:
            return entry.humidity;
        case 3:
            return entry.cloud;
        case 4:
            return entry.precipitation;
        case 5:
            return entry.wind;
        default:
            return kNone;
    }
}

std::string weatherFallback(std::int16_t season) {
    const std::string name = seasonName(season);
    return name.empty() ? std::string() : name + " weather change";
}

bool isSlot(std::int16_t chartNumber) {
    return chartNumber >= 1 && chartNumber <= kSlotCount;
}
bool isSeason(std::int16_t season) {
    return season >= 1 && season <= kSeasonCount;
}

// Keeps the depth balanced on every way out of a roll.
class DepthGuard {
  public:
    explicit DepthGuard(std::int16_t& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

  private:
    std::int16_t& depth_;
};

}  // namespace

ChartRoller::ChartRoller(const ChartStore& store, RandomSource& random, const PartyState& party)
    : store_(store), random_(random), party_(party) {}

std::string ChartRoller::RandomEncounter(std::int16_t chartNumber) {
    // A number outside the slots names no chart and is treated as an empty slot.
    if (!isSlot(chartNumber) || store_.charts[chartNumber].count <= 0) {
        return ChartName(chartNumber);
    }
    const ChartRecord& chart = store_.charts[chartNumber];
    const std::int16_t count = std::min<std::int16_t>(chart.count, kMaxChartRows);
    DepthGuard depth(linkDepth_);

    // Both are drawn on every roll, in this order, whichever one the slot uses.
    const auto percentile = static_cast<std::int16_t>(dieRoll(random_, 100.0));
    const std::int16_t openEnded = OpenEndedDice(random_, kOpenHighEnd);
    const bool main = chartNumber == kMainSlot;
    const std::int16_t roll = (main || chartNumber == kSocialSlot) ? percentile : openEnded;
    const bool useStill = main && party_.isStill();

    // Rows are scanned in order; the first limit not below the roll wins. Past the last row the
    // main chart gives no encounter and the others give their last row.
    std::int16_t chosen = 0;
    for (std::int16_t row = 1; row <= count; ++row) {
        const ChartEntry& entry = chart.entries[row];
        if ((useStill ? entry.stillLimit : entry.limit) >= roll) {
            chosen = row;
            break;
        }
    }
    if (chosen == 0) {
        if (main) return std::string();
        chosen = count;
    }

    const ChartEntry& entry = chart.entries[chosen];
    if (isLink(entry.text) && linkDepth_ > kMaxLinkDepth) return kTooManyLinks;
    const std::string text = chooseAlternative(entry, random_);
    if (isLink(text)) {
        // A link reached through an alternative obeys the same limit; without it a row such as
        // "\!S\!S" on the social chart would follow itself without end.
        if (linkDepth_ > kMaxLinkDepth) return kTooManyLinks;
        return LinkedEncounter(text.substr(1, 1));
    }
    if (main) {
        const std::int16_t size = OpenEndedDice(random_, kOpenHighEnd);
        return text + " (size " + numberText(size) + ")";
    }
    return text + " [" + ChartName(chartNumber) + ":" + numberText(roll) + "]";
}

std::string ChartRoller::LinkedEncounter(const std::string& chart) {
    if (chart.empty()) return std::string();
    switch (upper(chart.front())) {
        case 'S':
            return RandomEncounter(kSocialSlot);
        case 'T':
            return RandomEncounter(kTerrainSlot);
        case 'V':
            return RandomEncounter(kVegetationSlot);
        case 'W':
            return RandomEncounter(kWaterSlot);
        case 'U':
            return RandomEncounter(kAnimalsSlot);
        case 'M':
            return RandomEncounter(kMonstersSlot);
        case 'C':
            return "Weather Change" + RandomWeather(party_.currentSeason());
        default:
            return chart.substr(1);
    }
}

std::string ChartRoller::RandomWeather(std::int16_t chartNumber) {
    if (!isSeason(chartNumber) || store_.weatherCharts[chartNumber].count <= 0) {
        return weatherFallback(chartNumber);
    }
    // Each item rolls its own row; the calls are made in this order.
    std::string report = "\\par    \\ul Temperature\\plain\\f2\\fs17 : ";
    report += RandomWeatherItem(chartNumber, 1);
    report += "\\par    \\ul Humidity\\plain\\f2\\fs17 : ";
    report += RandomWeatherItem(chartNumber, 2);
    report += "\\par    \\ul Cloud\\plain\\f2\\fs17 : ";
    report += RandomWeatherItem(chartNumber, 3);
    report += "\\par    \\ul Precipitation\\plain\\f2\\fs17 : ";
    report += RandomWeatherItem(chartNumber, 4);
    report += "\\par    \\ul Wind\\plain\\f2\\fs17 : ";
    report += RandomWeatherItem(chartNumber, 5);
    return report;
}

std::string ChartRoller::RandomWeatherItem(std::int16_t chartNumber, std::int16_t itemNumber) {
    DepthGuard depth(linkDepth_);
    const float r = random_.draw();
    std::string text;
    if (isSeason(chartNumber)) {
        const WeatherChart& chart = store_.weatherCharts[chartNumber];
        const std::int16_t count = std::min<std::int16_t>(chart.count, kMaxWeatherRows);
        if (count > 0) {
            const double picked = std::floor(static_cast<double>(count) * r) + 1.0;
            const auto row =
                static_cast<std::int16_t>(std::clamp(picked, 1.0, static_cast<double>(count)));
            text = weatherField(chart.entries[row], itemNumber);
        }
    }
    if (!isLink(text)) return text;
    if (linkDepth_ > kMaxLinkDepth) return kTooManyLinks;
    const std::int16_t season = weatherLinkSeason(text);
    if (season == 0) return text.substr(1);
    return RandomWeatherItem(season, itemNumber);
}

}  // namespace olvar
