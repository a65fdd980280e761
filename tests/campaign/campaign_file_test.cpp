// SPDX-License-Identifier: MIT
// The campaign file: read back as written, refused with the line, replaced whole; the clock.
#include "campaign/campaign_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace olvar {
namespace {

namespace fs = std::filesystem;

// Runs campaign texts through reading, writing and reading again, and compares whole Campaign
// values, so a field lost on the way fails the test. Faulty texts form a table of the expected
// line and a piece of the message. Saving and loading use a folder under the test's temporary
// directory. The tests at the end move the campaign's clock and check the RTF stamp and the status
// text made from its day and minute.
constexpr const char* kOwnCampaign =
    "# The Sunless Coast\n"
    "calendar: Reckoning of the Coast\n"
    "era: AR\n"
    "weekdays: Moonday, Tidesday, Fireday, Restday\n"
    "first-weekday: Tidesday\n"
    "month: Deepwinter 30 winter\n"
    "month: Thaw 30 spring\n"
    "intercalary: Greengrass 1 spring\n"
    "month: High Sun 31 summer\n"
    "month: Harvest Fall 30 autumn\n"
    "season-start: 2-10 spring\n"
    "season-start: 4-1 summer\n"
    "season-start: 5-1 autumn\n"
    "season-start: 5-25 winter\n"
    "moon: Selune 30.4375 1-1-1 06:00\n"
    "moon: The Tear 7.25 1491-2-3\n"
    "latitude: 52.5\n"
    "now: 1492-3-1 08:30\n"
    "forecast: 1492-3-1 | Warm | Dry | Clear | None | Calm\n";

// The intercalary day counts as a month of its own: four months and Greengrass make five, and
// month 3 in "now: 1492-3-1" is Greengrass.
TEST(CampaignFile, AnOwnCalendarIsReadAndWrittenBackAsItWas) {
    const CampaignRead read = parseCampaign(kOwnCampaign);
    ASSERT_TRUE(read.ok()) << read.line << ": " << read.error;
    const Campaign& campaign = read.campaign;
    ASSERT_EQ(campaign.calendar.months.size(), 5u);
    EXPECT_TRUE(campaign.calendar.months[2].intercalary);
    EXPECT_EQ(campaign.calendar.months[3].name, "High Sun");
    EXPECT_EQ(campaign.moons.at(1).name, "The Tear");
    EXPECT_EQ(campaign.minute, 8 * 60 + 30);
    EXPECT_EQ(dateText(campaign.calendar, campaign.day), "Greengrass 1492 AR");
    // Month 3 lies between the season starts 2-10 and 4-1, so spring still holds.
    EXPECT_EQ(seasonOfDay(campaign.calendar, campaign.day), kSpring);
    EXPECT_EQ(campaign.forecast.at(campaign.day)[4], "Calm");

    // Compares the campaigns and not the texts, since the writer may set out or pad a line
    // differently from the input.
    const CampaignRead again = parseCampaign(campaignText(campaign));
    ASSERT_TRUE(again.ok()) << again.line << ": " << again.error << "\n" << campaignText(campaign);
    EXPECT_EQ(again.campaign, campaign);
}

TEST(CampaignFile, AReadyCalendarIsWrittenByItsName) {
    Campaign campaign = newCampaign(gregorianCalendar(), {2024, 2, 29});
    // The moon flagged true is written as "real" in place of its period and new moon; the next one
    // has fractions in both numbers, which must survive the text exactly for the comparison at the
    // end.
    campaign.moons.push_back(Moon{"Moon", kEarthMoonPeriod, kEarthNewMoon2000, true});
    campaign.moons.push_back(Moon{"Blue", 12.5, 730000.25, false});
    // The first | here sits inside an item, while the file also uses that character to part the
    // five items, so it has to be escaped on writing.
    campaign.forecast[campaign.day] = {"Hot", "Humid | sticky", "\\b Overcast\\b0", "Rain",
                                       "Gusts"};
    campaign.daylightTable.push_back({2, 7 * 60, 17 * 60 + 15});
    const std::string text = campaignText(campaign);
    EXPECT_NE(text.find("calendar: gregorian\n"), std::string::npos);
    EXPECT_EQ(text.find("month:"), std::string::npos);
    EXPECT_NE(text.find("moon: Moon real\n"), std::string::npos);
    EXPECT_NE(text.find("now: 2024-02-29 00:00\n"), std::string::npos);
    const CampaignRead read = parseCampaign(text);
    ASSERT_TRUE(read.ok()) << read.error;
    // The | inside an item is kept as RTF writes the character, which shows as the same.
    EXPECT_EQ(read.campaign.forecast.at(campaign.day)[1], "Humid \\'7c sticky");
    // Puts the one item that comes back in another spelling to its old text, so that all the rest
    // can be compared at once.
    Campaign back = read.campaign;
    back.forecast.at(campaign.day)[1] = "Humid | sticky";
    EXPECT_EQ(back, campaign);
}

struct BadFile {
    const char* text;
    // 0 where the fault is told without a line, such as a missing 'now:' or a weekday the calendar
    // does not have.
    int line;
    // A piece of the message only, so that the wording around it can change.
    const char* why;
};

class BadCampaignFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadCampaignFile, IsToldWithItsLine) {
    const CampaignRead read = parseCampaign(GetParam().text);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.line, GetParam().line);
    EXPECT_NE(read.error.find(GetParam().why), std::string::npos) << read.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCampaignFile,
    ::testing::Values(
        BadFile{"calendar: gregorian\nnow 2024-01-01\n", 2, "key: value"},
        BadFile{"calendar: gregorian\nnow: 2023-02-29 10:00\n", 2, "no day 2023-02-29"},
        BadFile{"calendar: gregorian\nnow: 2023-02-01 25:00\n", 2, "date and a time"},
        BadFile{"calendar: gregorian\n\n# x\nmoon: Luna 0 2000-1-1\nnow: 2000-1-1\n", 4,
                "period in days"},
        BadFile{"calendar: thirty\nmoon: Moon real\nnow: 1-1-1\n", 2, "Gregorian"},
        BadFile{"month: One 0 spring\n", 1, "number of days"},
        BadFile{"month: One 10 monsoon\n", 1, "not a season"},
        BadFile{"calendar: gregorian\nlatitude: 91\n", 2, "-90 to 90"},
        BadFile{"calendar: gregorian\ncolour: blue\n", 2, "unknown key 'colour'"},
        BadFile{"calendar: gregorian\nforecast: 2024-01-01 | a | b\nnow: 2024-1-1\n", 2,
                "five weather items"},
        BadFile{"calendar: gregorian\n", 0, "no 'now:' line"},
        BadFile{"now: 2024-01-01\n", 0, "no calendar"},
        BadFile{"calendar: gregorian\nfirst-weekday: Funday\nnow: 2024-1-1\n", 0, "Funday"},
        BadFile{"calendar: gregorian\ndaylight: 13 07:00 17:00\nnow: 2024-1-1\n", 0, "month 13"},
        BadFile{"calendar: gregorian\ndaylight: 1 17:00 07:00\n", 2, "not after the sunset"}));

