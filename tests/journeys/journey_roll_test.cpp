// SPDX-License-Identifier: MIT
// Timing of segments and days, the weather rule and the entry limit, on scripted draws.
#include "journeys/journey_roll.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "generators/chart_roller.h"
#include "journeys/journey_document.h"
#include "output/weather_report.h"
#include "support/scripted_random.h"

namespace olvar {
namespace {

using olvar::testing::ScriptedRandom;

// Two rows: a draw below 0.5 picks row 1, one above picks row 2.
constexpr float kRow1 = 0.25f;
constexpr float kRow2 = 0.75f;

// Gives the report for one row, such as T1, H1, C1, P1, W1 for row 1. SetUp fills the spring chart
// from it and the tests expect it back, so the two cannot drift apart.
WeatherReport rowItems(int row) {
    const std::string n = std::to_string(row);
    return {{"T" + n, "H" + n, "C" + n, "P" + n, "W" + n}};
}

// Holds an in-memory chart store and a queue of scripted draws. A test pushes draws in the exact
// order in which rollJourney takes them, then checks that none remain, so a change in the number
// or order of draws breaks the test. Push helpers must therefore be called in the order of the
// journey: weather, daily rolls, then each segment.
class JourneyRollTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Moving compares the limits, still the still limits: a roll of 40 gives Wolves while
        // moving and Bears while still; 65 a weather change; above 70 nothing.
        setMain({{50, 30, "Wolves"}, {60, 60, "Bears"}, {70, 70, "!C"}});
        // The tests leave the journey's season at its default, and these rows are used only
        // because that default is spring.
        WeatherChart& spring = store->weatherCharts[kSpring];
        for (int row = 1; row <= 2; ++row) {
            const auto& items = rowItems(row).items;
            spring.rows.push_back({items[0], items[1], items[2], items[3], items[4]});
        }
    }

    void setMain(const std::vector<ChartEntry>& rows) { store->charts[kMainSlot].rows = rows; }

    // A main-chart row: the percentile roll, the open-ended roll the roller always makes, the
    // size; then the minute within a stretch of this many minutes.
    void pushEncounter(int roll, int minute, int stretchMinutes) {
        random.pushRoll(roll);
        random.pushRoll(50);
        random.pushRoll(7);
        pushMinute(minute, stretchMinutes);
    }
    void pushMinute(int minute, int stretchMinutes) {
        // Minutes count from 1. Taking off half a minute puts the draw in the middle of that
        // minute's share: minute 30 of 240 becomes 29.5 / 240, about 0.123. A draw on the edge of
        // a share could land on the neighbouring minute through float rounding.
        random.push(static_cast<float>((minute - 0.5) / stretchMinutes));
    }
    // Ends a segment: 100 is above the highest limit in the chart from SetUp, 70, so no row
    // matches. The open-ended roll is still made, but no size or minute is drawn.
    void pushEnd() {
        random.pushRoll(100);
        random.pushRoll(50);
    }
    // One draw for each of the five items of a weather report, all landing on the same row.
    void pushWeather(float r) {
        for (int i = 0; i < 5; ++i) random.push(r);
    }

    std::unique_ptr<ChartStore> store = std::make_unique<ChartStore>();
    ScriptedRandom random;
};

std::vector<int> minutes(const SegmentOutcome& segment) {
    std::vector<int> out;
    for (const TimedEncounter& entry : segment.encounters) out.push_back(entry.minute);
    return out;
}

