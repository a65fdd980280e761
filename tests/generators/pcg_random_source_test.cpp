// SPDX-License-Identifier: MIT
#include "generators/pcg_random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "generators/open_ended_dice.h"
#include "generators/pcg32.h"

namespace olvar {
namespace {

std::vector<float> drawsAfterReseeds(std::uint64_t seed, std::vector<std::uint64_t> clockReadings) {
    std::size_t next = 0;
    PcgRandomSource source([&] { return clockReadings[next++]; }, seed);
    std::vector<float> draws;
    for (std::size_t i = 0; i < clockReadings.size(); ++i) {
        source.reseed();
        for (int k = 0; k < 3; ++k) draws.push_back(source.draw());
    }
    return draws;
}

TEST(Pcg32, FollowsTheReferenceSequence) {
    // pcg32-demo of the reference implementation: pcg32_srandom_r(&rng, 42u, 54u).
    Pcg32 engine(42u, 54u);
    const std::array<std::uint32_t, 6> expected{0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                                0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (const std::uint32_t value : expected) EXPECT_EQ(engine.next(), value);
}

TEST(Mix64, FollowsTheSplitMix64Finalizer) {
    // The first output of SplitMix64 seeded with 0 is the finalizer of its increment.
    EXPECT_EQ(mix64(0x9E3779B97F4A7C15ull), 0xE220A8397B1DCDAFull);
}

TEST(PcgRandomSource, DrawsLieInTheUnitInterval) {
    PcgRandomSource source([] { return std::uint64_t{0}; }, 7);
    for (int i = 0; i < 100000; ++i) {
        const float r = source.draw();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(PcgRandomSource, SameSeedAndClockReadingsGiveTheSameDraws) {
    EXPECT_EQ(drawsAfterReseeds(42, {5, 9, 1u << 20}), drawsAfterReseeds(42, {5, 9, 1u << 20}));
}

TEST(PcgRandomSource, ClockAndSeedBothChangeTheDraws) {
    const auto base = drawsAfterReseeds(42, {5, 9});
    EXPECT_NE(base, drawsAfterReseeds(43, {5, 9}));
    EXPECT_NE(base, drawsAfterReseeds(42, {5, 10}));
    // The high half of the clock counts too.
    EXPECT_NE(drawsAfterReseeds(42, {5}), drawsAfterReseeds(42, {5 + (std::uint64_t{1} << 32)}));
}

TEST(PcgRandomSource, ReseedsWithinOneClockTickDoNotReplay) {
    PcgRandomSource source([] { return std::uint64_t{1234}; }, 1);
    std::vector<std::array<float, 3>> runs;
    for (int i = 0; i < 1000; ++i) {
        source.reseed();
        runs.push_back({source.draw(), source.draw(), source.draw()});
    }
    for (std::size_t i = 1; i < runs.size(); ++i) ASSERT_NE(runs[i], runs[i - 1]) << "run " << i;
    // Re-seeding twice with no draw between still moves the source.
    source.reseed();
    const float once = source.draw();
    source.reseed();
    source.reseed();
    EXPECT_NE(source.draw(), once);
}

// A d20 rolled 200,000 times from a fixed seed: every face within about five standard
// deviations of its share, and a chi-square over the 20 faces below the 0.1 % point of 19
// degrees of freedom (43.8).
TEST(PcgRandomSource, DieFacesAreEvenFromAFixedSeed) {
    PcgRandomSource source([] { return std::uint64_t{99}; }, 2024);
    constexpr int kRolls = 200000;
    std::array<int, 20> counts{};
    for (int i = 0; i < kRolls; ++i) {
        if (i % 7 == 0) source.reseed();
        const double roll = dieRoll(source, 20);
        ASSERT_GE(roll, 1.0);
        ASSERT_LE(roll, 20.0);
        ++counts[static_cast<std::size_t>(roll) - 1];
    }
    const double expected = kRolls / 20.0;
    double chiSquare = 0;
    for (const int count : counts) {
        EXPECT_NEAR(count, expected, 500);
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chiSquare, 43.8);
}

// Successive draws are not correlated: the mean product of neighbours is that of independent
// uniform values, 1/4.
TEST(PcgRandomSource, NeighbouringDrawsAreUncorrelated) {
    PcgRandomSource source([] { return std::uint64_t{5}; }, 11);
    constexpr int kPairs = 200000;
    double sum = 0;
    double products = 0;
    float previous = source.draw();
    for (int i = 0; i < kPairs; ++i) {
        const float r = source.draw();
        sum += r;
        products += static_cast<double>(r) * previous;
        previous = r;
    }
    // Standard errors: about 0.0006 for the mean, 0.0004 for the product.
    EXPECT_NEAR(sum / kPairs, 0.5, 0.004);
    EXPECT_NEAR(products / kPairs, 0.25, 0.003);
}

// Open-ended rolls in a tight loop, every re-seed reading the same clock value.
TEST(PcgRandomSource, OpenEndedRollsWithAStoppedClockKeepTheirOdds) {
    PcgRandomSource source([] { return std::uint64_t{0x123456789ABCull}; }, 2024);
    constexpr int kRolls = 100000;
    int above = 0;
    int below = 0;
    int middle = 0;
    int middleRepeats = 0;
    int previous = -1000;
    for (int i = 0; i < kRolls; ++i) {
        const int roll = OpenEndedDice(source, kOpenBothEnds);
        if (roll > 100) ++above;
        if (roll < 1) ++below;
        if (roll >= 6 && roll <= 95) {
            ++middle;
            if (roll == previous) ++middleRepeats;
        }
        previous = roll;
    }
    // Above 100 needs a first roll f of 96..100 and a second above 100 - f: 490 of 10000 pairs;
    // below 1 the same by symmetry. The bounds are about six standard deviations wide.
    EXPECT_NEAR(above / double{kRolls}, 0.049, 0.004);
    EXPECT_NEAR(below / double{kRolls}, 0.049, 0.004);
    // A middle value repeats its predecessor about once in a hundred.
    EXPECT_LT(middleRepeats / double(middle), 0.02);
    EXPECT_GT(middleRepeats / double(middle), 0.005);
}

}  // namespace
}  // namespace olvar
