// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/calendar.h"
#include "campaign/sky.h"
#include "rtf/rtf_text.h"

namespace olvar {

// Sunrise and sunset the referee gives for a month, in minutes after midnight.
struct MonthDaylight {
    int month = 1;
    int sunrise = 360;
    int sunset = 1080;

    bool operator==(const MonthDaylight&) const = default;
};

// A weather report pinned to a day: the five items, as the weather charts give them.
using PinnedWeather = std::array<std::string, 5>;

// One campaign: its calendar, moons and daylight, the clock, and the weather pinned ahead.
struct Campaign {
    Calendar calendar;
    std::vector<Moon> moons;
    std::optional<double> latitude;            // degrees, north positive
    std::vector<MonthDaylight> daylightTable;  // when given, it decides over the latitude
    std::int64_t day = 0;                      // the clock: the day number and the minute of it
    int minute = 0;
    std::map<std::int64_t, PinnedWeather> forecast;

    bool operator==(const Campaign&) const = default;
};

// A new campaign on the calendar, at midnight of the date, at 45 degrees north.
Campaign newCampaign(Calendar calendar, const CalendarDate& date);

// The moment of the clock as a day number with the fraction of the day.
double clockMoment(const Campaign& campaign);

// The day's light: from the month's row of the table when there is one, else from the latitude,
// else nothing.
std::optional<Daylight> daylightOn(const Campaign& campaign, std::int64_t day);

// "Luna: waxing crescent (12% lit)" for each moon at the moment, joined by "; ".
std::string moonsText(const Campaign& campaign, double moment);

// The clock's lines as `campaign show` writes them: Date, Time, Season, each moon, Daylight.
std::string statusText(const Campaign& campaign, std::int64_t day, int minute);

// "18:14".
std::string minuteText(int minute);

// How far a clock is moved: a span of minutes, or on to the next time of day it shows.
struct ClockMove {
    std::optional<long long> minutes;
    std::optional<int> toMinute;
};

// "4h", "1.5h", "90m", "2d" or "HH:MM"; nothing for anything else.
std::optional<ClockMove> parseClockMove(std::string_view text);

// Moves the clock; a time of day moves it on to the next time the clock shows it (today when it
// is still to come, else tomorrow).
void moveClock(Campaign& campaign, const ClockMove& move);
void advanceMinutes(Campaign& campaign, long long minutes);

// The heading line that stamps a result with its span: "\b Thursday 6 January 2000 AD,
// 18:14\'9622:14\plain\f2\fs17\par ", the end with its own date when it falls on another day,
// the time alone for a result without a span.
// Kept in its pieces, so that the stamped result's text can be put together from them.
rtf::RtfText campaignStampRtf(const Campaign& campaign, long long spanMinutes);

}  // namespace olvar
