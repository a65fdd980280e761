// SPDX-License-Identifier: MIT
#include "output/single_rolls.h"
#include "output/weather_report.h"

#include <gtest/gtest.h>

#include <string>

#include "generators/result_limit.h"
#include "support/scripted_random.h"

namespace olvar {
namespace {

// Checks the functions that turn a roll on one chart, or on a season's weather, into a single line
// of RTF: a bold label followed by the result. A test fills a row of the store where it needs one,
// queues the random numbers in the order they will be drawn, and compares the body that comes
// back. The roller is built before any row is loaded, so the tests rely on it reading the store as
// it stands at the time of the roll.
class SingleRollsTest : public ::testing::Test {
  protected:
    void loadRow(ChartSlot slot, const std::string& text) {
        // Assigning replaces the rows of an earlier call, so a loop can load the same slot again.
        // The one row answers a roll of 40 as well as one of 57.
        store.charts[slot].rows = {{100, 100, text}};
    }

    // The store and the random source are declared before the roller because members are built in
    // that order and the roller is given both.
    ChartStore store;
    testing::ScriptedRandom random;
    RollContext party{false, "4", kSpring};
    ChartRoller roller{store, random, weatherReportRtf};
};

TEST_F(SingleRollsTest, LabelsOfTheFourSecondaryCharts) {
    EXPECT_EQ(singleRollLabel(kSocialSlot), "\\b Social/Culture: \\plain\\f2\\fs17 ");
    EXPECT_EQ(singleRollLabel(kVegetationSlot), "\\b Vegetation: \\plain\\f2\\fs17 ");
    EXPECT_EQ(singleRollLabel(kWaterSlot), "\\b Water Source: \\plain\\f2\\fs17 ");
    EXPECT_EQ(singleRollLabel(kTerrainSlot), "\\b Terrain: \\plain\\f2\\fs17 ");
    EXPECT_EQ(singleRollLabel(kMainSlot), "");
    EXPECT_EQ(singleRollLabel(kMonstersSlot), "");
}

TEST_F(SingleRollsTest, TerrainRollOf57OnSwamp) {
    loadRow(kTerrainSlot, "Swamp");
    random.push(0.3f);    // the plain draw, unused on a secondary chart
    random.pushRoll(57);  // the open-ended roll
    EXPECT_EQ(singleRollBody(roller, kTerrainSlot, party),
              "\\b Terrain: \\plain\\f2\\fs17 Swamp [Terrain:57]");
    // Nothing may be left in the queue: the roll has to take both the plain draw and the
    // open-ended one.
    EXPECT_EQ(random.remaining(), 0u);
}

// A text past the most a result may hold is told in its place; one just within it stays.
TEST_F(SingleRollsTest, ARollPastTheResultLimitIsToldInItsPlace) {
    const std::string tag = " [Terrain:57]";
    // The tag is 13 bytes, so the first text plus tag fills the limit exactly and stays, while the
    // second is 13 bytes over and is replaced. The label does not count towards the limit.
    for (const std::size_t size : {kMaxResultBytes - tag.size(), kMaxResultBytes}) {
        loadRow(kTerrainSlot, std::string(size, 'x'));
        random.push(0.3f);
        random.pushRoll(57);
        const std::string body = singleRollBody(roller, kTerrainSlot, party);
        if (size + tag.size() <= kMaxResultBytes)
            EXPECT_EQ(body, singleRollLabel(kTerrainSlot) + std::string(size, 'x') + tag);
        else
            EXPECT_EQ(body, singleRollLabel(kTerrainSlot) + kResultTooLarge);
    }
}

TEST_F(SingleRollsTest, RowLinkingToAnEmptyUniversalChartGivesItsName) {
    // The link leads to a chart without rows, so the result is that chart's name, with no roll tag
    // behind it.
    loadRow(kSocialSlot, "!U");
    random.push(0.3f);
    random.pushRoll(40);
    EXPECT_EQ(singleRollBody(roller, kSocialSlot, party),
              "\\b Social/Culture: \\plain\\f2\\fs17 U. Animals");
}

TEST_F(SingleRollsTest, EmptyChartGivesItsName) {
    EXPECT_EQ(singleRollBody(roller, kWaterSlot, party),
              "\\b Water Source: \\plain\\f2\\fs17 Water Source");
    // An empty chart is answered before any number is drawn, which is why none is queued here.
    EXPECT_EQ(random.drawCount, 0);
}

TEST_F(SingleRollsTest, WeatherForAnEmptySeasonIsTheFallbackRightAfterTheLabel) {
    EXPECT_EQ(weatherRollBody(roller, kSummer),
              "\\b Weather:\\plain\\f2\\fs17 Summer weather change");
}

TEST_F(SingleRollsTest, WeatherReportFollowsTheLabel) {
    WeatherChart& autumn = store.weatherCharts[kAutumn];
    autumn.rows = {{"Cool", "Damp", "Overcast", "Drizzle", "Breezy"}};
    // Five draws are queued, as many as the row has columns.
    for (int i = 0; i < 5; ++i) random.push(0.5f);
    const std::string body = weatherRollBody(roller, kAutumn);
    // Searching backwards from position 0 can match at the start alone, which makes this a test of
    // the prefix.
    EXPECT_EQ(body.rfind("\\b Weather:\\plain\\f2\\fs17 \\par    \\ul Temperature", 0), 0u) << body;
    EXPECT_NE(body.find("Breezy"), std::string::npos);
}

}  // namespace
}  // namespace olvar
