// SPDX-License-Identifier: MIT
// Results stamped with the campaign's clock, in the log by campaign date; the campaign a window
// keeps, written back after each change.
#include "session/campaign_clock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "campaign/campaign_file.h"
#include "campaign/campaign_setup.h"
#include "campaign/forecast.h"
#include "log/log_fixture.h"
#include "output/result_document.h"
#include "session/session_recorder.h"

namespace olvar {
namespace {

namespace fs = std::filesystem;

// Checks how results get a campaign time and are listed by it, and how a campaign in use is kept
// in step with its file. Most cases start from 6 January 2000 at a chosen minute of the day. For
// the log, a result is first stamped from a campaign, then recorded, then listed; one recorded
// without the stamp has no campaign date. For the clock, a campaign is created or opened before it
// is moved, and the file is read back separately to compare it with the one in memory.
Campaign onTheSixth(int minute) {
    Campaign campaign = startCampaign("gregorian", {2000, 1, 6}).campaign;
    campaign.minute = minute;
    return campaign;
}

// Unstamped until stampResult is called. Of the two blanks after \fs17 the first is the delimiter
// and the second is text, which is why the log's first line reads "0:10 Wolves".
SessionResult generated(const std::string& text) {
    SessionResult result;
    result.kind = ResultKind::Generate;
    result.body = "\\b 0:10\\plain\\f2\\fs17  " + text + "\\par ";
    result.parameters = {false, "4", "Winter", {}};
    return result;
}

struct Hours {
    const char* typed;
    long long minutes;
};

class StretchMinutes : public ::testing::TestWithParam<Hours> {};

TEST_P(StretchMinutes, AreTheHoursTheGeneratorReads) {
    EXPECT_EQ(stretchMinutes(GetParam().typed), GetParam().minutes);
}

// The leading number counts and a trailing word is ignored: 1.5 * 60 = 90, "8 hours" gives 480.
// Empty, unreadable, negative and very large input all give 0, so a caller can't tell them apart
// by the result.
INSTANTIATE_TEST_SUITE_P(Typed, StretchMinutes,
                         ::testing::Values(Hours{"4", 240}, Hours{"1.5", 90}, Hours{"8 hours", 480},
                                           Hours{"", 0}, Hours{"none", 0}, Hours{"-2", 0},
                                           Hours{"1e7", 0}));

TEST(StampResult, PutsTheHeadingAboveTheBodyAndKeepsTheSpan) {
    SessionResult result = generated("Trolls");
    // Copied first, because stampResult changes the body in place.
    const std::string body = result.body;
    const Campaign campaign = onTheSixth(22 * 60);
    rtf::PieceReader bodies(rtfHeader());
    stampResult(result, campaign, 240, bodies);
    EXPECT_EQ(result.body, campaignStampRtf(campaign, 240) + body);
    ASSERT_TRUE(result.when.has_value());
    // Campaign time is one running count of minutes, day * 1440 plus the minute of the day, here
    // 1320.
    EXPECT_EQ(result.when->minute, campaign.day * 1440 + 22 * 60);
    // 22:00 plus 240 minutes is 02:00 on the next day, so the end carries its own date.
    EXPECT_EQ(result.when->text,
              "Thursday 6 January 2000 AD, 22:00\u2013Friday 7 January 2000 AD, 02:00");
}

TEST(UsePinnedWeather, ShowsThePinnedReportOnlyOnItsDay) {
    Campaign campaign = onTheSixth(600);
    // The forecast is keyed by day number; this report belongs to the 7th while the clock still
    // stands on the 6th.
    campaign.forecast[campaign.day + 1] = {"Hot", "Humid", "Overcast", "Rain", "Gusts"};
    SessionResult rolled;
    rolled.kind = ResultKind::Weather;
    rolled.body = "rolled";
    rtf::PieceReader bodies(rtfHeader());
    usePinnedWeather(rolled, campaign, bodies);
    EXPECT_EQ(rolled.body, "rolled");
    ++campaign.day;
    usePinnedWeather(rolled, campaign, bodies);
    EXPECT_EQ(rolled.body, pinnedWeatherRollBody(campaign.forecast.at(campaign.day)));
}

TEST(PlaceJourney, BeginsAtTheClockUnlessItsOwnStartAndSeasonAreKept) {
    Journey journey;
    journey.days = 2;
    journey.startMinute = 6 * 60;
    journey.season = kSummer;
    Campaign campaign = onTheSixth(9 * 60);
    // With both flags false the clock's 09:00 replaces 06:00 and January's winter replaces summer.
    // The calendar gets one entry for each of the two days.
    placeJourney(journey, campaign, false, false);
    EXPECT_EQ(journey.startMinute, 9 * 60);
    EXPECT_EQ(journey.season, kWinter);
    EXPECT_EQ(journey.calendar.size(), 2u);

    Journey own;
    own.days = 1;
    own.startMinute = 6 * 60;
    own.season = kSummer;
    placeJourney(own, campaign, true, true);
    EXPECT_EQ(own.startMinute, 6 * 60);
    EXPECT_EQ(own.season, kSummer);
    EXPECT_EQ(campaign.minute, 6 * 60);  // the clock stands at the journey's start
}

using StampedLogTest = testing::LogFolder;

// Recorded out of the campaign's order, listed in it; results without a campaign are left out.
TEST_F(StampedLogTest, TheLogListsStampedResultsByCampaignDate) {
    auto log = openLog(path());
    SessionRecorder recorder(log.get());
    rtf::PieceReader bodies(rtfHeader());
    // The ASSERT inside leaves only this lambda, not the test, so a failed record shows up again
    // in the counts below.
    const auto record = [&](const std::string& text, int dayOffset, int minute) {
        SessionResult result = generated(text);
        Campaign campaign = onTheSixth(minute);
        campaign.day += dayOffset;
        stampResult(result, campaign, 240, bodies);
        ASSERT_TRUE(recorder.record(result).appended);
    };
    record("Wolves", 1, 8 * 60);
    record("Trolls", 0, 20 * 60);
    ASSERT_TRUE(recorder.record(generated("Unstamped")).appended);
    record("Bandits", 0, 6 * 60);

    log::LogFilter byDate;
    byDate.byCampaignDate = true;
    const std::vector<log::EntrySummary> listed = log->list(byDate);
    // Latest campaign time first: the 7th at 08:00, then the 6th at 20:00 and 06:00, although
    // Bandits was recorded last.
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].firstLine, "0:10 Wolves");
    // 08:00 plus 240 minutes stays within the day, so the end is a time alone.
    EXPECT_EQ(listed[0].campaignWhen, "Friday 7 January 2000 AD, 08:00\u201312:00");
    EXPECT_EQ(listed[1].firstLine, "0:10 Trolls");
    EXPECT_EQ(listed[2].firstLine, "0:10 Bandits");
    EXPECT_EQ(log->count(byDate), 3);

