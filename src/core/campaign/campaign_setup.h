// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/campaign.h"

namespace olvar {

// A day of the calendar read from "YEAR-MONTH-DAY" with an optional time after a blank or a T
// ("1492-03-01 06:30"), or why it could not be.
struct DateTimeRead {
    std::int64_t day = 0;
    std::optional<int> minute;
    std::string error;  // empty when the date was read
};
DateTimeRead readDateTime(const Calendar& calendar, std::string_view text);

// What a new campaign starts from: a ready calendar by name, or a calendar file.
struct CampaignStart {
    Campaign campaign;
    std::string error;  // empty when the calendar could be had; else "FILE:LINE: why"
};
// A ready calendar ("gregorian", "thirty") gets one moon, the Earth's on the Gregorian calendar
// and an even one of the Earth's period otherwise, and the daylight of 45 degrees north. A
// calendar file lends its calendar, moons and daylight (45 degrees north when it gives none);
// its clock and pinned weather are not taken. The clock stands at midnight of `today` on the
// Gregorian calendar and of the first day of year 1 on any other.
CampaignStart startCampaign(const std::string& calendarOrFile, const CalendarDate& today);

// Today's date (UTC) on the Gregorian calendar.
CalendarDate gregorianToday();

// The clock as the status bar shows it, part by part.
struct ClockStatus {
    std::string date;                // "Thursday 6 January 2000 AD"
    std::string time;                // "18:14"
    std::string season;              // "Winter"
    std::vector<std::string> moons;  // "Moon: waxing crescent (3% lit)", one a moon
    std::string daylight;            // "sunrise 07:22, sunset 16:51"; "daylight not given"
};
ClockStatus clockStatus(const Campaign& campaign);

// A day of the forecast: its date and season and the pinned report as plain text, one item a
// line.
struct ForecastDay {
    std::int64_t day = 0;
    std::string date;
    std::string season;
    std::string weather;
};
// The days pinned from the clock's day on, in order.
std::vector<ForecastDay> forecastFromClock(const Campaign& campaign);

// The plain text of a result's span as its heading line shows it: "Thursday 6 January 2000 AD,
// 18:14–22:14", the end with its own date when it falls on another day.
std::string campaignSpanText(const Campaign& campaign, long long spanMinutes);

}  // namespace olvar
