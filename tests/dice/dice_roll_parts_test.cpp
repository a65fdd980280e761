// What the dice bar reports of each roll: what was rolled and its parts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dice/dice_bar.h"
#include "generators/open_ended_dice.h"
#include "support/fake_platform.h"
#include "support/scripted_random.h"

namespace olvar {
namespace {

using olvar::testing::FakePlatform;
using olvar::testing::ScriptedRandom;

struct PartsCase {
    const char* what;
    std::vector<int> rolls;  // percentile rolls, or die faces scripted for the size below
    int size;
    std::vector<std::string> answers;
    std::function<void(DiceBar&, ScriptedRandom&, FakePlatform&)> operation;
    const char* rolled;
    const char* parts;
};

TEST(DiceRollParts, EachRollNamesWhatWasRolledAndItsParts) {
    const std::vector<PartsCase> cases{
        {"a high open end",
         {98, 45},
         100,
         {},
         [](DiceBar& b, ScriptedRandom& r, FakePlatform&) { b.rollOpenEnded(r, kOpenBothEnds); },
         "open-ended d100",
         "98 + 45 = 143"},
        {"a low open end",
         {3, 97, 20},
         100,
         {},
         [](DiceBar& b, ScriptedRandom& r, FakePlatform&) { b.rollOpenEnded(r, kOpenLowEnd); },
         "low open-ended d100",
         "3 - 97 - 20 = -114"},
        {"a closed end",
         {98},
         100,
         {},
         [](DiceBar& b, ScriptedRandom& r, FakePlatform&) { b.rollOpenEnded(r, kOpenLowEnd); },
         "low open-ended d100",
         "98"},
        {"a fixed die",
         {17},
         20,
         {},
         [](DiceBar& b, ScriptedRandom& r, FakePlatform&) { b.rollFixedDie(r, 20); },
         "d20",
         "d20: 17"},
        {"several dice",
         {4, 2, 6},
         6,
         {"3", "6"},
         [](DiceBar& b, ScriptedRandom& r, FakePlatform& p) { b.rollCustomDice(r, p); },
         "3d6",
         "3d6: 4 + 2 + 6 = 12"},
        {"a custom die",
         {7},
         7,
         {"6.5"},
         [](DiceBar& b, ScriptedRandom& r, FakePlatform& p) { b.rollCustomDie(r, p); },
         "d6.5",
         "d6.5: 7"},
        {"a penalty",
         {},
         1,
         {"3"},
         [](DiceBar& b, ScriptedRandom&, FakePlatform& p) { b.addPenalty(p); },
         "penalty",
         "-3"},
    };
    for (const PartsCase& c : cases) {
        DiceBar bar;
        ScriptedRandom random;
        FakePlatform platform;
        for (const int roll : c.rolls) random.pushRoll(roll, c.size);
        for (const std::string& answer : c.answers) platform.promptAnswers.push_back(answer);
        c.operation(bar, random, platform);
        EXPECT_EQ(bar.rollCount(), 1u) << c.what;
        EXPECT_EQ(bar.lastRoll().rolled, c.rolled) << c.what;
        EXPECT_EQ(bar.lastRoll().parts, c.parts) << c.what;
    }
}

TEST(DiceRollParts, AnOperationWithoutARollLeavesTheLastRoll) {
    DiceBar bar;
    ScriptedRandom random;
    FakePlatform platform;
    random.push(ScriptedRandom::forRoll(5, 6));
    bar.rollFixedDie(random, 6);
    for (const char* answer : {"0", "1"}) platform.promptAnswers.push_back(answer);
    bar.addBonus(platform);               // 0: nothing happens
    bar.rollCustomDie(random, platform);  // size 1: no roll
    bar.clearTotal();
    EXPECT_EQ(bar.rollCount(), 1u);
    EXPECT_EQ(bar.lastRoll().parts, "d6: 5");
}

}  // namespace
}  // namespace olvar
