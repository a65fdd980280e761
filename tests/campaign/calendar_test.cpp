// SPDX-License-Identifier: MIT
// Day arithmetic of the ready calendars and of one the referee writes.
#include "campaign/calendar.h"

#include <gtest/gtest.h>

namespace olvar {
namespace {

// Checks the calendar functions against known dates and by turning day numbers into dates and
// back. dayNumber() is the hinge: the texts and the seasons are asked for by the number it gives,
// so an error there shows in most of these tests. The last test covers the textual date keys on
// their own.
TEST(GregorianCalendar, WeekdaysAndLeapYearsAreTheRealOnes) {
    const Calendar calendar = gregorianCalendar();
    struct Case {
        CalendarDate date;
        const char* text;
    };
    for (const Case& c : {Case{{2000, 1, 1}, "Saturday 1 January 2000 AD"},
                          Case{{1969, 7, 20}, "Sunday 20 July 1969 AD"},
                          Case{{2024, 2, 29}, "Thursday 29 February 2024 AD"},
                          Case{{2026, 12, 31}, "Thursday 31 December 2026 AD"},
                          Case{{1, 1, 1}, "Monday 1 January 1 AD"}})
        EXPECT_EQ(dateText(calendar, dayNumber(calendar, c.date)), c.text);
    // 2000 is a leap year as a multiple of 400, 1900 is none as a multiple of 100 only, and 2023
    // is not a multiple of 4.
    EXPECT_TRUE(isValidDate(calendar, {2000, 2, 29}));
    EXPECT_FALSE(isValidDate(calendar, {1900, 2, 29}));
    EXPECT_FALSE(isValidDate(calendar, {2023, 2, 29}));
    EXPECT_FALSE(isValidDate(calendar, {2023, 13, 1}));
    EXPECT_EQ(dayNumber(calendar, {2001, 1, 1}) - dayNumber(calendar, {2000, 1, 1}), 366);
    EXPECT_EQ(dayNumber(calendar, {1901, 1, 1}) - dayNumber(calendar, {1900, 1, 1}), 365);
}

TEST(Calendars, DayNumbersAndDatesGoBothWays) {
    Calendar own = thirtyCalendar();
    // Inserted at index 6 it becomes month 7 and moves the later ones up, so the month appended
    // next is number 14. The year is then 360 + 1 + 5 = 366 days.
    own.months.insert(own.months.begin() + 6, Month{"Midsummer", 1, kSummer, true});
    own.months.push_back(Month{"Year's End", 5, kWinter, true});
    // Starting below zero takes in days before the count begins. The step of 997 shares no factor
    // with 360 or 366, so the samples fall on changing days of the year.
    for (const Calendar& calendar : {gregorianCalendar(), thirtyCalendar(), own})
        for (std::int64_t day = -800; day < 800000; day += 997) {
            const CalendarDate date = dateOfDay(calendar, day);
            ASSERT_TRUE(isValidDate(calendar, date)) << calendar.name << " " << day;
            ASSERT_EQ(dayNumber(calendar, date), day) << calendar.name << " " << dateKey(date);
        }
    EXPECT_EQ(yearLength(own, 5), 366);
    // An intercalary month of one day is written without a day number; one of several days has it,
    // so "Year's End 2 3" is day 2 of year 3.
    EXPECT_EQ(dateText(own, dayNumber(own, {3, 7, 1})), "Midsummer 3");
    EXPECT_EQ(dateText(own, dayNumber(own, {3, 14, 2})), "Year's End 2 3");
    // Day after the last of the year is the first of the next.
    EXPECT_EQ(dateOfDay(own, dayNumber(own, {3, 14, 5}) + 1), (CalendarDate{4, 1, 1}));
}

TEST(Calendars, SeasonsFollowTheMonthsOrTheGivenStarts) {
    Calendar calendar = gregorianCalendar();
    const auto seasonOn = [&](CalendarDate date) {
        return seasonOfDay(calendar, dayNumber(calendar, date));
    };
    EXPECT_EQ(seasonOn({2024, 3, 1}), kSpring);
    EXPECT_EQ(seasonOn({2024, 12, 25}), kWinter);
    // Given starts take the place of the months' own seasons, so 19 March is now winter. 5 January
    // lies before the year's first start and takes the season of the last one, 21 December.
    calendar.seasonStarts = {
        {3, 20, kSpring}, {6, 21, kSummer}, {9, 22, kAutumn}, {12, 21, kWinter}};
    EXPECT_EQ(seasonOn({2024, 3, 19}), kWinter);
    EXPECT_EQ(seasonOn({2024, 3, 20}), kSpring);
    EXPECT_EQ(seasonOn({2024, 1, 5}), kWinter);
    EXPECT_EQ(seasonOn({2024, 9, 30}), kAutumn);
}

TEST(DateKeys, ReadOnlyTheirForm) {
    EXPECT_EQ(parseDateKey("1492-3-1"), (CalendarDate{1492, 3, 1}));
    EXPECT_EQ(parseDateKey("-20-01-02"), (CalendarDate{-20, 1, 2}));
    // Only the year may have a minus sign; missing parts, trailing characters and a number too
    // large to hold are refused.
    for (const char* bad : {"", "1492", "1492-03", "1492-03-01x", "1492-+3-01", "a-b-c",
                            "1492-03--1", "99999999999999999999-1-1"})
        EXPECT_FALSE(parseDateKey(bad)) << bad;
    // Writing pads the year to four digits and the others to two, while reading takes "1492-3-1"
    // as well.
    EXPECT_EQ(dateKey({7, 3, 9}), "0007-03-09");
}

}  // namespace
}  // namespace olvar
