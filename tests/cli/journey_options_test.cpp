// SPDX-License-Identifier: MIT
// The journey command's options as the command line reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/journey_command.h"

namespace olvar::cli {
namespace {

TEST(JourneyOptions, ReadsEveryOption) {
    // The start time is joined to its option by "=" while the other values follow as separate
    // arguments, so both spellings are read here.
    const ParseOutcome outcome =
        parseArguments({"journey", "--days", "12", "--plan", "moving 4, moving 4, still 16",
                        "--start=05:30", "--persistence", "0.75", "--daily", "terrain,social",
                        "--season", "winter", "--seed", "99", "--markdown"});
    ASSERT_EQ(outcome.error, "");
    const CliOptions& options = outcome.options;
    EXPECT_EQ(options.command, Command::Journey);
    // The seed is also handed over as an argument; it is the same 99 as on the command line.
    const Journey journey = journeyFromOptions(options, 99);
    EXPECT_EQ(journey.days, 12);
    // Times of day are kept as minutes after midnight, so 05:30 is 330.
    EXPECT_EQ(journey.startMinute, 5 * 60 + 30);
    // Two equal neighbours stay two segments of 4 hours and are not merged into one of 8.
    const std::vector<Segment> plan{
        {SegmentMode::Moving, 4}, {SegmentMode::Moving, 4}, {SegmentMode::Still, 16}};
    EXPECT_EQ(journey.plan, plan);
    EXPECT_EQ(journey.persistence, 0.75);
    // The line says "terrain,social" but social comes first here: the slots do not keep the order
    // in which they were typed.
    EXPECT_EQ(journey.dailySlots, (std::vector<ChartSlot>{kSocialSlot, kTerrainSlot}));
    EXPECT_EQ(journey.season, kWinter);
    EXPECT_EQ(journey.seed, 99u);
    EXPECT_TRUE(options.journey.markdown);
    // An empty string means no problem. The plan's 4 + 4 + 16 hours come to exactly 24, the most a
    // plan may hold.
    EXPECT_EQ(journeyProblem(journey), "");
}

TEST(JourneyOptions, DefaultsToSixOClockAndHalfPersistence) {
    const ParseOutcome outcome = parseArguments({"journey", "--days", "1", "--plan", "still 24"});
    ASSERT_EQ(outcome.error, "");
    const Journey journey = journeyFromOptions(outcome.options, 1);
    // 6 * 60 minutes after midnight.
    EXPECT_EQ(journey.startMinute, 360);
    EXPECT_EQ(journey.persistence, 0.5);
    EXPECT_TRUE(journey.dailySlots.empty());
}

struct JourneyReject {
    const char* name;
    std::vector<std::string> arguments;
    // The whole message is compared, so rewording one in the parser means changing its row in the
    // table below.
    std::string error;
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const JourneyReject& c, std::ostream* os) {
    *os << c.name;
}

class JourneyRejects : public ::testing::TestWithParam<JourneyReject> {};

TEST_P(JourneyRejects, NamesWhatIsWrong) {
    EXPECT_EQ(parseArguments(GetParam().arguments).error, GetParam().error);
}

// Complete but for the plan: withPlan adds one, and the NoPlan case uses it as it is.
const std::vector<std::string> kDays{"journey", "--days", "2"};

std::vector<std::string> withPlan(const std::string& plan) {
    // Works on a copy, so the shared line stays without a plan for the other cases.
    std::vector<std::string> arguments = kDays;
    arguments.push_back("--plan");
    arguments.push_back(plan);
    return arguments;
}

// Each row has one thing wrong, so the message can be pinned exactly. Segments are counted from 1
// and quoted without the space behind the comma: in "moving 4, sailing 2" it is segment 2,
// 'sailing 2'. A trailing comma opens one more segment, which is empty. The limits are tried from
// just outside: 20 + 5 = 25 hours against 24, and 366 days against 365. In "veg,sky" only the
// unknown part is quoted. The last two rows pair a valid value with an option that does not fit
// the command.
INSTANTIATE_TEST_SUITE_P(
    Table, JourneyRejects,
    ::testing::Values(
        JourneyReject{"PlanMode", withPlan("moving 4, sailing 2"),
                      "--plan: segment 2 ('sailing 2') must begin with moving or still"},
        JourneyReject{"PlanHours", withPlan("moving x"),
                      "--plan: segment 1 ('moving x') needs hours above 0, not 'x'"},
        JourneyReject{"PlanTooLong", withPlan("moving 20, still 5"),
                      "--plan: the segments add up to 25 hours, more than 24"},
        JourneyReject{"PlanEmptySegment", withPlan("moving 4,"), "--plan: segment 2 is empty"},
        JourneyReject{"NoPlan", kDays,
                      "journey needs --plan, for example --plan \"moving 4, moving 4, still 16\""},
        JourneyReject{"NoDays", {"journey", "--plan", "still 8"}, "journey needs --days N"},
        JourneyReject{"DaysTooMany",
                      {"journey", "--days", "366", "--plan", "still 8"},
                      "--days takes a whole number from 1 to 365, not '366'"},
        JourneyReject{"StartNotATime",
                      {"journey", "--days", "1", "--plan", "still 8", "--start", "25:00"},
                      "--start takes a time of day HH:MM from 00:00 to 23:59, not '25:00'"},
        JourneyReject{"PersistenceAboveOne",
                      {"journey", "--days", "1", "--plan", "still 8", "--persistence", "1.5"},
                      "--persistence takes a number from 0 to 1, not '1.5'"},
        JourneyReject{"DailyUnknown",
                      {"journey", "--days", "1", "--plan", "still 8", "--daily", "veg,sky"},
                      "--daily takes social, veg, water and terrain separated by commas, not "
                      "'sky'"},
        JourneyReject{"RtfAndMarkdown",
                      {"journey", "--days", "1", "--plan", "still 8", "--rtf", "--markdown"},
                      "--rtf and --markdown cannot both be given"},
        JourneyReject{
            "OnlyForJourney", {"generate", "--days", "3"}, "--days applies to journey only"},
        JourneyReject{"HoursFromThePlan",
                      {"journey", "--days", "1", "--plan", "still 8", "--hours", "3"},
                      "--hours does not apply to journey: the plan gives each segment's hours"}));

}  // namespace
}  // namespace olvar::cli
