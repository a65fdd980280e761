// SPDX-License-Identifier: MIT
#include "campaign/calendar.h"

#include <array>
#include <charconv>

namespace olvar {

namespace {

// Converts between calendar dates and a running day number, and derives weekday, season and text
// from that number. Calendars with the Gregorian month lengths and leap rule go through closed
// formulas; others are counted from their own month lengths. dayNumber and dateOfDay both choose
// the path through civilDays and must stay inverse to each other. Several functions index the
// months or divide by the year or week length unchecked, so a calendar has to satisfy
// calendarProblem first. floorDiv rounds down where C++ division rounds toward zero (-1 by 4 gives
// -1, not 0), which keeps years before 1 in step.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days from 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's civil algorithm).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // The year is taken to start in March, so January and February belong to the year before and a
    // leap day comes at the very end.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0. For 1 April the month index is 1, and (153 + 2) / 5 + 1
    // - 1 = 31, the length of March.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days; 719468 is the distance from 1 March of year 0 to
    // 1970-01-01.
    return era * 146097 + doe - 719468;
}

CalendarDate civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365, or the last day of a leap year would spill
    // into the next. On the era's last day, (146096 - 100 + 4 - 1) / 365 gives 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const auto d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const auto m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the March-based year before, so they get their year
    // back here.
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// Moves the count from 1970 to the first day of year 1: the value is -719162, and subtracting it
// makes that day 0.
const std::int64_t kCivilDayZero = daysFromCivil(1, 1, 1);

int baseYearLength(const Calendar& calendar) {
    int days = 0;
    for (const Month& month : calendar.months) days += month.days;
    return days;
}

// The Gregorian months with the Gregorian leap rule: the days are counted as the civil calendar's.
bool civilDays(const Calendar& calendar) {
    static constexpr std::array<int, 12> kLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Only the lengths and the leap flag matter, so a calendar with other month names or seasons
    // still uses the civil formulas.
    if (!calendar.gregorianLeap || calendar.months.size() != 12) return false;
    for (std::size_t i = 0; i < 12; ++i)
        if (calendar.months[i].days != kLengths[i]) return false;
    return true;
}

}  // namespace

Calendar gregorianCalendar() {
    Calendar calendar;
    calendar.name = "gregorian";
    struct MonthRow {
        const char* name;
        int days;
        Season season;
    };
    const std::array<MonthRow, 12> kMonths{{{"January", 31, kWinter},
                                            {"February", 28, kWinter},
                                            {"March", 31, kSpring},
                                            {"April", 30, kSpring},
                                            {"May", 31, kSpring},
                                            {"June", 30, kSummer},
                                            {"July", 31, kSummer},
                                            {"August", 31, kSummer},
                                            {"September", 30, kAutumn},
                                            {"October", 31, kAutumn},
                                            {"November", 30, kAutumn},
                                            {"December", 31, kWinter}}};
    for (const auto& month : kMonths)
        calendar.months.push_back({month.name, month.days, month.season});
    calendar.weekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                         "Friday", "Saturday", "Sunday"};
    calendar.era = "AD";
    calendar.firstWeekday = 0;  // 1 January of the year 1 was a Monday
    calendar.gregorianLeap = true;
    return calendar;
}

Calendar thirtyCalendar() {
    Calendar calendar;
    calendar.name = "thirty";
    const std::array<const char*, 12> kNames{"First Month",   "Second Month",   "Third Month",
                                             "Fourth Month",  "Fifth Month",    "Sixth Month",
                                             "Seventh Month", "Eighth Month",   "Ninth Month",
                                             "Tenth Month",   "Eleventh Month", "Twelfth Month"};
    const std::array<Season, 12> kMonthSeasons{kWinter, kWinter, kSpring, kSpring,
                                               kSpring, kSummer, kSummer, kSummer,
                                               kAutumn, kAutumn, kAutumn, kWinter};
    for (std::size_t i = 0; i < kNames.size(); ++i)
        calendar.months.push_back({kNames[i], 30, kMonthSeasons[i]});
    calendar.weekdays = {"Firstday", "Seconday", "Thirdday",  "Fourthday",
                         "Fifthday", "Sixthday", "Seventhday"};
    return calendar;
}

