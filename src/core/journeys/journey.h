// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_record.h"

namespace olvar {

// The limits of a journey.
inline constexpr int kMaxJourneyDays = 365;
inline constexpr double kHoursPerDay = 24.0;
inline constexpr int kMinutesPerDay = 24 * 60;

enum class SegmentMode { Moving, Still };

// One stretch of a day: the party moves or stays put for some hours.
struct Segment {
    SegmentMode mode = SegmentMode::Moving;
    double hours = 0.0;

    bool operator==(const Segment&) const = default;
};

// What a campaign's calendar tells of one day of a journey. Night is before the sunrise and from
// the sunset on (minutes after the day's midnight): 0 and 1440 for a sun that does not set, 1440
// and 1440 for one that does not rise.
struct JourneyDayCalendar {
    std::string heading;  // follows "Day N" in the day's heading
    std::optional<int> sunrise;
    std::optional<int> sunset;
    std::optional<std::array<std::string, 5>> weather;  // the report pinned on the day

    bool operator==(const JourneyDayCalendar&) const = default;
};

// Everything that decides a journey; the same values on the same charts give the same document.
struct Journey {
    int days = 1;               // 1 .. kMaxJourneyDays
    int startMinute = 360;      // minutes after midnight at which every day begins (06:00)
    std::vector<Segment> plan;  // each day's segments, at most 24 hours together
    Season season = kSpring;
    double persistence = 0.5;           // the chance that a weather item keeps yesterday's text
    std::vector<ChartSlot> dailySlots;  // secondary slots rolled once a day, in slot order
    std::uint32_t seed = 0;
    // With a campaign: one entry a day, in order; without one, empty.
    std::vector<JourneyDayCalendar> calendar;

    bool operator==(const Journey&) const = default;
};

// The first thing wrong with the journey's values, or the empty text when they are usable.
std::string journeyProblem(const Journey& journey);

// "moving" or "still".
const char* segmentModeWord(SegmentMode mode);

// A segment's length in whole minutes (hours x 60, rounded to the nearest minute).
int segmentMinutes(const Segment& segment);

}  // namespace olvar
