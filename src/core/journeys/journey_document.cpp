// SPDX-License-Identifier: MIT
#include "journeys/journey_document.h"

#include "charts/chart_names.h"
#include "common/numbers.h"
#include "journeys/day_plan.h"
#include "output/result_document.h"
#include "output/single_rolls.h"

namespace olvar {

namespace {

// Writes a rolled journey as RTF. journeyDocument has rollJourney do the rolling, journeyBody lay
// out the outcome, and resultDocument wrap it. The body runs from a line of parameters through the
// days, each with its weather, daily rolls and segments, to a count of encounters per day. The
// helpers above journeyBody each make one piece of text and roll nothing, so the same outcome
// always gives the same pieces.
constexpr const char* kBodyStyle = "\\plain\\f2\\fs17 ";
// Switches its own italics off again, so the text after it needs no reset.
constexpr const char* kLimitNote = "\\i Warning: too many encounters generated\\i0\\par ";

}  // namespace

const char* dailyRollWord(ChartSlot slot) {
    switch (slot) {
        case kSocialSlot:
            return "social";
        case kVegetationSlot:
            return "veg";
        case kWaterSlot:
            return "water";
        case kTerrainSlot:
            return "terrain";
        default:
            return "";
    }
}

std::string journeyParametersText(const Journey& journey) {
    std::string text = std::to_string(journey.days) + (journey.days == 1 ? " day" : " days");
    text += " from " + clockTimeText(journey.startMinute);
    text += "; plan: " + dayPlanText(journey.plan);
    text += "; season: " + seasonName(journey.season);
    text += "; weather persistence: " + numberText(journey.persistence);
    text += "; daily rolls: ";
    // The loop below writes nothing for an empty list, so the label would stand without a value.
    if (journey.dailySlots.empty()) text += "none";
    for (std::size_t i = 0; i < journey.dailySlots.size(); ++i) {
        if (i > 0) text += ", ";
        text += dailyRollWord(journey.dailySlots[i]);
    }
    text += "; seed: " + std::to_string(journey.seed);
    return text;
}

std::string segmentHeading(const SegmentOutcome& segment) {
    // \'96 is the RTF escape for an en dash in Windows-1252. The end time wraps at midnight: 20:00
    // with 8 hours ends at 04:00, and a full day shows the same time twice.
    return clockTimeText(segment.startMinute) + "\\'96" +
           clockTimeText(segment.startMinute + segmentMinutes(segment.segment)) + " " +
           segmentModeWord(segment.segment.mode);
}

std::string nightMark(const SegmentOutcome& segment, const JourneyDayCalendar& day) {
    // Both times are needed to tell night from day; with either one unset the heading gets no
    // mark.
    if (!day.sunrise || !day.sunset) return {};
    const int begin = segment.startMinute;
    const int end = begin + segmentMinutes(segment.segment);
    const auto atNight = [&](int minute) {
        // Segments can run past midnight, so the minute is brought back into one day before
        // comparing. The same day's sunrise and sunset then serve for the hours after midnight.
        const int m = ((minute % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
        return m < *day.sunrise || m >= *day.sunset;
    };
    const bool startsAtNight = atNight(begin);
    // Walks minute by minute to the first change and names only that one. With sunrise 360 and
    // sunset 1080, a segment from 16:00 to midnight changes at minute 1080: " (night from 18:00)".
    // The end is left out, so a segment that ends just at sunset gets no mark.
    for (int minute = begin + 1; minute < end; ++minute)
        if (atNight(minute) != startsAtNight)
            return (startsAtNight ? " (night until " : " (night from ") + clockTimeText(minute) +
                   ")";
    return startsAtNight ? " (night)" : "";
}

std::string journeyTooLargeText(const JourneyOutcome& outcome) {
    // outcome.days holds the days that were kept. With three of ten, the text says that the
    // journey ends after day 3 of 10; with none, the first day was already too much.
    const std::string where =
        outcome.days.empty() ? "its first day alone would"
                             : "it ends after day " + std::to_string(outcome.days.size()) + " of " +
                                   std::to_string(outcome.journey.days) + ", as the next would";
    return std::string("((error: the journey would pass ") + kMaxDocumentText +
           ", the most one journey may hold: " + where +
           " take it past; roll fewer days or shorten the chart texts))";
}

rtf::RtfText journeyBody(const JourneyOutcome& outcome) {
    rtf::RtfText body;
    body += "\\b Journey: ";
    body += kBodyStyle;
    body += journeyParametersText(outcome.journey);
    body += "\\par ";

    const std::vector<JourneyDayCalendar>& calendar = outcome.journey.calendar;
    for (const JourneyDay& day : outcome.days) {
        const auto index = static_cast<std::size_t>(day.number - 1);
        // Day numbers start at 1, the calendar at 0. Without a campaign the calendar is empty, the
        // pointer is null, and the day gets neither a heading of its own nor night marks.
        const JourneyDayCalendar* const dayCalendar =
            index < calendar.size() ? &calendar[index] : nullptr;
        body += "\\par \\b Day ";
        body += std::to_string(day.number);
        if (dayCalendar != nullptr) body += dayCalendar->heading;
        body += kBodyStyle;
        body += "\\par ";
        body += weatherRollLabel();
        body += day.weather;
        body += "\\par ";
        for (const DailyRoll& roll : day.dailyRolls) {
            body += singleRollLabel(roll.slot);
            body += roll.text;
            body += "\\par ";
        }
        for (const SegmentOutcome& segment : day.segments) {
            body += "\\ul ";
            body += segmentHeading(segment);
            if (dayCalendar != nullptr) body += nightMark(segment, *dayCalendar);
            body += kBodyStyle;
            body += "\\par ";
            if (segment.encounters.empty()) body += "No encounters.\\par ";
            for (const TimedEncounter& entry : segment.encounters) {
                body += "\\b ";
                // An encounter's minute counts from the start of its segment: minute 90 of one
                // that starts at 06:00 shows as 07:30.
                body += clockTimeText(segment.startMinute + entry.minute) + " ";
                body += kBodyStyle;
                body += "- ";
                body += entry.text;
                body += "\\par ";
            }
            // Comes after the segment's encounters, so the warning stands where the list broke
            // off.
            if (segment.reachedLimit) body += kLimitNote;
        }
    }

    if (outcome.tooLarge) {
        body += "\\par ";
        body += journeyTooLargeText(outcome);
        body += "\\par ";
    }

    body += "\\par \\b Encounters per day: ";
    body += kBodyStyle;
    // Goes through the days in the outcome, not journey.days, so a journey cut short lists only
    // the days it has.
    for (std::size_t i = 0; i < outcome.days.size(); ++i) {
        if (i > 0) body += ", ";
        body += "Day " + std::to_string(outcome.days[i].number) + ": " +
                std::to_string(outcome.days[i].encounterCount());
    }
    return body;
}

std::string journeyDocument(const ChartStore& store, const Journey& journey) {
    return resultDocument(journeyBody(rollJourney(store, journey)));
}

}  // namespace olvar
