// SPDX-License-Identifier: MIT
// The pinned forecast on scripted draws, and a journey on the calendar.
#include "campaign/forecast.h"

#include <gtest/gtest.h>

#include <memory>

#include "campaign/journey_calendar.h"
#include "journeys/journey_document.h"
#include "journeys/journey_roll.h"
#include "output/weather_report.h"
#include "support/scripted_random.h"

namespace olvar {
namespace {

using olvar::testing::ScriptedRandom;

constexpr float kRow1 = 0.25f;
constexpr float kRow2 = 0.75f;

PinnedWeather rowItems(const char* season, int row) {
    const std::string n = std::string(season) + std::to_string(row);
    return {"T" + n, "H" + n, "C" + n, "P" + n, "W" + n};
}

class ForecastTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& [season, word] : {std::pair{kWinter, "w"}, std::pair{kSpring, "s"}}) {
            WeatherChart& chart = store->weatherCharts[season];
            for (int row = 1; row <= 2; ++row) {
                const PinnedWeather items = rowItems(word, row);
                chart.rows.push_back({items[0], items[1], items[2], items[3], items[4]});
            }
        }
        // 27 February to 2 March 2023: winter, then spring from 1 March.
        campaign = newCampaign(gregorianCalendar(), {2023, 2, 27});
    }
    void pushFresh(float r) {
        for (int i = 0; i < 5; ++i) random.push(r);
    }

    std::unique_ptr<ChartStore> store = std::make_unique<ChartStore>();
    ScriptedRandom random;
    Campaign campaign;
};

TEST_F(ForecastTest, PinsDaysOnTheirSeasonsChartFollowingOnFromTheDayBefore) {
    pushFresh(kRow1);
    // Day 2: each item kept (draw below 0.5) or rolled afresh.
    for (const float keep : {0.1f, 0.9f, 0.1f, 0.9f, 0.1f}) {
        random.push(keep);
        if (keep > 0.5f) random.push(kRow2);
    }
    pushFresh(0.9f);   // day 3 (1 March, spring): nothing kept...
    pushFresh(kRow2);  // ...and each item rolled
    const ForecastOutcome outcome = pinForecast(campaign, *store, random, 3, 0.5);
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(random.remaining(), 0u);
    ASSERT_EQ(outcome.rolled.size(), 3u);
    EXPECT_EQ(campaign.forecast.at(campaign.day), rowItems("w", 1));
    EXPECT_EQ(campaign.forecast.at(campaign.day + 1),
              (PinnedWeather{"Tw1", "Hw2", "Cw1", "Pw2", "Ww1"}));
    EXPECT_EQ(campaign.forecast.at(campaign.day + 2), rowItems("s", 2));

    // Asked again for more days, the pinned ones hold; only the new day is rolled.
    pushFresh(0.9f);
    pushFresh(kRow1);
    const auto before = campaign.forecast;
    const ForecastOutcome more = pinForecast(campaign, *store, random, 4, 0.5);
    EXPECT_EQ(more.rolled, (std::vector<std::int64_t>{campaign.day + 3}));
    for (const auto& [day, items] : before) EXPECT_EQ(campaign.forecast.at(day), items);
}

TEST_F(ForecastTest, ARerolledDayChangesAloneWithTheDaysAfterFollowingOn) {
    for (int day = 0; day < 3; ++day) pushFresh(day == 0 ? kRow1 : 0.1f);  // all kept
    ASSERT_EQ(pinForecast(campaign, *store, random, 3, 0.5).error, "");
    ASSERT_EQ(pinForecast(campaign, *store, random, 3, 0.5).rolled.size(), 0u);
    EXPECT_EQ(campaign.forecast.at(campaign.day + 2), rowItems("w", 1));

    // Day 2 again: nothing kept, row 2; day 3 follows on from it, keeping all.
    pushFresh(0.9f);
    pushFresh(kRow2);
    pushFresh(0.1f);
    const ForecastOutcome outcome =
        rerollForecastDay(campaign, *store, random, campaign.day + 1, 0.5);
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(campaign.forecast.at(campaign.day), rowItems("w", 1));
    EXPECT_EQ(campaign.forecast.at(campaign.day + 1), rowItems("w", 2));
    EXPECT_EQ(campaign.forecast.at(campaign.day + 2), rowItems("w", 2));
    EXPECT_NE(rerollForecastDay(campaign, *store, random, campaign.day + 9, 0.5).error, "");
}

TEST_F(ForecastTest, ASeasonWithoutWeatherRowsIsTold) {
    campaign = newCampaign(gregorianCalendar(), {2023, 7, 1});
    EXPECT_EQ(pinForecast(campaign, *store, random, 2, 0.5).error,
              "the Summer weather chart has no rows");
}

TEST_F(ForecastTest, AJourneyShowsTheCalendarThePinnedWeatherAndTheNight) {
    campaign.latitude = 40.0;
    campaign.moons.push_back(Moon{"Moon", kEarthMoonPeriod, kEarthNewMoon2000, true});
    campaign.forecast[campaign.day + 1] = rowItems("w", 2);
    Journey journey;
    journey.days = 2;
    journey.startMinute = 16 * 60;
    journey.plan = {{SegmentMode::Moving, 2}, {SegmentMode::Still, 4}};
    journey.calendar = journeyCalendar(campaign, journey.days);
    EXPECT_EQ(journeyMinutes(journey), 24 * 60 + 6 * 60);
    pushFresh(kRow1);  // day 1's weather; day 2's is pinned and draws nothing
    for (int i = 0; i < 4; ++i) {
        random.pushRoll(100);  // each segment: nothing on the main chart
        random.pushRoll(50);
    }
    store->charts[kMainSlot].rows = {{10, 10, "Wolves"}};
    const JourneyOutcome outcome = rollJourney(*store, journey, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(outcome.days[1].weather, pinnedWeatherRtf(rowItems("w", 2)));
    const std::string body = journeyBody(outcome);
    // 27 February 2023: sunset at 40 N at 17:35 local solar time; the moon at its first quarter
    // (08:06 UT).
    EXPECT_NE(body.find("\\b Day 1: Monday 27 February 2023 AD; Moon: first quarter"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("\\b Day 2: Tuesday 28 February 2023 AD"), std::string::npos);
    EXPECT_NE(body.find("16:00\\'9618:00 moving (night from 17:35)"), std::string::npos) << body;
    EXPECT_NE(body.find("18:00\\'9622:00 still (night)"), std::string::npos) << body;
}

}  // namespace
}  // namespace olvar
