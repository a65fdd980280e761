// SPDX-License-Identifier: MIT
#include "campaign/journey_calendar.h"

#include "charts/text_decoding.h"

namespace olvar {

// Builds one entry for each day of a journey, and separately works out how long a journey lasts.
// Each pass of the loop starts a heading from the campaign's date, adds moons and daylight where
// there are any, and picks up the weather pinned to that same absolute day. A days count of zero
// or less gives an empty calendar.
std::vector<JourneyDayCalendar> journeyCalendar(const Campaign& campaign, int days) {
    std::vector<JourneyDayCalendar> calendar;
    for (int i = 0; i < days; ++i) {
        const std::int64_t day = campaign.day + i;
        JourneyDayCalendar& entry = calendar.emplace_back();
        entry.heading = ": " + dateText(campaign.calendar, day);
        const std::string moons = moonsText(campaign, static_cast<double>(day) + 0.5);
        if (!moons.empty()) entry.heading += "; " + moons;
        if (const auto daylight = daylightOn(campaign, day)) {
            entry.heading += "; " + daylightText(*daylight);
            switch (daylight->kind) {
                case Daylight::Kind::PolarDay:
                    entry.sunrise = 0;
                    entry.sunset = 1440;
                    break;
                case Daylight::Kind::PolarNight:
                    // With both at 1440 the whole day lies before sunrise, while a polar day runs
                    // from 0 to 1440.
                    entry.sunrise = 1440;
                    entry.sunset = 1440;
                    break;
                case Daylight::Kind::Normal:
                    entry.sunrise = daylight->sunrise;
                    entry.sunset = daylight->sunset;
                    break;
            }
        }
        if (const auto pinned = campaign.forecast.find(day); pinned != campaign.forecast.end())
            entry.weather = pinned->second;
    }
    // Done last, so that the joined plain text goes through the RTF conversion once.
    for (JourneyDayCalendar& entry : calendar) entry.heading = plainTextToRtf(entry.heading);
    return calendar;
}

long long journeyMinutes(const Journey& journey) {
    int planMinutes = 0;
    for (const Segment& segment : journey.plan) planMinutes += segmentMinutes(segment);
    // Only the last day counts by its plan: 3 days with a 600-minute plan give two full days plus
    // 600 minutes.
    return static_cast<long long>(journey.days - 1) * kMinutesPerDay + planMinutes;
}

}  // namespace olvar