TEST_F(JourneyRollTest, SegmentsAreTimedFromTheirStartAndStayInTheirDay) {
    Journey journey;
    journey.days = 2;
    // The first segment runs from 20:00 to midnight and the second from 00:00 to 03:00, so each
    // journey day crosses into the next calendar day.
    journey.startMinute = 20 * 60;
    journey.plan = {{SegmentMode::Moving, 4}, {SegmentMode::Still, 3}};
    journey.persistence = 1;

    pushWeather(kRow1);
    pushEncounter(40, 240, 240);  // Wolves at the segment's last minute
    pushEncounter(10, 30, 240);
    pushEnd();
    pushEncounter(40, 61, 180);  // still: Bears
    pushEnd();
    // Day 2: persistence 1 draws nothing for the weather.
    pushEnd();
    // The end pushed just before left day 2's moving segment empty. This encounter falls in the
    // still segment, at the last of its 180 minutes.
    pushEncounter(40, 180, 180);
    pushEnd();

    const JourneyOutcome outcome = rollJourney(*store, journey, random);
    EXPECT_EQ(random.remaining(), 0u);
    ASSERT_EQ(outcome.days.size(), 2u);
    const JourneyDay& first = outcome.days[0];
    ASSERT_EQ(first.segments.size(), 2u);
    EXPECT_EQ(first.segments[0].startMinute, 20 * 60);
    // Start minutes run on past 1440 and are not wrapped: 1200 + 240 = 1440. The segment stays in
    // day 1 although its clock reads 00:00.
    EXPECT_EQ(first.segments[1].startMinute, 24 * 60);
    // The encounters were rolled at minute 240 and then at minute 30, but the segment lists them
    // by time.
    EXPECT_EQ(minutes(first.segments[0]), (std::vector<int>{30, 240}));
    EXPECT_EQ(first.segments[1].encounters.at(0).text, "Bears (size 7)");
    EXPECT_EQ(segmentHeading(first.segments[0]), "20:00\\'9600:00 moving");
    EXPECT_EQ(segmentHeading(first.segments[1]), "00:00\\'9603:00 still");
    EXPECT_EQ(first.encounterCount(), 3);
    // Each day starts again at 20:00, so its second segment starts at 1440 once more; the minutes
    // do not add up across days.
    EXPECT_EQ(outcome.days[1].segments[1].startMinute, 24 * 60);
    EXPECT_EQ(outcome.days[1].encounterCount(), 1);

    const std::string body = journeyBody(outcome);
    // Clock time: 20:00 + 30 min, 20:00 + 240 min is midnight, 00:00 + 61 min; day 2 ends 03:00.
    for (const char* stamp : {"\\b 20:30 ", "\\b 00:00 ", "\\b 01:01 ", "\\b 03:00 "})
        EXPECT_NE(body.find(stamp), std::string::npos) << stamp;
    EXPECT_LT(body.find("\\b 20:30 "), body.find("\\b 00:00 "));
    // An encounter after midnight is still printed under the day in which its segment began.
    EXPECT_LT(body.find("\\b 01:01 "), body.find("\\b Day 2"));
    EXPECT_LT(body.find("\\b Day 2"), body.find("\\b 03:00 "));
}

// The day2Draws field holds just the weather draws of the second day. With a persistence between 0
// and 1, each item takes a chance draw, followed by a row draw only if the item is not kept.
struct PersistenceCase {
    const char* name;
    double persistence;
    std::vector<float> day2Draws;
    WeatherReport expected;
};

class Persistence : public JourneyRollTest,
                    public ::testing::WithParamInterface<PersistenceCase> {};

