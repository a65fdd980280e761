// SPDX-License-Identifier: MIT
// The command line through its built executable, on small charts written here and on the
// sample charts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "output/result_document.h"
#include "support/folder_test.h"

namespace {

namespace fs = std::filesystem;
using olvar::testing::lines;
using olvar::testing::Outcome;
using olvar::testing::readFile;
using olvar::testing::shellQuoted;

// Shared fixture: the tests write charts and documents into the fixture's folder, start the built
// program through run(), and judge it by exit code, standard output and standard error alone.
// Through the tests, exit code 2 stands for a command line that is refused and 1 for a command
// that was understood but failed.
class CliRun : public olvar::testing::FolderTest {
  protected:
    CliRun() : FolderTest("olvar-cli-run") {}

    // environment: assignments put before the program, "NAME=value ...".
    Outcome run(const std::vector<std::string>& arguments, const std::string& program = OLVAR_CLI,
                const std::string& environment = "") const {
        // The order changes here: run() takes the arguments first, so that a test can leave the
        // program and the environment to their defaults.
        return runProgram(program, arguments, environment);
    }

    // The main and four secondary charts, each with one row that always wins.
    std::vector<std::string> fullSet(const std::string& mainLimit = "50") const {
        // The list alternates option and path, so index 1 is the main chart's path;
        // GenerateStopsWhenANeededChartFailsToLoad replaces that element and depends on the order.
        // mainLimit fills only the first field, the moving column: "100" gives the row
        // "100,50,Wolves", while the second column stays at 50.
        return {
            "--main",    chart("Trail.oen", "OlvarWorks - Encounter", {mainLimit + ",50,Wolves"}),
            "--social",  chart("Folk.oes", "OlvarWorks - Secondary Encounter", {"1000,Elves"}),
            "--veg",     chart("Wood.oev", "OlvarWorks - Secondary Encounter", {"1000,Oaks"}),
            "--water",   chart("Wet.oew", "OlvarWorks - Secondary Encounter", {"1000,Brook"}),
            "--terrain", chart("Land.oet", "OlvarWorks - Secondary Encounter", {"1000,Hills"})};
    }

    // Tests over the sample charts ask this first and skip themselves where the folder is absent,
    // so a build without samples still passes.
    static bool samplesPresent() { return fs::is_directory(OLVAR_SAMPLES_DIR); }
};

// --- usage ----------------------------------------------------------------------------------

class UsageErrors : public CliRun,
                    public ::testing::WithParamInterface<std::vector<std::string>> {};

// The parameter is the whole argument list. A refused command line must leave standard output
// empty, so that a script reading it never takes the usage text for a result.
TEST_P(UsageErrors, ExitTwoWithAHint) {
    const Outcome result = run(GetParam());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    // The search is for a part of the text only, since what stands around the usage line may
    // differ from one mistake to the next.
    EXPECT_NE(result.err.find("Usage: olvar-encounters-cli"), std::string::npos) << result.err;
}

// The empty list is a run without any command. The a.rtf in the render rows is not created by the
// test; a missing document gives exit code 1 in RenderOfAMissingFileFails, so code 2 here shows
// that the arguments themselves were refused.
INSTANTIATE_TEST_SUITE_P(
    Table, UsageErrors,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"fly"},
                      std::vector<std::string>{"generate", "--times", "0"},
                      std::vector<std::string>{"roll", "sky"},
                      std::vector<std::string>{"dice", "d1"}, std::vector<std::string>{"check"},
                      std::vector<std::string>{"render"},
                      std::vector<std::string>{"render", "a.rtf", "--paper", "a4"},
                      std::vector<std::string>{"render", "a.rtf", "--pdf", "a.pdf", "--paper",
                                               "a5"},
                      std::vector<std::string>{"generate", "--bogus"}));

class CommandHelp : public CliRun, public ::testing::WithParamInterface<const char*> {};

