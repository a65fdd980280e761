// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_record.h"

namespace olvar {

// One month of a calendar, or an intercalary day (or days) standing between two months.
struct Month {
    std::string name;
    int days = 30;
    Season season = kSpring;
    bool intercalary = false;  // shown by its name alone ("Midwinter 1492 DR"), without a day

    bool operator==(const Month&) const = default;
};

// From this day on (in the year's order) the season is this one, until the next such start.
struct SeasonStart {
    int month = 1;
    int day = 1;
    Season season = kSpring;

    bool operator==(const SeasonStart&) const = default;
};

// A campaign's calendar: the months in the year's order, the names of the weekdays and the era.
// Day number 0 is the first day of year 1; years before it count down to 0 and below.
struct Calendar {
    std::string name;
    std::vector<Month> months;
    std::vector<std::string> weekdays;
    std::string era;                        // "AD", "DR"; the empty text for none
    int firstWeekday = 0;                   // the weekday of day 0, an index into weekdays
    bool gregorianLeap = false;             // the second month has 29 days in leap years
    std::vector<SeasonStart> seasonStarts;  // when given, these decide the season, else the months

    bool operator==(const Calendar&) const = default;
};

// A day of a calendar: month from 1 in the year's order (intercalary entries count), day from 1.
struct CalendarDate {
    std::int64_t year = 1;
    int month = 1;
    int day = 1;

    bool operator==(const CalendarDate&) const = default;
};

// The proleptic Gregorian calendar (leap years by the 4/100/400 rule, era "AD").
Calendar gregorianCalendar();
// Twelve months of thirty days, a seven-day week, no leap years.
Calendar thirtyCalendar();

bool isGregorianLeapYear(std::int64_t year);
int monthLength(const Calendar& calendar, std::int64_t year, int month);
int yearLength(const Calendar& calendar, std::int64_t year);
// The average length of a year, over the leap cycle: 365.2425 for the Gregorian calendar.
double meanYearLength(const Calendar& calendar);

// The first thing wrong with the calendar, or the empty text.
std::string calendarProblem(const Calendar& calendar);
bool isValidDate(const Calendar& calendar, const CalendarDate& date);

std::int64_t dayNumber(const Calendar& calendar, const CalendarDate& date);
CalendarDate dateOfDay(const Calendar& calendar, std::int64_t day);
// Days since the year began: 0 for the first day of the year.
int dayOfYear(const Calendar& calendar, const CalendarDate& date);

const std::string& weekdayName(const Calendar& calendar, std::int64_t day);
Season seasonOfDay(const Calendar& calendar, std::int64_t day);

// "Thursday 6 January 2000 AD"; an intercalary day as "Midwinter 1492 DR" (with its number when
// it lasts more than a day).
std::string dateText(const Calendar& calendar, std::int64_t day);

// The date form of files and the command line: "2000-01-06", the year with an optional minus,
// the month by its number. Nothing when the text is not of that form.
std::optional<CalendarDate> parseDateKey(std::string_view text);
std::string dateKey(const CalendarDate& date);

}  // namespace olvar
