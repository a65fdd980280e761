// SPDX-License-Identifier: MIT
// A new campaign's calendar and clock, dates typed by the referee, the status bar's parts, the
// forecast from the clock's day on and the span a result's heading tells.
#include "campaign/campaign_setup.h"

#include <gtest/gtest.h>

#include "campaign/campaign_file.h"
#include "support/folder_test.h"

namespace olvar {
namespace {

// Turns typed text into dates and starts campaigns, then checks the texts told from the campaign
// clock. readDateTime is run over a table whose rows give either an expected day and minute or a
// part of the error. startCampaign is run on calendar names and on files written into the test's
// folder. The later tests take their campaign from onTheSixth, so clockStatus, forecastFromClock
// and campaignSpanText all start on 6 January 2000 and differ only by the minute and by what a
// test adds.
struct TypedDate {
    const char* text;
    CalendarDate date;  // when read
    int minute;         // -1: no time given
    const char* error;  // a part of the message, or "" when read
};

class DateTyped : public ::testing::TestWithParam<TypedDate> {};

TEST_P(DateTyped, IsReadOnTheCalendarOrToldWhy) {
    const TypedDate& typed = GetParam();
    const Calendar calendar = gregorianCalendar();
    const DateTimeRead read = readDateTime(calendar, typed.text);
    // A refused text ends here: the empty date and the 0 minute in such a row are fillers and are
    // not compared.
    if (*typed.error != '\0') {
        EXPECT_NE(read.error.find(typed.error), std::string::npos) << read.error;
        return;
    }
    ASSERT_EQ(read.error, "");
    // The read gives a day number, so it is turned back into a date. This checks readDateTime and
    // dateOfDay as a round trip.
    EXPECT_EQ(dateOfDay(calendar, read.day), typed.date);
    // A text without a time must leave the minute empty, not 0, or it could not be told from
    // midnight.
    if (typed.minute < 0)
        EXPECT_FALSE(read.minute.has_value());
    else
        EXPECT_EQ(read.minute, typed.minute);
}

// The times are minutes of the day, so 18:14 is 18 * 60 + 14 = 1094. Months, days and the T
// separator may be written loosely, as in 1492-3-1T06:05, but 29 February stands only in a leap
// year: 2024 has it and 2023 is refused by the calendar.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateTyped,
    ::testing::Values(TypedDate{"2000-01-06", {2000, 1, 6}, -1, ""},
                      TypedDate{"2000-01-06 18:14", {2000, 1, 6}, 18 * 60 + 14, ""},
                      TypedDate{"1492-3-1T06:05", {1492, 3, 1}, 6 * 60 + 5, ""},
                      TypedDate{"2024-02-29", {2024, 2, 29}, -1, ""},
                      TypedDate{"2023-02-29", {}, 0, "calendar has no day 2023-02-29"},
                      TypedDate{"2000-01-06 25:00", {}, 0, "has no time HH:MM"},
                      TypedDate{"2000-01-06 4h", {}, 0, "has no time HH:MM"},
                      TypedDate{"sixth of January", {}, 0, "is not a date"},
                      TypedDate{"", {}, 0, "is not a date"}));

class CampaignStartTest : public testing::FolderTest {
  protected:
    CampaignStartTest() : FolderTest("olvar-start") {}
};

TEST_F(CampaignStartTest, AReadyCalendarGetsItsMoonDaylightAndToday) {
    const CampaignStart gregorian = startCampaign("gregorian", {2026, 12, 31});
    ASSERT_EQ(gregorian.error, "");
    // The date passed in becomes the campaign's day here, while the thirty calendar below gets the
    // same argument and ignores it.
    EXPECT_EQ(dateText(gregorian.campaign.calendar, gregorian.campaign.day),
              "Thursday 31 December 2026 AD");
    EXPECT_EQ(gregorian.campaign.minute, 0);
    ASSERT_EQ(gregorian.campaign.moons.size(), 1u);
    EXPECT_TRUE(gregorian.campaign.moons[0].earth);
    EXPECT_EQ(gregorian.campaign.latitude, 45.0);

    // Another calendar knows no today: it begins at its first day.
    const CampaignStart thirty = startCampaign("thirty", {2026, 12, 31});
    ASSERT_EQ(thirty.error, "");
    EXPECT_EQ(dateOfDay(thirty.campaign.calendar, thirty.campaign.day), (CalendarDate{1, 1, 1}));
    ASSERT_EQ(thirty.campaign.moons.size(), 1u);
    EXPECT_FALSE(thirty.campaign.moons[0].earth);
}

TEST_F(CampaignStartTest, ACalendarFileLendsItsCalendarButNotItsClockOrForecast) {
    // The file carries a clock (5-2-3 10:00) and a pinned day on purpose: were either taken over,
    // the checks below would see year 5, minute 600 or a forecast that is not empty.
    const std::string path = write("coast.txt",
                                   "calendar: Reckoning\nera: AR\nweekdays: One, Two\n"
                                   "month: Cold 20 winter\nmonth: Warm 20 summer\n"
                                   "moon: Pale 9.5 1-1-1\nnow: 5-2-3 10:00\n"
                                   "forecast: 5-2-3 | Warm | Dry | Clear | None | Calm\n");
    const CampaignStart start = startCampaign(path, {2026, 12, 31});
    ASSERT_EQ(start.error, "");
    // at() throws if the month or the moon was lost, so a short list fails the test instead of
    // reading past its end.
    EXPECT_EQ(start.campaign.calendar.months.at(1).name, "Warm");
    EXPECT_EQ(start.campaign.moons.at(0).name, "Pale");
    EXPECT_EQ(dateOfDay(start.campaign.calendar, start.campaign.day), (CalendarDate{1, 1, 1}));
    EXPECT_EQ(start.campaign.minute, 0);
    EXPECT_TRUE(start.campaign.forecast.empty());
    EXPECT_EQ(start.campaign.latitude, 45.0);  // the file gives no daylight
}

TEST_F(CampaignStartTest, ABadCalendarFileIsToldWithItsLine) {
    const std::string path = write("bad.txt", "calendar: Broken\nmonth: Cold twenty winter\n");
    const CampaignStart start = startCampaign(path, {2026, 12, 31});
    EXPECT_EQ(start.error.rfind(path + ":2: ", 0), 0u) << start.error;
    const CampaignStart missing = startCampaign(file("none.txt"), {2026, 1, 1});
    EXPECT_NE(missing.error, "");
}

// Gives a campaign with the Gregorian defaults, one moon and latitude 45, at the given minute of
// the day. The error of startCampaign is not looked at, so callers rely on "gregorian" starting.
Campaign onTheSixth(int minute) {
    Campaign campaign = startCampaign("gregorian", {2000, 1, 6}).campaign;
    campaign.minute = minute;
    return campaign;
}

TEST(ClockStatus, GivesEachPartOfTheClock) {
    Campaign campaign = onTheSixth(18 * 60 + 14);
    // Blue was new 5 days before the clock and has a period of 10, so its age is 5 / 10 = 0.5,
    // which is full.
    campaign.moons.push_back(Moon{"Blue", 10.0, clockMoment(campaign) - 5.0, false});
    const ClockStatus status = clockStatus(campaign);
    EXPECT_EQ(status.date, "Thursday 6 January 2000 AD");
    EXPECT_EQ(status.time, "18:14");
    EXPECT_EQ(status.season, "Winter");
    ASSERT_EQ(status.moons.size(), 2u);
    // The real new moon fell at 18:14 that day; the blue moon is five of its ten days on.
    EXPECT_EQ(status.moons[0].rfind("Moon: new (", 0), 0u) << status.moons[0];
    EXPECT_EQ(status.moons[1].rfind("Blue: full (", 0), 0u) << status.moons[1];
    // At latitude 45 the winter sunrise comes before 10:00, so the hour starts with 0; the exact
    // minutes are left to the sky tests.
    EXPECT_EQ(status.daylight.rfind("sunrise 0", 0), 0u) << status.daylight;

    campaign.latitude.reset();
    EXPECT_EQ(clockStatus(campaign).daylight, "daylight not given");
}

TEST(ForecastFromClock, GivesThePinnedDaysFromTheClocksDayOnInOrder) {
    // Minute 600 is 10:00: the clock's own day still counts although part of it has passed.
    Campaign campaign = onTheSixth(600);
    campaign.forecast[campaign.day - 1] = {"Yesterday", "H", "C", "P", "W"};
    // Day + 2 is pinned before the clock's day, so the result must be ordered by day and not by
    // the order of entry.
    campaign.forecast[campaign.day + 2] = {"Hot", "Humid", "Overcast", "Rain", "Gusts"};
    campaign.forecast[campaign.day] = {"Cold", "Dry", "Clear", "None", "Calm"};
    const std::vector<ForecastDay> days = forecastFromClock(campaign);
    // Yesterday is left out and the unpinned day + 1 is not filled in, which leaves the 6th and
    // the 8th.
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].date, "Thursday 6 January 2000 AD");
    EXPECT_EQ(days[1].date, "Saturday 8 January 2000 AD");
    EXPECT_EQ(days[1].season, "Winter");
    EXPECT_NE(days[0].weather.front(), '\n');
    // Each search starts where the last item was found, so the items must stand in the order they
    // were pinned, whatever text lies between them.
    std::size_t at = 0;
    for (const char* item : {"Hot", "Humid", "Overcast", "Rain", "Gusts"}) {
        const std::size_t found = days[1].weather.find(item, at);
        ASSERT_NE(found, std::string::npos) << item << " in " << days[1].weather;
        at = found;
    }
    EXPECT_EQ(days[1].weather.find("Cold"), std::string::npos);
}

struct Span {
    int minute;
    long long span;
    const char* text;
};

class SpanText : public ::testing::TestWithParam<Span> {};

TEST_P(SpanText, TellsTheStartAndTheEnd) {
    EXPECT_EQ(campaignSpanText(onTheSixth(GetParam().minute), GetParam().span), GetParam().text);
}

// A span within one day tells the date once: 18:14 plus 240 minutes is 1094 + 240 = 1334, or
// 22:14. Past midnight the end gets its own date: 22:00 plus 240 is 1560, which is 120 minutes
// into the 7th, or 02:00.
INSTANTIATE_TEST_SUITE_P(
    Spans, SpanText,
    ::testing::Values(Span{18 * 60 + 14, 0, "Thursday 6 January 2000 AD, 18:14"},
                      Span{18 * 60 + 14, 240, "Thursday 6 January 2000 AD, 18:14\u201322:14"},
                      Span{22 * 60, 240,
                           "Thursday 6 January 2000 AD, 22:00\u2013Friday 7 January 2000 AD, "
                           "02:00"},
                      Span{0, 3 * 1440,
                           "Thursday 6 January 2000 AD, 00:00\u2013Sunday 9 January 2000 AD, "
                           "00:00"}));

}  // namespace
}  // namespace olvar