TEST(CampaignFile, IsReplacedWholeAndAFailedWriteLeavesTheOldOne) {
    const fs::path folder = fs::path(::testing::TempDir()) / "campaign_save_test";
    // Leftovers of a broken run would upset the counts of folder entries below.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "coast.campaign").string();
    Campaign campaign = newCampaign(thirtyCalendar(), {10, 2, 3});
    // The empty text means success; a failed save gives its reason.
    ASSERT_EQ(saveCampaignFile(path, campaign), "");
    // Makes the second save differ from the first, so that reading back equal proves the file was
    // replaced.
    advanceMinutes(campaign, 90);
    ASSERT_EQ(saveCampaignFile(path, campaign), "");
    const CampaignRead read = loadCampaignFile(path);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.campaign, campaign);
    // One entry in the folder: no temporary file has stayed beside the campaign.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // A folder where the file should be: the rename fails and nothing is left behind.
    const std::string blocked = (folder / "blocked").string();
    // The folder inside keeps "blocked" from being empty, so nothing could take its place by a
    // plain rename.
    fs::create_directories(fs::path(blocked) / "inside");
    EXPECT_NE(saveCampaignFile(blocked, campaign), "");
    EXPECT_TRUE(fs::is_directory(blocked));
    // The campaign file and the blocked folder, and no remains of the failed write.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
    EXPECT_NE(saveCampaignFile((folder / "no" / "such.campaign").string(), campaign), "");
    EXPECT_NE(loadCampaignFile((folder / "missing").string()).error.find("does not exist"),
              std::string::npos);
    EXPECT_NE(loadCampaignFile(folder.string()).error.find("not a regular file"),
              std::string::npos);
    fs::remove_all(folder);
}