TEST_P(Persistence, KeepsEachItemWithItsChance) {
    Journey journey;
    journey.days = 2;
    journey.plan = {{SegmentMode::Moving, 1}};
    journey.persistence = GetParam().persistence;
    pushWeather(kRow1);
    // Each day has one moving segment that ends on its first roll, so only the weather differs
    // between the cases.
    pushEnd();
    for (const float r : GetParam().day2Draws) random.push(r);
    pushEnd();

    const JourneyOutcome outcome = rollJourney(*store, journey, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(outcome.days[0].weather, weatherReportRtf(rowItems(1)));
    EXPECT_EQ(outcome.days[1].weather, weatherReportRtf(GetParam().expected));
}

// Half, item by item: 0.2 keeps T1; 0.7 rolls again and row 2 gives H2; 0.49 keeps C1; 0.5 is not
// below the persistence, so row 2 gives P2; 0.9 rolls again and lands on row 1, giving W1. That
// makes eight draws for five items.
INSTANTIATE_TEST_SUITE_P(Cases, Persistence,
                         ::testing::Values(
                             // 0: every item rolled afresh, no chance drawn.
                             PersistenceCase{
                                 "Zero", 0, {kRow2, kRow2, kRow2, kRow2, kRow2}, rowItems(2)},
                             // 1: the first day's weather, nothing drawn.
                             PersistenceCase{"One", 1, {}, rowItems(1)},
                             // Between: a draw below the persistence keeps the item; at or above, a
                             // fresh roll follows (which may land on the same row).
                             PersistenceCase{"Half",
                                             0.5,
                                             {0.2f, 0.7f, kRow2, 0.49f, 0.5f, kRow2, 0.9f, kRow1},
                                             {{"T1", "H2", "C1", "P2", "W1"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JourneyRollTest, FreshItemsFollowLinksBetweenSeasons) {
    store->weatherCharts[kSpring].rows[1].temperature = "!Winter";
    // Only the temperature is filled in, because the link is followed for that item alone; the
    // other four still come from spring.
    store->weatherCharts[kWinter].rows.push_back({"Frost", "", "", "", ""});
    Journey journey;
    journey.days = 2;
    journey.plan = {{SegmentMode::Moving, 1}};
    journey.persistence = 0;
    // Day 1 uses row 1, which has no link, so the link is met only on day 2.
    pushWeather(kRow1);
    pushEnd();
    // Following a link costs a second draw, so day 2's weather takes six draws and not five.
    random.push(kRow2);  // spring row 2 links to winter
    random.push(kRow1);  // winter's only row
    for (int i = 0; i < 4; ++i) random.push(kRow1);
    pushEnd();
    const JourneyOutcome outcome = rollJourney(*store, journey, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(outcome.days[1].weather, weatherReportRtf({{"Frost", "H1", "C1", "P1", "W1"}}));
}

TEST_F(JourneyRollTest, AWeatherChangeIsCarriedIntoTheNextDays) {
    Journey journey;
    journey.days = 3;
    journey.plan = {{SegmentMode::Moving, 1}};
    journey.persistence = 1;
    pushWeather(kRow1);
    // While moving, 65 is above the limits 50 and 60 but within 70, so the third row is chosen.
    random.pushRoll(65);  // !C
    random.pushRoll(50);
    // The new report is drawn before the minute, and a weather change takes no size roll.
    pushWeather(kRow2);  // the new report
    pushMinute(20, 60);
    pushEnd();
    // With persistence 1 the later days draw nothing for their weather, so each needs only the
    // rolls that end its segment.
    pushEnd();  // day 2
    pushEnd();  // day 3

    const JourneyOutcome outcome = rollJourney(*store, journey, random);
    EXPECT_EQ(random.remaining(), 0u);
    // The day keeps the weather it began with; the change shows only in the encounter's text. The
    // following days start from the new report.
    EXPECT_EQ(outcome.days[0].weather, weatherReportRtf(rowItems(1)));
    EXPECT_EQ(outcome.days[0].segments[0].encounters.at(0).text,
              "Weather Change" + weatherReportRtf(rowItems(2)));
    EXPECT_EQ(outcome.days[1].weather, weatherReportRtf(rowItems(2)));
    EXPECT_EQ(outcome.days[2].weather, weatherReportRtf(rowItems(2)));
}

// Two changes in one stretch, the one rolled last coming earlier by the clock: the next day
// follows on from the latest by the clock.
TEST_F(JourneyRollTest, TheNextDayFollowsTheLatestChangeByTheClock) {
    Journey journey;
    journey.days = 2;
    journey.plan = {{SegmentMode::Moving, 1}};
    journey.persistence = 1;
    pushWeather(kRow1);
    random.pushRoll(65);  // !C at minute 50: row 2
    random.pushRoll(50);
    pushWeather(kRow2);
    pushMinute(50, 60);
    random.pushRoll(65);  // !C at minute 10: row 1
    random.pushRoll(50);
    pushWeather(kRow1);
    pushMinute(10, 60);
    pushEnd();
    pushEnd();  // day 2

    const JourneyOutcome outcome = rollJourney(*store, journey, random);
    EXPECT_EQ(random.remaining(), 0u);
    ASSERT_EQ(minutes(outcome.days[0].segments[0]), (std::vector<int>{10, 50}));
    EXPECT_EQ(outcome.days[0].segments[0].encounters[1].text,
              "Weather Change" + weatherReportRtf(rowItems(2)));
    EXPECT_EQ(outcome.days[1].weather, weatherReportRtf(rowItems(2)));
}

TEST_F(JourneyRollTest, ASegmentAtTheLimitIsNotedOnce) {
    // With a limit of 100 every percentile roll finds the row, so only the entry limit can end a
    // segment.
    setMain({{100, 100, "Wolves"}});
    Journey journey;
    journey.plan = {{SegmentMode::Moving, 4}, {SegmentMode::Still, 1}};
    pushWeather(kRow1);
    // The main chart cannot be exceeded: each segment fills up, and its 26th roll is dropped.
    for (const int stretch : {240, 60}) {
        for (int i = 1; i <= 25; ++i) pushEncounter(10, i, stretch);
        // The 26th encounter takes its three rolls but no minute, so it is dropped before it is
        // given a time.
        random.pushRoll(10);
        random.pushRoll(50);
        random.pushRoll(7);
    }
    const JourneyOutcome outcome = rollJourney(*store, journey, random);
    EXPECT_EQ(random.remaining(), 0u);
    const JourneyDay& day = outcome.days.at(0);
    EXPECT_TRUE(day.segments[0].reachedLimit);
    EXPECT_EQ(day.segments[0].encounters.size(), 25u);
    EXPECT_TRUE(day.segments[1].reachedLimit);

    const std::string body = journeyBody(outcome);
    const std::string note = "Warning: too many encounters generated";
    const auto first = body.find(note);
    ASSERT_NE(first, std::string::npos);
    // The journey starts at its default of 06:00, so the still segment begins four hours later, at
    // 10:00.
    const auto still = body.find("10:00\\'9611:00 still");
    ASSERT_NE(still, std::string::npos);
    EXPECT_LT(first, still);
    // The second segment gets its own note, found after its heading.
    EXPECT_GT(body.find(note, first + 1), still);
    // Two full segments of 25 make 50; the dropped rolls are not counted.
    EXPECT_NE(body.find("Day 1: 50"), std::string::npos);
}

TEST_F(JourneyRollTest, DailyRollsComeAfterTheWeatherBeforeTheSegments) {
    ChartRecord& social = store->charts[kSocialSlot];
    // One row that covers every roll, so the text is fixed and only the order of the draws is
    // being tested.
    social.rows = {{100, 100, "Pilgrims"}};
    Journey journey;
    journey.plan = {{SegmentMode::Moving, 1}};
    journey.dailySlots = {kSocialSlot};
    pushWeather(kRow1);
    // A daily roll takes two draws here, the percentile and the open-ended roll, with no size or
    // minute. They are queued between the weather and the segment, and swapping them with either
    // would change the results.
    random.pushRoll(33);  // social: the percentile roll
    random.pushRoll(50);
    pushEnd();
    const JourneyOutcome outcome = rollJourney(*store, journey, random);
    EXPECT_EQ(random.remaining(), 0u);
    ASSERT_EQ(outcome.days[0].dailyRolls.size(), 1u);
    // The text ends with the chart's name and the percentile roll that picked the row.
    EXPECT_EQ(outcome.days[0].dailyRolls[0].text, "Pilgrims [Social/Culture:33]");
    const std::string body = journeyBody(outcome);
    EXPECT_NE(body.find("\\b Social/Culture: \\plain\\f2\\fs17 Pilgrims [Social/Culture:33]\\par "),
              std::string::npos);
}

// A journey has a bound of its own, counted as its segments are rolled: texts each well under a
// result's limit, over a year of full segments, would otherwise make hundreds of MB.
TEST_F(JourneyRollTest, AJourneyPastItsBoundEndsWithTheDayBeforeAndSaysSo) {
    Journey journey;
    journey.days = kMaxJourneyDays;
    journey.plan = {{SegmentMode::Moving, 6},
                    {SegmentMode::Moving, 6},
                    {SegmentMode::Still, 6},
                    {SegmentMode::Still, 6}};
    journey.seed = 5;

    setMain({{100, 100, "Wolves"}});
    const JourneyOutcome modest = rollJourney(*store, journey);
    EXPECT_FALSE(modest.tooLarge);
    EXPECT_EQ(modest.days.size(), static_cast<std::size_t>(kMaxJourneyDays));

    setMain({{100, 100, "Wolves " + std::string(9000, 'x')}});
    const JourneyOutcome huge = rollJourney(*store, journey);
    ASSERT_TRUE(huge.tooLarge);
    ASSERT_GT(huge.days.size(), 0u);
    ASSERT_LT(huge.days.size(), static_cast<std::size_t>(kMaxJourneyDays));
    const std::string body = journeyBody(huge);
    EXPECT_LE(body.size(), kMaxDocumentBytes);
    EXPECT_GT(body.size(), kMaxDocumentBytes / 2);  // a day of these is some 0.9 MB
    const std::string told =
        "((error: the journey would pass 4 MB, the most one journey may "
        "hold: it ends after day " +
        std::to_string(huge.days.size()) + " of 365";
    const std::size_t at = body.find(told);
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, body.rfind("\\b Day " + std::to_string(huge.days.size())));
}

}  // namespace
}  // namespace olvar
