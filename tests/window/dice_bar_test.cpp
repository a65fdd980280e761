// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "window/controls/pressable_label.h"
#include "window_fixture.h"

namespace olvar::testing {
namespace {

// Drives the dice bar's buttons through a window fixture and reads back the two labels, the last
// result and the running total. Prompt answers and random draws are queued in the fixture before a
// click, because the click opens its prompts and rolls before it returns. The fakes also record
// the prompts, messages, draw and reseed counts and clipboard text, which the tests compare
// afterwards. The value-parameterized suites build on this fixture and run one body over a table
// of cases.
class DiceBarWindow : public WindowTest {
  protected:
    void click(const char* button) {
        // The new variable hides the fixture's control() template inside its own initializer, so
        // the call has to go through this.
        auto* control = this->control<QPushButton>(button);
        // A failed ASSERT returns from this helper alone; the calling test carries on without the
        // click.
        ASSERT_NE(control, nullptr) << button;
        control->click();
    }
    // Types the answers into the prompts the buttons open, in order.
    void clickWithAnswers(const char* button, const std::vector<std::string>& answers) {
        // Answers go to the back of the queue, so any left over from an earlier step would be
        // taken first.
        for (const std::string& answer : answers) platform.fake.promptAnswers.push_back(answer);
        click(button);
    }
    std::string result() { return label("lblDBResult")->text().toStdString(); }
    std::string total() { return label("lblDBTotal")->text().toStdString(); }
};

TEST_F(DiceBarWindow, StartsAtZero) {
    EXPECT_EQ(result(), "0");
    EXPECT_EQ(total(), "0");
}

// One click of a button with the prompt answers it takes; an unanswered prompt is cancelled.
struct Step {
    const char* button;
    // An empty list and a list holding one empty string are different cases: the first cancels the
    // prompt, the second accepts it with no text.
    std::vector<std::string> answers;
};

struct TypedCase {
    std::string name;
    std::vector<Step> steps;
    std::string result;
    std::string total;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypedCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// mixed in; TestWithParam would bring in that base a second time.
class TypedValues : public DiceBarWindow, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedValues, ShowResultAndTotal) {
    for (const Step& step : GetParam().steps) clickWithAnswers(step.button, step.answers);
    EXPECT_EQ(result(), GetParam().result);
    EXPECT_EQ(total(), GetParam().total);
    // Empty, zero and cancelled input must be passed over silently, without a message to the user.
    EXPECT_TRUE(platform.fake.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    BonusAndPenalty, TypedValues,
    ::testing::Values(
        TypedCase{"BonusAfterTen", {{"cmdDBPlus", {"10"}}, {"cmdDBPlus", {"3"}}}, "3", "13"},
        TypedCase{"PenaltyAfterThirteen",
                  {{"cmdDBPlus", {"10"}}, {"cmdDBPlus", {"3"}}, {"cmdDBMinus", {"3"}}},
                  "-3",
                  "10"},
        TypedCase{
            "BonusOfZeroChangesNothing", {{"cmdDBPlus", {"10"}}, {"cmdDBPlus", {"0"}}}, "10", "10"},
        TypedCase{
            "EmptyBonusChangesNothing", {{"cmdDBPlus", {"10"}}, {"cmdDBPlus", {""}}}, "10", "10"},
        TypedCase{
            "CancelledBonusChangesNothing", {{"cmdDBPlus", {"10"}}, {"cmdDBPlus", {}}}, "10", "10"},
        TypedCase{"CancelledPenaltyChangesNothing",
                  {{"cmdDBPlus", {"10"}}, {"cmdDBMinus", {}}},
                  "10",
                  "10"},
        TypedCase{"HalfRoundsDownToEven", {{"cmdDBPlus", {"2.5"}}}, "2", "2"},
        TypedCase{"HalfRoundsUpToEven", {{"cmdDBPlus", {"3.5"}}}, "4", "4"},
        TypedCase{"PenaltyHalfRoundsToEven", {{"cmdDBMinus", {"2.5"}}}, "-2", "-2"},
        TypedCase{"ClearKeepsTheResult",
                  {{"cmdDBPlus", {"10"}}, {"cmdDBPlus", {"3"}}, {"cmdDBClear", {}}},
                  "3",
                  "0"}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return info.param.name; });

TEST_F(DiceBarWindow, BonusAndPenaltyPromptWithZero) {
    click("cmdDBPlus");
    click("cmdDBMinus");
    using Prompt = std::pair<std::string, std::string>;
    // Prompts are recorded as title and proposed value. Comparing the whole list also proves that
    // each click opened exactly one prompt, even though both were cancelled.
    EXPECT_EQ(platform.fake.prompts,
              (std::vector<Prompt>{{"Bonus value", "0"}, {"Penalty value", "0"}}));
}

struct FixedCase {
    const char* button;
    int size;
    const char* toolTip;
};

class FixedDice : public DiceBarWindow, public ::testing::WithParamInterface<FixedCase> {};

// The highest roll of the button's size shows that size; a die of another size would not.
TEST_P(FixedDice, ReseedAndRollTheirSize) {
    const FixedCase& c = GetParam();
    // Starting from 10 tells a roll that is added to the total from one that replaces it.
    clickWithAnswers("cmdDBPlus", {"10"});
    random->pushRoll(c.size, c.size);
    click(c.button);
    EXPECT_EQ(random->reseedCount, 1);
    EXPECT_EQ(random->drawCount, 1);
    EXPECT_EQ(result(), std::to_string(c.size));
    EXPECT_EQ(total(), std::to_string(10 + c.size));

    // The lowest roll checks the other end of the range and that every click reseeds. For a d4 the
    // total goes from 10 to 14 to 15.
    random->pushRoll(1, c.size);
    click(c.button);
    EXPECT_EQ(random->reseedCount, 2);
    EXPECT_EQ(result(), "1");
    EXPECT_EQ(total(), std::to_string(11 + c.size));
}

TEST_P(FixedDice, SayWhatTheyRoll) {
    EXPECT_EQ(control<QPushButton>(GetParam().button)->toolTip(),
              QString::fromUtf8(GetParam().toolTip));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FixedDice,
    ::testing::Values(FixedCase{"cmdDBd4", 4, "d4"}, FixedCase{"cmdDBd6", 6, "d6"},
                      FixedCase{"cmdDBd8", 8, "d8"}, FixedCase{"cmdDBd10", 10, "d10"},
                      FixedCase{"cmdDBd12", 12, "d12"}, FixedCase{"cmdDBd20", 20, "d20"},
                      FixedCase{"cmdDBd30", 30, "d30"},
                      FixedCase{"cmdDBPercent", 100, "d100 (percentile)"}),
    [](const ::testing::TestParamInfo<FixedCase>& info) { return std::string(info.param.button); });

struct OpenCase {
    const char* button;
    // Draws in the order they are taken; the first decides whether a second is needed.
    std::vector<int> rolls;
    std::string result;
};

class OpenEndedButtons : public DiceBarWindow, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenEndedButtons, OpenTheirEnds) {
    // A queued second roll may stay unused: the high open-ended button given 3 and 10 stops at 3.
    for (const int roll : GetParam().rolls) random->pushRoll(roll);
    clickWithAnswers("cmdDBPlus", {"10"});
    click(GetParam().button);
    EXPECT_EQ(result(), GetParam().result);
    EXPECT_EQ(total(), std::to_string(10 + std::stoi(GetParam().result)));
}

// 98 opens upward, 98 + 10 = 108, and 3 opens downward, 3 - 10 = -7. The one-sided buttons leave
// the roll at their closed end as it is, and 50 opens neither way.
INSTANTIATE_TEST_SUITE_P(
    Varieties, OpenEndedButtons,
    ::testing::Values(OpenCase{"cmdDBOpen", {98, 10}, "108"}, OpenCase{"cmdDBOpen", {3, 10}, "-7"},
                      OpenCase{"cmdDBHiOpen", {98, 10}, "108"},
                      OpenCase{"cmdDBHiOpen", {3, 10}, "3"},
                      OpenCase{"cmdDBLoOpen", {98, 10}, "98"},
                      OpenCase{"cmdDBLoOpen", {3, 10}, "-7"}, OpenCase{"cmdDBOpen", {50}, "50"}),
    [](const ::testing::TestParamInfo<OpenCase>& info) {
        // Buttons recur in the table, so the first roll is added to keep the test names unique.
        return std::string(info.param.button) + "_" + std::to_string(info.param.rolls.front());
    });

TEST_F(DiceBarWindow, EveryButtonHasATooltip) {
    const struct {
        const char* button;
        const char* toolTip;
    } cases[] = {
        {"cmdDBPlus", "Add a bonus"},
        {"cmdDBMinus", "Subtract a penalty"},
        {"cmdDBdX", "Roll one die of any size"},
        {"cmdDBXdY", "Roll several dice of any size"},
        {"cmdDBClear", "Clear the total (Esc)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(control<QPushButton>(c.button)->toolTip(), QString::fromUtf8(c.toolTip))
            << c.button;
}

// The open-ended buttons show symbols; their tooltips and descriptions give the rule.
TEST_F(DiceBarWindow, OpenEndedButtonsDescribeTheirRule) {
    const struct {
        const char* button;
        const char* description;
    } cases[] = {
        {"cmdDBOpen",
         "Open-ended d100: 96\u2013100 rolls again and adds, 1\u20135 rolls again and subtracts"},
        {"cmdDBHiOpen", "High open-ended d100: 96\u2013100 rolls again and adds"},
        {"cmdDBLoOpen", "Low open-ended d100: 1\u20135 rolls again and subtracts"},
    };
    for (const auto& c : cases) {
        auto* button = control<QPushButton>(c.button);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.description)) << c.button;
        // The button's face is a symbol, so assistive technology needs the rule in words as well.
        EXPECT_EQ(button->accessibleDescription(), QString::fromUtf8(c.description)) << c.button;
    }
}

struct CustomDieCase {
    float draw;
    std::string result;
};

class CustomDieSixAndAHalf : public DiceBarWindow,
                             public ::testing::WithParamInterface<CustomDieCase> {};

// A size of 6.5 gives 1 to 7.
TEST_P(CustomDieSixAndAHalf, RollsWithoutReseed) {
    // A raw draw is pushed instead of a roll because the size is not a whole number.
    random->push(GetParam().draw);
    clickWithAnswers("cmdDBdX", {"6.5"});
    EXPECT_EQ(result(), GetParam().result);
    EXPECT_EQ(total(), GetParam().result);
    EXPECT_EQ(random->reseedCount, 0);
    // The size is remembered as typed, not rounded to the seven faces it yields.
    EXPECT_EQ(window->diceBar().lastDieSize(), 6.5);
}

INSTANTIATE_TEST_SUITE_P(Draws, CustomDieSixAndAHalf,
                         ::testing::Values(CustomDieCase{0.0f, "1"}, CustomDieCase{0.5f, "4"},
                                           CustomDieCase{0.9f, "6"}, CustomDieCase{0.999f, "7"}));

TEST_F(DiceBarWindow, CustomDieBelowTwoDoesNotRoll) {
    clickWithAnswers("cmdDBPlus", {"4"});
    clickWithAnswers("cmdDBdX", {"1"});
    // A size too small to roll is still remembered, and a cancelled prompt stores 0.
    EXPECT_EQ(window->diceBar().lastDieSize(), 1);
    click("cmdDBdX");  // cancelled
    EXPECT_EQ(window->diceBar().lastDieSize(), 0);
    EXPECT_EQ(random->drawCount, 0);
    EXPECT_EQ(result(), "4");
    EXPECT_EQ(total(), "4");
    // Each prompt proposes the size typed before.
    ASSERT_EQ(platform.fake.prompts.size(), 3u);
    // Index 0 is the bonus prompt, so the die prompts start at 1; 5 is the size proposed before
    // one has been typed.
    EXPECT_EQ(platform.fake.prompts[1], std::make_pair(std::string("Die size"), std::string("5")));
    EXPECT_EQ(platform.fake.prompts[2], std::make_pair(std::string("Die size"), std::string("1")));
}

// What startup restores through the accessor is what the prompts propose.
TEST_F(DiceBarWindow, PromptsProposeTheRestoredParameters) {
    window->diceBar().setLastDieSize(8);
    window->diceBar().setLastDieCount(3);
    click("cmdDBXdY");  // the count prompt is cancelled
    click("cmdDBdX");
    // Two prompts, not three: cancelling the count means the size is not asked for.
    ASSERT_EQ(platform.fake.prompts.size(), 2u);
    EXPECT_EQ(platform.fake.prompts[0].second, "3");
    EXPECT_EQ(platform.fake.prompts[1].second, "8");
}

TEST_F(DiceBarWindow, SeveralDiceAddTheirSumOnce) {
    clickWithAnswers("cmdDBPlus", {"10"});
    random->pushRoll(1, 6);
    random->pushRoll(6, 6);
    random->pushRoll(4, 6);
    clickWithAnswers("cmdDBXdY", {"3", "6"});
    // The result is the sum 1 + 6 + 4 = 11, not the last die, and it goes onto the 10 once.
    EXPECT_EQ(result(), "11");
    EXPECT_EQ(total(), "21");
    EXPECT_EQ(random->drawCount, 3);
    EXPECT_EQ(random->reseedCount, 0);
    using Prompt = std::pair<std::string, std::string>;
    EXPECT_EQ(platform.fake.prompts[1], (Prompt{"Number of dice", "10"}));
    EXPECT_EQ(platform.fake.prompts[2], (Prompt{"Die size", "5"}));
}

TEST_F(DiceBarWindow, TheLargestNumberOfDiceRollsEveryDie) {
    // Every die shows 2, so the sum is 65534, more than a signed 16-bit integer can hold.
    for (int i = 0; i < 32767; ++i) random->pushRoll(2, 6);
    clickWithAnswers("cmdDBXdY", {"32767", "6"});
    EXPECT_EQ(random->drawCount, 32767);
    EXPECT_EQ(result(), "65534");
    EXPECT_EQ(total(), "65534");
}

TEST_F(DiceBarWindow, EscClearsOnlyTheTotal) {
    clickWithAnswers("cmdDBPlus", {"7"});
    // The key goes to the hours box, outside the dice bar, so the shortcut must work while another
    // control has the focus.
    QTest::keyClick(combo("cmbMainHours"), Qt::Key_Escape);
    EXPECT_EQ(result(), "7");
    EXPECT_EQ(total(), "0");
}

// Any mouse button on either label copies its number as plain text.
TEST_F(DiceBarWindow, PressingALabelCopiesItsNumber) {
    clickWithAnswers("cmdDBPlus", {"10"});
    clickWithAnswers("cmdDBPlus", {"3"});
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // Emptied for every button, so a press that copies nothing cannot pass on the text of the
        // round before.
        platform.fake.clipboardText.clear();
        QTest::mousePress(label("lblDBTotal"), button);
        EXPECT_EQ(platform.fake.clipboardText, "13") << button;
        QTest::mousePress(label("lblDBResult"), button);
        EXPECT_EQ(platform.fake.clipboardText, "3") << button;
    }
    EXPECT_TRUE(platform.fake.clipboardRtf.empty());
}

}  // namespace
}  // namespace olvar::testing
