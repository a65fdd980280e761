// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "charts/chart_loader.h"
#include "charts/chart_names.h"
#include "generators/chart_roller.h"
#include "generators/open_ended_dice.h"
#include "generators/pcg_random_source.h"
#include "odds/chart_inspector.h"
#include "output/weather_report.h"

namespace olvar::odds {
namespace {

// Checks computed encounter odds against the sample charts and against real dice rolls. The
// fixture fills a store from the sample files, one chart to a slot and one weather chart to a
// season, before the tests built on it. One test inspects the filled store for warnings and for
// chances that add up, while the other two count outcomes over many seeded rolls and compare the
// observed share with the computed one. The dice test needs no charts, so it runs without the
// fixture.
std::string sample(const std::string& name) {
    return std::string(OLVAR_SAMPLES_DIR) + "/" + name;
}

class SampleOdds : public ::testing::Test {
  protected:
    void SetUp() override {
        BySlot<const char*> files;
        files[kMainSlot] = "Greywood Marches.oen";
        files[kSocialSlot] = "Greywood Marches.oes";
        files[kVegetationSlot] = "Greywood Marches.oev";
        files[kWaterSlot] = "Greywood Marches.oew";
        files[kTerrainSlot] = "Greywood Marches.oet";
        files[kMonstersSlot] = "Universal Monsters.oem";
        files[kAnimalsSlot] = "Universal Animals.oem";
        for (const ChartSlot slot : kChartSlots) {
            ChartLoad load = LoadChart(sample(files[slot]), slot);
            // The messages must be read before the load is moved into the store. They fail the
            // test but let loading go on, while a chart that can't be stored ends the setup, and
            // the test body is then skipped.
            EXPECT_TRUE(load.messages.empty()) << files[slot];
            ASSERT_TRUE(storeChart(*store, slot, std::move(load))) << files[slot];
        }
        for (const Season season : kSeasons) {
            weatherFiles[season] = sample(defaultWeatherFile(season));
            WeatherLoad load = LoadWeatherChart(weatherFiles[season]);
            EXPECT_TRUE(load.messages.empty()) << weatherFiles[season];
            ASSERT_TRUE(storeWeatherChart(*store, season, std::move(load))) << weatherFiles[season];
        }
    }

    std::unique_ptr<ChartStore> store = std::make_unique<ChartStore>();
    BySeason<std::string> weatherFiles;
};

TEST_F(SampleOdds, EverySampleIsSoundAndItsChancesAddUp) {
    const OddsReport report = inspectCharts(*store, weatherFiles);
    // Seven slot charts and four seasons of weather make eleven.
    ASSERT_EQ(report.charts.size(), 11u);
    for (const ChartOdds& chart : report.charts) {
        for (const OddsWarning& w : chart.warnings)
            ADD_FAILURE() << chart.file << ":" << w.line << ": " << w.message;
        double p = 0, moving = 0, still = 0;
        for (const RowOdds& row : chart.rows) {
            EXPECT_GT(row.line, 1) << chart.file;
            p += row.p;
            moving += row.pMoving;
            still += row.pStill;
        }
        // The main chart's rows fall short of 1 because the remainder is the chance of no
        // encounter, which is larger when still than when moving.
        if (chart.kind == ChartKind::Main) {
            EXPECT_LT(moving, 1.0);
            EXPECT_LT(still, moving);
        } else {
            EXPECT_NEAR(p, 1.0, 1e-12) << chart.file;
        }
    }
}

// The roller itself, with a fixed seed, against the exact figures: the share of main-chart
// rolls without an encounter lies within five standard deviations of the computed chance.
TEST_F(SampleOdds, TheRollerAgreesWithTheComputedEncounterChance) {
    const ChartInspector inspector(*store);
    for (const bool still : {false, true}) {
        std::uint64_t tick = 0;
        // A counter and a fixed seed make the draws the same on each run. The counter is captured
        // by reference, so it has to outlive the generator.
        PcgRandomSource random([&tick] { return ++tick; }, 12345);
        const RollContext context{still, "4", kSpring};
        ChartRoller roller(*store, random, weatherReportRtf);
        constexpr int kRolls = 100000;
        int empty = 0;
        for (int i = 0; i < kRolls; ++i)
            if (roller.RandomEncounter(kMainSlot, context).empty()) ++empty;
        const double expected = inspector.noEncounterChance(still);
        const double sigma = std::sqrt(expected * (1 - expected) / kRolls);
        EXPECT_NEAR(static_cast<double>(empty) / kRolls, expected, 5 * sigma) << still;
    }
}

TEST(OpenEndedAgainstTheDice, FrequenciesMatchTheDistribution) {
    std::uint64_t tick = 0;
    PcgRandomSource random([&tick] { return ++tick; }, 777);
    const OpenEndedDistribution d;
    constexpr int kRolls = 200000;
    int high = 0, twoRolls = 0;
    for (int i = 0; i < kRolls; ++i) {
        const int total = OpenEndedDice(random, kOpenHighEnd);
        ASSERT_NE(total, 96);
        // A total above 95 has a chance of 0.05, about 10000 of the 200000 rolls. Above 195 it is
        // 0.00249, about 498 rolls, and five standard deviations allow some 111 either way.
        if (total > 95) ++high;
        if (total > 195) ++twoRolls;
    }
    for (const auto& [count, p] :
         {std::pair{high, 1 - d.atMost(95)}, std::pair{twoRolls, 1 - d.atMost(195)}}) {
        const double sigma = std::sqrt(p * (1 - p) / kRolls);
        EXPECT_NEAR(static_cast<double>(count) / kRolls, p, 5 * sigma);
    }
}

}  // namespace
}  // namespace olvar::odds
