// SPDX-License-Identifier: MIT
#include "generators/chart_roller.h"
#include "output/weather_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_names.h"
#include "support/scripted_random.h"

namespace olvar {
namespace {

using olvar::testing::ScriptedRandom;

// The roller gives this as the result text when it refuses a link, so the rest of a report around
// it can still be built.
constexpr const char* kTooMany = "((error: followed too many links))";

// Every test scripts each draw it expects, so the teardown checks that all were used and that
// the link depth is balanced again.
class ChartRollerTest : public ::testing::Test {
  protected:
    void TearDown() override {
        EXPECT_EQ(roller.linkDepth(), 0);
        EXPECT_EQ(random.remaining(), 0u) << "scripted draws left unused";
    }

    // Writes the rows straight into the store, past the loader and its checks. The roller was made
    // with the store before a test fills it, and its next roll sees the new rows.
    void setChart(ChartSlot slot, std::vector<ChartEntry> rows) {
        ChartRecord& chart = store->charts[slot];
        chart.rows = rows;
    }
    // Secondary rows have no still limit.
    void setSecondary(ChartSlot slot, std::vector<std::pair<int, std::string>> rows) {
        std::vector<ChartEntry> entries;
        for (auto& [limit, text] : rows) {
            // The limit is narrowed to 16 bits, so test limits must stay within 32767. The 0 is
            // the still limit, which a secondary roll must not compare.
            entries.push_back(ChartEntry{static_cast<std::int16_t>(limit), 0, text});
        }
        setChart(slot, entries);
    }
    void setWeather(Season season, std::vector<WeatherEntry> rows) {
        WeatherChart& chart = store->weatherCharts[season];
        chart.rows = rows;
    }

    // The two draws every roll makes: r for the percentile roll, then an open-ended roll that
    // stays a plain percentile (6..95) unless more rolls are pushed for its chain.
    void pushRoll(int percentile, int openEnded = 50) {
        random.pushRoll(percentile);
        random.pushRoll(openEnded);
    }
    // A secondary slot uses the open-ended roll; the percentile draw is made and ignored.
    void pushOpenEnded(std::vector<int> chain) {
        random.pushRoll(50);
        // A first roll above 95 needs another one after it, which is added: {97, 53} makes 150,
        // while {15} stands alone.
        for (int roll : chain) random.pushRoll(roll);
    }
    // The size of a main-chart result.
    void pushSize(int size) { random.pushRoll(size); }
    // The coin of an alternative: below one half takes the first part.
    void pushFirstAlternative() { random.push(0.25f); }
    void pushSecondAlternative() { random.push(0.75f); }