// A span is added and carries into the day: 22:00 and 4h make 1320 + 240 = 1560 minutes, which is
// 02:00 a day later. A time of day means its next coming, so "06:00" at 05:00 stays on the day,
// but at 06:00 sharp it goes on a full day.
TEST(CampaignClock, MovesBySpansAndOnToATimeOfDay) {
    struct Case {
        const char* move;
        int startMinute;
        int days;
        int minute;
    };
    for (const Case& c :
         {Case{"4h", 22 * 60, 1, 2 * 60}, Case{"2d", 600, 2, 600}, Case{"1.5h", 0, 0, 90},
          Case{"90m", 23 * 60, 1, 30}, Case{"06:00", 5 * 60, 0, 6 * 60},
          Case{"06:00", 6 * 60, 1, 6 * 60}, Case{"06:00", 20 * 60, 1, 6 * 60}}) {
        // Starting on 31 December makes each carried day cross the year's end as well.
        Campaign campaign = newCampaign(gregorianCalendar(), {2024, 12, 31});
        campaign.minute = c.startMinute;
        const std::int64_t start = campaign.day;
        const auto move = parseClockMove(c.move);
        ASSERT_TRUE(move) << c.move;
        moveClock(campaign, *move);
        EXPECT_EQ(campaign.day - start, c.days) << c.move;
        EXPECT_EQ(campaign.minute, c.minute) << c.move;
    }
    // A span needs a unit and takes neither sign nor exponent; a time of day needs two digits for
    // the hour and stays below 24:00.
    for (const char* bad : {"", "h", "4", "4x", "-4h", "24:00", "6:00", "4.5.1h", ".h", "1e9d"})
        EXPECT_FALSE(parseClockMove(bad)) << bad;
}

TEST(CampaignStamp, GivesTheSpanAndTheEndsDateWhenItIsAnotherDay) {
    // From 18:14, 240 minutes end at 22:14 on the same day, so only the time follows the dash. 360
    // minutes make 1094 + 360 = 1454, which is 00:14 of the next day, and its date is written out.
    // A span of 0 has no end part.
    Campaign campaign = newCampaign(gregorianCalendar(), {2000, 1, 6});
    campaign.minute = 18 * 60 + 14;
    EXPECT_EQ(campaignStampRtf(campaign, 240),
              "\\b Thursday 6 January 2000 AD, 18:14\\'9622:14\\plain\\f2\\fs17\\par ");
    EXPECT_EQ(campaignStampRtf(campaign, 360),
              "\\b Thursday 6 January 2000 AD, 18:14\\'96Friday 7 January 2000 AD, "
              "00:14\\plain\\f2\\fs17\\par ");
    EXPECT_EQ(campaignStampRtf(campaign, 0),
              "\\b Thursday 6 January 2000 AD, 18:14\\plain\\f2\\fs17\\par ");
}

TEST(CampaignStamp, NamesFromTheFileCannotBreakTheDocument) {
    Calendar calendar = thirtyCalendar();
    calendar.months[0].name = "{Frost}\\par";
    calendar.era = "\xc3\x86ra";  // UTF-8
    const Campaign campaign = newCampaign(calendar, {3, 1, 2});
    EXPECT_EQ(campaignStampRtf(campaign, 0),
              "\\b Firstday 2 \\{Frost\\}\\\\par 3 \\u198\\'c6ra, 00:00\\plain\\f2\\fs17\\par ");
}

TEST(CampaignStatus, TellsDateTimeSeasonMoonsAndDaylight) {
    std::ostringstream file;
    // At latitude 70, beyond the polar circle, the sun stays below the horizon in mid-December,
    // which brings out the wording for a day without a sunrise.
    file << "calendar: gregorian\nmoon: Moon real\nlatitude: 70\nnow: 2024-12-15 21:30\n";
    const CampaignRead read = parseCampaign(file.str());
    ASSERT_TRUE(read.ok()) << read.error;
    // 15 December 2024 was the full moon's day (09:02 UT; 12 hours on it is still lit in full).
    EXPECT_EQ(statusText(read.campaign, read.campaign.day, read.campaign.minute),
              "Date: Sunday 15 December 2024 AD\nTime: 21:30\nSeason: Winter\n"
              "Moon Moon: full (100% lit)\nDaylight: sun does not rise\n");
}

}  // namespace
}  // namespace olvar
