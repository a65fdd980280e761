// SPDX-License-Identifier: MIT
#include "journeys/journey.h"

#include <cmath>

#include "common/numbers.h"

namespace olvar {

// Checks a journey's values and gives the small conversions that other code shares. journeyProblem
// stops at the first fault, so its order decides which message is shown.
std::string journeyProblem(const Journey& journey) {
    if (journey.days < 1 || journey.days > kMaxJourneyDays)
        return "the days must be 1 to " + std::to_string(kMaxJourneyDays);
    if (journey.startMinute < 0 || journey.startMinute >= kMinutesPerDay)
        return "the start time must be 00:00 to 23:59";
    if (journey.plan.empty()) return "the day plan has no segment";
    double total = 0.0;
    for (const Segment& segment : journey.plan) {
        if (!(segment.hours > 0.0)) return "a segment needs more than 0 hours";
        total += segment.hours;
    }
    // The same slack as in parseDayPlan, so that a plan it accepted is not refused here over
    // rounding.
    if (total > kHoursPerDay + 1e-9)
        return "the segments add up to " + numberText(total) + " hours, more than 24";
    // Asking for the good range and negating it refuses a NaN too.
    if (!(journey.persistence >= 0.0 && journey.persistence <= 1.0))
        return "the persistence must be 0 to 1";
    for (const ChartSlot slot : journey.dailySlots) {
        if (slotNumber(slot) < slotNumber(kSocialSlot) ||
            slotNumber(slot) > slotNumber(kTerrainSlot))
            return "a daily roll must be social, vegetation, water or terrain";
    }
    return {};
}

const char* segmentModeWord(SegmentMode mode) {
    return mode == SegmentMode::Still ? "still" : "moving";
}

int segmentMinutes(const Segment& segment) {
    // 1.5 hours give 90 minutes and 0.33 hours give 20. Below half a minute the result is 0,
    // though the hours are above 0.
    return static_cast<int>(std::lround(segment.hours * 60.0));
}

}  // namespace olvar
