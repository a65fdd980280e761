// SPDX-License-Identifier: MIT
#include "odds/chart_inspector.h"

#include <gtest/gtest.h>

#include <cmath>

#include "odds_fixtures.h"

namespace olvar::odds {
namespace {

using testing::OddsStore;

// Expected number of encounters in a stretch when each roll gives one with chance q. The k-th
// encounter needs k successes in a row, which has chance q^k, so adding q^1 to q^25 counts at most
// 25 encounters. Adding term by term also works at q = 1, where the sum is 25 and a closed form
// would divide by zero. For q = 0.5 it is 1 - 0.5^25.
double stretchExpectation(double q) {
    double sum = 0;
    for (int k = 1; k <= 25; ++k) sum += std::pow(q, k);
    return sum;
}

bool hasWarning(const ChartOdds& odds, int line, const std::string& part) {
    for (const OddsWarning& w : odds.warnings)
        if (w.line == line && w.message.find(part) != std::string::npos) return true;
    return false;
}

// Printed after a failed check, so that the output shows the warnings that were really given.
std::string allWarnings(const ChartOdds& odds) {
    std::string text;
    for (const OddsWarning& w : odds.warnings)
        text += std::to_string(w.line) + ": " + w.message + "\n";
    return text;
}

// One chart and the chances it must give. A main chart needs two expected values per row and other
// charts need one; the test indexes the list without checking its length.
struct RowCase {
    const char* name;
    ChartSlot slot;
    std::vector<std::string> rows;
    std::vector<double> expected;  // main chart: moving then still for each row
};

class RowChances : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowChances, MatchTheHandWorkedChances) {
    const RowCase& c = GetParam();
    // The store is built anew for each case, so no chart is left over from another one.
    OddsStore store;
    store.chart(c.slot, c.rows);
    const ChartOdds odds = ChartInspector(store.store()).encounterChart(c.slot);
    // A wrong row count must stop the test here, because the loop below indexes the expected
    // values by row.
    ASSERT_EQ(odds.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < odds.rows.size(); ++i) {
        EXPECT_EQ(odds.rows[i].line, static_cast<int>(i) + 2);
        if (c.slot == kMainSlot) {
            EXPECT_NEAR(odds.rows[i].pMoving, c.expected[2 * i], 1e-12) << "row " << i + 1;
            EXPECT_NEAR(odds.rows[i].pStill, c.expected[2 * i + 1], 1e-12) << "row " << i + 1;
        } else {
            EXPECT_NEAR(odds.rows[i].p, c.expected[i], 1e-12) << "row " << i + 1;
        }
    }
}

// Limits are cumulative, so a row gets what lies between the highest limit before it and its own.
// In MainPastHundred the moving limits 60 and 150 give 0.6 and, cut off at 100, 0.4. In
// SocialShadowed the limit 40 lies under 50 and gets 0, and the last row takes all that remains,
// 0.5, though its limit is 80. The names become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Charts, RowChances,
    ::testing::Values(
        RowCase{"MainTwoColumns", kMainSlot, {"10,5,A", "20,15,B"}, {0.10, 0.05, 0.10, 0.10}},
        RowCase{"MainPastHundred", kMainSlot, {"60,30,A", "150,120,B"}, {0.6, 0.3, 0.4, 0.7}},
        RowCase{"MainBelowOne", kMainSlot, {"0,-3,A", "40,40,B"}, {0, 0, 0.4, 0.4}},
        RowCase{"SocialLastTakesTheRest", kSocialSlot, {"30,A", "70,B"}, {0.3, 0.7}},
        RowCase{"SocialShadowed", kSocialSlot, {"50,A", "40,B", "80,C"}, {0.5, 0, 0.5}},
        // The open-ended roll: 1..95 evenly, never 96, and 97 up only after a 96+.
        RowCase{"VegetationOpenEnded",
                kVegetationSlot,
                {"50,A", "95,B", "96,C", "500,D"},
                {0.5, 0.45, 0, 0.05}},
        RowCase{"TerrainHighRows",
                kTerrainSlot,
                {"95,A", "100,B", "197,C"},
                // 97..100 by two rolls: 96+1..96+4, 97+1..97+3, 98+1..98+2, 99+1: 10 ways.
                // The last row takes everything above 100.
                {0.95, 10 / 1e4, 0.05 - 10 / 1e4}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(RowRanges, NameTheRollsThatChooseEachRow) {
    OddsStore store;
    // The two columns are worked out separately. Moving, row A has limit 0 and gets no roll, and D
    // is cut off at 100. Still, B repeats A's limit of 5 and gets nothing, and C already reaches
    // past 100, which leaves D empty.
    store.chart(kMainSlot, {"0,5,A", "10,5,B", "20,150,C", "150,160,D"});
    // B lies under A's limit of 50, and D would need a 96, which the open-ended roll never gives.
    // E is the last row, so its range has no upper end in spite of its limit of 120.
    store.chart(kVegetationSlot, {"50,A", "40,B", "95,C", "96,D", "120,E"});
    store.chart(kSocialSlot, {"100,A", "90,B"});
    const ChartInspector inspector(store.store());
    std::vector<std::string> moving, still;
    for (const auto& row : inspector.encounterChart(kMainSlot).rows) {
        moving.push_back(row.rangeMoving);
        still.push_back(row.rangeStill);
    }
    EXPECT_EQ(moving, (std::vector<std::string>{"", "1-10", "11-20", "21-100"}));
    EXPECT_EQ(still, (std::vector<std::string>{"1-5", "", "6-100", ""}));
    // A secondary chart has a single limit column, and its range is read from rangeMoving.
    std::vector<std::string> veg;
    for (const auto& row : inspector.encounterChart(kVegetationSlot).rows)
        veg.push_back(row.rangeMoving);
    EXPECT_EQ(veg, (std::vector<std::string>{"1-50", "", "51-95", "", "97+"}));
    // A last row shadowed by the one before still takes nothing when nothing lies above.
    EXPECT_EQ(inspector.encounterChart(kSocialSlot).rows.back().rangeMoving, "");
}

// A main chart, an optional social chart it may link to, and the chance that one roll gives an
// encounter, for a moving party and for a still one.
struct StretchCase {
    const char* name;
    std::vector<std::string> main;
    std::vector<std::string> social;
    double qMoving;
    double qStill;
};

class Stretch : public ::testing::TestWithParam<StretchCase> {};

// Checks the chance of one roll first, then the two figures that follow from it for a whole
// stretch: the expected number of encounters and the chance of running into the limit.
TEST_P(Stretch, FollowsLinksAlternativesAndTheDepthLimit) {
    const StretchCase& c = GetParam();
    OddsStore store;
    store.chart(kMainSlot, c.main);
    // With no social rows the slot stays unloaded.
    if (!c.social.empty()) store.chart(kSocialSlot, c.social);
    const ChartOdds odds = ChartInspector(store.store()).encounterChart(kMainSlot);
    // Both stretches are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(odds.moving && odds.still);
    EXPECT_NEAR(odds.moving->pEncounter, c.qMoving, 1e-12);
    EXPECT_NEAR(odds.still->pEncounter, c.qStill, 1e-12);
    EXPECT_NEAR(odds.moving->expected, stretchExpectation(c.qMoving), 1e-9);
    EXPECT_NEAR(odds.still->expected, stretchExpectation(c.qStill), 1e-9);
    // The chance that 26 rolls in a row all give an encounter, one more than the 25 that the
    // expectation counts.
    EXPECT_NEAR(odds.moving->pLimit, std::pow(c.qMoving, 26), 1e-12);
    EXPECT_NEAR(odds.still->pLimit, std::pow(c.qStill, 26), 1e-12);
}

// A main roll above the last limit gives no encounter, so PlainRows has 0.20 and not 1. In
// UnknownLetterEndsTheList the first row is chosen half the time and only one of its two
// alternatives gives text, hence 0.25; the second row, a bare "!", adds nothing. In
// LinkedEmptyResultEndsTheList half of the social rolls give Deer, so the row's chances of 1 and
// 0.5 become 0.5 and 0.25. DepthLimit halves the chance at each of the 19 depths from 2 to 20.
INSTANTIATE_TEST_SUITE_P(
    Charts, Stretch,
    ::testing::Values(
        StretchCase{"PlainRows", {"10,5,A", "20,15,B"}, {}, 0.20, 0.15},
        StretchCase{"UnknownLetterEndsTheList", {"50,50,\\Wolves\\!X", "80,60,!"}, {}, 0.25, 0.25},
        StretchCase{
            "LinkedEmptyResultEndsTheList", {"100,50,!S"}, {"50,Deer", "100,!q"}, 0.5, 0.25},
        // An empty slot gives its name, and the weather always gives a report.
        StretchCase{"EmptySlotAndWeatherGiveText", {"40,40,!M", "80,80,!c"}, {}, 0.8, 0.8},
        // "\!S\!X" on the social chart: at depths 2 to 20 half the rolls end empty, half go on;
        // at depth 21 both links give the error text.
        StretchCase{
            "DepthLimit", {"100,100,!S"}, {"100,\\!S\\!X"}, std::pow(0.5, 19), std::pow(0.5, 19)},
        StretchCase{"EveryRollAnEncounter", {"100,100,Wolves"}, {}, 1.0, 1.0}),
    [](const ::testing::TestParamInfo<StretchCase>& info) { return std::string(info.param.name); });

TEST(Hazards, RowsThatCanNeverBeChosenNameTheRowBeforeOrTheRoll) {
    OddsStore store;
    store.chart(kMainSlot, {"50,10,A", "40,20,B", "0,0,C", "100,100,D", "120,120,E"});
    store.chart(kVegetationSlot, {"95,A", "96,B", "300,C"});
    const ChartInspector inspector(store.store());
    const ChartOdds main = inspector.encounterChart(kMainSlot);
    EXPECT_TRUE(hasWarning(main, 3,
                           "never chosen while moving: the row at line 2 already takes "
                           "every roll up to 50"))
        << allWarnings(main);
    // B still takes the rolls 11 to 20 of a party at rest, so only the moving column may be named.
    EXPECT_FALSE(hasWarning(main, 3, "still")) << allWarnings(main);
    EXPECT_TRUE(hasWarning(main, 4, "never chosen while moving")) << allWarnings(main);
    EXPECT_TRUE(hasWarning(main, 4, "never chosen while the party is still")) << allWarnings(main);
    EXPECT_TRUE(hasWarning(main, 6,
                           "never chosen while moving: the roll of 1 to 100 never lands "
                           "on 101 to 120"))
        << allWarnings(main);
    // The hazard flag is per row: E, which has a warning, is flagged, and the first row is not.
    EXPECT_TRUE(main.rows[4].hazard);
    EXPECT_FALSE(main.rows[0].hazard);
    const ChartOdds veg = inspector.encounterChart(kVegetationSlot);
    EXPECT_TRUE(hasWarning(veg, 3, "the open-ended roll never lands on 96 to 96"))
        << allWarnings(veg);
    // The last row's limit of 300 is no hazard, because that row takes every roll above the
    // others.
    EXPECT_EQ(veg.warnings.size(), 1u) << allWarnings(veg);
}

TEST(Hazards, MainChartThatNeverEndsAStretch) {
    OddsStore store;
    store.chart(kMainSlot, {"50,60,A", "100,90,B"});
    const ChartOdds main = ChartInspector(store.store()).encounterChart(kMainSlot);
    EXPECT_TRUE(hasWarning(main, 3, "never ends a stretch while moving")) << allWarnings(main);
    EXPECT_FALSE(hasWarning(main, 3, "never ends a stretch while the party is still"));
    // With a tolerance of 0 the value must be exactly 1, as every power of 1 is.
    EXPECT_NEAR(main.moving->pLimit, 1.0, 0);
}

TEST(Hazards, LinksToEmptySlotsUnknownLettersAndMissingWeather) {
    OddsStore store;
    // One kind of link per line, from 2 to 6: an empty slot, an unknown letter, no letter, the
    // weather with one season loaded, and a loaded chart.
    store.chart(kMainSlot, {"10,10,!M", "20,20,!Q", "30,30,!", "40,40,!C", "50,50,!S"});
    store.chart(kSocialSlot, {"50,!z", "100,Deer"});
    store.weather(kSpring, {"Warm,Dry,Clear,None,Calm"});
    const ChartInspector inspector(store.store());
    const ChartOdds main = inspector.encounterChart(kMainSlot);
    EXPECT_TRUE(hasWarning(main, 2, "links to U. Monsters (!M), which has no chart loaded"))
        << allWarnings(main);
    EXPECT_TRUE(hasWarning(main, 3,
                           "unknown link letter Q (!Q) gives nothing; on the main chart "
                           "that ends the list"));
    EXPECT_TRUE(hasWarning(main, 4, "the link \"!\" names no chart"));
    EXPECT_TRUE(hasWarning(main, 5, "Summer, Autumn, Winter have no weather chart loaded"))
        << allWarnings(main);
    // The bad link inside the social chart is reported on that chart alone, not on the main row
    // that leads to it.
    EXPECT_FALSE(hasWarning(main, 6, "")) << allWarnings(main);
    const ChartOdds social = inspector.encounterChart(kSocialSlot);
    EXPECT_TRUE(hasWarning(social, 2, "unknown link letter z (!z) gives nothing"));
    // An empty result ends the list only on the main chart, so the social warning must leave that
    // part out.
    EXPECT_FALSE(hasWarning(social, 2, "main chart"));
}

TEST(Hazards, LoopsThatEndOnlyAtTheDepthLimit) {
    OddsStore store;
    store.chart(kMainSlot, {"50,50,!S", "100,100,!T"});
    // Social and terrain lead only to each other or to themselves, so no roll ever reaches a text.
    // The small letters in !t and !s must work like capitals; as unknown letters they would give
    // nothing and open a way out.
    store.chart(kSocialSlot, {"50,!T", "100,\\!t\\!S"});
    store.chart(kTerrainSlot, {"100,!s"});
    store.chart(kWaterSlot, {"50,!W", "200,Spring"});  // a way out: no endless loop
    const ChartInspector inspector(store.store());
    const ChartOdds main = inspector.encounterChart(kMainSlot);
    EXPECT_TRUE(hasWarning(main, 2, "loop of links that ends only at the depth limit of 20"));
    EXPECT_TRUE(hasWarning(main, 3, "loop of links"));
    // Every walk ends in the error text of the depth limit, and that text counts as an encounter,
    // so the chance is exactly 1.
    EXPECT_NEAR(main.moving->pEncounter, 1.0, 0);
    EXPECT_TRUE(hasWarning(inspector.encounterChart(kSocialSlot), 3, "(!S) into a loop"));
    EXPECT_TRUE(inspector.encounterChart(kWaterSlot).warnings.empty())
        << allWarnings(inspector.encounterChart(kWaterSlot));
}

TEST(Hazards, TextMarkupOfEachAlternative) {
    OddsStore store;
    store.chart(kVegetationSlot, {"10,Roll for monsters\\b", "20,\"Wolves \\b0 \"",
                                  "30,\\{\\i Orcs\\Goblins}", "40,\\b Trolls", "50,{\\b Ogres}",
                                  "60,Data\\bin2 xy", "70,Fen {\\ul marsh} and \\ul reeds\\ul0 ."});
    const ChartOdds veg = ChartInspector(store.store()).encounterChart(kVegetationSlot);
    EXPECT_TRUE(hasWarning(veg, 2, "ends in the control word \\b, which swallows the blank"));
    EXPECT_FALSE(hasWarning(veg, 3, ""));
    EXPECT_TRUE(hasWarning(veg, 4, "braces of the text do not balance"));
    EXPECT_EQ(std::count_if(veg.warnings.begin(), veg.warnings.end(),
                            [](const OddsWarning& w) { return w.line == 4; }),
              2);
    EXPECT_TRUE(hasWarning(veg, 5, "turns bold on and never off"));
    EXPECT_FALSE(hasWarning(veg, 6, ""));
    EXPECT_TRUE(hasWarning(veg, 7, "holds \\bin"));
    EXPECT_FALSE(hasWarning(veg, 8, "")) << allWarnings(veg);
}

TEST(Hazards, WeatherLinksToEmptySeasonsAndEndlessLoops) {
    OddsStore store;
    // The fourth item of the first row links to winter, which is not loaded. In the second row,
    // !SU leads to summer, whose only cloud entry links back to itself. !Snow is no season link
    // but plain text.
    store.weather(kSpring, {"Warm,Dry,Clear,!W,Calm", "Cool,Damp,!SU,None,!Snow"});
    store.weather(kSummer, {"Hot,Dry,!su,None,\\b Gale"});
    const ChartInspector inspector(store.store());
    const ChartOdds spring = inspector.weatherChart(kSpring, "Spring.oem");
    EXPECT_EQ(spring.file, "Spring.oem");
    ASSERT_EQ(spring.rows.size(), 2u);
    // Weather rows have no limits and share the roll evenly, so two rows get a half each.
    EXPECT_NEAR(spring.rows[0].p, 0.5, 1e-15);
    EXPECT_EQ(spring.rows[0].text, "Warm / Dry / Clear / !W / Calm");
    EXPECT_TRUE(hasWarning(spring, 2, "Precipitation: links to Winter weather, which has no chart"))
        << allWarnings(spring);
    EXPECT_TRUE(hasWarning(spring, 3, "Cloud: links to Summer weather into a loop"))
        << allWarnings(spring);
    // Two warnings in all means that !Snow raised none.
    EXPECT_EQ(spring.warnings.size(), 2u) << allWarnings(spring);
    const ChartOdds summer = inspector.weatherChart(kSummer, "Summer.oem");
    EXPECT_TRUE(hasWarning(summer, 2, "Wind: the text turns bold on and never off"));
    EXPECT_TRUE(hasWarning(summer, 2, "Cloud: links to Summer weather into a loop"));
}

TEST(WeatherOdds, ItemLinksSendTheirShareToTheLinkedSeason) {
    OddsStore store;
    // Spring's wind: row 1 keeps its half, row 2 sends its half to summer, where row 1 links
    // back to spring. Row 3 of spring is "!Gust", which shows as "Gust".
    store.weather(kSpring, {"A,A,A,A,Calm", "B,B,B,B,!SU", "C,C,C,C,!Gust", "D,D,D,D,!W"});
    store.weather(kSummer, {"E,E,E,E,!sp", "F,F,F,F,Hot"});
    const ChartOdds spring = ChartInspector(store.store()).weatherChart(kSpring, "");
    // Wind of a spring report: x = chance of a spring row being shown per visit. Each visit to
    // spring gives rows 1 and 3 a quarter each; a quarter goes to summer, which comes back half
    // the time; winter is empty and shows nothing.
    // Over the visits: 1 + 1/8 + 1/64 + ... = 8/7, less what the depth limit cuts off.
    const double visits = 8.0 / 7.0;
    // A quarter times 8/7 is 2/7 for each of these two rows. Of the rest, 1/7 ends on summer's Hot
    // and 2/7 on the empty winter. The tolerance leaves room for the tail that the depth limit
    // cuts off.
    EXPECT_NEAR(spring.rows[0].pItems[4], 0.25 * visits, 1e-6);
    // A row that only links onward never shows a text of its own, so its share is exactly 0.
    EXPECT_NEAR(spring.rows[1].pItems[4], 0.0, 0);
    EXPECT_NEAR(spring.rows[2].pItems[4], 0.25 * visits, 1e-6);
    EXPECT_NEAR(spring.rows[3].pItems[4], 0.0, 0);
    // The first item has no links in these rows, so it keeps the plain share of one row in four.
    for (const RowOdds& row : spring.rows) EXPECT_NEAR(row.pItems[0], 0.25, 1e-15);
}

TEST(Report, EverythingListsLoadedSlotsThenSeasons) {
    OddsStore store;
    // Terrain is loaded before the main chart on purpose: the report has to follow slot order, not
    // the order of loading.
    store.chart(kTerrainSlot, {"100,Hills"});
    store.chart(kMainSlot, {"50,50,Wolves"});
    store.weather(kAutumn, {"Cool,Damp,Grey,Rain,Gusty"});
    BySeason<std::string> weatherFiles;
    weatherFiles[kAutumn] = "Autumn.oem";
    const OddsReport report = inspectCharts(store.store(), weatherFiles);
    // Slots and seasons without a chart are left out, so there are three entries.
    ASSERT_EQ(report.charts.size(), 3u);
    EXPECT_EQ(report.charts[0].kind, ChartKind::Main);
    EXPECT_EQ(report.charts[0].file, "slot1");
    EXPECT_EQ(report.charts[1].slot, kTerrainSlot);
    EXPECT_EQ(report.charts[2].kind, ChartKind::Weather);
    // Encounter charts bring their file name from the store, while a weather chart takes it from
    // the map passed in.
    EXPECT_EQ(report.charts[2].file, "Autumn.oem");
    EXPECT_TRUE(report.charts[1].warnings.empty());
}

}  // namespace
}  // namespace olvar::odds
