// SPDX-License-Identifier: MIT
// The chances before and after an import: each entry as close to the source's chance as
// whole-number limits allow, on the roll this program makes for the kind.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "interchange/import_helpers.h"
#include "odds/roll_distribution.h"

namespace olvar::testing {
namespace {

using ix::ImportKind;
using ix::SourceFormat;

// Imports small tables and compares each row's chance before, on the source's own dice, with its
// chance after, on the limits written to the chart. Social and main charts are judged on a plain
// hundred rolls, and vegetation, terrain and water on the open-ended roll, where limits may pass
// 100. importText supplies the rows and the largest difference, sumAfter checks that the new
// chances fill the whole roll, and loaded shows the limits that reach the chart.
double sumAfter(const ix::ChartImport& import) {
    double sum = 0;
    for (const ix::ImportedRow& r : import.rows) sum += r.after;
    return sum;
}

TEST(ImportOdds, ADieThatDoesNotDivideAHundredIsOffByTheLeastItCanBe) {
    const ix::ChartImport import = importText("d6 Weather signs\n1 A\n2 B\n3 C\n4 D\n5 E\n6 F\n",
                                              SourceFormat::Text, ImportKind::Social);
    ASSERT_FALSE(import.failure) << notices(import);
    ASSERT_EQ(import.rows.size(), 6U);
    for (const ix::ImportedRow& r : import.rows) {
        EXPECT_NEAR(r.before, 1.0 / 6, 1e-12);
        EXPECT_TRUE(std::abs(r.after - 0.17) < 1e-12 || std::abs(r.after - 0.16) < 1e-12)
            << r.after;
    }
    EXPECT_NEAR(sumAfter(import), 1.0, 1e-12);
    // 16 2/3 % in whole percent: four rows of 17 and two of 16 fill the hundred rolls, and no
    // choice leaves every row nearer than two thirds of a percent.
    int seventeens = 0;
    // The comparison adds 1 or 0, which counts the rows of 17.
    for (const ix::ImportedRow& r : import.rows) seventeens += std::abs(r.after - 0.17) < 1e-12;
    EXPECT_EQ(seventeens, 4);
    // The worst row is one of 16: 50/300 less 48/300 is 2/300, while a row of 17 is off by only
    // 1/300.
    EXPECT_NEAR(import.largestDifference, 2.0 / 300, 1e-12);
}

TEST(ImportOdds, TheOpenEndedRollGivesAPercentileTableItsOwnOdds) {
    // Rolls 91-95 and every first roll of 96 or more: 10 % on the open-ended roll too.
    const ix::ChartImport import =
        importText("01-45 A\n46-90 B\n91-00 C\n", SourceFormat::Text, ImportKind::Vegetation);
    ASSERT_FALSE(import.failure) << notices(import);
    // 00 is read as 100, so the last range is 91-100 and the source's limits can stay as they are.
    EXPECT_EQ(limitsOf(loaded(import)), (std::vector<int>{45, 90, 100}));
    EXPECT_LT(import.largestDifference, 1e-12);
}

TEST(ImportOdds, AnOpenEndedSourceKeepsItsExactChances) {
    const std::string json =
        R"({"name":"Terrain","formula":"1d100x>=96","results":[{"type":"text","text":"A","range":[1,50]},)"
        R"({"type":"text","text":"B","range":[51,130]},{"type":"text","text":"C","range":[131,32767]}]})";
    const ix::ChartImport import = importText(json, SourceFormat::Foundry, ImportKind::Terrain);
    ASSERT_FALSE(import.failure) << notices(import);
    // The last row takes every total above 130, so 131 is enough as its limit although the source
    // range runs to 32767.
    EXPECT_EQ(limitsOf(loaded(import)), (std::vector<int>{50, 130, 131}));
    const odds::OpenEndedDistribution engine;
    ASSERT_EQ(import.rows.size(), 3U);
    // atMost is cumulative, so the chance of 51-130 is the chance of at most 130 less that of at
    // most 50.
    EXPECT_NEAR(import.rows[1].before, engine.atMost(130) - engine.atMost(50), 1e-12);
    EXPECT_NEAR(import.rows[1].after, import.rows[1].before, 1e-12);
    EXPECT_LT(import.largestDifference, 1e-12);
}

TEST(ImportOdds, PastNinetyFiveTheOpenEndedLimitsTrackTheChanceClosely) {
    // 97 % and 3 %: the open-ended roll gives no limit of exactly 97 %, but one very near.
    const ix::ChartImport import =
        importText("1-97 A\n98-100 B\n", SourceFormat::Text, ImportKind::Water);
    ASSERT_FALSE(import.failure) << notices(import);
    const std::vector<int> limits = limitsOf(loaded(import));
    // First rolls of 96 to 100 are rolled on and added to, so only 95% of totals are 95 or less.
    // The missing 2% is two fifths of the other 5%, which puts the limit near 138.
    EXPECT_GT(limits.front(), 100);
    // Near that limit one step moves the chance by five first rolls times 1/10000, or 0.0005, so
    // the nearest limit is closer than that.
    EXPECT_LT(import.largestDifference, 5e-4);
    EXPECT_NEAR(sumAfter(import), 1.0, 1e-9);
}

TEST(ImportOdds, TheMainChartKeepsItsRoomForNoEncounterInBothColumns) {
    const ix::ChartImport import = importText(
        "Moving,Still,Text\n1-10,1-5,Wolves\n11-25,6-8,Bears\n26-100,9-100,No encounter\n",
        SourceFormat::Csv, ImportKind::Main);
    ASSERT_FALSE(import.failure) << notices(import);
    const ChartRecord record = loaded(import);
    EXPECT_EQ(limitsOf(record), (std::vector<int>{10, 25}));
    EXPECT_EQ(limitsOf(record, true), (std::vector<int>{5, 8}));
    // The import still lists No encounter as a third row, to report its odds, although the loaded
    // chart has two.
    ASSERT_EQ(import.rows.size(), 3U);
    EXPECT_TRUE(import.rows.back().noEncounter);
    EXPECT_NEAR(import.rows.back().before, 0.75, 1e-12);
    EXPECT_NEAR(import.rows.back().after, 0.75, 1e-12);
    // Still, the last limit is 8, which leaves 92 of the hundred rolls.
    EXPECT_NEAR(import.rows.back().afterStill, 0.92, 1e-12);
}

TEST(ImportOdds, AnEntryTooRareForWholeLimitsIsToldUnreachable) {
    const std::string json =
        R"({"name":"Rare","formula":"1d1000","results":[{"type":"text","text":"Dragon","range":[1,1]},)"
        R"({"type":"text","text":"Sheep","range":[2,1000]}]})";
    const ix::ChartImport import = importText(json, SourceFormat::Foundry, ImportKind::Social);
    ASSERT_FALSE(import.failure) << notices(import);
    // One in a thousand is nearer to 0 than to the 1% that the smallest step of a limit gives, so
    // the entry gets no roll and the difference is its whole 0.001.
    EXPECT_EQ(import.rows.front().after, 0.0);
    EXPECT_TRUE(told(import, "result 1", "cannot be reached at all")) << notices(import);
    EXPECT_NEAR(import.largestDifference, 0.001, 1e-12);
}

TEST(ImportOdds, AWeatherTableRepeatsRowsForItsChances) {
    const ix::ChartImport import = importText(
        "d4\n1 Cold / Dry / Clear / None / Calm\n2-4 Mild / Damp / Overcast / Rain / Breezy\n",
        SourceFormat::Text, ImportKind::Weather);
    ASSERT_FALSE(import.failure) << notices(import);
    WeatherChart chart;
    ASSERT_FALSE(parseWeatherChart(import.fileText, chart));
    // Weather rows carry no limits and are equally likely, so 25% and 75% become one row and three
    // copies of the other.
    ASSERT_EQ(chart.count(), 4);
    EXPECT_EQ(chart.rows[0].temperature, "Cold");
    EXPECT_EQ(chart.rows[3].wind, "Breezy");
    EXPECT_LT(import.largestDifference, 1e-12);
}

}  // namespace
}  // namespace olvar::testing
