// SPDX-License-Identifier: MIT
#include "odds/roll_distribution.h"

#include <gtest/gtest.h>

namespace olvar::odds {
namespace {

// The chance of a total t reached by exactly two rolls, the first of 96 to 100 and the second
// of 1 to 95: the number of first rolls a with 1 <= t - a <= 95, over 100 * 100.
double twoRollChance(int total) {
    int ways = 0;
    for (int a = 96; a <= 100; ++a)
        if (total - a >= 1 && total - a <= 95) ++ways;
    return ways / 10000.0;
}

TEST(OpenEndedDistribution, MatchesTheClosedFormForOneAndTwoRolls) {
    const OpenEndedDistribution d;
    for (int t = 1; t <= 95; ++t) EXPECT_NEAR(d.probability(t), 0.01, 1e-15) << t;
    EXPECT_EQ(d.probability(96), 0.0);  // a first 96 always rolls again
    // Below 192 no total can come from three rolls (96 + 96 + 1 is the least).
    for (int t = 97; t <= 192; ++t) EXPECT_NEAR(d.probability(t), twoRollChance(t), 1e-15) << t;
    EXPECT_EQ(d.probability(0), 0.0);
    EXPECT_EQ(d.probability(-5), 0.0);
}

TEST(OpenEndedDistribution, ThreeRollTotalsAddTheThirdLevel) {
    const OpenEndedDistribution d;
    // 193 by two rolls: 98+95, 99+94, 100+93; by three: only 96+96+1.
    EXPECT_NEAR(d.probability(193), 3 / 1e4 + 1 / 1e6, 1e-15);
}

TEST(OpenEndedDistribution, SumsToOneAndCumulatesExactly) {
    const OpenEndedDistribution d;
    double sum = 0;
    for (int t = -32768; t <= 32767; ++t) sum += d.probability(t);
    EXPECT_NEAR(sum, 1.0, 1e-12);
    EXPECT_EQ(d.atMost(0), 0.0);
    EXPECT_NEAR(d.atMost(95), 0.95, 1e-15);
    EXPECT_EQ(d.atMost(96), d.atMost(95));  // no total is 96
    EXPECT_EQ(d.atMost(32767), 1.0);
    // More than 195 needs two rolls of 96 or more (two rolls ending below 96 reach 195 at
    // most), less the ten chains that end at 193 to 195 with a third roll.
    EXPECT_NEAR(1.0 - d.atMost(195), 0.0025 - 10 / 1e6, 1e-13);
    EXPECT_LT(d.highest(), 32767);
    EXPECT_NEAR(d.atMost(d.highest()), 1.0, 1e-12);
}

TEST(RollAtMost, PercentileIsEvenOverOneToHundred) {
    const OpenEndedDistribution d;
    EXPECT_EQ(rollAtMost(RollKind::Percentile, d, 0), 0.0);
    EXPECT_EQ(rollAtMost(RollKind::Percentile, d, -7), 0.0);
    EXPECT_NEAR(rollAtMost(RollKind::Percentile, d, 37), 0.37, 1e-15);
    EXPECT_EQ(rollAtMost(RollKind::Percentile, d, 100), 1.0);
    EXPECT_EQ(rollAtMost(RollKind::Percentile, d, 250), 1.0);
}

}  // namespace
}  // namespace olvar::odds