bool isGregorianLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int monthLength(const Calendar& calendar, std::int64_t year, int month) {
    // A month outside the year has length 0, instead of an index past the months.
    if (month < 1 || month > static_cast<int>(calendar.months.size())) return 0;
    const int days = calendar.months[static_cast<std::size_t>(month - 1)].days;
    // The leap day goes to the second entry in the list, whatever its name.
    return days + (calendar.gregorianLeap && month == 2 && isGregorianLeapYear(year) ? 1 : 0);
}

int yearLength(const Calendar& calendar, std::int64_t year) {
    return baseYearLength(calendar) + (calendar.gregorianLeap && isGregorianLeapYear(year) ? 1 : 0);
}

double meanYearLength(const Calendar& calendar) {
    // The leap rule gives 97 leap years in 400, and 97 / 400 = 0.2425.
    return baseYearLength(calendar) + (calendar.gregorianLeap ? 0.2425 : 0.0);
}

std::string calendarProblem(const Calendar& calendar) {
    if (calendar.months.empty()) return "the calendar has no months";
    if (calendar.weekdays.empty()) return "the calendar has no weekdays";
    // At least one day a month also keeps the year length above zero, which dateOfDay divides by.
    for (const Month& month : calendar.months)
        if (month.days < 1 || month.days > 1000)
            return "month '" + month.name + "' needs 1 to 1000 days";
    if (calendar.gregorianLeap && calendar.months.size() < 2)
        return "Gregorian leap years need a second month";
    if (calendar.firstWeekday < 0 ||
        calendar.firstWeekday >= static_cast<int>(calendar.weekdays.size()))
        return "the first weekday is not one of the weekdays";
    // Starts are checked against the month's ordinary length, so that each exists in every year:
    // 29 February is refused in the Gregorian calendar.
    for (const SeasonStart& start : calendar.seasonStarts)
        if (start.month < 1 || start.month > static_cast<int>(calendar.months.size()) ||
            start.day < 1 ||
            start.day > calendar.months[static_cast<std::size_t>(start.month - 1)].days)
            return "a season starts on a day the calendar does not have";
    return {};
}

bool isValidDate(const Calendar& calendar, const CalendarDate& date) {
    // The year limits keep the product of year and year length well within 64 bits.
    return date.month >= 1 && date.month <= static_cast<int>(calendar.months.size()) &&
           date.day >= 1 && date.day <= monthLength(calendar, date.year, date.month) &&
           date.year > -10000000 && date.year < 10000000;
}

int dayOfYear(const Calendar& calendar, const CalendarDate& date) {
    int days = 0;
    for (int month = 1; month < date.month; ++month)
        days += monthLength(calendar, date.year, month);
    return days + date.day - 1;
}

std::int64_t dayNumber(const Calendar& calendar, const CalendarDate& date) {
    if (civilDays(calendar)) return daysFromCivil(date.year, date.month, date.day) - kCivilDayZero;
    // Enough when all years have the same length; with leap years the value is replaced below.
    std::int64_t start = (date.year - 1) * yearLength(calendar, date.year);
    if (calendar.gregorianLeap) {
        // Leap days in the years before: those of years 1 .. year-1 (or minus those from year on).
        const auto leapsBefore = [](std::int64_t y) {
            return floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400);
        };
        // With 365 ordinary days, year 5 starts on 4 * 365 + 1 = 1461, the one being the leap day
        // of year 4.
        start = (date.year - 1) * baseYearLength(calendar) + leapsBefore(date.year - 1);
    }
    return start + dayOfYear(calendar, date);
}

CalendarDate dateOfDay(const Calendar& calendar, std::int64_t day) {
    if (civilDays(calendar)) return civilFromDays(day + kCivilDayZero);
    CalendarDate date;
    const int base = baseYearLength(calendar);
    // A first guess that ignores leap days; the two loops correct it by whole years. With 365
    // ordinary days, day 1460 guesses year 5, which starts on 1461, so the first loop steps back
    // to year 4. Far below zero the guess can be too early, and the second loop steps forward.
    date.year = floorDiv(day, base) + 1;
    while (dayNumber(calendar, {date.year, 1, 1}) > day) --date.year;
    while (dayNumber(calendar, {date.year + 1, 1, 1}) <= day) ++date.year;
    auto left = static_cast<int>(day - dayNumber(calendar, {date.year, 1, 1}));
    date.month = 1;
    // The days left are fewer than the year has, so the walk ends before the months run out.
    while (left >= monthLength(calendar, date.year, date.month)) {
        left -= monthLength(calendar, date.year, date.month);
        ++date.month;
    }
    date.day = left + 1;
    return date;
}

