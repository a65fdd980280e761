// SPDX-License-Identifier: MIT
#include "journeys/day_plan.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "common/ascii_case.h"
#include "common/numbers.h"

namespace olvar {

namespace {

// Converts day plans and clock times between text and values. parseDayPlan cuts the text at its
// commas, checks each segment as it goes and the total at the end; every failure leaves an error
// and an empty plan, so callers never see part of one. dayPlanText writes the same form back, and
// parseClockTime and clockTimeText do the like for minutes after midnight. The presets are
// ready-made plans that need no parsing.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A plain decimal number: digits with an optional fraction, nothing else.
std::optional<double> hoursNumber(std::string_view text) {
    // Signs, exponents and words such as "nan" are refused here, before readNumber sees the text;
    // a lone point fails for want of a digit.
    if (text.empty()) return std::nullopt;
    bool digits = false;
    bool point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits) return std::nullopt;
    return readNumber(text);
}

std::optional<int> twoDigitNumber(std::string_view text) {
    if (text.size() != 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
        !std::isdigit(static_cast<unsigned char>(text[1])))
        return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

}  // namespace

PlanOutcome parseDayPlan(std::string_view text) {
    PlanOutcome outcome;
    if (trimmed(text).empty()) {
        outcome.error = "the plan is empty";
        return outcome;
    }
    double total = 0.0;
    std::size_t number = 0;
    while (true) {
        // Without a comma, npos makes substr take all that is left, and the same value ends the
        // loop below.
        const std::size_t comma = text.find(',');
        const std::string_view part = trimmed(text.substr(0, comma));
        ++number;
        const std::string where = "segment " + std::to_string(number);
        if (part.empty()) {
            outcome.error = where + " is empty";
            outcome.plan.clear();
            return outcome;
        }
        const std::size_t space = part.find_first_of(" \t");
        const std::string mode = asciiLowered(part.substr(0, space));
        const std::string_view hoursText =
            space == std::string_view::npos ? std::string_view() : trimmed(part.substr(space));
        Segment segment;
        if (mode == "moving")
            segment.mode = SegmentMode::Moving;
        else if (mode == "still")
            segment.mode = SegmentMode::Still;
        else {
            outcome.error =
                where + " ('" + std::string(part) + "') must begin with moving or still";
            outcome.plan.clear();
            return outcome;
        }
        if (hoursText.empty()) {
            outcome.error = where + " ('" + std::string(part) + "') has no hours";
            outcome.plan.clear();
            return outcome;
        }
        const auto hours = hoursNumber(hoursText);
        // Refuses 0 as well as text that is no number. Written as a negated comparison, it would
        // also refuse a NaN, which compares false with everything.
        if (!hours || !(*hours > 0.0)) {
            outcome.error = where + " ('" + std::string(part) + "') needs hours above 0, not '" +
                            std::string(hoursText) + "'";
            outcome.plan.clear();
            return outcome;
        }
        segment.hours = *hours;
        total += *hours;
        outcome.plan.push_back(segment);
        if (comma == std::string_view::npos) break;
        // After a trailing comma this leaves an empty text, and the next round reports it as an
        // empty segment: "moving 4," fails at segment 2.
        text.remove_prefix(comma + 1);
    }
    // The small slack is for fractions that binary cannot hold exactly, whose sum may land a hair
    // above 24.
    if (total > kHoursPerDay + 1e-9) {
        outcome.error = "the segments add up to " + numberText(total) + " hours, more than 24";
        outcome.plan.clear();
    }
    return outcome;
}

std::string dayPlanText(const std::vector<Segment>& plan) {
    std::string text;
    for (const Segment& segment : plan) {
        if (!text.empty()) text += ", ";
        text += segmentModeWord(segment.mode);
        text += ' ';
        text += numberText(segment.hours);
    }
    return text;
}

std::optional<int> parseClockTime(std::string_view text) {
    text = trimmed(text);
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // Both sides need exactly two digits: "07:30" gives 450, while "7:30", "07: 30" and "07:30:00"
    // are refused.
    const auto hours = twoDigitNumber(text.substr(0, colon));
    const auto minutes = twoDigitNumber(text.substr(colon + 1));
    if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
    return *hours * 60 + *minutes;
}

std::string clockTimeText(int minutes) {
    minutes %= kMinutesPerDay;
    // The remainder of a negative number is negative in C++, so a day is added: -30 becomes 1410,
    // "23:30". Past midnight, 1500 becomes 60, "01:00".
    if (minutes < 0) minutes += kMinutesPerDay;
    const int h = minutes / 60;
    const int m = minutes % 60;
    // Starts as five colons; the digits overwrite all but the middle one.
    std::string text(5, ':');
    text[0] = static_cast<char>('0' + h / 10);
    text[1] = static_cast<char>('0' + h % 10);
    text[3] = static_cast<char>('0' + m / 10);
    text[4] = static_cast<char>('0' + m % 10);
    return text;
}

const std::vector<PlanPreset>& planPresets() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const std::vector<PlanPreset> kPresets{
        {"Travel day",
         {{SegmentMode::Moving, 4}, {SegmentMode::Moving, 4}, {SegmentMode::Still, 16}}},
        {"Rest day", {{SegmentMode::Still, 24}}},
        {"Forced march", {{SegmentMode::Moving, 12}, {SegmentMode::Still, 12}}},
    };
    return kPresets;
}

}  // namespace olvar
