#include "generators/mt_random_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "generators/open_ended_dice.h"

namespace olvar {
namespace {

std::vector<float> drawsAfterReseeds(std::uint32_t seed, std::vector<std::uint64_t> clockReadings) {
    std::size_t next = 0;
    MtRandomSource source([&] { return clockReadings[next++]; }, seed);
    std::vector<float> draws;
    for (std::size_t i = 0; i < clockReadings.size(); ++i) {
        source.reseed();
        for (int k = 0; k < 3; ++k) draws.push_back(source.draw());
    }
    return draws;
}

TEST(MtRandomSource, DrawsLieInTheUnitInterval) {
    MtRandomSource source([] { return std::uint64_t{0}; }, 7);
    for (int i = 0; i < 100000; ++i) {
        const float r = source.draw();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(MtRandomSource, FirstDrawsFollowTheEngineTopBits) {
    // The first output of the standard engine with its default seed is 3499211612.
    MtRandomSource source({}, 5489u);
    EXPECT_EQ(source.draw(), static_cast<float>(3499211612u >> 8) / 16777216.0f);
}

TEST(MtRandomSource, SameSeedAndClockReadingsGiveTheSameDraws) {
    EXPECT_EQ(drawsAfterReseeds(42, {5, 9, 1u << 20}), drawsAfterReseeds(42, {5, 9, 1u << 20}));
}

TEST(MtRandomSource, ClockAndSeedBothChangeTheDraws) {
    const auto base = drawsAfterReseeds(42, {5, 9});
    EXPECT_NE(base, drawsAfterReseeds(43, {5, 9}));
    EXPECT_NE(base, drawsAfterReseeds(42, {5, 10}));
    // The high half of the clock counts too.
    EXPECT_NE(drawsAfterReseeds(42, {5}), drawsAfterReseeds(42, {5 + (std::uint64_t{1} << 32)}));
}

TEST(MtRandomSource, ReseedWithinOneClockTickDoesNotReplay) {
    MtRandomSource source([] { return std::uint64_t{1234}; }, 1);
    source.reseed();
    const float first[] = {source.draw(), source.draw(), source.draw()};
    source.reseed();
    const float second[] = {source.draw(), source.draw(), source.draw()};
    EXPECT_FALSE(first[0] == second[0] && first[1] == second[1] && first[2] == second[2]);
}

// Open-ended rolls in a tight loop, every re-seed reading the same clock value.
TEST(MtRandomSource, OpenEndedRollsWithAStoppedClockKeepTheirOdds) {
    MtRandomSource source([] { return std::uint64_t{0x123456789ABCull}; }, 2024);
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