// Help that was asked for is a result: it goes to standard output with exit code 0, unlike the
// usage hint after a mistake, which goes to standard error with code 2.
TEST_P(CommandHelp, GoesToStandardOutput) {
    const Outcome result = run({GetParam(), "--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find(std::string("olvar-encounters-cli")), std::string::npos);
    EXPECT_NE(result.out.find(std::string(GetParam())), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Table, CommandHelp,
                         ::testing::Values("generate", "roll", "dice", "check", "render",
                                           "journey"));

// --- generate -------------------------------------------------------------------------------

TEST_F(CliRun, GenerateListsTimedEncounters) {
    // The seed makes the run repeatable. Global options such as --seed stand before the command,
    // and the command's own options, here --times, after it.
    const Outcome result = run(with(fullSet(), {"--seed", "3", "generate", "--times", "5"}));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // regex_match must cover the whole line, so the three alternatives are the only lines allowed:
    // a timed encounter, the sentence for a list without encounters, and the empty line that the
    // last, empty alternative accepts. The size may be negative, hence the optional minus sign.
    const std::regex entry(R"((\d\d:\d\d - Wolves \(size -?\d+\))|(No encounters\.)|)");
    int blanks = 0;
    for (const auto& line : lines(result.out)) {
        EXPECT_TRUE(std::regex_match(line, entry)) << line;
        if (line.empty()) ++blanks;
    }
    EXPECT_EQ(blanks, 4);  // five lists, one empty line between each two
}

// A moving limit of 100 makes each roll an encounter, so only the program's own cap ends the list.
// Reaching the cap is a warning and not a failure: the exit code stays 0 and the encounters are
// still printed.
TEST_F(CliRun, GenerateOnAChartThatCannotBeExceededWarnsOnStandardError) {
    const Outcome result = run(with(fullSet("100"), {"--seed", "1", "generate"}));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The chart is the reason, and the line after the warning says so.
    const std::vector<std::string> told = lines(result.err);
    // Asserted before the elements are read, because indexing past the end of the vector would be
    // undefined.
    ASSERT_EQ(told.size(), 2u) << result.err;
    EXPECT_EQ(told[0], "Warning: too many encounters generated");
    // rfind with position 0 can match only at the very start, so comparing its result with 0 is a
    // test for a prefix; the rest of the line is left open. The same form is used throughout these
    // tests.
    EXPECT_EQ(told[1].rfind("The main chart's moving column reaches 100", 0), 0u) << told[1];
    // One list of 25 encounters, one to a line. The odds that check computes rest on the same cap.
    EXPECT_EQ(lines(result.out).size(), 25u) << result.out;
}

TEST_F(CliRun, GenerateHoursBoundTheMinutes) {
    // With the moving limit at 100 no list comes out empty, so each line that is not blank begins
    // with a time and can be checked.
    const Outcome result =
        run(with(fullSet("100"), {"--seed", "5", "--hours", "1", "generate", "--times", "4"}));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    for (const auto& line : lines(result.out)) {
        if (line.empty()) continue;
        ASSERT_GE(line.size(), 5u);
        const std::string stamp = line.substr(0, 5);
        // Comparing the strings orders the times correctly because hours and minutes are padded to
        // two digits: "00:59" sorts before "01:00". One hour allows the minutes 1 to 60, so 00:00
        // is outside and 01:00 inside.
        EXPECT_TRUE(stamp >= "00:01" && stamp <= "01:00") << line;
    }
}

// The names of all four absent charts must come out of one run, not just the first one found
// missing, and no partial result may appear.
TEST_F(CliRun, GenerateWithoutTheSecondaryChartsNamesThem) {
    const Outcome result =
        run({"--main", chart("Trail.oen", "OlvarWorks - Encounter", {"50,50,Wolves"}), "generate"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    for (const char* name : {"Social/Culture", "Vegetation", "Water Source", "Terrain"})
        EXPECT_NE(result.err.find(name), std::string::npos) << result.err;
}

TEST_F(CliRun, GenerateStopsWhenANeededChartFailsToLoad) {
    auto arguments = fullSet();
    // Index 1 is the value after --main. The row itself is well formed, so the wrong first line is
    // the only reason for the refusal.
    arguments[1] = chart("Bad.oen", "Not a chart", {"50,50,Wolves"});
    const Outcome result = run(with(arguments, {"generate"}));
    EXPECT_EQ(result.exitCode, 1);
    // The ": 0 ()" at the end is a literal part of the message, and
    // CheckGivesTheWindowsMessageForAWrongHeader expects the same ending.
    EXPECT_NE(result.err.find("Error: file not of proper format - " + arguments[1] + ": 0 ()"),
              std::string::npos)
        << result.err;
}

TEST_F(CliRun, RtfWritesTheDocument) {
    const Outcome result = run(with(fullSet(), {"--seed", "2", "--rtf", "generate"}));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The header must be the first bytes of the output; anything printed before it would keep the
    // output from being an RTF document.
    EXPECT_EQ(result.out.rfind(olvar::rtfHeader(), 0), 0u);
    EXPECT_NE(result.out.find(olvar::rtfFooter() + "\n"), std::string::npos);
}

// --- roll -----------------------------------------------------------------------------------

TEST_F(CliRun, RollSocialShowsTheLabelAndTheTag) {
    // Each roll takes one line. The chart has a single row, so the text is fixed and only the
    // number in the tag varies with the roll, which is why the pattern accepts any digits there.
    const Outcome result = run(with(fullSet(), {"--seed", "4", "roll", "social", "--times", "3"}));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto rolled = lines(result.out);
    ASSERT_EQ(rolled.size(), 3u) << result.out;
    for (const auto& line : rolled)
        EXPECT_TRUE(
            std::regex_match(line, std::regex(R"(Social/Culture: Elves \[Social/Culture:\d+\])")))
            << line;
}

TEST_F(CliRun, RollMainGivesAnEmptyLineWhereNoEncounter) {
    // Limits of 0 in both columns can't be met, so no roll gives an encounter. Each roll still
    // prints its newline, three in all, which keeps output lines and rolls in step; generate
    // prints a sentence in that case instead.
    const Outcome result =
        run({"--main", chart("Quiet.oen", "OlvarWorks - Encounter", {"0,0,Wolves"}), "--seed", "1",
             "roll", "main", "--times", "3"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "\n\n\n");
}

// The command line is well formed, so the absent chart gives exit code 1 and not the usage error's
// 2.
TEST_F(CliRun, RollNeedsItsChart) {
    const Outcome result = run({"roll", "terrain"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("Terrain"), std::string::npos) << result.err;
}

TEST_F(CliRun, RollWeatherWithoutAChartGivesTheSeasonsFallback) {
    // No seed is given, since the fallback text depends on the season alone. The expected output
    // has one empty line between the two reports and none after the last.
    const Outcome result = run({"--season", "winter", "roll", "weather", "--times", "2"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Weather:Winter weather change\n\nWeather:Winter weather change\n");
}

TEST_F(CliRun, RollWeatherReportsStandApartByAnEmptyLine) {
    // A single row makes both reports the same whatever the roll. Its five fields fill the five
    // labels in order: Hot is the temperature and Calm the wind.
    const auto summer = chart("Summer.oem", "OlvarWorks - Weather", {"Hot,Dry,Clear,None,Calm"});
    const Outcome result =
        run({"--summer", summer, "--season", "summer", "roll", "weather", "--times", "2"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string report =
        "Weather:\n   Temperature: Hot\n   Humidity: Dry\n   Cloud: Clear\n"
        "   Precipitation: None\n   Wind: Calm\n";
    // The report ends in its own newline, so the one "\n" added between the copies is what makes
    // the empty line.
    EXPECT_EQ(result.out, report + "\n" + report);
}

// --- dice -----------------------------------------------------------------------------------

struct DiceRange {
    // The word given to the dice command; it also names the case in failure output.
    const char* die;
    // Lowest value allowed, inclusive.
    int low;
    // Highest value allowed, inclusive.
    int high;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as the struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const DiceRange& c, std::ostream* os) {
    *os << c.die;
}

class DiceRolls : public CliRun, public ::testing::WithParamInterface<DiceRange> {};

// One fixed seed and 200 rolls: this shows that no roll leaves the range, not that both ends are
// reached.
TEST_P(DiceRolls, StayInRange) {
    const Outcome result = run({"--seed", "9", "dice", GetParam().die, "--times", "200"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto rolled = lines(result.out);
    ASSERT_EQ(rolled.size(), 200u);
    for (const auto& line : rolled) {
        // An assertion rather than an expectation: std::stoi throws on text that doesn't begin
        // with a number, so a wrong line has to end the test here.
        ASSERT_TRUE(std::regex_match(line, std::regex("-?[0-9]+"))) << line;
        const int value = std::stoi(line);
        EXPECT_GE(value, GetParam().low);
        EXPECT_LE(value, GetParam().high);
    }
}

// For a sum the bounds are the count times the lowest and highest face: 3d6 gives 3 to 18. The
// words high, low and open may leave 1 to 100: high upwards, low downwards, open in both
// directions.
INSTANTIATE_TEST_SUITE_P(Table, DiceRolls,
                         ::testing::Values(DiceRange{"d6", 1, 6}, DiceRange{"d100", 1, 100},
                                           DiceRange{"d7", 1, 7}, DiceRange{"3d6", 3, 18},
                                           DiceRange{"high", 1, 32767},
                                           DiceRange{"low", -32768, 100},
                                           DiceRange{"open", -32768, 32767}));

// 40000 is above the largest count the message names. Equality with the whole of standard error
// shows that the message appears once, although three rolls were asked for.
TEST_F(CliRun, DiceThatGiveAMessageInsteadOfAResultFail) {
    const Outcome result = run({"--seed", "1", "dice", "40000d6", "--times", "3"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Number of dice must be a number from 1 to 32767.\n");
}

// --- seeds ----------------------------------------------------------------------------------

TEST_F(CliRun, TheSameSeedGivesTheSameBytesAndAnotherSeedOthers) {
    const auto arguments = with(fullSet(), {"generate", "--times", "30"});
    // The seed is put in front of the shared arguments, so the three runs differ in nothing else.
    const Outcome first = run(with({"--seed", "11"}, arguments));
    const Outcome again = run(with({"--seed", "11"}, arguments));
    const Outcome other = run(with({"--seed", "12"}, arguments));
    // Without this, two failed runs with empty output would count as equal.
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, again.out);
    // Thirty lists leave two seeds ample room to differ. The outcome is the same on each run of
    // the test, because both seeds are fixed.
    EXPECT_NE(first.out, other.out);

    const Outcome dice1 = run({"--seed", "11", "dice", "d20", "--times", "40"});
    const Outcome dice2 = run({"--seed", "11", "dice", "d20", "--times", "40"});
    const Outcome dice3 = run({"--seed", "12", "dice", "d20", "--times", "40"});
    EXPECT_EQ(dice1.out, dice2.out);
    // This inequality also rules out that the dice runs all failed and printed nothing, which the
    // equality above would accept.
    EXPECT_NE(dice1.out, dice3.out);
}

// --- check ----------------------------------------------------------------------------------

TEST_F(CliRun, CheckCountsTheRowsOfGoodCharts) {
    // The v2 form of the encounter header must load like the plain one used in the other tests.
    const auto main =
        chart("Trail.oen", "OlvarWorks - Encounter v2", {"10,5,Wolves", "20,9,Bears"});
    const auto weather =
        chart("Spring.oem", "OlvarWorks - Weather", {"Mild,Damp,Grey,Rain,Breeze"});
    // The universal chart has the extension .oem, as the weather chart does, so the extension
    // alone doesn't tell the two apart.
    const auto universal =
        chart("Universal Animals.oem", "OlvarWorks - Secondary Encounter", {"50,Deer", "100,Boar"});
    const Outcome result = run({"check", main, weather, universal});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Results follow the order of the arguments, one line for each file. The word stays "rows" for
    // a count of 1, and the comparison is exact.
    EXPECT_EQ(result.out, main + ": 2 rows\n" + weather + ": 1 rows\n" + universal + ": 2 rows\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(CliRun, CheckOddsWritesJsonOverTheLoadedSet) {
    // The limits are cumulative, so a row's chance is its limit less the one before it, over 100:
    // moving gives 50/100 and (75-50)/100, still gives 25/100 and (50-25)/100. The sums are the
    // encounter chances 0.75 and 0.5.
    const auto main = chart("Trail.oen", "OlvarWorks - Encounter", {"50,25,Wolves", "75,50,!S"});
    const auto social = chart("Folk.oes", "OlvarWorks - Secondary Encounter", {"100,Elves"});
    const Outcome result = run({"check", "--odds", "--format", "json", "--social", social, main});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "{\"charts\":[{\"file\":\"" + main +
                  "\",\"kind\":\"main\",\"rows\":["
                  "{\"line\":2,\"limit\":50,\"stillLimit\":25,\"text\":\"Wolves\",\"pMoving\":0.5,"
                  "\"pStill\":0.25},"
                  "{\"line\":3,\"limit\":75,\"stillLimit\":50,\"text\":\"\u2192 Social/Culture\","
                  "\"pMoving\":0.25,"
                  "\"pStill\":0.25}],"
                  "\"pEncounterMoving\":0.75,\"pEncounterStill\":0.5,"
                  "\"expectedMoving\":2.9977423696255,\"expectedStill\":0.999999970197678,"
                  "\"pLimitMoving\":0.00056440759362375,\"pLimitStill\":1.49011611938477e-08,"
                  "\"warnings\":[]}]}\n");
}

TEST_F(CliRun, CheckOddsWarnsWithFileAndLineAndFails) {
    const auto main = chart("Trail.oen", "OlvarWorks - Encounter", {"50,25,Wolves", "75,30,!S"});
    const Outcome result = run({"check", "--odds", main});
    EXPECT_EQ(result.exitCode, 1);
    // Findings of --odds are part of the report and go to standard output, whereas plain check
    // writes its warnings to standard error. A finding makes the exit code 1.
    EXPECT_NE(result.out.find(main + ":3: links to Social/Culture (!S), which has no chart loaded"),
              std::string::npos)
        << result.out;
    // The table is still printed beside the finding. 75% comes from the last moving limit.
    EXPECT_NE(result.out.find("Moving: encounter per roll 75%"), std::string::npos) << result.out;
}

// A universal chart named by --monsters rolls open-ended whatever its file name.
TEST_F(CliRun, CheckOddsAnalysesAUniversalChartByItsOptionAsOpenEnded) {
    // The second row covers 101 to 150, which a plain roll of 1 to 100 can't reach. It has a
    // chance only if the chart is rolled open-ended.
    const auto beasts =
        chart("Beasts.oem", "OlvarWorks - Secondary Encounter", {"100,Wolves", "150,A dragon"});
    // The path is given twice on purpose: after --monsters it sets what the chart is, and as an
    // argument it asks for that chart to be checked.
    const Outcome result = run({"check", "--odds", "--monsters", beasts, beasts});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("U. Monsters: " + beasts), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("4.9%  A dragon"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("never"), std::string::npos) << result.out;
}

// A chart without rows has its line and fails, in every format; check's count says 0 rows.
TEST_F(CliRun, CheckOddsTellsOfAChartWithoutRows) {
    // The chart has its header line and nothing after it, so it is a readable file and fails only
    // for want of rows.
    const auto empty = chart("Empty.oes", "OlvarWorks - Secondary Encounter", {});
    const Outcome text = run({"check", "--odds", empty});
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_NE(text.out.find(empty + ": has no rows"), std::string::npos) << text.out;
    const Outcome csv = run({"check", "--odds", "--format", "csv", empty});
    EXPECT_EQ(csv.exitCode, 1);
    const auto rows = lines(csv.out);
    // One heading line and one line for the chart, so a chart without rows still has a record of
    // its own. The assertion also guards the reading of rows[1].
    ASSERT_EQ(rows.size(), 2u) << csv.out;
    EXPECT_EQ(rows[1].rfind(empty + ",secondary,", 0), 0u) << csv.out;
    EXPECT_NE(rows[1].find("has no rows"), std::string::npos) << csv.out;
}

// Two charts of one kind are each checked, in their turn, with the others as their context.
TEST_F(CliRun, CheckOddsTakesTwoChartsOfOneKindEachWithTheOthers) {
    const auto first = chart("A.oen", "OlvarWorks - Encounter", {"50,40,Bears", "70,60,!S"});
    const auto second = chart("B.oen", "OlvarWorks - Encounter", {"60,40,Elk"});
    const auto social = chart("F.oes", "OlvarWorks - Secondary Encounter", {"100,Elves"});
    const Outcome result = run({"check", "--odds", first, second, social});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto a = result.out.find("Main: " + first);
    const auto b = result.out.find("Main: " + second);
    const auto f = result.out.find("Social/Culture: " + social);
    // These must stop the test: npos is the largest possible value, so a missing heading would
    // satisfy a "less than" comparison below.
    ASSERT_NE(a, std::string::npos) << result.out;
    ASSERT_NE(b, std::string::npos) << result.out;
    ASSERT_NE(f, std::string::npos) << result.out;
    EXPECT_LT(a, b);
    EXPECT_LT(b, f);
    // A's rows under A, B's under B; A's link finds the social chart given after it.
    EXPECT_LT(result.out.find("Bears"), b);
    EXPECT_GT(result.out.find("Elk"), b);
    EXPECT_EQ(result.out.find("no chart loaded"), std::string::npos) << result.out;
}

TEST_F(CliRun, CheckOddsFindsNoFaultInTheSamples) {
    if (!samplesPresent()) GTEST_SKIP() << "no samples";
    // --charts loads the folder as the set that links are resolved in, while the files added below
    // are the ones reported on. Both are needed, or links between the samples would be reported as
    // having no chart.
    std::vector<std::string> check{"check", "--odds",   "--format",
                                   "csv",   "--charts", OLVAR_SAMPLES_DIR};
    // The order of a directory iterator is unspecified, so nothing below depends on the order of
    // the report.
    for (const auto& entry : fs::directory_iterator(OLVAR_SAMPLES_DIR))
        check.push_back(entry.path().string());
    const Outcome checked = run(check);
    EXPECT_EQ(checked.exitCode, 0) << checked.out << checked.err;
    EXPECT_EQ(checked.err, "");
    EXPECT_GT(lines(checked.out).size(), 200u);
}

TEST_F(CliRun, CheckWarnsOfLimitsOutOfOrderWithTheirLine) {
    const auto main =
        chart("Odd.oes", "OlvarWorks - Secondary Encounter", {"10,A", "20,B", "15,C", "30,D"});
    const Outcome result = run({"check", main});
    // Limits out of order only bring a warning: the chart loads, all 4 rows count and the exit
    // code stays 0. A limit that isn't a number fails the chart instead, as
    // CheckGivesTheLineOfABadLimit shows.
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, main + ": 4 rows\n");
    const auto said = lines(result.err);
    // The looser check comes first, so that the warning itself is compared before the exact number
    // of lines can stop the test.
    ASSERT_GE(said.size(), 1u) << result.err;
    EXPECT_EQ(said[0], "Warning: chart " + main + " had invalid data at 15");
    ASSERT_EQ(said.size(), 2u) << result.err;
    EXPECT_EQ(said[1].rfind(main + ":4: ", 0), 0u) << said[1];
}

TEST_F(CliRun, CheckGivesTheWindowsMessageForAWrongHeader) {
    // The header is a valid one, but for another kind of chart; the extension .oen calls for the
    // main chart's header.
    const auto wrong = chart("Wrong.oen", "OlvarWorks - Secondary Encounter", {"10,5,A"});
    const Outcome result = run({"check", wrong});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, wrong + ": failed\n");
    // at() throws on an empty list, which GoogleTest reports as a failure, where operator[] would
    // be undefined.
    EXPECT_EQ(lines(result.err).at(0), "Error: file not of proper format - " + wrong + ": 0 ()");
}

TEST_F(CliRun, CheckGivesTheLineOfABadLimit) {
    const auto bad =
        chart("Bad.oev", "OlvarWorks - Secondary Encounter", {"10,A", "20,B", "many,C"});
    const Outcome result = run({"check", bad});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, bad + ": failed\n");
    const auto said = lines(result.err);
    ASSERT_EQ(said.size(), 2u) << result.err;
    EXPECT_EQ(said[0].rfind("Error building chart " + bad + ": ", 0), 0u) << said[0];
    EXPECT_EQ(said[1].rfind(bad + ":4: ", 0), 0u) << said[1];
}

TEST_F(CliRun, CheckReportsAnOverlongWeatherChart) {
    // 101 rows are more than a weather chart may hold. Each row is valid, so the number of rows is
    // the only fault.
    const std::vector<std::string> rows(101, "Mild,Damp,Grey,Rain,Breeze");
    const auto big = chart("Big.oem", "OlvarWorks - Weather", rows);
    const Outcome result = run({"check", big});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, big + ": failed\n");
    EXPECT_EQ(lines(result.err).at(0), "Error: chart file too large - " + big);
}

TEST_F(CliRun, CheckReportsAMissingFile) {
    // The path is only composed, never created.
    const std::string missing = (dir_ / "Gone.oes").string();
    const Outcome result = run({"check", missing});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, missing + ": failed\n");
    EXPECT_EQ(lines(result.err).at(0).rfind("Error opening file " + missing + ": ", 0), 0u)
        << result.err;
}

TEST_F(CliRun, CheckAsMainOverridesTheExtension) {
    // The extension .txt doesn't say what kind of chart this is, so --as has to supply it.
    const auto main = chart("trail.txt", "OlvarWorks - Encounter", {"10,5,Wolves"});
    const Outcome result = run({"check", "--as", "main", main});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, main + ": 1 rows\n");
}

// --- render ---------------------------------------------------------------------------------

TEST_F(CliRun, RenderGivesThePlainText) {
    const fs::path document = dir_ / "result.rtf";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the program opens it. The text uses the control words of a result:
    // rendering drops the bold, font and size words and turns each \par into a line end.
    std::ofstream(document, std::ios::binary) << olvar::resultDocument(
        "\\b 00:15 \\plain\\f2\\fs17 - Wolves (size 12)\\par "
        "\\b 02:40 \\plain\\f2\\fs17 - Elves [Social/Culture:7]\\par ");
    const Outcome result = run({"render", document.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "00:15 - Wolves (size 12)\n02:40 - Elves [Social/Culture:7]\n");
}

TEST_F(CliRun, RenderPrintsAPdfHoldingTheText) {
    // The macro is a build setting used as a plain condition; the code below is compiled either
    // way.
    if (!OLVAR_PDF_PRINTER) GTEST_SKIP() << "built without the PDF printer (no Qt)";
    const fs::path document = dir_ / "result.rtf";
    std::ofstream(document, std::ios::binary)
        << olvar::resultDocument("\\b 00:15 \\plain\\f2\\fs17 - Wolves (size 12)\\par ");
    const fs::path pdf = dir_ / "result.pdf";
    const Outcome result = run({"render", document.string(), "--pdf", pdf.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(fs::is_regular_file(pdf));
    // A PDF file begins with these four characters.
    EXPECT_EQ(readFile(pdf).rfind("%PDF", 0), 0u);
    const fs::path text = dir_ / "result.txt";
    // The page text inside a PDF is usually compressed, so it is extracted with pdftotext and not
    // searched for in the file itself. The paths go through a shell and must be quoted.
    ASSERT_EQ(
        std::system(
            ("pdftotext " + shellQuoted(pdf.string()) + " " + shellQuoted(text.string())).c_str()),
        0);
    EXPECT_NE(readFile(text).find("Wolves (size 12)"), std::string::npos) << readFile(text);
}

// The PDF is titled with the document's name and printed on the locale's paper, or on the one
// --paper names. Qt reads the locale from the environment's names alone, installed or not.
struct PaperCase {
    // Becomes the test's name through the function at the end of the table, so it must be unique
    // and hold only letters, digits or underscores.
    const char* name;
    // Given to the program as LC_ALL.
    const char* locale;
    const char* paper;     // --paper, or empty
    const char* expected;  // as pdfinfo names the page size
};

class RenderPaper : public CliRun, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(RenderPaper, FollowsTheLocaleOrTheOption) {
    if (!OLVAR_PDF_PRINTER) GTEST_SKIP() << "built without the PDF printer (no Qt)";
    // A missing pdfinfo skips the test, since the paper size can't be read without it.
    if (std::system("command -v pdfinfo > /dev/null") != 0) GTEST_SKIP() << "no pdfinfo";
    const PaperCase& c = GetParam();
    // The spaces in the name also exercise the quoting, both of the program's arguments and of the
    // shell command below.
    const fs::path document = dir_ / "Greywood Marches 2026-12-31.rtf";
    std::ofstream(document, std::ios::binary) << olvar::resultDocument("Wolves\\par ");
    const fs::path pdf = dir_ / "out.pdf";
    std::vector<std::string> arguments{"render", document.string(), "--pdf", pdf.string()};
    // An empty paper leaves the option out altogether, so that the locale decides.
    if (*c.paper != '\0') arguments.insert(arguments.end(), {"--paper", c.paper});
    // The empty assignments hide values inherited from the tester's own shell, which could
    // otherwise choose the paper. LC_ALL comes last because the case's locale is appended directly
    // to it.
    const Outcome result =
        run(arguments, OLVAR_CLI,
            std::string("LANGUAGE= LC_MEASUREMENT= LC_PAPER= LC_ALL=") + c.locale);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const fs::path info = dir_ / "info.txt";
    ASSERT_EQ(
        std::system(
            ("pdfinfo " + shellQuoted(pdf.string()) + " > " + shellQuoted(info.string())).c_str()),
        0);
    const std::string text = readFile(info);
    // The line end right after the name shows that the title is the file's name without its
    // extension, and the start that no folder is in it. The run of spaces is pdfinfo's own column
    // padding.
    EXPECT_NE(text.find("Title:           Greywood Marches 2026-12-31\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find(std::string("(") + c.expected + ")"), std::string::npos) << text;
}

// The last two cases set the option against the locale, once in each direction, to show that the
// option wins.
INSTANTIATE_TEST_SUITE_P(Table, RenderPaper,
                         ::testing::Values(PaperCase{"UnitedStates", "en_US.UTF-8", "", "letter"},
                                           PaperCase{"Canada", "fr_CA.UTF-8", "", "letter"},
                                           PaperCase{"Germany", "de_DE.UTF-8", "", "A4"},
                                           PaperCase{"Britain", "en_GB.UTF-8", "", "A4"},
                                           PaperCase{"OptionOverLocale", "en_US.UTF-8", "A4", "A4"},
                                           PaperCase{"LetterAnywhere", "de_DE.UTF-8", "letter",
                                                     "letter"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliRun, VersionNamesTheLicence) {
    const Outcome result = run({"--version"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The prefix ends with a space, after which the version follows; it isn't compared, so a new
    // version doesn't break the test.
    EXPECT_EQ(result.out.rfind("olvar-encounters-cli (Olvar Encounters) ", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("Licence: MIT"), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "");
}

TEST_F(CliRun, RenderToPdfWithoutThePdfPrinterSaysSo) {
    const fs::path document = dir_ / "result.rtf";
    std::ofstream(document, std::ios::binary) << olvar::resultDocument("Wolves\\par ");
    // The program is copied into a folder of its own, so that no PDF printer lies beside it. This
    // makes the case testable even in a build that has the printer.
    const fs::path alone = dir_ / "alone" / "olvar-encounters-cli";
    // copy_file doesn't create folders, so the parent must exist first.
    fs::create_directories(alone.parent_path());
    fs::copy_file(OLVAR_CLI, alone);
    const fs::path pdf = dir_ / "result.pdf";
    const Outcome result = run({"render", document.string(), "--pdf", pdf.string()}, alone);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("PDF export is not installed (olvar-encounters-pdf"),
              std::string::npos)
        << result.err;
    // A failed export must not leave a file behind that looks like a result.
    EXPECT_FALSE(fs::exists(pdf));
}

// Every command that writes text or RTF runs without loading Qt; the dynamic loader's own log
// names every library it maps.
class WithoutQt : public CliRun, public ::testing::WithParamInterface<const char*> {};

// The parameter is a command line in one string. LD_DEBUG makes the dynamic loader log the
// libraries it looks for, and the test searches that log for Qt.
TEST_P(WithoutQt, LoadsNoQtLibrary) {
    const fs::path document = dir_ / "result.rtf";
    std::ofstream(document, std::ios::binary) << olvar::resultDocument("Wolves\\par ");
    std::vector<std::string> arguments{"--charts", OLVAR_SAMPLES_DIR, "--seed", "1"};
    std::istringstream words(GetParam());
    // DOC and SPRING are replaced after the split at white space, so a path that contains spaces
    // stays one argument.
    for (std::string word; words >> word;) {
        if (word == "DOC") word = document.string();
        if (word == "SPRING") word = std::string(OLVAR_SAMPLES_DIR) + "/Spring.oem";
        arguments.push_back(word);
    }
    // The loader adds a dot and the process number to this name, and each process writes its own
    // file. The files are therefore collected by their prefix below.
    const fs::path log = dir_ / "loader";
    const Outcome result =
        run(arguments, OLVAR_CLI, "LD_DEBUG=libs LD_DEBUG_OUTPUT=" + shellQuoted(log.string()));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::string loaded;
    for (const auto& entry : fs::directory_iterator(dir_))
        if (entry.path().filename().string().rfind("loader", 0) == 0)
            loaded += readFile(entry.path());
    // This shows that a log was really written. With an empty one, the check for Qt below would
    // pass without proving anything.
    ASSERT_NE(loaded.find("libc.so"), std::string::npos) << "no loader log";
    EXPECT_EQ(loaded.find("libQt"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Commands, WithoutQt,
                         ::testing::Values("generate", "--rtf generate", "roll weather",
                                           "--rtf roll social", "dice open", "dice 3d6",
                                           "check SPRING", "render DOC", "--help"));

TEST_F(CliRun, RenderOfAMissingFileFails) {
    const Outcome result = run({"render", (dir_ / "none.rtf").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("none.rtf"), std::string::npos);
}

struct RenderInput {
    // Name of the file or folder made for the case.
    const char* name;
    const char* contents;  // nullptr: a folder of that name
    // Part of the message expected on standard error.
    const char* why;
};

void PrintTo(const RenderInput& c, std::ostream* os) {
    *os << c.name;
}

class RenderRefuses : public CliRun, public ::testing::WithParamInterface<RenderInput> {};

TEST_P(RenderRefuses, WhatIsNotAReadableRtfDocument) {
    const fs::path input = dir_ / GetParam().name;
    // The contents are written as a C string, up to the first zero byte, so a case can't hold a
    // zero byte.
    if (GetParam().contents)
        std::ofstream(input, std::ios::binary) << GetParam().contents;
    else
        fs::create_directory(input);
    const fs::path pdf = dir_ / "out.pdf";
    // The same input must be refused for the same reason on both routes, as text and as PDF,
    // before a PDF is made.
    for (const bool toPdf : {false, true}) {
        std::vector<std::string> arguments{"render", input.string()};
        if (toPdf) arguments.insert(arguments.end(), {"--pdf", pdf.string()});
        const Outcome result = run(arguments);
        EXPECT_EQ(result.exitCode, 1) << toPdf;
        EXPECT_EQ(result.out, "") << toPdf;
        EXPECT_NE(result.err.find(GetParam().why), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(pdf));
    }
}

// The binary case's literal is split after "\x7f" because a hex escape takes every hex digit that
// follows, and the E of "ELF" is one.
INSTANTIATE_TEST_SUITE_P(Table, RenderRefuses,
                         ::testing::Values(RenderInput{"folder.rtf", nullptr, "cannot read"},
                                           RenderInput{"binary.rtf",
                                                       "\x7f"
                                                       "ELF\x02\x01\x01",
                                                       "not an RTF document"},
                                           RenderInput{"result.txt", "00:15 - Wolves (size 12)\n",
                                                       "not an RTF document"}));

// --- the sample charts ----------------------------------------------------------------------

TEST_F(CliRun, EveryCommandWorksOnTheSamples) {
    if (!samplesPresent()) GTEST_SKIP() << "no sample charts";
    // These options stand before each command. --season is of the same sort, which is why it comes
    // ahead of roll in its row below.
    const std::vector<std::string> charts{"--charts", OLVAR_SAMPLES_DIR, "--seed", "1"};
    for (const auto& command :
         std::vector<std::vector<std::string>>{{"generate", "--times", "3"},
                                               {"roll", "main"},
                                               {"roll", "social"},
                                               {"roll", "veg"},
                                               {"roll", "water"},
                                               {"roll", "terrain"},
                                               {"--season", "autumn", "roll", "weather"},
                                               {"dice", "open"}}) {
        const Outcome result = run(with(charts, command));
        EXPECT_EQ(result.exitCode, 0) << command.front() << ": " << result.err;
        // Nothing on standard error means that the samples load without even a warning.
        EXPECT_EQ(result.err, "") << command.front();
        if (command.back() != "main") {
            EXPECT_NE(result.out, "") << command.front();
        }
    }
    // Plain check reads each file by itself, with no --charts, so here the samples must be
    // recognised and loaded one at a time.
    std::vector<std::string> check{"check"};
    for (const auto& entry : fs::directory_iterator(OLVAR_SAMPLES_DIR))
        check.push_back(entry.path().string());
    const Outcome checked = run(check);
    EXPECT_EQ(checked.exitCode, 0) << checked.err;
    EXPECT_EQ(checked.out.find("failed"), std::string::npos) << checked.out;
}

}  // namespace

// --- journey --------------------------------------------------------------------------------

namespace {

// Adds nothing to its base; it groups the journey tests under a name of their own, so they can be
// selected together.
class JourneyRun : public CliRun {};

TEST_F(JourneyRun, ABadPlanIsAUsageErrorNamingTheSegment) {
    // The second segment begins with neither of the two allowed words. Segments count from 1 and
    // are quoted without the space after the comma. The charts are complete, so the plan alone
    // causes the error.
    const Outcome result =
        run(with(fullSet(), {"journey", "--days", "2", "--plan", "moving 4, camping 8"}));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("segment 2 ('camping 8') must begin with moving or still"),
              std::string::npos)
        << result.err;
}

TEST_F(JourneyRun, TheSeedReplaysTheJourneyAndIsShown) {
    // The two segments fill a day: 4 hours moving from 06:00 end at 10:00, and 20 hours still end
    // at 06:00 the next morning, which gives the segment heading checked below.
    const std::vector<std::string> arguments =
        with(fullSet(), {"--seed", "77", "journey", "--days", "3", "--plan", "moving 4, still 20"});
    const Outcome first = run(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(run(arguments).out, first.out);
    const std::vector<std::string> text = lines(first.out);
    ASSERT_FALSE(text.empty());
    // The first line states the settings in force, including those not given on the command line:
    // the start at 06:00, the season, the weather persistence and the daily rolls. A change of
    // default changes this line.
    EXPECT_EQ(text.front(),
              "Journey: 3 days from 06:00; plan: moving 4, still 20; season: Spring; weather "
              "persistence: 0.5; daily rolls: none; seed: 77");
    EXPECT_NE(first.out.find("\nDay 3\n"), std::string::npos);
    // The three escaped bytes are an en dash in UTF-8. The literal is split after them because the
    // 0 of "06:00" is a hex digit and would be taken into the last escape.
    EXPECT_NE(first.out.find("\n10:00\xE2\x80\x93"
                             "06:00 still\n"),
              std::string::npos);
}

TEST_F(JourneyRun, WithoutASeedTheDrawnOneReplaysIt) {
    // No seed here: the program draws one and has to state it in the document, or the journey
    // could not be repeated.
    const std::vector<std::string> journey{"journey", "--days", "2", "--plan", "moving 8", "--rtf"};
    const Outcome drawn = run(with(fullSet(), journey));
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    // The match holds iterators into drawn.out and no copy of the text, so drawn must outlive it,
    // as it does here.
    const std::smatch found = [&] {
        std::smatch match;
        std::regex_search(drawn.out, match, std::regex("seed: ([0-9]+)"));
        return match;
    }();
    // Two entries are the whole match and the digits in the group; without a match the size is 0,
    // and found[1] would give an empty seed.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(run(with(with(fullSet(), {"--seed", found[1].str()}), journey)).out, drawn.out);
}

TEST_F(JourneyRun, MarkdownHasTheDaysAndSegmentsOfTheDocument) {
    // One segment of 2 hours from 06:00 gives the heading 06:00 to 08:00. The plan needn't fill
    // the day: the second day still has its heading.
    const Outcome result = run(with(
        fullSet(), {"--seed", "1", "journey", "--days", "2", "--plan", "still 2", "--markdown"}));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out.rfind("**Journey:** 2 days from 06:00", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("\n**Day 2**\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\n06:00\xE2\x80\x93"
                              "08:00 still\n"),
              std::string::npos)
        << result.out;
}

// As with generate, the main chart alone isn't enough. The plan is valid, so this is a failure
// with code 1 and not a usage error.
TEST_F(JourneyRun, NeedsTheChartsGenerateNeeds) {
    const Outcome result =
        run({"--main", chart("Trail.oen", "OlvarWorks - Encounter", {"50,50,Wolves"}), "journey",
             "--days", "1", "--plan", "moving 4"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("journey needs charts with rows for: "), std::string::npos)
        << result.err;
}

}  // namespace
