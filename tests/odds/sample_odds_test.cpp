#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "charts/chart_loader.h"
#include "generators/chart_roller.h"
#include "generators/open_ended_dice.h"
#include "generators/party_state.h"
#include "generators/pcg_random_source.h"
#include "odds/chart_inspector.h"
#include "support/fake_platform.h"

namespace olvar::odds {
namespace {

std::string sample(const std::string& name) {
    return std::string(OLVAR_SAMPLES_DIR) + "/" + name;
}

class MovingParty : public PartyState {
  public:
    explicit MovingParty(bool still) : still_(still) {}
    bool isStill() const override { return still_; }
    std::int16_t currentSeason() const override { return kSpring; }
    std::string hoursText() const override { return "4"; }

  private:
    bool still_;
};

class SampleOdds : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* files[] = {"",
                               "Greywood Marches.oen",
                               "Greywood Marches.oes",
                               "Greywood Marches.oev",
                               "Greywood Marches.oew",
                               "Greywood Marches.oet",
                               "Universal Monsters.oem",
                               "Universal Animals.oem"};
        for (std::int16_t slot = 1; slot <= kSlotCount; ++slot)
            ASSERT_TRUE(LoadChart(*store, platform, sample(files[slot]), slot));
        const char* seasons[] = {"", "Spring.oem", "Summer.oem", "Autumn.oem", "Winter.oem"};
        for (std::int16_t season = 1; season <= kSeasonCount; ++season) {
            weatherFiles[static_cast<std::size_t>(season)] = sample(seasons[season]);
            std::string path = weatherFiles[static_cast<std::size_t>(season)];
            ASSERT_TRUE(LoadWeatherChart(*store, platform, path, season));
        }
        ASSERT_TRUE(platform.messages.empty());
    }

    std::unique_ptr<ChartStore> store = std::make_unique<ChartStore>();
    std::array<std::string, kSeasonCount + 1> weatherFiles{};
    testing::FakePlatform platform;
};

TEST_F(SampleOdds, EverySampleIsSoundAndItsChancesAddUp) {
    const OddsReport report = inspectCharts(*store, weatherFiles);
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
        PcgRandomSource random([&tick] { return ++tick; }, 12345);
        const MovingParty party(still);
        ChartRoller roller(*store, random, party);
        constexpr int kRolls = 100000;
        int empty = 0;
        for (int i = 0; i < kRolls; ++i)
            if (roller.RandomEncounter(kMainSlot).empty()) ++empty;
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
