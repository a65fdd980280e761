// SPDX-License-Identifier: MIT
// The campaign command and --campaign through the built executable, on the sample charts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/folder_test.h"

namespace {

namespace fs = std::filesystem;
using olvar::testing::lines;
using olvar::testing::Outcome;
using olvar::testing::readFile;

// Drives the built command line program as a separate process and checks campaigns from outside:
// exit codes, printed text and the campaign file. Nothing is kept in memory between commands, so
// the file is the only thing that carries the clock, the calendar and the pinned forecasts from
// one run to the next, and many tests read it back after a command. Commands that roll get the
// sample charts and a fixed seed, which makes two runs comparable. Through the tests, exit code 1
// goes with a bad file, date or move and 2 with a wrong command line.
class CliCampaign : public olvar::testing::FolderTest {
  protected:
    CliCampaign() : FolderTest("olvar-cli-campaign") {}

    void SetUp() override {
        // GTEST_SKIP returns from this function, so the folder is not set up and gtest does not
        // run the test body.
        if (!fs::is_directory(OLVAR_SAMPLES_DIR)) GTEST_SKIP() << "no sample charts";
        FolderTest::SetUp();
        // Only names the file. Tests make it themselves, with the new command or by writing its
        // text, because creating it is part of what is tested.
        file_ = file("coast.campaign");
    }

