// SPDX-License-Identifier: MIT
// What the dice bar reports of each roll: what was rolled and its parts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dice/dice_bar.h"
#include "generators/open_ended_dice.h"
#include "support/scripted_random.h"

namespace olvar {
namespace {

using olvar::testing::ScriptedRandom;

// Runs one action on a new DiceBar at a time and checks the record it leaves: how many rolls were
// made, what was rolled and how the parts add up. Each table row holds the scripted rolls and a
// function that performs the action, so one loop can cover calls with different arguments. The
// second test checks that actions without a roll leave the record alone.
struct PartsCase {
    const char* what;
    std::vector<int> rolls;  // percentile rolls, or die faces scripted for the size below
    int size;
    std::function<void(DiceBar&, ScriptedRandom&)> operation;
    const char* rolled;
    const char* parts;
};

// The parts show each die with its sign and end with the sum, as in 3 - 97 - 20 = -114. A single
// percentile roll has nothing to add and stands alone as "98".
TEST(DiceRollParts, EachRollNamesWhatWasRolledAndItsParts) {
    const std::vector<PartsCase> cases{
        {"a high open end",
         {98, 45},
         100,
         [](DiceBar& b, ScriptedRandom& r) { b.rollOpenEnded(r, kOpenBothEnds); },
         "open-ended d100",
         "98 + 45 = 143"},
        {"a low open end",
         {3, 97, 20},
         100,
         [](DiceBar& b, ScriptedRandom& r) { b.rollOpenEnded(r, kOpenLowEnd); },
         "low open-ended d100",
         "3 - 97 - 20 = -114"},
        {"a closed end",
         {98},
         100,
         [](DiceBar& b, ScriptedRandom& r) { b.rollOpenEnded(r, kOpenLowEnd); },
         "low open-ended d100",
         "98"},
        {"a fixed die",
         {17},
         20,
         [](DiceBar& b, ScriptedRandom& r) { b.rollFixedDie(r, 20); },
         "d20",
         "d20: 17"},
        {"several dice",
         {4, 2, 6},
         6,
         [](DiceBar& b, ScriptedRandom& r) {
             // The count and size must be chosen first, since rollCustomDice works with the values
             // the bar remembers.
             b.chooseDieCount(3);
             b.chooseDieSize(6);
             b.rollCustomDice(r);
         },
         "3d6",
         "3d6: 4 + 2 + 6 = 12"},
        {"a custom die",
         {7},
         7,
         [](DiceBar& b, ScriptedRandom& r) {
             // A size of 6.5 rolls 1 to 7, so the face is scripted for seven sides while the text
             // keeps "d6.5".
             b.chooseDieSize(6.5);
             b.rollCustomDie(r);
         },
         "d6.5",
         "d6.5: 7"},
        {"a penalty", {}, 1, [](DiceBar& b, ScriptedRandom&) { b.addPenalty(3); }, "penalty", "-3"},
    };
    for (const PartsCase& c : cases) {
        DiceBar bar;
        ScriptedRandom random;
        // Draws are scripted for the row's size; a row without rolls, such as the penalty, skips
        // this.
        for (const int roll : c.rolls) random.pushRoll(roll, c.size);
        c.operation(bar, random);
        // One action counts as one roll however many dice it takes, and a penalty counts as well.
        EXPECT_EQ(bar.rollCount(), 1u) << c.what;
        EXPECT_EQ(bar.lastRoll().rolled, c.rolled) << c.what;
        EXPECT_EQ(bar.lastRoll().parts, c.parts) << c.what;
    }
}

// One d6 is rolled first, so there is a record that the later actions could wrongly replace.
TEST(DiceRollParts, AnOperationWithoutARollLeavesTheLastRoll) {
    DiceBar bar;
    ScriptedRandom random;
    random.push(ScriptedRandom::forRoll(5, 6));
    bar.rollFixedDie(random, 6);
    bar.addBonus(0);                                           // nothing happens
    // Size 1 answers with goOn false, so no die is rolled; a draw here would have nothing
    // scripted.
    if (bar.chooseDieSize(1).goOn) bar.rollCustomDie(random);  // size 1: no roll
    bar.clearTotal();
    EXPECT_EQ(bar.rollCount(), 1u);
    EXPECT_EQ(bar.lastRoll().parts, "d6: 5");
}

}  // namespace
}  // namespace olvar