    // Members are built in the order they are declared, and the roller takes the store and the
    // random source, so both must stay above it.
    std::unique_ptr<ChartStore> store = std::make_unique<ChartStore>();
    ScriptedRandom random;
    // Moving, in spring. gtest builds a new fixture for each test, so a test may change the party
    // without touching the next one.
    RollContext party{false, "4", kSpring};
    ChartRoller roller{*store, random, weatherReportRtf};
};

// --- Row choice -----------------------------------------------------------------------------

struct MainRowCase {
    const char* name;
    int roll;
    bool still;
    std::string expected;  // "" is no encounter
};

// The shared fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class MainChartRows : public ChartRollerTest, public ::testing::WithParamInterface<MainRowCase> {};

TEST_P(MainChartRows, PicksTheFirstRowNotBelowTheRoll) {
    const MainRowCase& c = GetParam();
    // limit column 10, 20; still column 50, 60.
    setChart(kMainSlot, {{10, 50, "A"}, {20, 60, "B"}});
    // The option changes the column that is compared: 25 is past both moving limits, 10 and 20,
    // but within the first still limit, 50.
    party.still = c.still;
    pushRoll(c.roll);
    // The size is drawn after a row is found. A miss makes no such draw, and a scripted one would
    // be left over and fail the teardown.
    if (!c.expected.empty()) pushSize(7);
    EXPECT_EQ(roller.RandomEncounter(kMainSlot, party), c.expected);
}

// A limit belongs to its own row: 10 gives A and 11 gives B. Above the last limit, 20 moving or 60
// still, a main chart gives an empty text.
INSTANTIATE_TEST_SUITE_P(Cases, MainChartRows,
                         ::testing::Values(MainRowCase{"OneFirstRow", 1, false, "A (size 7)"},
                                           MainRowCase{"EqualToLimit", 10, false, "A (size 7)"},
                                           MainRowCase{"JustAbove", 11, false, "B (size 7)"},
                                           MainRowCase{"TwentySecondRow", 20, false, "B (size 7)"},
                                           MainRowCase{"BeyondAllIsNoEncounter", 25, false, ""},
                                           MainRowCase{"StillComparesStillLimit", 25, true,
                                                       "A (size 7)"},
                                           MainRowCase{"StillSecondRow", 60, true, "B (size 7)"},
                                           MainRowCase{"StillBeyondAll", 61, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The scripted values show a swapped order. Were the open-ended roll made first, it would take the
// 20 and leave 97 for the percentile, which is past both rows and would give no encounter.
TEST_F(ChartRollerTest, PercentileIsDrawnBeforeTheOpenEndedRoll) {
    setChart(kMainSlot, {{10, 0, "A"}, {20, 0, "B"}});
    // 20 picks row 2; the open-ended chain 97, 40 follows; then the size.
    random.pushRoll(20);
    random.pushRoll(97);
    random.pushRoll(40);
    pushSize(7);
    EXPECT_EQ(roller.RandomEncounter(kMainSlot, party), "B (size 7)");
    // The chart's open-ended roll and the size; the second link of the chain 97, 40 does not
    // reseed again.
    EXPECT_EQ(random.reseedCount, 2);  // one per open-ended roll
}

TEST_F(ChartRollerTest, SecondaryChartUsesTheOpenEndedRoll) {
    setSecondary(kVegetationSlot, {{10, "A"}, {20, "B"}, {200, "C"}});
    pushOpenEnded({97, 53});  // 150
    // The space before the colon is part of the chart's display name, which the tag takes over
    // unchanged.
    EXPECT_EQ(roller.RandomEncounter(kVegetationSlot, party), "C [Vegetation :150]");
}

// Unlike a main chart, a secondary chart has no empty result: 150 is past the last limit, 20, and
// still gives B.
TEST_F(ChartRollerTest, SecondaryChartBeyondAllRowsTakesTheLastRow) {
    setSecondary(kVegetationSlot, {{10, "A"}, {20, "B"}});
    pushOpenEnded({97, 53});  // 150
    EXPECT_EQ(roller.RandomEncounter(kVegetationSlot, party), "B [Vegetation :150]");
}

TEST_F(ChartRollerTest, RemembersTheRowEachSlotsLatestRollChose) {
    setChart(kMainSlot, {{10, 10, "!V"}, {20, 20, "B"}});
    setSecondary(kVegetationSlot, {{10, "A"}, {20, "B"}});
    // Rows count from 1 here, and 0 stands for no row, also before the first roll.
    EXPECT_EQ(roller.lastRow(kMainSlot), 0);
    pushRoll(5);
    // The main roll of 5 chooses the link in row 1, then the linked chart rolls 15 and chooses its
    // row 2. No size is scripted, since a result from a linked chart has none.
    pushOpenEnded({15});
    EXPECT_EQ(roller.RandomEncounter(kMainSlot, party), "B [Vegetation :15]");
    EXPECT_EQ(roller.lastRow(kMainSlot), 1);
    EXPECT_EQ(roller.lastRow(kVegetationSlot), 2);
    pushRoll(40);  // past every row: no encounter, and no row
    EXPECT_EQ(roller.RandomEncounter(kMainSlot, party), "");
    EXPECT_EQ(roller.lastRow(kMainSlot), 0);
    // The second roll never reached the vegetation chart, so that slot keeps the row of the roll
    // before.
    EXPECT_EQ(roller.lastRow(kVegetationSlot), 2);
}

TEST_F(ChartRollerTest, SocialChartUsesThePercentileRoll) {
    setSecondary(kSocialSlot, {{10, "A"}, {20, "B"}});
    pushRoll(15, 5);  // the open-ended roll 5 would pick row 1
    EXPECT_EQ(roller.RandomEncounter(kSocialSlot, party), "B [Social/Culture:15]");
}

// The last row catches a roll past the end here too, although this chart goes by the percentile
// and not by the open-ended roll.
TEST_F(ChartRollerTest, SocialChartBeyondAllRowsTakesTheLastRow) {
    setSecondary(kSocialSlot, {{10, "A"}, {20, "B"}});
    pushRoll(99);
    EXPECT_EQ(roller.RandomEncounter(kSocialSlot, party), "B [Social/Culture:99]");
}

TEST_F(ChartRollerTest, SecondaryChartIgnoresTheStillOption) {
    // Were the still column (0) compared, the roll 8 would fall past every row.
    setSecondary(kVegetationSlot, {{10, "A"}, {20, "B"}});
    party.still = true;
    pushOpenEnded({8});
    EXPECT_EQ(roller.RandomEncounter(kVegetationSlot, party), "A [Vegetation :8]");
}

TEST_F(ChartRollerTest, SecondaryRollIsOpenAtTheHighEndOnly) {
    // A low first roll is not opened: 3 stays 3 and passes the row for 2.
    setSecondary(kTerrainSlot, {{2, "Pit"}, {100, "Plain"}});
    // Were low rolls opened as well, the 3 would ask for a further draw, and none is scripted.
    pushOpenEnded({3});
    EXPECT_EQ(roller.RandomEncounter(kTerrainSlot, party), "Plain [Terrain:3]");
}

struct TagCase {
    ChartSlot slot;
    std::string expected;
};

class SecondaryTags : public ChartRollerTest, public ::testing::WithParamInterface<TagCase> {};

// 87 is below the range that opens a further roll, so the tag shows the scripted number itself.
TEST_P(SecondaryTags, TagNamesTheChartAndTheRoll) {
    setSecondary(GetParam().slot, {{100, "Wolves"}});
    pushOpenEnded({87});
    EXPECT_EQ(roller.RandomEncounter(GetParam().slot, party), GetParam().expected);
}

// The social chart is not in this list because it takes the percentile, which pushOpenEnded sets
// to 50; its tag is tested with its own rolls.
INSTANTIATE_TEST_SUITE_P(Slots, SecondaryTags,
                         ::testing::Values(TagCase{kVegetationSlot, "Wolves [Vegetation :87]"},
                                           TagCase{kWaterSlot, "Wolves [Water Source:87]"},
                                           TagCase{kTerrainSlot, "Wolves [Terrain:87]"},
                                           TagCase{kMonstersSlot, "Wolves [U. Monsters:87]"},
                                           TagCase{kAnimalsSlot, "Wolves [U. Animals:87]"}));

// The size uses the same open-ended roll as the secondary charts: 98 is above 95, so 30 is added
// to it. It is a new roll, made after the chart's own pair of draws.
TEST_F(ChartRollerTest, MainChartSizeIsAHighOpenRoll) {
    setChart(kMainSlot, {{100, 100, "Orcs"}});
    pushRoll(40);
    random.pushRoll(98);
    random.pushRoll(30);  // size 128
    EXPECT_EQ(roller.RandomEncounter(kMainSlot, party), "Orcs (size 128)");
    EXPECT_EQ(random.reseedCount, 2);
}

// --- Empty slots ----------------------------------------------------------------------------

struct EmptyCase {
    ChartSlot slot;
    std::string expected;
};

class EmptySlots : public ChartRollerTest, public ::testing::WithParamInterface<EmptyCase> {};

// An empty slot is found before the first draw, so it uses up no random numbers. The name stands
// alone, without the tag or size of a real result.
TEST_P(EmptySlots, GiveTheDisplayNameWithoutDrawing) {
    EXPECT_EQ(roller.RandomEncounter(GetParam().slot, party), GetParam().expected);
    EXPECT_EQ(random.drawCount, 0);
    EXPECT_EQ(random.reseedCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Slots, EmptySlots,
                         ::testing::Values(EmptyCase{kMainSlot, "Main"},
                                           EmptyCase{kSocialSlot, "Social/Culture"},
                                           EmptyCase{kVegetationSlot, "Vegetation "},
                                           EmptyCase{kWaterSlot, "Water Source"},
                                           EmptyCase{kTerrainSlot, "Terrain"},
                                           EmptyCase{kMonstersSlot, "U. Monsters"},
                                           EmptyCase{kAnimalsSlot, "U. Animals"}));

// --- Alternatives ---------------------------------------------------------------------------

struct AlternativeCase {
    const char* name;
    std::string text;
    // The raw draw, from 0 up to but not including 1; below 0.5 it takes the first part.
    float coin;
    std::string expected;
};

class Alternatives : public ChartRollerTest,
                     public ::testing::WithParamInterface<AlternativeCase> {};

// A backslash at the start marks the alternatives and the next one divides them. There is no
// second split, so later backslashes stay in the second part: "\\A\\B\\C" offers A or B\\C.
TEST_P(Alternatives, SplitOnceAtTheFirstInnerBackslash) {
    const AlternativeCase& c = GetParam();
    setSecondary(kVegetationSlot, {{100, c.text}});
    pushOpenEnded({40});
    // The coin comes after the chart's two rolls, once the row is known.
    random.push(c.coin);
    EXPECT_EQ(roller.RandomEncounter(kVegetationSlot, party), c.expected + " [Vegetation :40]");
}

// A draw of exactly 0.5 takes the second part. A part may be empty; it is still a result, so the
// tag follows it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Alternatives,
    ::testing::Values(AlternativeCase{"FirstPart", "\\Orcs\\Goblins", 0.25f, "Orcs"},
                      AlternativeCase{"SecondPart", "\\Orcs\\Goblins", 0.75f, "Goblins"},
                      AlternativeCase{"HalfTakesSecond", "\\Orcs\\Goblins", 0.5f, "Goblins"},
                      AlternativeCase{"JustBelowHalfTakesFirst", "\\Orcs\\Goblins", 0.4999f,
                                      "Orcs"},
                      AlternativeCase{"ThirdBackslashStaysInSecond", "\\A\\B\\C", 0.75f, "B\\C"},
                      AlternativeCase{"ThirdBackslashFirst", "\\A\\B\\C", 0.25f, "A"},
                      AlternativeCase{"EmptyFirstPart", "\\\\Goblins", 0.25f, ""},
                      AlternativeCase{"EmptySecondPart", "\\Orcs\\", 0.75f, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// RTF codes also begin with a backslash, so a row with just one at its start must pass through
// whole. A coin drawn here would find nothing scripted.
TEST_F(ChartRollerTest, OneBackslashIsNoAlternativeAndDrawsNoCoin) {
    setSecondary(kVegetationSlot, {{100, "\\b Bold"}});
    pushOpenEnded({40});
    EXPECT_EQ(roller.RandomEncounter(kVegetationSlot, party), "\\b Bold [Vegetation :40]");
}

// The split comes before the test for a link, so the chosen part !S is followed as if it were the
// whole row. The result then has the tag of the social chart and no size.
TEST_F(ChartRollerTest, AlternativeWithLinkFollowsTheLinkOnFirstPart) {
    setChart(kMainSlot, {{100, 100, "\\!S\\Wolves"}});
    setSecondary(kSocialSlot, {{100, "Merchants"}});
    pushRoll(40);
    pushFirstAlternative();
    pushRoll(33);  // social
    EXPECT_EQ(roller.RandomEncounter(kMainSlot, party), "Merchants [Social/Culture:33]");
}

TEST_F(ChartRollerTest, AlternativeWithLinkGivesWolvesOnSecondPart) {
    setChart(kMainSlot, {{100, 100, "\\!S\\Wolves"}});
    setSecondary(kSocialSlot, {{100, "Merchants"}});
    pushRoll(40);
    pushSecondAlternative();
    // The chosen part is plain text on the main chart, so a size is drawn, and the social chart is
    // not rolled.
    pushSize(12);
    EXPECT_EQ(roller.RandomEncounter(kMainSlot, party), "Wolves (size 12)");
}

// --- Links ----------------------------------------------------------------------------------

struct LinkCase {
    const char* name;
    std::string row;
    std::optional<ChartSlot> target;  // nothing: no roll on another chart
    std::string expected;
};

class MainChartLinks : public ChartRollerTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(MainChartLinks, FollowTheLetterAndCarryOnlyTheTargetTag) {
    const LinkCase& c = GetParam();
    setChart(kMainSlot, {{100, 100, c.row}});
    // Each other chart gets one row that names it, under a limit well above the roll of 33, so a
    // letter that led to the wrong chart would show in the result.
    for (const ChartSlot slot : kChartSlots) {
        if (slot != kMainSlot) setSecondary(slot, {{200, "Row of " + ChartName(slot)}});
    }
    pushRoll(40);
    if (c.target == kSocialSlot) pushRoll(33);
    // An empty optional compares lower than any value, so a row without a target scripts no roll
    // here. The comparison also relies on the other secondary slots coming after the social one in
    // the enumeration.
    if (c.target > kSocialSlot) pushOpenEnded({33});
    EXPECT_EQ(roller.RandomEncounter(kMainSlot, party), c.expected);
}

// The first letter after the mark decides, in either case, and the rest is ignored: !Stuff goes
// where !S goes. An unknown letter on a main row ends as no encounter, without a size draw.
INSTANTIATE_TEST_SUITE_P(
    Letters, MainChartLinks,
    ::testing::Values(LinkCase{"S", "!S", kSocialSlot, "Row of Social/Culture [Social/Culture:33]"},
                      LinkCase{"LowerS", "!s", kSocialSlot,
                               "Row of Social/Culture [Social/Culture:33]"},
                      LinkCase{"T", "!T", kTerrainSlot, "Row of Terrain [Terrain:33]"},
                      LinkCase{"V", "!v", kVegetationSlot, "Row of Vegetation  [Vegetation :33]"},
                      LinkCase{"W", "!W", kWaterSlot, "Row of Water Source [Water Source:33]"},
                      LinkCase{"U", "!u", kAnimalsSlot, "Row of U. Animals [U. Animals:33]"},
                      LinkCase{"M", "!M", kMonstersSlot, "Row of U. Monsters [U. Monsters:33]"},
                      LinkCase{"LetterWithTrailingText", "!Stuff", kSocialSlot,
                               "Row of Social/Culture [Social/Culture:33]"},
                      LinkCase{"UnknownLetterIsNoEncounter", "!X", std::nullopt, ""},
                      LinkCase{"UnknownWordIsNoEncounter", "!Xylophone", std::nullopt, ""},
                      LinkCase{"BareMarkIsNoEncounter", "!", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartRollerTest, LinkToAnEmptySlotGivesItsName) {
    setChart(kMainSlot, {{100, 100, "!M"}});
    pushRoll(40);
    // The name of the empty chart ends the roll: the main chart adds no size to it, and the linked
    // chart has no roll to show in a tag.
    EXPECT_EQ(roller.RandomEncounter(kMainSlot, party), "U. Monsters");
}

TEST_F(ChartRollerTest, SelfLinkStopsAfterTwentyLinks) {
    setSecondary(kSocialSlot, {{100, "!S"}});
    // Rolls at depths 1 to 21; the 21st finds the link and refuses it.
    for (int i = 0; i < 21; ++i) pushRoll(40);
    EXPECT_EQ(roller.RandomEncounter(kSocialSlot, party), kTooMany);
}

TEST_F(ChartRollerTest, SelfLinkThroughAlternativesAlsoStops) {
    // Both parts link back: the limit applies after the split as well.
    setSecondary(kSocialSlot, {{100, "\\!S\\!s"}});
    for (int i = 0; i < 21; ++i) {
        pushRoll(40);
        // The coin follows the two draws of its roll. Even turns take the second part, !s, and odd
        // turns the first, !S, so both spellings count towards the same limit.
        random.push(i % 2 ? 0.25f : 0.75f);
    }
    EXPECT_EQ(roller.RandomEncounter(kSocialSlot, party), kTooMany);
}

TEST_F(ChartRollerTest, RollerIsReusableAfterTheLinkLimit) {
    setSecondary(kSocialSlot, {{100, "!S"}});
    // Twice 21 rolls. Were the depth still raised after the first refusal, the second call would
    // stop early and leave draws unused.
    for (int i = 0; i < 42; ++i) pushRoll(40);
    EXPECT_EQ(roller.RandomEncounter(kSocialSlot, party), kTooMany);
    EXPECT_EQ(roller.RandomEncounter(kSocialSlot, party), kTooMany);
}

// Called directly, the function takes the link text without its mark. The unknown first letter is
// dropped and the rest comes back, with no draw; on a main chart the row !Xylophone still ends as
// no encounter.
TEST_F(ChartRollerTest, LinkedEncounterWithAnUnknownTextDropsItsFirstCharacter) {
    EXPECT_EQ(roller.LinkedEncounter("X", party), "");
    EXPECT_EQ(roller.LinkedEncounter("Xylophone", party), "ylophone");
    EXPECT_EQ(roller.LinkedEncounter("", party), "");
}

// --- Weather --------------------------------------------------------------------------------

WeatherEntry row(const std::string& tag) {
    // The tag names the row and the capital the item, so a result such as bH shows both the row
    // that was drawn and the field that was read.
    return WeatherEntry{tag + "T", tag + "H", tag + "C", tag + "P", tag + "W"};
}

TEST_F(ChartRollerTest, WeatherReportRollsEachItemInOrder) {
    setWeather(kSummer, {row("a"), row("b")});
    // Each item draws its own row: 0.1 of two rows is the first and 0.9 the second, so one report
    // mixes the rows a and b.
    for (float r : {0.1f, 0.9f, 0.1f, 0.9f, 0.1f}) random.push(r);
    EXPECT_EQ(roller.RandomWeather(kSummer),
              "\\par    \\ul Temperature\\plain\\f2\\fs17 : aT"
              "\\par    \\ul Humidity\\plain\\f2\\fs17 : bH"
              "\\par    \\ul Cloud\\plain\\f2\\fs17 : aC"
              "\\par    \\ul Precipitation\\plain\\f2\\fs17 : bP"
              "\\par    \\ul Wind\\plain\\f2\\fs17 : aW");
    // Weather items use plain draws, without the reseeding that comes with an open-ended roll.
    EXPECT_EQ(random.reseedCount, 0);
}

struct FallbackCase {
    Season season;
    std::string expected;
};

class WeatherFallbacks : public ChartRollerTest,
                         public ::testing::WithParamInterface<FallbackCase> {};

// A whole report on an empty chart stops at once with the season's text, where a single item would
// still make its draw.
TEST_P(WeatherFallbacks, EmptyChartGivesTheSeasonText) {
    EXPECT_EQ(roller.RandomWeather(GetParam().season), GetParam().expected);
    EXPECT_EQ(random.drawCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Seasons, WeatherFallbacks,
                         ::testing::Values(FallbackCase{kSpring, "Spring weather change"},
                                           FallbackCase{kSummer, "Summer weather change"},
                                           FallbackCase{kAutumn, "Autumn weather change"},
                                           FallbackCase{kWinter, "Winter weather change"}));

struct WeatherLinkCase {
    const char* name;
    std::string item;
    std::string expected;
    // One draw for the item's own chart and one more when a link is followed. The teardown makes
    // this exact, so a link followed by mistake or missed fails the case.
    int draws;
};

class WeatherLinks : public ChartRollerTest,
                     public ::testing::WithParamInterface<WeatherLinkCase> {};

TEST_P(WeatherLinks, FollowTheSeasonPrefix) {
    const WeatherLinkCase& c = GetParam();
    // Each season's temperature names the season; spring's own row holds the item under test.
    setWeather(kSpring, {WeatherEntry{c.item, "", "", "", ""}});
    setWeather(kSummer, {WeatherEntry{"Summer heat", "", "", "", ""}});
    setWeather(kAutumn, {WeatherEntry{"Autumn chill", "", "", "", ""}});
    setWeather(kWinter, {WeatherEntry{"Winter cold", "", "", "", ""}});
    // Each chart has a single row, so the value of the draw does not matter, just the number of
    // draws.
    for (int i = 0; i < c.draws; ++i) random.push(0.5f);
    // Item 1 is the temperature. A link changes the season and keeps the item, so the expected
    // text is the temperature of the linked chart.
    EXPECT_EQ(roller.RandomWeatherItem(kSpring, 1), c.expected);
}

// Spring and summer share their first letter and need two; A, F and W are enough alone, so !Windy
// goes to winter. !Snow fits no season: the mark is dropped and the word stands. A mark that is
// not the first character is plain text.
INSTANTIATE_TEST_SUITE_P(Prefixes, WeatherLinks,
                         ::testing::Values(WeatherLinkCase{"Plain", "Mild", "Mild", 1},
                                           WeatherLinkCase{"Summer", "!SU", "Summer heat", 2},
                                           WeatherLinkCase{"SummerLower", "!summer", "Summer heat",
                                                           2},
                                           WeatherLinkCase{"AutumnA", "!A", "Autumn chill", 2},
                                           WeatherLinkCase{"AutumnF", "!fall", "Autumn chill", 2},
                                           WeatherLinkCase{"Winter", "!W", "Winter cold", 2},
                                           WeatherLinkCase{"Windy", "!Windy", "Winter cold", 2},
                                           WeatherLinkCase{"NoPrefix", "!Snow", "Snow", 1},
                                           WeatherLinkCase{"BareMark", "!", "", 1},
                                           WeatherLinkCase{"MarkNotFirst", "Hot!W", "Hot!W", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartRollerTest, SpringLinkGoesToSpring) {
    // Item 2 is the humidity on both charts, so the link must find Showers in the same field of
    // the spring row.
    setWeather(kSummer, {WeatherEntry{"", "!sp", "", "", ""}});
    setWeather(kSpring, {WeatherEntry{"", "Showers", "", "", ""}});
    random.push(0.5f);
    random.push(0.5f);
    EXPECT_EQ(roller.RandomWeatherItem(kSummer, 2), "Showers");
}

TEST_F(ChartRollerTest, WeatherSelfLinkStopsAtTheLimit) {
    setWeather(kSpring, {WeatherEntry{"!SP", "", "", "", ""}});
    // A weather roll makes one draw, not two, and the limit is the same: 20 links are followed,
    // and the 21st roll finds the link that is refused.
    for (int i = 0; i < 21; ++i) random.push(0.5f);
    EXPECT_EQ(roller.RandomWeatherItem(kSpring, 1), kTooMany);
}

TEST_F(ChartRollerTest, WeatherRowIsUniformOverTheRows) {
    setWeather(kAutumn, {row("a"), row("b"), row("c")});
    // The row is the whole part of the draw times the number of rows: 0.33 * 3 = 0.99 is the first
    // and 0.34 * 3 = 1.02 the second. The last value is the largest float below 1 and must not run
    // past the third row.
    const std::vector<std::pair<float, std::string>> cases = {{0.0f, "aT"},  {0.33f, "aT"},
                                                              {0.34f, "bT"}, {0.66f, "bT"},
                                                              {0.67f, "cT"}, {0.99999994f, "cT"}};
    for (const auto& [r, expected] : cases) {
        random.push(r);
        EXPECT_EQ(roller.RandomWeatherItem(kAutumn, 1), expected) << r;
    }
}

struct ItemCase {
    Season season;
    int item;
    std::string expected;
};

class WeatherItems : public ChartRollerTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(WeatherItems, GiveTheFieldOrNothingAndAlwaysDraw) {
    setWeather(kSpring, {row("a")});
    // Each case scripts one draw, and the teardown wants it used. The item numbers 0 and 6 and the
    // empty winter chart therefore draw too, although they give an empty text.
    random.push(0.5f);
    EXPECT_EQ(roller.RandomWeatherItem(GetParam().season, GetParam().item), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, WeatherItems,
                         ::testing::Values(ItemCase{kSpring, 1, "aT"}, ItemCase{kSpring, 2, "aH"},
                                           ItemCase{kSpring, 3, "aC"}, ItemCase{kSpring, 4, "aP"},
                                           ItemCase{kSpring, 5, "aW"}, ItemCase{kSpring, 0, ""},
                                           ItemCase{kSpring, 6, ""}, ItemCase{kWinter, 1, ""}));

TEST_F(ChartRollerTest, WeatherChangeLinkUsesTheCurrentSeason) {
    setChart(kMainSlot, {{100, 100, "!C"}});
    setWeather(kWinter, {row("w")});
    // The fixture's party stands in spring, which has no chart here, so the report can come from
    // the party's season alone.
    party.season = kWinter;
    pushRoll(40);
    // One draw for each of the five items. The text counts as a linked result, so no size follows.
    for (int i = 0; i < 5; ++i) random.push(0.5f);
    const std::string result = roller.RandomEncounter(kMainSlot, party);
    EXPECT_EQ(result,
              "Weather Change\\par    \\ul Temperature\\plain\\f2\\fs17 : wT"
              "\\par    \\ul Humidity\\plain\\f2\\fs17 : wH"
              "\\par    \\ul Cloud\\plain\\f2\\fs17 : wC"
              "\\par    \\ul Precipitation\\plain\\f2\\fs17 : wP"
              "\\par    \\ul Wind\\plain\\f2\\fs17 : wW");
}

TEST_F(ChartRollerTest, WeatherChangeWithAnEmptySeasonGivesTheFallback) {
    party.season = kSummer;
    // The season's text follows the heading with nothing between them. The letter works in lower
    // case as well, and the empty chart needs no draw.
    EXPECT_EQ(roller.LinkedEncounter("c", party), "Weather ChangeSummer weather change");
}

TEST_F(ChartRollerTest, WeatherLinksCountTowardsTheEncounterDepth) {
    // Social rolls at depths 1 to 20; the 20th links to the weather, whose items roll at depth
    // 21, where the temperature's own link is refused.
    setSecondary(kSocialSlot, {{50, "!S"}, {100, "!C"}});
    // Winter has no chart and would give an empty item, so the error in the result can come from
    // nothing but the limit.
    setWeather(kSpring, {WeatherEntry{"!W", "Humid", "Clear", "Dry", "Calm"}});
    // A roll of 40 stays in the row that links back to the chart; the 80 after the loop passes its
    // limit of 50 and reaches the weather link.
    for (int i = 0; i < 19; ++i) pushRoll(40);
    pushRoll(80);
    // The temperature draws its row before its link is refused, so all five items need a draw.
    for (int i = 0; i < 5; ++i) random.push(0.5f);
    // The refusal replaces one item and does not end the report: the other four, which have no
    // link, come out as usual.
    EXPECT_EQ(roller.RandomEncounter(kSocialSlot, party),
              std::string("Weather Change\\par    \\ul Temperature\\plain\\f2\\fs17 : ") +
                  kTooMany +
                  "\\par    \\ul Humidity\\plain\\f2\\fs17 : Humid"
                  "\\par    \\ul Cloud\\plain\\f2\\fs17 : Clear"
                  "\\par    \\ul Precipitation\\plain\\f2\\fs17 : Dry"
                  "\\par    \\ul Wind\\plain\\f2\\fs17 : Calm");
}

}  // namespace
}  // namespace olvar
