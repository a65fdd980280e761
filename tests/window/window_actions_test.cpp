// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "output/result_document.h"
#include "view/result_view.h"
#include "window_fixture.h"

namespace olvar::testing {
namespace {

// Drives the encounters window through its real widgets, by mouse clicks and key presses, and
// checks the result text, the enabled state of the buttons and the messages left on the fake
// platform. A typical test fills charts in the session's store, emits chartsChanged so that the
// window takes notice, queues random draws and only then clicks or types. What the window made of
// it is read back as plain text and, for lists, split into lines. The draws must be queued before
// the click, because the rolls happen while it is handled. Enter and Esc get tests of their own,
// sent to several receivers.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    // The <= lets an empty text give one empty line, and a text ending in a newline a last empty
    // one: "a\n" gives "a" and "".
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        // On the last line end is npos; the count is then huge and substr cuts it off at the end
        // of the text.
        result.push_back(text.substr(start, end - start));
        // Without this break npos + 1 would wrap to 0 and the loop would start over for ever.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

// A click on an option's round indicator, at its left end.
void clickOption(QRadioButton* option) {
    // Without a point QTest clicks the widget's centre, which can lie to the right of a short
    // caption, where a radio button does not react.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Adds charts, draws and a reader for the shown text to the plain window fixture. Each test gets a
// new window and session, so no chart or draw carries over.
class WindowActions : public WindowTest {
  protected:
    // Main and secondary charts that always give a result; Generate is then enabled.
    void loadEveryChart(int mainLimit = 100) {
        // Only the main limit varies. With 100 each ordinary roll finds the row; with 10 a roll of
        // 71 lies above it and finds nothing.
        loadChart(1, {{mainLimit, "Orcs"}});
        loadChart(2, {{100, "Elves"}});
        loadChart(3, {{100, "Wolves"}});
        loadChart(4, {{100, "Spring"}});
        loadChart(5, {{100, "Swamp"}});
        // loadChart writes to the store alone; this signal is what makes the window enable its
        // buttons.
        emit window->chartsChanged();
    }

    // Draws that never open an open-ended roll (rolls 6 to 95), varied so that minutes differ.
    void pushOrdinaryDraws(int count) {
        // 37 and 101 share no factor, so 101 draws in a row take each step from 0 to 100 once. The
        // first are 0.06, about 0.382 (step 37), 0.705 (step 74) and 0.147 (111 % 101 = 10).
        for (int i = 0; i < count; ++i)
            random->push(0.06f + 0.88f * static_cast<float>((i * 37) % 101) / 101.0f);
    }

    std::string shown() { return view()->plainText(); }
};

// Still and moving suggest the hours, whatever was typed before.
struct HoursCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* option;
    const char* typed;
    const char* expected;
};

// Needs no charts, since the hours box and the options work without them; hence the plain
// WindowTest as base.
class StillMovingHours : public WindowTest, public ::testing::WithParamInterface<HoursCase> {};

TEST_P(StillMovingHours, ClickSetsTheHours) {
    const HoursCase& c = GetParam();
    combo("cmbMainHours")->setEditText(QString::fromLatin1(c.typed));
    // Moving is already checked in a new window, so the Moving cases click an option whose state
    // does not change. The hours must therefore follow the click itself: a handler waiting for a
    // toggle would leave the typed "7" standing.
    clickOption(control<QRadioButton>(c.option));
    EXPECT_EQ(window->hoursText(), c.expected);
}

// The typed texts cover a number outside the list, an empty box and a fraction; in each case the
// text is replaced outright, so "1.5" becomes "4".
INSTANTIATE_TEST_SUITE_P(
    Cases, StillMovingHours,
    ::testing::Values(HoursCase{"StillOverTyped", "optMainStillMoving1", "7", "2"},
                      HoursCase{"MovingOverTyped", "optMainStillMoving2", "7", "4"},
                      HoursCase{"StillOverEmpty", "optMainStillMoving1", "", "2"},
                      HoursCase{"MovingOverFraction", "optMainStillMoving2", "1.5", "4"}),
    [](const ::testing::TestParamInfo<HoursCase>& info) { return std::string(info.param.name); });

TEST_F(WindowActions, StillThenMovingAgain) {
    clickOption(option("optMainStillMoving1"));
    EXPECT_TRUE(window->isStill());
    EXPECT_EQ(window->hoursText(), "2");
    clickOption(option("optMainStillMoving2"));
    EXPECT_FALSE(window->isStill());
    EXPECT_EQ(window->hoursText(), "4");
}

TEST_F(WindowActions, EveryChartButSocialDisablesGenerateAndSocial) {
    loadChart(1, {{100, "Orcs"}});
    loadChart(3, {{100, "Wolves"}});
    loadChart(4, {{100, "Spring"}});
    loadChart(5, {{100, "Swamp"}});
    // Slots 6 and 7 are filled too, so that slot 2 is the only empty one from 1 to 7 and alone
    // accounts for the two disabled buttons.
    loadChart(6, {{100, "Dragon"}});
    loadChart(7, {{100, "Bear"}});
    emit window->chartsChanged();
    EXPECT_FALSE(button("cmdEGenerate")->isEnabled());
    EXPECT_FALSE(button("cmdSecSocial")->isEnabled());
    EXPECT_TRUE(button("cmdSecVeg")->isEnabled());
    EXPECT_TRUE(button("cmdSecWater")->isEnabled());
    EXPECT_TRUE(button("cmdSecTerrain")->isEnabled());
    EXPECT_TRUE(button("cmdSecWeather")->isEnabled());
}

TEST_F(WindowActions, ClearDisablesTheOutputButtons) {
    window->showBody("\\b Terrain: \\plain\\f2\\fs17 Swamp");
    // The range is evaluated before the loop variable exists, so button(...) here still calls the
    // fixture's method, while inside the loop button is the pointer.
    for (QPushButton* button :
         {button("cmdECopy"), button("cmdESave"), button("cmdEPrint"), button("cmdEClear")})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button("cmdEClear"), Qt::LeftButton);
    EXPECT_EQ(shown(), "No encounters generated.");
    // Plain text would hide formatting left over from the earlier body, so the RTF is compared as
    // well.
    EXPECT_EQ(view()->rtf(), resultDocument("No encounters generated."));
    for (QPushButton* button :
         {button("cmdECopy"), button("cmdESave"), button("cmdEPrint"), button("cmdEClear")})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
}

TEST_F(WindowActions, ABodyWithoutVisibleTextIsNoResult) {
    // The body holds only control words, and the last space merely ends the last of them. Whether
    // there is a result depends on visible text, not on the body being empty.
    window->showBody("\\b \\plain\\f2\\fs17 ");
    EXPECT_FALSE(window->hasResult());
    EXPECT_FALSE(button("cmdECopy")->isEnabled());
    EXPECT_FALSE(button("cmdEClear")->isEnabled());
}

TEST_F(WindowActions, GenerateWithNoEncounterSaysSo) {
    loadEveryChart(10);
    ASSERT_TRUE(button("cmdEGenerate")->isEnabled());
    // A draw r gives the roll floor(r * 100) + 1, so 0.7 gives 71.
    for (int i = 0; i < 10; ++i) random->push(0.7f);  // every roll 71, above the only limit
    QTest::mouseClick(button("cmdEGenerate"), Qt::LeftButton);
    EXPECT_EQ(shown(), "No encounters.");
    // "No encounters." is a result that can be copied and cleared, unlike the starting text "No
    // encounters generated.", which leaves these buttons disabled.
    EXPECT_TRUE(button("cmdECopy")->isEnabled());
    EXPECT_TRUE(button("cmdEClear")->isEnabled());
    EXPECT_TRUE(platform.fake.messages.empty());
}

// With a limit of 100 every ordinary roll yields an encounter, so the list ends only at its cap of
// 25 lines, with a warning.
TEST_F(WindowActions, ChartThatCannotBeExceededGivesTwentyFiveSortedLines) {
    loadEveryChart(100);
    pushOrdinaryDraws(400);
    QTest::mouseClick(button("cmdEGenerate"), Qt::LeftButton);
    // An assertion, not an expectation, because the check of the first detail below makes sense
    // only after exactly one message.
    ASSERT_EQ(platform.fake.messages,
              std::vector<std::string>{"Warning: too many encounters generated"});
    // Its detail names the reason: the moving column reaches 100.
    EXPECT_NE(platform.fake.details.at(0).find("moving column reaches 100"), std::string::npos)
        << platform.fake.details.at(0);
    const std::vector<std::string> shownLines = lines(shown());
    ASSERT_EQ(shownLines.size(), 25u) << shown();
    const QRegularExpression format(QStringLiteral("^(\\d\\d):(\\d\\d) - Orcs \\(size \\d+\\)$"));
    // Below every possible minute, so the first line always passes the order check.
    int previous = -1;
    for (const std::string& line : shownLines) {
        const QRegularExpressionMatch match = format.match(QString::fromStdString(line));
        ASSERT_TRUE(match.hasMatch()) << line;
        // "03:45" gives 3 * 60 + 45 = 225; the latest time allowed, 240, reads "04:00".
        const int minute = match.captured(1).toInt() * 60 + match.captured(2).toInt();
        EXPECT_GE(minute, 1) << line;
        EXPECT_LE(minute, 240) << line;  // within the 4 hours
        // Equal minutes are allowed: two encounters may fall on the same one.
        EXPECT_GE(minute, previous) << line;
        previous = minute;
    }
}

// Hours texts beyond the usual still give a full, readable list.
class GenerateWithOddHours : public WindowActions,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(GenerateWithOddHours, GivesASaneList) {
    loadEveryChart(100);
    pushOrdinaryDraws(400);
    // Set after the charts are loaded and just before the click, so Generate reads this text and
    // not the starting "4".
    combo("cmbMainHours")->setEditText(QString::fromLatin1(GetParam()));
    QTest::mouseClick(button("cmdEGenerate"), Qt::LeftButton);
    const std::vector<std::string> shownLines = lines(shown());
    ASSERT_EQ(shownLines.size(), 25u) << shown();
    // The hour may have more than two digits here, as in "12345:07", since 99999 hours reach far
    // beyond a day.
    const QRegularExpression format(QStringLiteral("^\\d{2,}:\\d\\d - Orcs \\(size \\d+\\)$"));
    for (const std::string& line : shownLines)
        EXPECT_TRUE(format.match(QString::fromStdString(line)).hasMatch()) << line;
}

// The values are huge, negative, not a number, zero, and beyond the range of a double in both
// directions.
INSTANTIATE_TEST_SUITE_P(Hours, GenerateWithOddHours,
                         ::testing::Values("1e9", "-5", "99999", "abc", "0", "1e999", "-1e999"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Named by index because a value such as "-5" holds a character that
                             // test names may not have; "Case1" is that one.
                             return "Case" + std::to_string(info.index);
                         });

struct RollCase {
    const char* name;
    const char* button;
    std::int16_t slot;
    const char* rowText;
    // Used up in this order; the test fails if any is left over.
    std::vector<float> draws;
    const char* expected;
};

// Each case fills one slot with a single row of limit 100, so whatever the roll, that row is found
// and only the label and number vary.
class SingleRolls : public WindowActions, public ::testing::WithParamInterface<RollCase> {};

TEST_P(SingleRolls, ShowTheLabelAndTheRoll) {
    const RollCase& c = GetParam();
    loadChart(c.slot, {{100, c.rowText}});
    emit window->chartsChanged();
    for (const float r : c.draws) random->push(r);
    auto* roll = control<QPushButton>(c.button);
    ASSERT_TRUE(roll->isEnabled());
    QTest::mouseClick(roll, Qt::LeftButton);
    EXPECT_EQ(shown(), c.expected);
    // Text alone would not show a skipped draw; an empty queue proves that the roll took all of
    // them.
    EXPECT_EQ(random->remaining(), 0u);
    EXPECT_TRUE(button("cmdECopy")->isEnabled());
}

// In the social case the number shown comes from the first draw: 0.305 gives 31. In the
// vegetation, water and terrain cases it comes from the second, as with forRoll(87, 100) and 87.
// The link case uses both draws yet shows no number. Labels are compared to the letter, including
// the space before the colon in "[Vegetation :87]".
INSTANTIATE_TEST_SUITE_P(Cases, SingleRolls,
                         ::testing::Values(RollCase{"Social",
                                                    "cmdSecSocial",
                                                    2,
                                                    "Elves",
                                                    {0.305f, 0.5f},
                                                    "Social/Culture: Elves [Social/Culture:31]"},
                                           RollCase{"Vegetation",
                                                    "cmdSecVeg",
                                                    3,
                                                    "Wolves",
                                                    {0.3f, ScriptedRandom::forRoll(87, 100)},
                                                    "Vegetation: Wolves [Vegetation :87]"},
                                           RollCase{"Water",
                                                    "cmdSecWater",
                                                    4,
                                                    "Spring",
                                                    {0.3f, ScriptedRandom::forRoll(12, 100)},
                                                    "Water Source: Spring [Water Source:12]"},
                                           RollCase{"Terrain",
                                                    "cmdSecTerrain",
                                                    5,
                                                    "Swamp",
                                                    {0.3f, ScriptedRandom::forRoll(57, 100)},
                                                    "Terrain: Swamp [Terrain:57]"},
                                           RollCase{"LinkToEmptyUniversal",
                                                    "cmdSecSocial",
                                                    2,
                                                    "!M",
                                                    {0.3f, 0.3f},
                                                    "Social/Culture: U. Monsters"}),
                         [](const ::testing::TestParamInfo<RollCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(WindowActions, WeatherForAnEmptySeasonShowsItsFallback) {
    QTest::mouseClick(button("cmdSecWeather"), Qt::LeftButton);
    EXPECT_EQ(shown(), "Weather:Spring weather change");
    // Indexes start at 0, so 3 is the fourth season, Winter. The second click must replace the
    // Spring text, not add to it.
    combo("cmbSecWeather")->setCurrentIndex(3);
    QTest::mouseClick(button("cmdSecWeather"), Qt::LeftButton);
    EXPECT_EQ(shown(), "Weather:Winter weather change");
    EXPECT_TRUE(button("cmdEClear")->isEnabled());
}

TEST_F(WindowActions, WeatherReportStandsBelowItsLabel) {
    // A reference into the store, so the row below lands in the session itself. No signal is sent:
    // the weather button is enabled from the start and reads the rows when clicked.
    WeatherChart& spring = session.store().weatherCharts[kSpring];
    spring.rows = {{"Mild", "Dry", "Clear", "None", "Calm"}};
    for (int i = 0; i < 5; ++i) random->push(0.5f);
    QTest::mouseClick(button("cmdSecWeather"), Qt::LeftButton);
    const std::vector<std::string> shownLines = lines(shown());
    // One label line and one for each of the row's five texts; asserted first because the checks
    // below index up to 5.
    ASSERT_EQ(shownLines.size(), 6u) << shown();
    EXPECT_EQ(shownLines[0], "Weather:");
    EXPECT_NE(shownLines[1].find("Temperature"), std::string::npos);
    EXPECT_NE(shownLines[1].find("Mild"), std::string::npos);
    EXPECT_NE(shownLines[5].find("Calm"), std::string::npos);
}

// Enter clicks Generate from wherever the focus is, except on another button.
class EnterKey : public WindowActions, public ::testing::WithParamInterface<const char*> {};

// Finds the widget that gets the key. The hours box's inner line edit is reached through its combo
// box, and the window needs its own case because findChild searches only below it. An unknown name
// gives null, which the test asserts against.
QWidget* receiverNamed(EncountersWindow& window, const std::string& name) {
    if (name == "hoursLineEdit")
        return window.findChild<QComboBox*>(QStringLiteral("cmbMainHours"))->lineEdit();
    if (name == "frmEncounters") return &window;
    return window.findChild<QWidget*>(QString::fromStdString(name));
}

TEST_P(EnterKey, TriggersGenerate) {
    loadEveryChart(10);
    for (int i = 0; i < 10; ++i) random->push(0.7f);
    QWidget* receiver = receiverNamed(*window, GetParam());
    ASSERT_NE(receiver, nullptr);
    // The key is sent straight to the receiver, so the window need not be shown or the widget
    // focused.
    QTest::keyClick(receiver, Qt::Key_Return);
    EXPECT_EQ(shown(), "No encounters.");
}

INSTANTIATE_TEST_SUITE_P(Receivers, EnterKey,
                         ::testing::Values("hoursLineEdit", "cmbMainHours", "cmbSecWeather",
                                           "optMainStillMoving1", "rtbEncounters", "cmdEGenerate",
                                           "lblDBTotal", "frmEncounters"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST_F(WindowActions, EnterInTheHoursBoxKeepsTheHoursList) {
    loadEveryChart(10);
    for (int i = 0; i < 10; ++i) random->push(0.7f);
    combo("cmbMainHours")->setEditText(QStringLiteral("3"));
    // The keypad's Enter is a different key code from Return, which the other tests send.
    QTest::keyClick(combo("cmbMainHours")->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(shown(), "No encounters.");
    // By default an editable combo box adds the typed text to its list on Enter. "3" is not among
    // the five entries, so a count of 6 would reveal that.
    EXPECT_EQ(combo("cmbMainHours")->count(), 5);
    EXPECT_EQ(window->hoursText(), "3");
}

TEST_F(WindowActions, EnterOnAnotherButtonPressesThatButton) {
    // Enables Generate; otherwise its count of 0 below would prove nothing.
    loadEveryChart(10);
    window->showBody("\\b Terrain: \\plain\\f2\\fs17 Swamp");
    QSignalSpy copy(button("cmdECopy"), &QPushButton::clicked);
    QSignalSpy generate(button("cmdEGenerate"), &QPushButton::clicked);
    QTest::keyClick(button("cmdECopy"), Qt::Key_Return);
    EXPECT_EQ(copy.count(), 1);
    EXPECT_EQ(generate.count(), 0);
    EXPECT_EQ(shown(), "Terrain: Swamp");
}

TEST_F(WindowActions, EnterDoesNothingWhileGenerateIsDisabled) {
    ASSERT_FALSE(button("cmdEGenerate")->isEnabled());
    QTest::keyClick(combo("cmbMainHours")->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(shown(), "No encounters generated.");
    // The text alone could hide a generation that rolled and showed nothing, so the draws are
    // counted too.
    EXPECT_EQ(random->drawCount, 0);
}

TEST_F(WindowActions, EscClicksTheDiceClearButtonOnly) {
    loadEveryChart(10);
    window->showBody("\\b Terrain: \\plain\\f2\\fs17 Swamp");
    QSignalSpy diceClear(button("cmdDBClear"), &QPushButton::clicked);
    QSignalSpy generate(button("cmdEGenerate"), &QPushButton::clicked);
    QSignalSpy resultClear(button("cmdEClear"), &QPushButton::clicked);
    // The list's type is spelled out because the three receivers have different static types. One
    // Esc to each makes the expected dice clear count 3.
    for (QWidget* receiver : std::initializer_list<QWidget*>{combo("cmbMainHours")->lineEdit(),
                                                             view(), button("cmdECopy")})
        QTest::keyClick(receiver, Qt::Key_Escape);
    EXPECT_EQ(diceClear.count(), 3);
    EXPECT_EQ(generate.count(), 0);
    EXPECT_EQ(resultClear.count(), 0);
    EXPECT_EQ(shown(), "Terrain: Swamp");
}

}  // namespace
}  // namespace olvar::testing

namespace olvar::testing {
namespace {

// At every start the focus is in the hours box, not on a dice button: Enter generates.
TEST_F(WindowActions, EnterAtStartGenerates) {
    loadEveryChart(10);

    window->show();
    window->activateWindow();
    // Only an active window has a focus widget, so reading it earlier could give null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // In an editable combo box the focus may be reported for the box or for the line edit inside
    // it; both count.
    EXPECT_TRUE(focused == combo("cmbMainHours") ||
                focused->parentWidget() == combo("cmbMainHours"))
        << focused->objectName().toStdString();
    for (int i = 0; i < 10; ++i) random->push(0.7f);
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_EQ(shown(), "No encounters.");
    // Still the starting "0": Enter did not press a dice button.
    EXPECT_EQ(label("lblDBResult")->text(), QStringLiteral("0"));
}

}  // namespace
}  // namespace olvar::testing
