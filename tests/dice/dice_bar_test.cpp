// SPDX-License-Identifier: MIT
#include "dice/dice_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "support/fake_platform.h"
#include "support/scripted_random.h"

namespace olvar {
namespace {

using olvar::testing::FakePlatform;
using olvar::testing::ScriptedRandom;

// Plays user sessions against a DiceBar: scripted answers go in through a fake platform, scripted
// draws through a fake random source, and the captions, messages and prompts are checked. The
// fixture's helpers do the window's part: they ask for a number, hand it to the bar, show any
// message and roll if the bar says to go on. Answers and draws are queued in the order they will
// be used, so they must be scripted before the action that takes them. The bar keeps the total,
// the last result and the last die size and count between actions, and many tests depend on that
// carry-over. At the end of each test no scripted draw may be left.
constexpr float kLastDraw = 0.99999994f;  // the largest float below 1
constexpr const char* kTooLarge = "The result is too large to add to the total.";

// The bar takes numbers; these ask for them as the window does (a prompt each, its leading
// number) and show what the bar says, so the tests read as a user's session.
class DiceBarTest : public ::testing::Test {
  protected:
    // A cancelled prompt comes out as 0, just as empty text or words do, so the bar can't tell
    // them apart.
    double typed(const char* text, const std::string& defaultText) {
        return readNumber(platform.prompt(text, defaultText));
    }
    // An empty message means the bar has nothing to tell, so no box is shown. Tests rely on this
    // when they expect platform.messages to be empty.
    void show(const DiceMessage& message) {
        if (message) platform.showMessage(*message);
    }
    void addBonus() { show(bar.addBonus(typed("Bonus value", "0"))); }
    void addPenalty() { show(bar.addPenalty(typed("Penalty value", "0"))); }
    // Proposes the size last remembered, so what one test step types shows up as the default of
    // the next prompt. A false result means no roll may follow, with or without a message.
    bool chooseDieSize() {
        const DiceChoice size = bar.chooseDieSize(typed("Die size", numberText(bar.lastDieSize())));
        show(size.message);
        return size.goOn;
    }
    void rollCustomDie() {
        if (chooseDieSize()) show(bar.rollCustomDie(random));
    }
    // The size is asked for after the count is accepted, and the dice are rolled after both are.
    // The short-circuit matters: a refused count must leave one prompt, which the tests count.
    void rollCustomDice() {
        const DiceChoice count =
            bar.chooseDieCount(typed("Number of dice", numberText(bar.lastDieCount())));
        show(count.message);
        if (count.goOn && chooseDieSize()) show(bar.rollCustomDice(random));
    }

    // Runs after each test of this fixture and of those derived from it. It catches a bar that
    // made fewer draws than the test scripted, which the captions alone might not show.
    void TearDown() override { EXPECT_EQ(random.remaining(), 0u) << "scripted draws left unused"; }

    // Sets the total through the bar itself: a bonus of `value`.
    void startWithTotal(const std::string& value) {
        // The bonus sets the result caption as well as the total, so after a start with "7" both
        // read "7". Tests that expect no change compare with that pair.
        platform.promptAnswers.push_back(value);
        addBonus();
        // Forgets the prompt made for the setup, so a test sees just its own prompts.
        platform.prompts.clear();
    }
    // Answers are used up one for each prompt. When none is left the prompt counts as cancelled,
    // which is how the tests script a cancel.
    void answer(std::vector<std::string> answers) {
        for (auto& a : answers) platform.promptAnswers.push_back(std::move(a));
    }
    void expectCaptions(const std::string& result, const std::string& total) {
        EXPECT_EQ(bar.resultCaption(), result);
        EXPECT_EQ(bar.totalCaption(), total);
    }

