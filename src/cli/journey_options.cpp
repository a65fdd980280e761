// SPDX-License-Identifier: MIT
#include "cli/journey_options.h"

#include <algorithm>
#include <charconv>

#include "common/numbers.h"
#include "journeys/day_plan.h"

namespace olvar::cli {

namespace {

// Reads the journey command's own options one at a time, then checks that the two required ones
// were given. A value is stored only after it has passed its checks, so an error leaves the field
// as it was; a repeated option replaces the earlier value. The helpers give nullopt for a word or
// number that is not allowed, which the caller turns into the usage error.
std::optional<ChartSlot> dailySlot(std::string_view word) {
    if (word == "social") return kSocialSlot;
    if (word == "veg") return kVegetationSlot;
    if (word == "water") return kWaterSlot;
    if (word == "terrain") return kTerrainSlot;
    return std::nullopt;
}

// A decimal number from 0 to 1, nothing else in the text.
std::optional<double> chance(std::string_view text) {
    // Signs, spaces and exponents are refused here, so "-0.5" and "1e-1" never reach readNumber.
    if (text.empty() || !std::all_of(text.begin(), text.end(),
                                     [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
        return std::nullopt;
    // Refuses "1.2.3" and a lone "."; ".5" and "1." go on to be read.
    if (std::count(text.begin(), text.end(), '.') > 1 ||
        text.find_first_of("0123456789") == std::string_view::npos)
        return std::nullopt;
    const double value = readNumber(text);
    // Only the upper end needs a test, as no minus sign can get this far.
    if (value > 1.0) return std::nullopt;
    return value;
}

}  // namespace

std::string readJourneyOption(JourneyOptions& options, std::string_view name,
                              const std::string& value) {
    if (name == "--markdown") {
        options.markdown = true;
    } else if (name == "--days") {
        int days = 0;
        // from_chars stops at the first character that does not fit, so end is compared with the
        // end of the text: "7x" reads as 7 but is refused. A number too large for int sets error.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), days);
        if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
            days < 1 || days > kMaxJourneyDays)
            return "--days takes a whole number from 1 to 365, not '" + value + "'";
        options.days = days;
    } else if (name == "--plan") {
        PlanOutcome plan = parseDayPlan(value);
        if (!plan.error.empty()) return "--plan: " + plan.error;
        options.plan = std::move(plan.plan);
    } else if (name == "--start") {
        const auto start = parseClockTime(value);
        if (!start)
            return "--start takes a time of day HH:MM from 00:00 to 23:59, not '" + value + "'";
        options.startMinute = *start;
        // startMinute holds a default, so this flag is the only sign that the time was typed.
        options.startGiven = true;
    } else if (name == "--persistence") {
        const auto persistence = chance(value);
        if (!persistence) return "--persistence takes a number from 0 to 1, not '" + value + "'";
        options.persistence = *persistence;
    } else if (name == "--daily") {
        std::vector<ChartSlot> slots;
        std::string_view rest(value);
        while (true) {
            const std::size_t comma = rest.find(',');
            // With no comma left, substr takes the whole rest. An empty word is refused, so
            // "veg,,water", a trailing comma and an empty value are all errors.
            const std::string_view word = rest.substr(0, comma);
            const auto slot = dailySlot(word);
            if (!slot)
                return "--daily takes social, veg, water and terrain separated by commas, not '" +
                       std::string(word) + "'";
            // A slot named twice is kept once, without an error.
            if (std::find(slots.begin(), slots.end(), *slot) == slots.end()) slots.push_back(*slot);
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        // Sorting makes the typed order meaningless: "water,social" and "social,water" give the
        // same list.
        std::sort(slots.begin(), slots.end());
        options.dailySlots = std::move(slots);
    }
    return {};
}

// Meant for after all options are read. With both missing, only --days is named.
std::string missingJourneyOption(const JourneyOptions& options) {
    if (!options.days) return "journey needs --days N";
    if (!options.plan)
        return "journey needs --plan, for example --plan \"moving 4, moving 4, still 16\"";
    return {};
}

}  // namespace olvar::cli
