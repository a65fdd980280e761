// SPDX-License-Identifier: MIT
#include "campaign/campaign_setup.h"

#include <chrono>

#include "campaign/campaign_file.h"
#include "campaign/forecast.h"
#include "charts/chart_names.h"
#include "output/result_document.h"
#include "rtf/piece_reader.h"

namespace olvar {

namespace {

// Reads dates typed by a user, sets up a new campaign, and turns a campaign's clock and pinned
// weather into text for display. startCampaign settles the calendar first, from a ready name or a
// file, then fills in moon and daylight defaults, and sets the clock last, since its day number
// depends on the calendar. The display functions leave the campaign they are given unchanged and
// work out their text anew at each call.
constexpr double kDefaultLatitude = 45.0;

}  // namespace

DateTimeRead readDateTime(const Calendar& calendar, std::string_view text) {
    DateTimeRead outcome;
    std::string_view datePart = text;
    // The first blank or T ends the date: in '1492-03-01 06:30' that is index 10, and the text
    // from index 11 on is the time.
    const std::size_t split = text.find_first_of(" T");
    if (split != std::string_view::npos) datePart = text.substr(0, split);
    const auto date = parseDateKey(datePart);
    if (!date) {
        outcome.error =
            "'" + std::string(text) + "' is not a date (YEAR-MONTH-DAY, as in 1492-03-01)";
        return outcome;
    }
    if (split != std::string_view::npos) {
        const auto move = parseClockMove(text.substr(split + 1));
        // parseClockMove can succeed without naming a time of day; such a result has no toMinute
        // and is refused here.
        if (!move || !move->toMinute) {
            outcome.error = "'" + std::string(text) + "' has no time HH:MM after its date";
            return outcome;
        }
        outcome.minute = move->toMinute;
    }
    // The minute may already be set when this fails, so callers must look at error before using
    // the other fields.
    if (!isValidDate(calendar, *date)) {
        outcome.error = "the " + calendar.name + " calendar has no day " + dateKey(*date);
        return outcome;
    }
    outcome.day = dayNumber(calendar, *date);
    return outcome;
}

CampaignStart startCampaign(const std::string& calendarOrFile, const CalendarDate& today) {
    CampaignStart start;
    Campaign& campaign = start.campaign;
    // Ready names come first, so a file called 'gregorian' has to be given with a directory, as in
    // './gregorian'.
    if (const auto ready = readyCalendar(calendarOrFile)) {
        campaign.calendar = *ready;
        Moon moon;
        moon.name = "Moon";
        if (ready->gregorianLeap) {
            moon.period = kEarthMoonPeriod;
            moon.newMoon = kEarthNewMoon2000;
            moon.earth = true;
        }
        campaign.moons.push_back(moon);
        campaign.latitude = kDefaultLatitude;
    } else {
        // No clock is asked of the file, since the day and minute are set afresh below; a 'now'
        // line in it is still checked.
        CampaignRead read = loadCampaignFile(calendarOrFile, false);
        if (!read.ok()) {
            start.error = campaignReadMessage(calendarOrFile, read);
            return start;
        }
        campaign = std::move(read.campaign);
        campaign.forecast.clear();
        // A file with either a latitude or a daylight table keeps just what it gave.
        if (!campaign.latitude && campaign.daylightTable.empty())
            campaign.latitude = kDefaultLatitude;
    }
    campaign.day = dayNumber(campaign.calendar,
                             campaign.calendar.gregorianLeap ? today : CalendarDate{1, 1, 1});
    campaign.minute = 0;
    return start;
}

CalendarDate gregorianToday() {
    // Cuts the time down to whole days, and the system clock counts in UTC, so near midnight the
    // date can differ from the local one.
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day date{today};
    // The month and day convert explicitly to unsigned alone, hence the two casts.
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

ClockStatus clockStatus(const Campaign& campaign) {
    ClockStatus status;
    status.date = dateText(campaign.calendar, campaign.day);
    status.time = minuteText(campaign.minute);
    status.season = seasonName(seasonOfDay(campaign.calendar, campaign.day));
    const double moment = clockMoment(campaign);
    for (const Moon& moon : campaign.moons) {
        // Each moon goes into a campaign of its own so that its text becomes a separate entry. The
        // moment is taken from the real campaign beforehand, because this one's clock is never
        // set.
        Campaign one;
        one.moons.push_back(moon);
        status.moons.push_back(moonsText(one, moment));
    }
    const auto daylight = daylightOn(campaign, campaign.day);
    status.daylight = daylight ? daylightText(*daylight) : std::string("daylight not given");
    return status;
}

std::vector<ForecastDay> forecastFromClock(const Campaign& campaign) {
    std::vector<ForecastDay> days;
    rtf::PieceReader reader(rtfHeader());
    // Starts at the clock's own day and leaves out earlier ones; unpinned days in between are
    // simply missing from the list. One reader serves all the reports.
    for (auto it = campaign.forecast.lower_bound(campaign.day); it != campaign.forecast.end();
         ++it) {
        std::string weather = pinnedWeatherText(it->second, reader);
        // The report begins with a paragraph break of its own.
        while (!weather.empty() && weather.front() == '\n') weather.erase(0, 1);
        days.push_back({it->first, dateText(campaign.calendar, it->first),
                        seasonName(seasonOfDay(campaign.calendar, it->first)), std::move(weather)});
    }
    return days;
}

std::string campaignSpanText(const Campaign& campaign, long long spanMinutes) {
    std::string text =
        dateText(campaign.calendar, campaign.day) + ", " + minuteText(campaign.minute);
    if (spanMinutes > 0) {
        // The clock is moved on a copy, so the campaign keeps its time. From 23:00, 120 minutes
        // end at 01:00 on the next day, so the date is written again; a span of zero or less shows
        // the start alone.
        Campaign end = campaign;
        advanceMinutes(end, spanMinutes);
        text += "\u2013";
        if (end.day != campaign.day) text += dateText(campaign.calendar, end.day) + ", ";
        text += minuteText(end.minute);
    }
    return text;
}

}  // namespace olvar
