// SPDX-License-Identifier: MIT
#include "cli/dice_rolls.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "support/scripted_random.h"

namespace olvar::cli {
namespace {

using olvar::testing::ScriptedRandom;

struct DiceRollCase {
    const char* die;
    std::vector<int> rolls;  // scripted percentile rolls or die faces, in draw order
    int faces;               // the size the scripted draws are made for
    const char* shown;
    int reseeds;
};

void PrintTo(const DiceRollCase& c, std::ostream* os) {
    *os << c.die;
}

class DiceBarRolls : public ::testing::TestWithParam<DiceRollCase> {};

TEST_P(DiceBarRolls, ShowTheResultAndReseedLikeTheirButton) {
    auto scripted = std::make_unique<ScriptedRandom>();
    ScriptedRandom& random = *scripted;
    for (const int roll : GetParam().rolls) random.pushRoll(roll, GetParam().faces);
    Session session(std::move(scripted));
    const auto target = parseDiceTarget(GetParam().die);
    ASSERT_TRUE(target.has_value());
    const DiceRoll rolled = rollDiceBar(*target, session);
    EXPECT_EQ(rolled.result, GetParam().shown);
    EXPECT_EQ(random.reseedCount, GetParam().reseeds);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(rolled.message, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DiceBarRolls,
    ::testing::Values(
        // Open-ended rolls re-seed once each.
        DiceRollCase{"open", {97, 99, 40}, 100, "236", 1}, DiceRollCase{"high", {3}, 100, "3", 1},
        DiceRollCase{"low", {3, 97, 12}, 100, "-106", 1},
        // A fixed die re-seeds before it rolls; other sizes roll as the custom die, without.
        DiceRollCase{"d6", {4}, 6, "4", 1}, DiceRollCase{"d100", {100}, 100, "100", 1},
        DiceRollCase{"d7", {7}, 7, "7", 0},
        // XdN adds up X custom dice, none re-seeded.
        DiceRollCase{"3d6", {1, 6, 2}, 6, "9", 0}, DiceRollCase{"2d20", {20, 20}, 20, "40", 0}));

// More dice than the bar takes: its message, and no result to print.
TEST(DiceBarRolls, AMessageInsteadOfAResultGivesNothing) {
    Session session(std::make_unique<ScriptedRandom>());
    const auto target = parseDiceTarget("40000d6");
    ASSERT_TRUE(target.has_value());
    const DiceRoll rolled = rollDiceBar(*target, session);
    EXPECT_EQ(rolled.result, std::nullopt);
    EXPECT_EQ(rolled.message, "Number of dice must be a number from 1 to 32767.");
}

}  // namespace
}  // namespace olvar::cli
