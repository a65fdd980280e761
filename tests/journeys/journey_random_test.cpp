// SPDX-License-Identifier: MIT
#include "journeys/journey_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace olvar {
namespace {

std::vector<float> draws(RandomSource& random, int count, bool reseedBetween) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
        if (reseedBetween) random.reseed();
        out.push_back(random.draw());
    }
    return out;
}

TEST(JourneyRandom, TheSeedAloneDecidesTheDraws) {
    // Re-seeds mix into the stream, but the same seed and the same calls give the same draws.
    const std::vector<float> first = draws(*makeJourneyRandom(31), 50, true);
    EXPECT_EQ(draws(*makeJourneyRandom(31), 50, true), first);
    // Leaving out the re-seeds must change the draws, which shows that reseed is not ignored.
    EXPECT_NE(draws(*makeJourneyRandom(31), 50, false), first);
    for (const float r : first) {
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
    }
    const auto other = makeJourneyRandom(32);
    EXPECT_NE(draws(*other, 50, true), first);
}

TEST(JourneyRandom, ClockSeedsDifferForNeighbouringTicks) {
    EXPECT_NE(journeySeedFromClock(1000), journeySeedFromClock(1001));
    // Both values are zero in their low 32 bits, so the higher bits must count too.
    EXPECT_NE(journeySeedFromClock(1ULL << 40), journeySeedFromClock(1ULL << 41));
}

}  // namespace
}  // namespace olvar
