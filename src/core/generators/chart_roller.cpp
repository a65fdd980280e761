// SPDX-License-Identifier: MIT
#include "generators/chart_roller.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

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
std::string_view chooseAlternative(const ChartEntry& entry, RandomSource& random) {
    const std::size_t split = storedAlternativeSplit(entry);
    const std::string_view text = entry.text;
    if (split == std::string::npos) return text;
    if (random.draw() < 0.5f) return text.substr(1, split - 1);
    return text.substr(split + 1);
}

// The season a weather link names, nothing for none.
std::optional<Season> weatherLinkSeason(std::string_view text) {
    if (startsWithNoCase(text, "!SP")) return Season::Spring;
    if (startsWithNoCase(text, "!SU")) return Season::Summer;
    if (startsWithNoCase(text, "!A") || startsWithNoCase(text, "!F")) return Season::Autumn;
    if (startsWithNoCase(text, "!W")) return Season::Winter;
    return std::nullopt;
}

std::string weatherFallback(Season season) {
    return seasonName(season) + " weather change";
}

// " (size 66)": the size of a main chart's encounter, one piece.
std::string sizeTag(std::int16_t size) {
    std::string tag = " (size ";
    tag += numberText(size);
    tag += ')';
    return tag;
}

// " [Social/Culture:23]": the chart and the roll of a secondary chart's result, one piece.
std::string slotTag(ChartSlot slot, std::int16_t roll) {
    std::string tag = " [";
    tag += ChartName(slot);
    tag += ':';
    tag += numberText(roll);
    tag += ']';
    return tag;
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

ChartRoller::ChartRoller(const ChartStore& store, RandomSource& random, WeatherReportFormat format)
    : store_(store), random_(random), format_(std::move(format)) {}

rtf::RtfText ChartRoller::RandomEncounter(ChartSlot slot, const RollContext& context) {
    rtf::RtfText text;
    appendEncounter(slot, context, text);
    return text;
}

rtf::RtfText ChartRoller::LinkedEncounter(const std::string& chart, const RollContext& context) {
    rtf::RtfText text;
    appendLinked(chart, context, text);
    return text;
}

rtf::RtfText ChartRoller::RandomWeather(Season season) {
    rtf::RtfText text;
    appendWeather(season, text);
    return text;
}

void ChartRoller::appendEncounter(ChartSlot slot, const RollContext& context, rtf::RtfText& out) {
    const ChartRecord& chart = store_.charts[slot];
    if (chart.rows.empty()) {
        out += ChartName(slot);
        return;
    }
    DepthGuard depth(linkDepth_);

    // Both are drawn on every roll, in this order, whichever one the slot uses.
    const auto percentile = static_cast<std::int16_t>(dieRoll(random_, 100.0));
    const std::int16_t openEnded = OpenEndedDice(random_, kOpenHighEnd);
    const bool main = slot == ChartSlot::Main;
    const std::int16_t roll = (main || slot == ChartSlot::Social) ? percentile : openEnded;
    const bool useStill = main && context.still;

    // Rows are scanned in order; the first limit not below the roll wins. Past the last row the
    // main chart gives no encounter and the others give their last row.
    const auto chosen = std::find_if(
        chart.rows.begin(), chart.rows.end(),
        [&](const ChartEntry& row) { return (useStill ? row.stillLimit : row.limit) >= roll; });
    if (chosen == chart.rows.end() && main) {
        lastRow_[slot] = 0;
        return;
    }
    lastRow_[slot] = static_cast<std::int16_t>(
        chosen == chart.rows.end() ? chart.rows.size() : chosen - chart.rows.begin() + 1);

    const ChartEntry& entry = chosen == chart.rows.end() ? chart.rows.back() : *chosen;
    if (isLink(entry.text) && linkDepth_ > kMaxLinkDepth) {
        out += kTooManyLinks;
        return;
    }
    const std::string_view text = chooseAlternative(entry, random_);
    if (isLink(text)) {
        // A link reached through an alternative obeys the same limit; without it a row such as
        // "\!S\!S" on the social chart would follow itself without end.
        if (linkDepth_ > kMaxLinkDepth) {
            out += kTooManyLinks;
            return;
        }
        appendLinked(text.substr(1, 1), context, out);
        return;
    }
    out += text;
    if (main) {
        const std::int16_t size = OpenEndedDice(random_, kOpenHighEnd);
        out += sizeTag(size);
    } else {
        out += slotTag(slot, roll);
    }
}

void ChartRoller::appendLinked(std::string_view chart, const RollContext& context,
                               rtf::RtfText& out) {
    if (chart.empty()) return;
    switch (upper(chart.front())) {
        case 'S':
            return appendEncounter(ChartSlot::Social, context, out);
        case 'T':
            return appendEncounter(ChartSlot::Terrain, context, out);
        case 'V':
            return appendEncounter(ChartSlot::Vegetation, context, out);
        case 'W':
            return appendEncounter(ChartSlot::Water, context, out);
        case 'U':
            return appendEncounter(ChartSlot::Animals, context, out);
        case 'M':
            return appendEncounter(ChartSlot::Monsters, context, out);
        case 'C': {
            if (!weatherChanged_ || store_.weatherCharts[context.season].rows.empty()) {
                out += "Weather Change";
                appendWeather(context.season, out);
                return;
            }
            WeatherReport report;
            for (int item = 1; item <= static_cast<int>(report.items.size()); ++item)
                report.items[static_cast<std::size_t>(item - 1)] =
                    RandomWeatherItem(context.season, item);
            weatherChanged_(report);
            out += "Weather Change";
            out += format_(report);
            return;
        }
        default:
            out += chart.substr(1);
            return;
    }
}

void ChartRoller::appendWeather(Season season, rtf::RtfText& out) {
    if (store_.weatherCharts[season].rows.empty()) {
        out += weatherFallback(season);
        return;
    }
    // Each item rolls its own row; the calls are made in this order.
    WeatherReport report;
    for (int item = 1; item <= static_cast<int>(report.items.size()); ++item)
        report.items[static_cast<std::size_t>(item - 1)] = RandomWeatherItem(season, item);
    out += format_(report);
}

std::string ChartRoller::RandomWeatherItem(Season season, int itemNumber) {
    DepthGuard depth(linkDepth_);
    const float r = random_.draw();
    std::string text;
    const std::vector<WeatherEntry>& rows = store_.weatherCharts[season].rows;
    if (!rows.empty()) {
        const auto count = static_cast<double>(rows.size());
        const double picked = std::clamp(std::floor(count * r), 0.0, count - 1.0);
        text = weatherItemText(rows[static_cast<std::size_t>(picked)], itemNumber);
    }
    if (!isLink(text)) return text;
    if (linkDepth_ > kMaxLinkDepth) return kTooManyLinks;
    const std::optional<Season> linked = weatherLinkSeason(text);
    if (!linked) return text.substr(1);
    return RandomWeatherItem(*linked, itemNumber);
}

}  // namespace olvar
