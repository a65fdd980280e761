// SPDX-License-Identifier: MIT
#include "generators/open_ended_dice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/scripted_random.h"

namespace olvar {
namespace {

using olvar::testing::ScriptedRandom;

// Checks OpenEndedDice with scripted rolls, so that each total can be worked out by hand. A table
// of cases runs through one parameterised test; the tests after it cover plain rolls, the order of
// re-seeding and drawing, and both ends of the 16-bit range. Rolls are queued before the call, and
// what is left in the queue shows how far the chain went.
struct DiceCase {
    const char* name;
    std::vector<int> rolls;
    std::int16_t variety;
    int expected;
};

class OpenEndedDiceTest : public ::testing::TestWithParam<DiceCase> {};

TEST_P(OpenEndedDiceTest, GivesTheChainTotalAndUsesEveryScriptedRoll) {
    const DiceCase& c = GetParam();
    ScriptedRandom random;
    for (int roll : c.rolls) random.pushRoll(roll);
    EXPECT_EQ(OpenEndedDice(random, c.variety), c.expected);
    // A roll left over would mean that the chain stopped early, even if the total happened to
    // agree.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.reseedCount, 1);
}

// At an open end, a first roll of 96 or more adds the next roll and one of 5 or less subtracts it;
// the chain goes on while the new roll is 96 or more. So 97 + 99 + 40 = 236 and 3 - 97 - 12 =
// -106. In {1, 1} the second 1 ends the chain at 0, as a low roll opens nothing after the first.
INSTANTIATE_TEST_SUITE_P(
    Chains, OpenEndedDiceTest,
    ::testing::Values(
        DiceCase{"HighBoth", {97, 99, 40}, 1, 236}, DiceCase{"HighHighOnly", {97, 99, 40}, 2, 236},
        DiceCase{"HighClosedForLowOnly", {97}, 3, 97}, DiceCase{"LowBoth", {3, 97, 12}, 1, -106},
        DiceCase{"LowLowOnly", {3, 97, 12}, 3, -106}, DiceCase{"LowClosedForHighOnly", {3}, 2, 3},
        DiceCase{"FiveOpensLow", {5, 50}, 1, -45}, DiceCase{"OneOpensLow", {1, 1}, 1, 0},
        DiceCase{"SixIsPlain", {6}, 1, 6}, DiceCase{"NinetyFiveIsPlain", {95}, 1, 95},
        DiceCase{"NinetySixOpensHigh", {96, 5}, 1, 101},
        DiceCase{"HundredThenStop", {100, 95}, 2, 195},
        DiceCase{"LowChainStopsBelow96", {2, 96, 100, 95}, 1, 2 - 96 - 100 - 95},
        DiceCase{"ZeroActsAsBothHigh", {97, 99, 40}, 0, 236},
        DiceCase{"ZeroActsAsBothLow", {3, 97, 12}, 0, -106},
        DiceCase{"FourActsAsBothHigh", {97, 99, 40}, 4, 236},
        DiceCase{"FourActsAsBothLow", {3, 97, 12}, 4, -106},
        DiceCase{"NegativeActsAsBoth", {3, 97, 12}, -1, -106}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenEndedDice, MiddleRollsAreGivenUnchangedForEveryVariety) {
    for (std::int16_t variety = 0; variety <= 4; ++variety) {
        for (int roll = 6; roll <= 95; ++roll) {
            ScriptedRandom random;
            random.pushRoll(roll);
            EXPECT_EQ(OpenEndedDice(random, variety), roll) << "variety " << variety;
        }
    }
}

// Writes down what is asked of it in order: 'r' for a re-seed, 'd' for a draw.
class RecordingRandom : public ScriptedRandom {
  public:
    float draw() override {
        events += 'd';
        return ScriptedRandom::draw();
    }
    void reseed() override {
        events += 'r';
        ScriptedRandom::reseed();
    }
    std::string events;
};

TEST(OpenEndedDice, ReseedsOncePerCallBeforeDrawing) {
    RecordingRandom random;
    for (int roll : {50, 97, 10, 3, 40}) random.pushRoll(roll);
    // The three calls share one queue: the first takes 50, the second 97 and 10, the third 3 and
    // 40.
    OpenEndedDice(random, kOpenBothEnds);
    OpenEndedDice(random, kOpenBothEnds);
    OpenEndedDice(random, kOpenBothEnds);
    EXPECT_EQ(random.events,
              "rd"
              "rdd"
              "rdd");
    EXPECT_EQ(random.remaining(), 0u);
}

// A source stuck at its top or bottom would chain without end; the total stops at the edge
// of the 16-bit range instead of wrapping.
TEST(OpenEndedDice, EndlessHighChainStopsAtTheLargestValue) {
    ScriptedRandom random;
    // 328 rolls of 100 make 32800, already past 32767, so 400 are enough to reach the edge.
    for (int i = 0; i < 400; ++i) random.pushRoll(100);
    EXPECT_EQ(OpenEndedDice(random, kOpenHighEnd), 32767);
}

TEST(OpenEndedDice, EndlessLowChainStopsAtTheSmallestValue) {
    ScriptedRandom random;
    random.pushRoll(1);
    // These are subtracted from the opening 1: 1 - 328 * 100 = -32799 is the first sum below
    // -32768.
    for (int i = 0; i < 400; ++i) random.pushRoll(100);
    EXPECT_EQ(OpenEndedDice(random, kOpenLowEnd), -32768);
}

}  // namespace
}  // namespace olvar