    Outcome run(std::vector<std::string> arguments) const {
        return runProgram(OLVAR_CLI, arguments);
    }
    // A command on the sample charts with a fixed seed.
    Outcome rolled(std::vector<std::string> arguments) const {
        // The list is taken by value, so the caller's command stays as it was and can be used
        // again for a second run.
        arguments.insert(arguments.end(), {"--charts", OLVAR_SAMPLES_DIR, "--seed", "7"});
        return run(arguments);
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // next program run sees the full text; binary mode keeps the line ends as given.
    void write(const std::string& text) const { std::ofstream(file_, std::ios::binary) << text; }
    std::string fileText() const { return readFile(file_); }

    std::string file_;
};

TEST_F(CliCampaign, NewShowAndAdvanceKeepTheClockInTheFile) {
    // Latitude 70 lies north of the polar circle, so in mid December the sun stays down; the same
    // place in June gives the opposite answer further on.
    Outcome made =
        run({"campaign", "new", file_, "--date", "2024-12-15 21:30", "--latitude", "70"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(made.out,
              "Date: Sunday 15 December 2024 AD\nTime: 21:30\nSeason: Winter\n"
              "Moon Moon: full (100% lit)\nDaylight: sun does not rise\n");
    // The calendar and the moon were not named on the command line, so the file shows the defaults
    // written out. The exact comparison also fixes the order of the lines.
    EXPECT_EQ(fileText(),
              "# Olvar Encounters campaign\ncalendar: gregorian\nmoon: Moon real\nlatitude: 70\n"
              "now: 2024-12-15 21:30\n");
    // Never over an existing campaign.
    EXPECT_EQ(run({"campaign", "new", file_, "--calendar", "thirty"}).exitCode, 1);
    // The refused command asked for another calendar, so finding the first one shows that the file
    // was not replaced.
    EXPECT_NE(fileText().find("gregorian"), std::string::npos);

    // Four hours from 21:30 give 01:30 on the 16th. The clock time that follows then means the
    // next 06:00, which is still on the 16th, hence Monday and not Tuesday.
    ASSERT_EQ(run({"campaign", "advance", file_, "4h"}).exitCode, 0);
    ASSERT_EQ(run({"campaign", "advance", file_, "06:00"}).exitCode, 0);
    const Outcome shown = run({"campaign", "show", file_});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(lines(shown.out).at(0), "Date: Monday 16 December 2024 AD");
    EXPECT_EQ(lines(shown.out).at(1), "Time: 06:00");
    // With --date the campaign is shown as of that day. The output has a fixed order: date, time,
    // season, moon, daylight, so index 2 is the season and 4 the daylight.
    const Outcome summer = run({"campaign", "show", file_, "--date", "2025-06-21"});
    EXPECT_EQ(lines(summer.out).at(2), "Season: Summer");
    EXPECT_EQ(lines(summer.out).at(4), "Daylight: sun does not set");
}

TEST_F(CliCampaign, AnOwnCalendarFileLendsItsMonthsAndMoons) {
    const std::string calendar = (dir_ / "coast.calendar").string();
    // Two months of 20 days make a year of 40, a multiple of both the 2-day week and the 10-day
    // moon, so weekday and phase repeat at the same dates in each year. 1492-2-6 lies 25 days
    // after the start of its year: 25 mod 2 is 1, the second weekday, Tideday, and 25 mod 10 is 5,
    // half a cycle after the date in the moon line, which gives the full moon.
    std::ofstream(calendar) << "calendar: Coast\nera: AR\nweekdays: Moonday, Tideday\n"
                               "month: Thaw 20 spring\nmonth: Frost 20 winter\n"
                               "moon: Tear 10 1-1-1\nlatitude: 10\n";
    const Outcome made =
        run({"campaign", "new", file_, "--calendar", calendar, "--date", "1492-2-6"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(lines(made.out).at(0), "Date: Tideday 6 Frost 1492 AR");
    EXPECT_EQ(lines(made.out).at(2), "Season: Winter");
    EXPECT_EQ(lines(made.out).at(3), "Moon Tear: full (100% lit)");
    // Frost has 20 days, so day 21 is refused although many calendars would have it.
    EXPECT_EQ(run({"campaign", "show", file_, "--date", "1492-2-21"}).exitCode, 1);
}

TEST_F(CliCampaign, ResultsAreStampedAndOtherwiseAsWithoutACampaign) {
    ASSERT_EQ(run({"campaign", "new", file_, "--date", "2024-07-01 08:00"}).exitCode, 0);
    // stamp is the whole first line expected from the command once a campaign is given.
    struct Case {
        std::vector<std::string> command;
        const char* stamp;
    };
    // Six hours from 08:00 end at 14:00. A single roll takes no time and gets one moment, not a
    // span. The plan of 4 and 20 hours fills a day, so two days end at 08:00 on the 3rd. The
    // literal is broken after \x93 because a hex escape takes in all hex digits that follow, and
    // the 14 of the time would become part of it.
    for (const Case& c :
         {Case{{"generate", "--hours", "6", "--season", "summer"},
               "Monday 1 July 2024 AD, 08:00\xe2\x80\x93"
               "14:00"},
          Case{{"roll", "social"}, "Monday 1 July 2024 AD, 08:00"},
          Case{{"journey", "--days", "2", "--plan", "moving 4, still 20", "--start", "08:00",
                "--season", "summer"},
               "Monday 1 July 2024 AD, 08:00\xe2\x80\x93Wednesday 3 July 2024 AD, 08:00"}}) {
        // Both runs use the same seed, so the campaign is the only difference between them.
        const Outcome plain = rolled(c.command);
        std::vector<std::string> withCampaign = c.command;
        withCampaign.insert(withCampaign.end(), {"--campaign", file_});
        const Outcome stamped = rolled(withCampaign);
        ASSERT_EQ(plain.exitCode, 0) << plain.err;
        ASSERT_EQ(stamped.exitCode, 0) << stamped.err;
        // Splits the stamp from the rest, which for a stretch or a roll must equal the plain
        // output byte for byte.
        const std::size_t firstLine = stamped.out.find('\n');
        EXPECT_EQ(stamped.out.substr(0, firstLine), c.stamp);
        if (c.command.front() != "journey") {
            EXPECT_EQ(stamped.out.substr(firstLine + 1), plain.out);
        } else {
            // The days are headed with their dates; all else is the same.
            EXPECT_NE(stamped.out.find("Day 2: Tuesday 2 July 2024 AD; Moon: "), std::string::npos);
            // A journey's day headings differ between the runs, so only the last lines are
            // compared.
            EXPECT_EQ(lines(stamped.out).back(), lines(plain.out).back());
        }
    }
    // Standing still for 24 hours makes a single segment that ends at the clock time it began,
    // which is why the line expected below runs from 08:00 to 08:00.
    const Outcome markdown =
        rolled({"journey", "--days", "1", "--plan", "still 24", "--markdown", "--campaign", file_});
    // The journey's document in the shared Markdown: the day's line in bold, the segment's line.
    EXPECT_NE(markdown.out.find("\n**Day 1: Monday 1 July 2024 AD; Moon: "), std::string::npos)
        << markdown.out;
    EXPECT_NE(markdown.out.find("\n08:00\xe2\x80\x93"
                                "08:00 still (night from "),
              std::string::npos)
        << markdown.out;
    // Nothing moved the clock.
    EXPECT_NE(fileText().find("now: 2024-07-01 08:00\n"), std::string::npos);
}

TEST_F(CliCampaign, AdvanceMovesTheClockByTheStretchAndTheJourney) {
    ASSERT_EQ(run({"campaign", "new", file_, "--date", "2024-07-01 20:00"}).exitCode, 0);
    // Two stretches of 6 hours move the clock by 12, from 20:00 to 08:00 on the next day.
    ASSERT_EQ(rolled({"generate", "--hours", "6", "--times", "2", "--campaign", file_, "--advance"})
                  .exitCode,
              0);
    EXPECT_NE(fileText().find("now: 2024-07-02 08:00\n"), std::string::npos) << fileText();
    // No start time is given, so the journey begins at the campaign's 08:00. The plan covers only
    // 8 hours a day: the third day starts on 4 July at 08:00 and ends at 16:00, and the clock is
    // set to that point, not to three full days later.
    const Outcome journey = rolled({"journey", "--days", "3", "--plan", "moving 4, still 4",
                                    "--campaign", file_, "--advance"});
    ASSERT_EQ(journey.exitCode, 0) << journey.err;
    EXPECT_EQ(lines(journey.out).at(0),
              "Tuesday 2 July 2024 AD, 08:00\xe2\x80\x93Thursday 4 July 2024 AD, 16:00");
    EXPECT_NE(fileText().find("now: 2024-07-04 16:00\n"), std::string::npos) << fileText();
}

// Recorded with the clock moved back between them, listed in the campaign's order.
TEST_F(CliCampaign, TheLogListsAndExportsByCampaignDate) {
    const std::string log = (dir_ / "log.sqlite").string();
    ASSERT_EQ(run({"campaign", "new", file_, "--date", "2024-07-01 20:00"}).exitCode, 0);
    // Recorded as 20:00 to 02:00. The advance leaves the clock at 02:00 on 2 July.
    ASSERT_EQ(rolled({"generate", "--hours", "6", "--campaign", file_, "--advance", "--record",
                      "--log", log})
                  .exitCode,
              0);
    // Recorded without a campaign, so the entry has no campaign date. It is in the log but must
    // not appear in the lists below, which is why they have two rows and not three.
    ASSERT_EQ(rolled({"roll", "terrain", "--record", "--log", log}).exitCode, 0);
    // Takes the clock from 02:00 to 06:00 on the same day, so the weather roll gets a later
    // campaign date than the stretch.
    ASSERT_EQ(run({"campaign", "advance", file_, "06:00"}).exitCode, 0);
    ASSERT_EQ(rolled({"roll", "weather", "--campaign", file_, "--record", "--log", log}).exitCode,
              0);

    const Outcome listed = run({"--log", log, "log", "list", "--by-campaign-date"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const std::vector<std::string> rows = lines(listed.out);
    ASSERT_EQ(rows.size(), 2u) << listed.out;
    // The comparison starts at the first tab and so leaves out the first column. The weather entry
    // comes first: the latest campaign date leads the list.
    EXPECT_EQ(rows[0].substr(rows[0].find('\t')),
              "\tTuesday 2 July 2024 AD, 06:00\tweather\tWeather:");
    EXPECT_NE(rows[1].find("\tMonday 1 July 2024 AD, 20:00\xe2\x80\x93Tuesday 2 July 2024 AD, "
                           "02:00\tgenerate\t"),
              std::string::npos)
        << rows[1];

    const Outcome exported =
        run({"--log", log, "log", "export", "--format", "json", "--by-campaign-date"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    const nlohmann::json entries = nlohmann::json::parse(exported.out);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["kind"], "weather");
    EXPECT_EQ(entries[0]["campaign_when"], "Tuesday 2 July 2024 AD, 06:00");
    // The export carries the moment as a number besides the readable text, and here too the entry
    // listed second is the earlier one.
    EXPECT_LT(entries[1]["campaign_minute"].get<long long>(),
              entries[0]["campaign_minute"].get<long long>());

    // Entry 1 is the first one recorded, the stretch; the numbers follow the recording and not the
    // campaign date.
    const Outcome shown = run({"--log", log, "log", "show", "1"});
    EXPECT_NE(shown.out.find("\nCampaign: Monday 1 July 2024 AD, 20:00"), std::string::npos)
        << shown.out;
    // The option is accepted by list and export above. On show, and on a command outside the log,
    // it is a usage error.
    EXPECT_EQ(run({"--log", log, "log", "show", "1", "--by-campaign-date"}).exitCode, 2);
    EXPECT_EQ(rolled({"generate", "--by-campaign-date"}).exitCode, 2);
}

TEST_F(CliCampaign, AForecastHoldsAndARerolledDayChangesOnlyFromItOn) {
    ASSERT_EQ(run({"campaign", "new", file_, "--date", "2024-03-30"}).exitCode, 0);
    // Pins four days from the campaign's date on: 30 and 31 March, 1 and 2 April.
    const Outcome pinned = rolled({"campaign", "forecast", file_, "--days", "4"});
    ASSERT_EQ(pinned.exitCode, 0) << pinned.err;
    EXPECT_EQ(lines(pinned.out).at(0), "Saturday 30 March 2024 AD (Spring):");
    // Kept as the reference: the whole text for the repeated forecast, and its forecast lines,
    // taken out below, for the comparison day by day.
    const std::string first = fileText();
    std::vector<std::string> days;
    for (const std::string& line : lines(first))
        if (line.rfind("forecast: ", 0) == 0) days.push_back(line);
    ASSERT_EQ(days.size(), 4u);

    // Asked again with another seed: the pinned days hold.
    EXPECT_EQ(run({"campaign", "forecast", file_, "--days", "4", "--charts", OLVAR_SAMPLES_DIR,
                   "--seed", "99"})
                  .exitCode,
              0);
    // Comparing the whole file shows that the second seed changed neither the pinned days nor
    // anything else in it.
    EXPECT_EQ(fileText(), first);

    // Weather on the day is the pinned report, as show gives it.
    const Outcome weather = rolled({"roll", "weather", "--campaign", file_});
    const Outcome shown = run({"campaign", "show", file_});
    // The offset 17 is the length of "Weather (pinned):", and 8 in the check below that of
    // "Weather:". The headings differ between the two commands, so only the text after them is
    // compared; searching for the heading also passes over the date stamp.
    const std::string report = shown.out.substr(shown.out.find("Weather (pinned):") + 17);
    EXPECT_EQ(weather.out.substr(weather.out.find("Weather:") + 8), report) << weather.out;
    EXPECT_NE(report.find("Temperature: "), std::string::npos);

    // Day 3 again, with seeds until it changes: days 1 and 2 never do.
    bool changed = false;
    // A new roll can happen to give the same weather, so one attempt would not be enough. Up to 39
    // seeds are tried, and the loop stops at the first change.
    for (int seed = 1; seed < 40 && !changed; ++seed) {
        ASSERT_EQ(run({"campaign", "forecast", file_, "--reroll", "2024-4-1", "--charts",
                       OLVAR_SAMPLES_DIR, "--seed", std::to_string(seed)})
                      .exitCode,
                  0);
        const std::vector<std::string> now = lines(fileText());
        std::vector<std::string> after;
        for (const std::string& line : now)
            if (line.rfind("forecast: ", 0) == 0) after.push_back(line);
        ASSERT_EQ(after.size(), 4u);
        // 1 April is the third pinned day, index 2, so indexes 0 and 1 must stay as they were. The
        // fourth day is not compared, since a reroll may change the days after it too.
        EXPECT_EQ(after[0], days[0]);
        EXPECT_EQ(after[1], days[1]);
        // Compared with the first forecast, not with the roll before, so a change back to the
        // original would not count.
        changed = after[2] != days[2];
    }
    EXPECT_TRUE(changed);
}

TEST_F(CliCampaign, BadFilesDatesAndMovesAreToldWithExitOne) {
    write("calendar: gregorian\n# the clock\nnow: 2023-02-30 10:00\n");
    const Outcome bad = run({"campaign", "show", file_});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.err,
              "olvar-encounters-cli: " + file_ + ":3: the calendar has no day 2023-02-30\n");
    // A command that only uses the campaign refuses the same file, and with the same exit code.
    EXPECT_EQ(rolled({"generate", "--campaign", file_}).exitCode, 1);

    write("calendar: gregorian\nnow: 2023-02-28 10:00\n");
    // Taken after the valid file is written; the refused commands below must leave this text as it
    // is.
    const std::string before = fileText();
    // message is a part of the error text, not the whole of it, so the program's name and the path
    // need not be repeated.
    struct Case {
        std::vector<std::string> command;
        const char* message;
    };
    // Covers moves that cannot be read, days the calendar lacks, text that is no date, a campaign
    // that does not exist, and a reroll of a day with no forecast. 2023 is not a leap year, so 29
    // February is refused as well as month 13.
    for (const Case& c :
         {Case{{"campaign", "advance", file_, "4x"}, "'4x' is not a move of the clock"},
          Case{{"campaign", "advance", file_, "25:00"}, "'25:00' is not a move"},
          Case{{"campaign", "show", file_, "--date", "2023-02-29"},
               "--date: the gregorian calendar has no day 2023-02-29"},
          Case{{"campaign", "show", file_, "--date", "March 3"}, "is not a date"},
          Case{{"campaign", "show", (dir_ / "none").string()}, "does not exist"},
          Case{{"campaign", "new", (dir_ / "n").string(), "--date", "2023-13-01"},
               "no day 2023-13-01"},
          Case{{"campaign", "forecast", file_, "--reroll", "2023-03-05", "--charts",
                OLVAR_SAMPLES_DIR},
               "no weather is pinned on that day"}}) {
        const Outcome outcome = run(c.command);
        EXPECT_EQ(outcome.exitCode, 1) << c.message;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
    EXPECT_EQ(fileText(), before);
    // The date is checked before anything is written, so the refused new command leaves no file
    // behind.
    EXPECT_FALSE(fs::exists(dir_ / "n"));
}

TEST_F(CliCampaign, UsageErrorsExitTwo) {
    // The file f is not created by the test. A missing campaign gives exit 1, as the test above
    // shows, so exit 2 means that the command line was rejected before the file mattered. The
    // cases include missing and unknown words, options on commands that do not take them, a
    // latitude beyond 90 degrees, and --advance without a campaign or on a roll that takes no
    // time.
    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{"campaign"},
                                               {"campaign", "grow", "f"},
                                               {"campaign", "show"},
                                               {"campaign", "advance", "f"},
                                               {"campaign", "forecast", "f"},
                                               {"campaign", "show", "f", "--latitude", "3"},
                                               {"campaign", "new", "f", "--latitude", "100"},
                                               {"campaign", "show", "f", "--reroll", "1-1-1"},
                                               {"roll", "social", "--campaign", "f", "--advance"},
                                               {"generate", "--advance"},
                                               {"dice", "d6", "--campaign", "f"},
                                               {"generate", "--date", "2024-1-1"},
                                               {"campaign", "show", "f", "--campaign", "g"}}) {
        const Outcome outcome = run(command);
        EXPECT_EQ(outcome.exitCode, 2) << command.back() << ": " << outcome.err;
    }
}

}  // namespace
