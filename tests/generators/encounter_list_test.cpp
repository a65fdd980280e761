// SPDX-License-Identifier: MIT
#include "generators/encounter_list.h"
#include "output/encounter_body.h"
#include "output/weather_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "generators/result_limit.h"
#include "support/scripted_random.h"

namespace olvar {
namespace {

using olvar::testing::ScriptedRandom;

// Checks how random draws become a sorted, time-stamped list of encounters and then RTF text. The
// early tests feed fixed values straight to the minute, sorting and formatting functions. The
// later ones load a main chart, script the draws in the exact order generation takes them, and
// compare the finished body. The fixture shares one store, random source and roller among its
// helpers, so a test sets its rows and hours before it generates. Unused draws fail the test at
// teardown.
constexpr const char* kNoEncounters = "\\b No encounters.\\plain\\f2\\fs17 ";
constexpr float kLastDraw = 0.99999994f;  // the largest float below 1

// In RTF, \plain resets the character formatting, which ends the bold stamp but also drops font
// and size; \f2\fs17 therefore has to select them again before the text.
std::string line(const std::string& stamp, const std::string& text) {
    return "\\b " + stamp + " \\plain\\f2\\fs17 - " + text + "\\par ";
}

std::vector<std::string> texts(const std::vector<TimedEncounter>& encounters) {
    std::vector<std::string> result;
    for (const auto& entry : encounters) result.push_back(entry.text);
    return result;
}

// --- Minutes --------------------------------------------------------------------------------

struct MinuteCase {
    // Becomes the test's name through the lambda at the end of the instantiation, so it must be
    // unique and hold only characters that GoogleTest accepts in a name.
    const char* name;
    float r;
    double hours;
    int expected;
};

class EncounterMinute : public ::testing::TestWithParam<MinuteCase> {};

TEST_P(EncounterMinute, LiesWithinTheHours) {
    EXPECT_EQ(encounterMinute(GetParam().r, GetParam().hours), GetParam().expected);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The minute is floor(r * hours * 60) + 1, held within 1 to 32767. For four hours, 0.5 gives
// floor(120) + 1 = 121, and the last draw gives 239 + 1 = 240. The cap applies to the result, not
// to the stretch: 0.5 of 1e9 hours gives 32767, not half of it. Infinity times a zero draw is not
// a number, and that lands on minute 1 like a negative stretch.
INSTANTIATE_TEST_SUITE_P(Cases, EncounterMinute,
                         ::testing::Values(MinuteCase{"FourHoursFirst", 0.0f, 4, 1},
                                           MinuteCase{"FourHoursLast", kLastDraw, 4, 240},
                                           MinuteCase{"FourHoursMiddle", 0.5f, 4, 121},
                                           MinuteCase{"HourAndAHalfLast", kLastDraw, 1.5, 90},
                                           MinuteCase{"ZeroHours", 0.7f, 0, 1},
                                           MinuteCase{"FractionOfAMinute", 0.9f, 0.01, 1},
                                           MinuteCase{"NegativeHoursStartAtOne", 0.7f, -4, 1},
                                           MinuteCase{"LargestThatFits", kLastDraw, 546, 32760},
                                           MinuteCase{"BeyondSixteenBitsStopsAtTheEnd", kLastDraw,
                                                      1000, 32767},
                                           MinuteCase{"HugeHours", 0.5f, 1e9, 32767},
                                           MinuteCase{"HugeHoursFirstDraw", 0.0f, 1e9, 1},
                                           MinuteCase{"InfiniteHours", 0.5f, kInfinity, 32767},
                                           MinuteCase{"InfiniteHoursTimesZero", 0.0f, kInfinity, 1},
                                           MinuteCase{"MinusInfinity", 0.5f, -kInfinity, 1},
                                           MinuteCase{"NotANumber", 0.5f, std::nan(""), 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Sorting --------------------------------------------------------------------------------

TEST(SortByMinute, EqualMinutesCanSwapPlaces) {
    // Each step swaps the smallest remaining entry into place, so the sort is not stable. B trades
    // places with A, giving B, C, A; C and A are then equal and stay, although A came first in the
    // input. A stable sort would give B, A, C and fail here.
    std::vector<TimedEncounter> list = {{10, "A"}, {10, "C"}, {5, "B"}};
    sortByMinute(list);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"B", "C", "A"}));
}

TEST(SortByMinute, FirstOfEqualMinimaIsTaken) {
    std::vector<TimedEncounter> list = {{9, "X"}, {3, "P"}, {3, "Q"}, {1, "Z"}};
    sortByMinute(list);
    // i=1 takes Z (swap with X), i=2 takes P (in place), i=3 takes Q over X.
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Z", "P", "Q", "X"}));
}

TEST(SortByMinute, SortsAFullList) {
    std::vector<TimedEncounter> list;
    for (int i = 0; i < 25; ++i) {
        // 101 is prime, so the 25 minutes are all different and come in scattered order: 0, 37,
        // 74, 10 and so on.
        list.push_back({static_cast<std::int16_t>((i * 37) % 101), std::to_string(i)});
    }
    sortByMinute(list);
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1].minute, list[i].minute);
}

TEST(SortByMinute, EmptyAndSingleListsStay) {
    // With no entries there is no first element to start a search for the minimum from, so the
    // empty list is a case of its own.
    std::vector<TimedEncounter> empty;
    sortByMinute(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<TimedEncounter> one = {{7, "A"}};
    sortByMinute(one);
    EXPECT_EQ(texts(one), std::vector<std::string>{"A"});
}

// --- Body -----------------------------------------------------------------------------------

struct StampCase {
    int minute;
    const char* stamp;
};

class TimeStamps : public ::testing::TestWithParam<StampCase> {};

TEST_P(TimeStamps, ShowTwoDigitMinutesAndHoursOfAtLeastTwoDigits) {
    // The minute is narrowed to 16 bits, which the largest case, 32767, just fits.
    const std::vector<TimedEncounter> list = {
        {static_cast<std::int16_t>(GetParam().minute), "Wolves"}};
    EXPECT_EQ(formatEncounterBody(list), line(GetParam().stamp, "Wolves"));
}

// Hours are minute / 60 and the rest is minute % 60, each padded to two digits: 75 gives 01:15.
// Hours are not wrapped at a day and grow a third digit when needed, so 6000 gives 100:00 and
// 32767 gives 546:07.
INSTANTIATE_TEST_SUITE_P(Minutes, TimeStamps,
                         ::testing::Values(StampCase{1, "00:01"}, StampCase{59, "00:59"},
                                           StampCase{60, "01:00"}, StampCase{75, "01:15"},
                                           StampCase{240, "04:00"}, StampCase{599, "09:59"},
                                           StampCase{600, "10:00"}, StampCase{5999, "99:59"},
                                           StampCase{6000, "100:00"}, StampCase{32767, "546:07"}));

TEST(FormatEncounterBody, OneLinePerEntryInListOrder) {
    EXPECT_EQ(formatEncounterBody({{5, "B"}, {10, "C"}}), line("00:05", "B") + line("00:10", "C"));
}

TEST(FormatEncounterBody, NoEntriesSayNoEncounters) {
    EXPECT_EQ(formatEncounterBody({}), kNoEncounters);
}

// --- Generate -------------------------------------------------------------------------------

class GenerateTest : public ::testing::Test {
  protected:
    // A leftover draw means that generation stopped earlier or rolled less than the script
    // expected. The link depth must be back at zero, also after a list that ended on a link.
    void TearDown() override {
        EXPECT_EQ(random.remaining(), 0u) << "scripted draws left unused";
        EXPECT_EQ(roller.linkDepth(), 0);
    }

    void setMain(std::vector<ChartEntry> rows) {
        ChartRecord& chart = store->charts[kMainSlot];
        chart.rows = rows;
    }
    // One main-chart roll that stops on a plain row: percentile, open-ended roll, size.
    void pushEncounter(int roll, int size = 7) {
        // The order of the pushes is the order in which the roller draws. The 50 lies in the
        // middle range of an open-ended roll, so it takes no further draw. The minute is drawn
        // after these three and has to be pushed separately.
        random.pushRoll(roll);
        random.pushRoll(50);
        random.pushRoll(size);
    }
    // The minute's draw for a minute of the stretch, as floor(r * minutes) + 1.
    void pushMinute(int minute, double stretchMinutes) {
        // Aims at the middle of the minute's share of the range, so float rounding cannot tip it
        // into a neighbour. Minute 75 of 240 pushes 74.5 / 240, which scales back to 74.5, floors
        // to 74 and gives 75. The stretch must match the party's hours times 60.
        random.push(static_cast<float>((minute - 0.5) / stretchMinutes));
    }
    // The roll that ends the list: beyond every row.
    void pushEnd(int roll = 100) {
        // A roll that yields no encounter takes neither a size nor a minute, hence only two draws.
        // The default of 100 misses only if the highest limit is below 100.
        random.pushRoll(roll);
        random.pushRoll(50);
    }
    // The body the window shows; whether the list was cut at its limit goes to tooMany.
    std::string generate() {
        const EncounterList list = GenerateEncounters(roller, random, party);
        tooMany = list.tooMany;
        tooManyWhy = list.tooManyWhy;
        return formatEncounterBody(list.entries);
    }
    // The same, the list made in the room of the lists before it.
    std::string generateInTheSameRoom() {
        // The room is a fixture member and is not cleared here, so whatever an earlier call left
        // in it must be discarded by the generation itself.
        GenerateEncounters(roller, random, party, room);
        tooMany = room.tooMany;
        tooManyWhy = room.tooManyWhy;
        rtf::RtfText body;
        appendEncounterBody(room, body);
        return body;
    }

    std::unique_ptr<ChartStore> store = std::make_unique<ChartStore>();
    ScriptedRandom random;
    // Four hours unless a test changes the text, which is why many tests script their minutes
    // against 240.
    RollContext party{false, "4", kSpring};
    bool tooMany = false;
    std::string tooManyWhy;
    // Holds on to the store and the random source, so it must be declared after both: members are
    // built in order of declaration and destroyed in reverse.
    ChartRoller roller{*store, random, weatherReportRtf};
    EncounterPieces room;
};

TEST_F(GenerateTest, FirstRollBeyondEveryLimitGivesNoEncounters) {
    setMain({{10, 10, "A"}, {20, 20, "B"}});
    pushEnd(25);
    EXPECT_EQ(generate(), kNoEncounters);
    EXPECT_FALSE(tooMany);
}

TEST_F(GenerateTest, EntriesAreSortedByMinute) {
    // Rolls 5, 15 and 25 pick A, C and B in turn, with minutes 10, 10 and 5. Sorting swaps B with
    // A, so C ends up before A although it was rolled later.
    setMain({{10, 10, "A"}, {20, 20, "C"}, {30, 30, "B"}, {40, 40, "End"}});
    party.hoursText = "1";
    pushEncounter(5, 1);
    pushMinute(10, 60);
    pushEncounter(15, 2);
    pushMinute(10, 60);
    pushEncounter(25, 3);
    pushMinute(5, 60);
    pushEnd(99);
    EXPECT_EQ(generate(), line("00:05", "B (size 3)") + line("00:10", "C (size 2)") +
                              line("00:10", "A (size 1)"));
}

TEST_F(GenerateTest, MinuteSeventyFiveOfFourHoursShowsOneFifteen) {
    setMain({{50, 50, "Wolves"}});
    party.hoursText = "4";
    pushEncounter(10);
    pushMinute(75, 240);
    pushEnd(99);
    EXPECT_EQ(generate(), line("01:15", "Wolves (size 7)"));
}

TEST_F(GenerateTest, HoursWithoutANumberPutEveryEntryAtTheFirstMinute) {
    setMain({{50, 50, "Wolves"}});
    party.hoursText = "abc";
    pushEncounter(10);
    // Text without a number counts as zero hours, yet each entry still takes its minute draw; both
    // a low and the highest draw give minute 1.
    random.push(0.2f);
    pushEncounter(20);
    random.push(kLastDraw);
    pushEnd(99);
    EXPECT_EQ(generate(), line("00:01", "Wolves (size 7)") + line("00:01", "Wolves (size 7)"));
}

TEST_F(GenerateTest, HourAndAHalfReachesMinuteNinety) {
    setMain({{50, 50, "Wolves"}});
    // The number is read from the start of the text and the word after it is ignored: 1.5 hours
    // are 90 minutes.
    party.hoursText = "1.5 hours";
    pushEncounter(10);
    random.push(kLastDraw);
    pushEnd(99);
    EXPECT_EQ(generate(), line("01:30", "Wolves (size 7)"));
}

TEST_F(GenerateTest, EveryEntryTakesTheHoursOfTheContext) {
    setMain({{50, 50, "Wolves"}});
    party.hoursText = "2";
    pushEncounter(10);
    random.push(0.5f);  // of 2 hours: minute 61
    pushEncounter(20);
    random.push(0.25f);  // minute 31
    pushEnd(99);
    EXPECT_EQ(generate(), line("00:31", "Wolves (size 7)") + line("01:01", "Wolves (size 7)"));
}

TEST_F(GenerateTest, HugeHoursGiveASaneList) {
    setMain({{50, 50, "Wolves"}});
    // The exponent is read as part of the number. The draw of 0.5 then runs into the cap of 32767,
    // shown as 546:07, while the draw of 0 still gives minute 1 and sorts first.
    party.hoursText = "1e9";
    pushEncounter(10);
    random.push(0.5f);
    pushEncounter(20);
    random.push(0.0f);
    pushEnd(99);
    EXPECT_EQ(generate(), line("00:01", "Wolves (size 7)") + line("546:07", "Wolves (size 7)"));
}

TEST_F(GenerateTest, ChartThatCannotBeExceededStopsAtTwentyFiveAfterOneWarning) {
    setMain({{100, 100, "Orcs"}});
    std::string expected;
    for (int i = 1; i <= 25; ++i) {
        pushEncounter(50);
        pushMinute(i, 240);
        expected +=
            line("00:" + std::string(i < 10 ? "0" : "") + std::to_string(i), "Orcs (size 7)");
    }
    // Only the three rolls are scripted, with no minute: the list is found to be full before a
    // minute is drawn for this result.
    pushEncounter(50);  // the 26th result, rolled and dropped
    EXPECT_EQ(generate(), expected);
    EXPECT_TRUE(tooMany);
}

// A list made where a full one was, cut at 25 with its warning, and then one past the result
// limit, keeps nothing of them: not their entries, their texts, nor the warning.
TEST_F(GenerateTest, AListMadeInTheRoomOfOthersKeepsNothingOfThem) {
    setMain({{100, 100, "Orcs"}});
    for (int i = 1; i <= 25; ++i) {
        pushEncounter(50);
        pushMinute(i, 240);
    }
    pushEncounter(50);
    // Comparing sizes is enough here, since the stamps 00:01 to 00:25 are equally long and so are
    // all the lines.
    EXPECT_EQ(generateInTheSameRoom().size(), 25 * line("00:01", "Orcs (size 7)").size());
    EXPECT_TRUE(tooMany);

    // One such text fits the result limit and two do not, so the second entry becomes the notice
    // at its own minute. The list ends there without a closing roll.
    const std::string big(200 * 1024, 'x');
    setMain({{100, 100, big}});
    for (int i = 1; i <= 2; ++i) {
        pushEncounter(50);
        pushMinute(i, 240);
    }
    EXPECT_EQ(generateInTheSameRoom(),
              line("00:01", big + " (size 7)") + line("00:02", kResultTooLarge));
    // Stopping at the size limit is a different ending from reaching 25 entries, so the flag and
    // reason left by the first list must both be reset.
    EXPECT_FALSE(tooMany);
    EXPECT_EQ(tooManyWhy, "");

    setMain({{10, 10, "Wolves"}, {20, 20, "Boars"}});
    pushEncounter(15);
    pushMinute(90, 240);
    pushEncounter(5);
    pushMinute(30, 240);
    pushEnd(50);
    EXPECT_EQ(generateInTheSameRoom(),
              line("00:30", "Wolves (size 7)") + line("01:30", "Boars (size 7)"));
    // Two entries account for four pieces; a higher count would mean that pieces of the earlier
    // lists were still held.
    EXPECT_EQ(room.texts.pieceCount(), 4u);

    pushEnd(50);
    EXPECT_EQ(generateInTheSameRoom(), kNoEncounters);
    EXPECT_EQ(room.texts.pieceCount(), 0u);
}

// The warning keeps its text; its detail says why when the chart is the reason.
TEST(TooManyEncountersWhy, NamesTheColumnThatReaches100) {
    ChartRecord main;
    // The first limit of a row is the moving one and the second the still one. The flag passed
    // below picks the column: false reads 40 and 100, true reads 20 and 60.
    main.rows = {{40, 20, "Orcs"}, {100, 60, "Wolves"}};
    EXPECT_EQ(tooManyEncountersWhy(main, false),
              "The main chart's moving column reaches 100, so every roll of 1 to 100 finds a row "
              "and no roll can miss: the list of a stretch ends only at 25 entries. Keep the "
              "highest moving limit below 100; the rolls above it are the chance of no further "
              "encounter.");
    // Still, the column stops at 60: 25 entries came from chance alone, nothing to blame.
    EXPECT_EQ(tooManyEncountersWhy(main, true), "");
}

TEST_F(GenerateTest, TheTooManyWarningCarriesTheReasonAsDetail) {
    setMain({{100, 100, "Orcs"}});
    for (int i = 1; i <= 25; ++i) {
        pushEncounter(50);
        pushMinute(i, 240);
    }
    pushEncounter(50);
    // The returned body is not needed; the call also fills the two members checked next.
    generate();
    EXPECT_TRUE(tooMany);
    EXPECT_NE(tooManyWhy.find("moving column reaches 100"), std::string::npos);
}

// A result that would pass its limit ends where it would, told once in its place: the rest of the
// 25 rolls are not made, so a chart text of some hundred kilobytes cannot build 25 times that.
TEST_F(GenerateTest, AResultPastTheLimitEndsWithOneNotice) {
    // Two texts of 100 KB fit within the limit and a third does not. The third entry's rolls and
    // minute are still drawn, which is why the notice carries the stamp 00:03.
    const std::string big(100 * 1024, 'x');
    setMain({{100, 100, big}});
    for (int i = 1; i <= 3; ++i) {
        pushEncounter(50);
        pushMinute(i, 240);
    }
    const std::string body = generate();
    EXPECT_LT(body.size(), kMaxResultBytes);
    EXPECT_EQ(body, line("00:01", big + " (size 7)") + line("00:02", big + " (size 7)") +
                        line("00:03", kResultTooLarge));
    EXPECT_FALSE(tooMany);
}

TEST_F(GenerateTest, UnmatchedLinkLetterEndsTheList) {
    // The last row reaches 100, so no roll can miss this chart; only the link without a target can
    // end the list. The entry found before it is kept.
    setMain({{10, 10, "Orcs"}, {20, 20, "!X"}, {100, 100, "Never"}});
    pushEncounter(5);
    pushMinute(30, 240);
    pushEnd(15);  // "!X": a link to nothing, and the list ends there
    EXPECT_EQ(generate(), line("00:30", "Orcs (size 7)"));
}

}  // namespace
}  // namespace olvar
