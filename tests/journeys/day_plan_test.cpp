// SPDX-License-Identifier: MIT
#include "journeys/day_plan.h"

#include <gtest/gtest.h>

#include "journeys/journey.h"

namespace olvar {
namespace {

// Checks how plans and clock times are read and written, and which journeys are refused.
// parseDayPlan gives either segments or an error that names the segment by number and text, and
// dayPlanText writes a plan back in one fixed form, which also serves to check the presets.
// journeyProblem answers with an empty string for a journey that can be rolled.
TEST(ParseDayPlan, ReadsSegmentsInOrder) {
    const PlanOutcome outcome = parseDayPlan(" Moving 4,moving 4.5 , STILL 15.5");
    ASSERT_EQ(outcome.error, "");
    const std::vector<Segment> expected{
        {SegmentMode::Moving, 4}, {SegmentMode::Moving, 4.5}, {SegmentMode::Still, 15.5}};
    EXPECT_EQ(outcome.plan, expected);
    // Letter case and stray spaces are accepted on reading and evened out on writing.
    EXPECT_EQ(dayPlanText(outcome.plan), "moving 4, moving 4.5, still 15.5");
}

struct PlanError {
    const char* text;
    const char* error;
};

class BadPlan : public ::testing::TestWithParam<PlanError> {};

TEST_P(BadPlan, NamesWhatIsWrong) {
    const PlanOutcome outcome = parseDayPlan(GetParam().text);
    EXPECT_EQ(outcome.error, GetParam().error);
    // An error leaves no half plan: "moving 4, running 2" has a good first segment, and that is
    // dropped too.
    EXPECT_TRUE(outcome.plan.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPlan,
    ::testing::Values(
        PlanError{"", "the plan is empty"}, PlanError{"moving 4,, still 2", "segment 2 is empty"},
        PlanError{"moving 4, running 2", "segment 2 ('running 2') must begin with moving or still"},
        PlanError{"still", "segment 1 ('still') has no hours"},
        PlanError{"moving four", "segment 1 ('moving four') needs hours above 0, not 'four'"},
        PlanError{"moving 0", "segment 1 ('moving 0') needs hours above 0, not '0'"},
        PlanError{"moving -3", "segment 1 ('moving -3') needs hours above 0, not '-3'"},
        PlanError{"moving 12, still 12.5", "the segments add up to 24.5 hours, more than 24"}));

TEST(ParseDayPlan, TakesExactlyADay) {
    // The sum may reach 24 hours; only more is refused.
    EXPECT_EQ(parseDayPlan("moving 12, still 12").error, "");
}

TEST(ClockTime, ReadsAndWritesHoursAndMinutes) {
    EXPECT_EQ(parseClockTime("06:00"), 360);
    EXPECT_EQ(parseClockTime("23:59"), 1439);
    // The last minute of a day is 23:59, or 1439, and hours need two digits.
    EXPECT_EQ(parseClockTime("24:00"), std::nullopt);
    EXPECT_EQ(parseClockTime("6:00"), std::nullopt);
    EXPECT_EQ(parseClockTime("06:60"), std::nullopt);
    EXPECT_EQ(clockTimeText(0), "00:00");
    EXPECT_EQ(clockTimeText(1439), "23:59");
    // Minutes past midnight wrap round: 1515 less 1440 is 75, or 01:15.
    EXPECT_EQ(clockTimeText(1440 + 75), "01:15");
}

TEST(PlanPresets, AreTheThreeNamedPlans) {
    const auto& presets = planPresets();
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(dayPlanText(presets[0].plan), "moving 4, moving 4, still 16");
    EXPECT_EQ(dayPlanText(presets[1].plan), "still 24");
    EXPECT_EQ(dayPlanText(presets[2].plan), "moving 12, still 12");
}

TEST(JourneyProblem, ChecksEveryLimit) {
    Journey journey;
    journey.plan = {{SegmentMode::Moving, 4}};
    // The base has to pass first, so that each copy below is refused for its one change.
    EXPECT_EQ(journeyProblem(journey), "");
    Journey tooLong = journey;
    tooLong.days = 366;
    EXPECT_NE(journeyProblem(tooLong), "");
    Journey noPlan = journey;
    noPlan.plan.clear();
    EXPECT_NE(journeyProblem(noPlan), "");
    Journey persistence = journey;
    // Persistence is a chance, so it cannot pass 1.
    persistence.persistence = 1.5;
    EXPECT_NE(journeyProblem(persistence), "");
    Journey daily = journey;
    // The main chart is rolled in the segments and may not be a daily roll as well.
    daily.dailySlots = {kMainSlot};
    EXPECT_NE(journeyProblem(daily), "");
}

}  // namespace
}  // namespace olvar