    // The list by session shows the result's own first line too, and no date for the unstamped.
    const std::vector<log::EntrySummary> bySession = log->list({});
    // Here the order is that of recording, newest first, which puts Bandits at 0 and the unstamped
    // result at 1.
    ASSERT_EQ(bySession.size(), 4u);
    EXPECT_EQ(bySession[0].firstLine, "0:10 Bandits");
    EXPECT_EQ(bySession[1].campaignWhen, "");

    const log::LogEntry entry = log->entries(std::vector<std::int64_t>{listed[1].id}).at(0);
    EXPECT_EQ(entry.campaignMinute, onTheSixth(0).day * 1440 + 20 * 60);
    EXPECT_EQ(entry.campaignWhen,
              "Thursday 6 January 2000 AD, 20:00\u2013Friday 7 January 2000 AD, 00:00");
}

class CampaignClockTest : public testing::LogFolder {
  protected:
    std::string file(const std::string& name = "coast.campaign") const { return path(name); }
};

TEST_F(CampaignClockTest, ANewCampaignIsWrittenAndEachChangeSavedAtOnce) {
    CampaignClock clock;
    EXPECT_FALSE(clock.active());
    // Calls that write return an error text; empty means it worked.
    ASSERT_EQ(clock.create(file(), onTheSixth(600)), "");
    EXPECT_TRUE(clock.active());
    EXPECT_NE(clock.create(file(), onTheSixth(0)).find("already exists"), std::string::npos);
    EXPECT_EQ(clock.campaign().minute, 600);  // the one in use stays

    // 600 + 900 = 1500 minutes, which is one day and 60 minutes: the day must go up and the minute
    // wrap to 01:00.
    ASSERT_EQ(clock.advance(15 * 60), "");
    CampaignRead read = loadCampaignFile(file());
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.campaign, clock.campaign());
    EXPECT_EQ(dateText(read.campaign.calendar, read.campaign.day), "Friday 7 January 2000 AD");
    EXPECT_EQ(read.campaign.minute, 60);

    ASSERT_EQ(clock.move(*parseClockMove("06:00")), "");
    EXPECT_EQ(loadCampaignFile(file()).campaign.minute, 6 * 60);
    EXPECT_EQ(clock.season(), kWinter);
}

TEST_F(CampaignClockTest, AChangeThatCannotBeWrittenIsToldAndKeptInUse) {
    CampaignClock clock;
    const std::string inFolder = path("gone/coast.campaign");
    fs::create_directories(path("gone"));
    ASSERT_EQ(clock.create(inFolder, onTheSixth(600)), "");
    // Without its folder the file can't be written, so the next save fails.
    fs::remove_all(path("gone"));
    EXPECT_NE(clock.advance(60), "");
    EXPECT_EQ(clock.campaign().minute, 660);
    fs::create_directories(path("gone"));
    // This save writes the whole state, including the hour that failed to reach the file: 600 + 60
    // + 60 = 720.
    EXPECT_EQ(clock.advance(60), "");
    EXPECT_EQ(loadCampaignFile(inFolder).campaign.minute, 720);
}

TEST_F(CampaignClockTest, AFileThatCannotBeReadLeavesTheCampaignInUse) {
    CampaignClock clock;
    ASSERT_EQ(clock.create(file(), onTheSixth(600)), "");
    {
        std::FILE* bad = std::fopen(file("bad.campaign").c_str(), "w");
        std::fputs("calendar: gregorian\nnow: 2000-13-40 10:00\n", bad);
        // Closing flushes the text, which must be on disk before open reads it.
        std::fclose(bad);
    }
    const std::string why = clock.open(file("bad.campaign"));
    EXPECT_EQ(why.rfind(file("bad.campaign") + ":2: ", 0), 0u) << why;
    EXPECT_EQ(clock.path(), file());
    // Closing lets go of the campaign but leaves its file, so it can be opened again with its 600
    // minutes.
    clock.close();
    EXPECT_FALSE(clock.active());
    EXPECT_EQ(clock.open(file()), "");
    EXPECT_EQ(clock.campaign().minute, 600);
}

}  // namespace
}  // namespace olvar