    // GoogleTest builds a new fixture for each test, so the bar starts with its defaults and the
    // queues start empty.
    DiceBar bar;
    ScriptedRandom random;
    FakePlatform platform;
};

// Other tests build on these defaults: a size of 5 and a count of 10 are what the first prompts
// propose and what stays after a refused value.
TEST_F(DiceBarTest, StartsAtZeroWithTheDefaultParameters) {
    expectCaptions("0", "0");
    EXPECT_EQ(bar.lastDieSize(), 5);
    EXPECT_EQ(bar.lastDieCount(), 10);
}

TEST_F(DiceBarTest, BonusThenPenalty) {
    startWithTotal("10");
    answer({"3"});
    addBonus();
    expectCaptions("3", "13");
    answer({"3"});
    addPenalty();
    // A penalty shows as a negative result: 13 - 3 gives 10, with "-3" as the result.
    expectCaptions("-3", "10");
    EXPECT_EQ(platform.prompts, (std::vector<std::pair<std::string, std::string>>{
                                    {"Bonus value", "0"}, {"Penalty value", "0"}}));
}

// One value typed as a bonus or a penalty on top of a total of 7. The result is written as the
// caption shows it, so for a penalty its sign is the opposite of the typed one.
struct TypedCase {
    const char* name;
    bool penalty;
    std::string typed;
    std::string result;  // "" when nothing changes
};

// Derives from the shared fixture for its helpers and from WithParamInterface for GetParam, since
// TestWithParam would bring in a second Test base.
class TypedValues : public DiceBarTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedValues, RoundHalvesToEvenOrChangeNothing) {
    const TypedCase& c = GetParam();
    startWithTotal("7");
    answer({c.typed});
    c.penalty ? addPenalty() : addBonus();
    if (c.result.empty()) {
        expectCaptions("7", "7");
    } else {
        EXPECT_EQ(bar.resultCaption(), c.result);
        // The total is worked out from the expected result: "-32768" on top of 7 must show
        // "-32761".
        EXPECT_EQ(bar.totalCaption(), numberText(7 + readNumber(c.result)));
    }
    EXPECT_TRUE(platform.messages.empty());
}

// A value is rounded before it is used, so 0.4 counts as 0 and changes nothing, and a penalty of
// 2.5 becomes 2 and then -2. The smallest penalty shows that the sign is turned in a type wider
// than 16 bits: -32768 must give 32768, which a 16-bit integer can't hold.
INSTANTIATE_TEST_SUITE_P(Cases, TypedValues,
                         ::testing::Values(TypedCase{"Zero", false, "0", ""},
                                           TypedCase{"Empty", false, "", ""},
                                           TypedCase{"NotANumber", false, "abc", ""},
                                           TypedCase{"RoundsToZero", false, "0.4", ""},
                                           TypedCase{"HalfToEvenDown", false, "2.5", "2"},
                                           TypedCase{"HalfToEvenUp", false, "3.5", "4"},
                                           TypedCase{"NegativeHalf", false, "-2.5", "-2"},
                                           TypedCase{"LeadingNumber", false, "4 gold", "4"},
                                           TypedCase{"LargestBonus", false, "32767", "32767"},
                                           TypedCase{"SmallestBonus", false, "-32768", "-32768"},
                                           TypedCase{"PenaltyZero", true, "0", ""},
                                           TypedCase{"PenaltyHalf", true, "2.5", "-2"},
                                           TypedCase{"NegativePenalty", true, "-4", "4"},
                                           TypedCase{"SmallestPenalty", true, "-32768", "32768"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiceBarTest, CancelledBonusChangesNothing) {
    startWithTotal("7");
    addBonus();  // no answer scripted: cancelled
    expectCaptions("7", "7");
}

// A typed value the bar must refuse, with the full message expected, since the text names either
// the bonus or the penalty.
struct RangeCase {
    const char* name;
    bool penalty;
    std::string typed;
    std::string message;
};

class OutOfRange : public DiceBarTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(OutOfRange, ShowsAMessageAndChangesNothing) {
    startWithTotal("7");
    answer({GetParam().typed});
    GetParam().penalty ? addPenalty() : addBonus();
    // A refusal must leave the result caption alone too, not just the total.
    expectCaptions("7", "7");
    EXPECT_EQ(platform.messages, std::vector<std::string>{GetParam().message});
}

// "1e999" reads as infinity and must get the same message as a finite number out of range.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutOfRange,
    ::testing::Values(RangeCase{"BonusHigh", false, "32768",
                                "Bonus value must be a number from -32768 to 32767."},
                      RangeCase{"BonusLow", false, "-40000",
                                "Bonus value must be a number from -32768 to 32767."},
                      RangeCase{"BonusInfinite", false, "1e999",
                                "Bonus value must be a number from -32768 to 32767."},
                      RangeCase{"PenaltyHigh", true, "1e6",
                                "Penalty value must be a number from -32768 to 32767."}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Fixed and open-ended dice --------------------------------------------------------------

class FixedDice : public DiceBarTest, public ::testing::WithParamInterface<int> {};

// The lowest draw must give face 1 and the highest the size itself, so no face is lost or added at
// either end. Each fixed roll reseeds the source once, so the count goes from 1 to 2. The second
// total is size + 1 because the first roll gave 1.
TEST_P(FixedDice, ReseedThenRollOneToSize) {
    const int size = GetParam();
    random.push(0.0f);
    random.push(kLastDraw);
    bar.rollFixedDie(random, size);
    expectCaptions("1", "1");
    EXPECT_EQ(random.reseedCount, 1);
    bar.rollFixedDie(random, size);
    expectCaptions(std::to_string(size), std::to_string(size + 1));
    EXPECT_EQ(random.reseedCount, 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FixedDice, ::testing::Values(4, 6, 8, 10, 12, 20, 30, 100));

// The rolls are percentile results in the order they are drawn, and the result is their open-ended
// sum.
struct OpenCase {
    std::int16_t variety;
    std::vector<int> rolls;
    std::string result;
};

class OpenEndedButtons : public DiceBarTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenEndedButtons, AddTheOpenEndedRoll) {
    startWithTotal("10");
    for (int roll : GetParam().rolls) random.pushRoll(roll);
    bar.rollOpenEnded(random, GetParam().variety);
    EXPECT_EQ(bar.resultCaption(), GetParam().result);
    EXPECT_EQ(bar.totalCaption(), numberText(10 + readNumber(GetParam().result)));
    // One reseed covers the whole open-ended roll, however many draws it takes.
    EXPECT_EQ(random.reseedCount, 1);
}

// Variety 1 opens at both ends: 97 + 99 + 40 = 236, and 3 - 97 - 12 = -106. Variety 2 does not
// open at the low end, so 3 stands; variety 3 does not open at the high end, so 97 stands, but 5 -
// 50 gives -45. A row must script just the draws its roll needs, or the check at the end of the
// test fails.
INSTANTIATE_TEST_SUITE_P(Varieties, OpenEndedButtons,
                         ::testing::Values(OpenCase{1, {97, 99, 40}, "236"}, OpenCase{2, {3}, "3"},
                                           OpenCase{3, {97}, "97"},
                                           OpenCase{1, {3, 97, 12}, "-106"},
                                           OpenCase{3, {5, 50}, "-45"}));

// --- Custom die -----------------------------------------------------------------------------

TEST_F(DiceBarTest, CustomDieOfSixAndAHalfRollsOneToSeven) {
    // A size with a fraction has one more face than its whole part: the highest draw times 6.5 is
    // just under 6.5, which is cut to 6 and raised by 1 to 7.
    answer({"6.5", "6.5"});
    random.push(0.0f);
    random.push(kLastDraw);
    rollCustomDie();
    expectCaptions("1", "1");
    rollCustomDie();
    expectCaptions("7", "8");
    // Custom dice do not reseed the source, unlike the fixed and open-ended ones.
    EXPECT_EQ(random.reseedCount, 0);
    EXPECT_EQ(bar.lastDieSize(), 6.5);
    EXPECT_EQ(platform.prompts, (std::vector<std::pair<std::string, std::string>>{
                                    {"Die size", "5"}, {"Die size", "6.5"}}));
}

// Answers to the size prompt that must not lead to a roll. The remembered size is what the bar
// keeps all the same.
struct StopCase {
    const char* name;
    std::vector<std::string> answers;  // missing answers are cancelled prompts
    double rememberedSize;
};

class CustomDieStops : public DiceBarTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(CustomDieStops, RemembersTheSizeButDoesNotRoll) {
    startWithTotal("7");
    answer(GetParam().answers);
    // An empty answer list cancels this prompt. The second call below is cancelled in each case,
    // since the single answer is used up by then.
    rollCustomDie();
    expectCaptions("7", "7");
    EXPECT_EQ(bar.lastDieSize(), GetParam().rememberedSize);
    EXPECT_EQ(random.drawCount, 0);
    // The next prompt proposes what was typed.
    rollCustomDie();
    // The fake platform records the proposed text even for a cancelled prompt, so the default can
    // be checked here.
    EXPECT_EQ(platform.prompts.back().second, numberText(GetParam().rememberedSize));
}

// Sizes below 2 don't roll: 1.99 is refused although it is above 1. A cancelled prompt and a word
// both leave 0 as the remembered size, so the next prompt proposes 0.
INSTANTIATE_TEST_SUITE_P(Cases, CustomDieStops,
                         ::testing::Values(StopCase{"SizeOne", {"1"}, 1},
                                           StopCase{"Cancelled", {}, 0},
                                           StopCase{"JustBelowTwo", {"1.99"}, 1.99},
                                           StopCase{"Negative", {"-6"}, -6},
                                           StopCase{"Words", {"six"}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike a size that is too small, an infinite one is not remembered: the default of 5 stays and
// the user gets a message.
TEST_F(DiceBarTest, InfiniteDieSizeIsRefusedAndForgotten) {
    answer({"1e999"});
    rollCustomDie();
    expectCaptions("0", "0");
    EXPECT_EQ(bar.lastDieSize(), 5);
    EXPECT_EQ(platform.messages, std::vector<std::string>{"Die size must be a finite number."});
}

// Each roll gives about 1e308. One fits in a double, but two make about 2e308, past the limit near
// 1.8e308. The second draw is still used up, so the refusal comes after the roll and must leave
// both captions as they were.
TEST_F(DiceBarTest, TotalThatWouldOverflowIsRefused) {
    answer({"1e308", "1e308"});
    random.push(kLastDraw);
    random.push(kLastDraw);
    rollCustomDie();
    const std::string first = bar.totalCaption();
    EXPECT_TRUE(platform.messages.empty());
    rollCustomDie();
    EXPECT_EQ(bar.totalCaption(), first);
    EXPECT_EQ(bar.resultCaption(), first);
    EXPECT_EQ(platform.messages, std::vector<std::string>{kTooLarge});
}

// --- Several custom dice --------------------------------------------------------------------

TEST_F(DiceBarTest, ThreeDiceOfSixAreAddedOnce) {
    startWithTotal("10");
    answer({"3", "6"});
    // The draws are scripted for six faces, so the size must match the one typed. The dice make 1
    // + 6 + 3 = 10, which is added to the starting 10 once.
    for (int roll : {1, 6, 3}) random.pushRoll(roll, 6);
    rollCustomDice();
    expectCaptions("10", "20");
    EXPECT_EQ(random.reseedCount, 0);
    EXPECT_EQ(bar.lastDieCount(), 3);
    EXPECT_EQ(bar.lastDieSize(), 6);
    EXPECT_EQ(platform.prompts, (std::vector<std::pair<std::string, std::string>>{
                                    {"Number of dice", "10"}, {"Die size", "5"}}));
}

TEST_F(DiceBarTest, ThreeDiceOfSixSpanThreeToEighteen) {
    answer({"3", "6", "3", "6"});
    // Three lowest draws and then three highest ones: the rolls give 3 and 18, and the total 21.
    for (int i = 0; i < 3; ++i) random.push(0.0f);
    for (int i = 0; i < 3; ++i) random.push(kLastDraw);
    rollCustomDice();
    expectCaptions("3", "3");
    rollCustomDice();
    expectCaptions("18", "21");
}

TEST_F(DiceBarTest, LargestCountRollsEveryDie) {
    answer({"32767", "2"});
    // With two faces a draw of 0.75 gives 2, as 1.5 is cut to 1 and raised by 1. So 32767 dice
    // make 65534, which needs a sum wider than 16 bits.
    for (int i = 0; i < 32767; ++i) random.push(0.75f);
    rollCustomDice();
    expectCaptions("65534", "65534");
}

// The number of prompts tells where the bar stopped: 1 at the count, 2 at the size. The remembered
// values show how much of the input was kept.
struct DiceStopCase {
    const char* name;
    std::vector<std::string> answers;
    int rememberedCount;
    double rememberedSize;
    std::size_t prompts;
};

class CustomDiceStops : public DiceBarTest, public ::testing::WithParamInterface<DiceStopCase> {};

TEST_P(CustomDiceStops, RememberWhatWasTypedAndDoNotRoll) {
    const DiceStopCase& c = GetParam();
    startWithTotal("7");
    answer(c.answers);
    rollCustomDice();
    expectCaptions("7", "7");
    EXPECT_EQ(bar.lastDieCount(), c.rememberedCount);
    EXPECT_EQ(bar.lastDieSize(), c.rememberedSize);
    EXPECT_EQ(platform.prompts.size(), c.prompts);
    // No draw was made, so a stopped roll leaves the random source where it was.
    EXPECT_EQ(random.drawCount, 0);
}

// A count of 0.5 rounds to the even 0 and stops there. Stopping at the count leaves the size at
// its default of 5; stopping at the size keeps the count of 4 already accepted.
INSTANTIATE_TEST_SUITE_P(Cases, CustomDiceStops,
                         ::testing::Values(DiceStopCase{"ZeroDice", {"0"}, 0, 5, 1},
                                           DiceStopCase{"CancelledCount", {}, 0, 5, 1},
                                           DiceStopCase{"NegativeCount", {"-3"}, -3, 5, 1},
                                           DiceStopCase{"HalfRoundsToZero", {"0.5"}, 0, 5, 1},
                                           DiceStopCase{"SizeOne", {"4", "1"}, 4, 1, 2},
                                           DiceStopCase{"CancelledSize", {"4"}, 4, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiceBarTest, CountOutsideSixteenBitsShowsAMessageAndChangesNothing) {
    startWithTotal("7");
    answer({"40000"});
    rollCustomDice();
    expectCaptions("7", "7");
    // A count too large for 16 bits is not remembered, in contrast to 0 or -3, and the size is not
    // asked for.
    EXPECT_EQ(bar.lastDieCount(), 10);
    EXPECT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(platform.messages,
              std::vector<std::string>{"Number of dice must be a number from 1 to 32767."});
}

// --- Clear and stored parameters ------------------------------------------------------------

TEST_F(DiceBarTest, ClearEmptiesTheTotalOnly) {
    startWithTotal("13");
    bar.clearTotal();
    // The result caption keeps the last value after a clear, and the next bonus counts from 0.
    expectCaptions("13", "0");
    answer({"2"});
    addBonus();
    expectCaptions("2", "2");
}

// The 16-bit limit holds for each typed value, not for the total: 32767 + 32767 must show 65534.
TEST_F(DiceBarTest, TotalGoesBeyondSixteenBits) {
    startWithTotal("32767");
    answer({"32767"});
    addBonus();
    expectCaptions("32767", "65534");
}

// A stored text, the size read from it and the form in which the bar writes that size again.
struct RestoreCase {
    const char* stored;
    double size;
    const char* proposed;
};

class RestoredDieSize : public DiceBarTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoredDieSize, ReadsItsLeadingNumber) {
    bar.restoreDieSize(GetParam().stored);
    EXPECT_EQ(bar.lastDieSize(), GetParam().size);
    EXPECT_EQ(bar.dieSizeText(), GetParam().proposed);
    // This cancel sets the remembered size to 0, so the checks on the restored size have to come
    // before it.
    rollCustomDie();  // cancelled at once
    EXPECT_EQ(platform.prompts.front().second, GetParam().proposed);
}

// Stored text is read by its leading number and written back in the short form: "6.50" comes back
// as "6.5". Text without a number gives 0, while an infinite size is ignored and the default of 5
// stays.
INSTANTIATE_TEST_SUITE_P(Texts, RestoredDieSize,
                         ::testing::Values(RestoreCase{"5", 5, "5"},
                                           RestoreCase{"6.50", 6.5, "6.5"},
                                           RestoreCase{"7.5x", 7.5, "7.5"},
                                           RestoreCase{"abc", 0, "0"}, RestoreCase{"", 0, "0"},
                                           RestoreCase{"1e999", 5, "5"}));

struct CountRestoreCase {
    const char* stored;
    int count;
};

class RestoredDieCount : public DiceBarTest,
                         public ::testing::WithParamInterface<CountRestoreCase> {};

// The count is checked before the roll, because the cancelled prompt would replace it with 0. The
// prompt itself must already propose the restored count.
TEST_P(RestoredDieCount, ReadsItsLeadingWholeNumber) {
    bar.restoreDieCount(GetParam().stored);
    EXPECT_EQ(bar.lastDieCount(), GetParam().count);
    rollCustomDice();  // cancelled at once
    EXPECT_EQ(platform.prompts.front().second, std::to_string(GetParam().count));
}

// A fraction is rounded, so "2.5" gives the even 2. Numbers outside 16 bits leave the default of
// 10, but a negative count is kept as it is.
INSTANTIATE_TEST_SUITE_P(Texts, RestoredDieCount,
                         ::testing::Values(CountRestoreCase{"3", 3}, CountRestoreCase{"2.5", 2},
                                           CountRestoreCase{"-4", -4}, CountRestoreCase{"abc", 0},
                                           CountRestoreCase{"99999", 10},
                                           CountRestoreCase{"1e999", 10}));

}  // namespace
}  // namespace olvar