// The reference points into the calendar and lasts only as long as its weekdays stay unchanged.
const std::string& weekdayName(const Calendar& calendar, std::int64_t day) {
    const auto count = static_cast<std::int64_t>(calendar.weekdays.size());
    // The second remainder keeps the index from going negative: with seven weekdays and day 0 the
    // first of them, day -1 gives (-1 + 7) % 7 = 6, the last.
    const std::int64_t index = ((day + calendar.firstWeekday) % count + count) % count;
    return calendar.weekdays[static_cast<std::size_t>(index)];
}

Season seasonOfDay(const Calendar& calendar, std::int64_t day) {
    const CalendarDate date = dateOfDay(calendar, day);
    if (calendar.seasonStarts.empty())
        return calendar.months[static_cast<std::size_t>(date.month - 1)].season;
    // The last start on or before the date; before the year's first start, the year's last one.
    Season season = calendar.seasonStarts.back().season;
    int latest = -1;
    for (const SeasonStart& start : calendar.seasonStarts) {
        const int at = dayOfYear(calendar, {date.year, start.month, start.day});
        // Starts are compared by day of the year, so their order in the list is free. Of two on
        // the same day the first listed wins.
        if (at <= dayOfYear(calendar, date) && at > latest) {
            latest = at;
            season = start.season;
        }
    }
    // No start has come yet this year, so the season runs on from the year before. With starts on
    // 1 March and 1 December, 10 January takes the December one.
    if (latest < 0) {
        int last = -1;
        for (const SeasonStart& start : calendar.seasonStarts) {
            const int at = dayOfYear(calendar, {date.year, start.month, start.day});
            if (at > last) {
                last = at;
                season = start.season;
            }
        }
    }
    return season;
}

std::string dateText(const Calendar& calendar, std::int64_t day) {
    const CalendarDate date = dateOfDay(calendar, day);
    const Month& month = calendar.months[static_cast<std::size_t>(date.month - 1)];
    std::string text;
    // An intercalary day shows no weekday but still uses one up, as weekdays are counted from the
    // day number.
    if (month.intercalary) {
        text = month.name;
        if (month.days > 1) text += " " + std::to_string(date.day);
    } else {
        text = weekdayName(calendar, day) + " " + std::to_string(date.day) + " " + month.name;
    }
    text += " " + std::to_string(date.year);
    if (!calendar.era.empty()) text += " " + calendar.era;
    return text;
}

std::optional<CalendarDate> parseDateKey(std::string_view text) {
    CalendarDate date;
    const char* p = text.data();
    const char* const end = text.data() + text.size();
    // Reads one number at p and moves p past it, leaving p alone on failure. The end is tested
    // first, as the sign checks read the character at p.
    const auto number = [&](auto& value, bool sign) {
        if (p == end) return false;
        if (!sign && *p == '-') return false;
        if (*p == '+') return false;
        const auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc() || next == p) return false;
        p = next;
        return true;
    };
    // Only the year may carry a minus, so in "-44-03-15" the first dash is the sign and the next
    // the separator. The separator is read only once p is known to be before the end.
    if (!number(date.year, true) || p == end || *p++ != '-') return std::nullopt;
    if (!number(date.month, false) || p == end || *p++ != '-') return std::nullopt;
    // Text after the day is refused. Only the form is checked: "2000-13-40" is read, and
    // isValidDate has to judge it against a calendar.
    if (!number(date.day, false) || p != end) return std::nullopt;
    return date;
}

std::string dateKey(const CalendarDate& date) {
    const auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    // The minus is kept apart from the padding, so year -44 becomes "-0044" and not "0-44".
    std::string year = std::to_string(date.year < 0 ? -date.year : date.year);
    while (year.size() < 4) year.insert(0, "0");
    return (date.year < 0 ? "-" : "") + year + "-" + two(date.month) + "-" + two(date.day);
}

}  // namespace olvar
