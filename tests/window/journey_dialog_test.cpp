// SPDX-License-Identifier: MIT
// The journey dialog and the window's Journey action, offscreen.
#include <gtest/gtest.h>

#include <sstream>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>

#include "cli/cli_options.h"
#include "cli/journey_command.h"
#include "journeys/day_plan.h"
#include "journeys/journey_document.h"
#include "journeys/journey_random.h"
#include "output/print_report.h"
#include "support/fake_settings.h"
#include "support/sample_store.h"
#include "view/result_view.h"
#include "window/tools/journey/journey_action.h"
#include "window/tools/journey/journey_dialog.h"
#include "window_fixture.h"

namespace olvar {
namespace {

using olvar::testing::FakeSettings;

// The day plan a dialog starts with when no usable one is stored. Its segments add up to 4 + 4 +
// 16 = 24 hours, the most a day may hold.
const std::vector<Segment> kTravel{
    {SegmentMode::Moving, 4}, {SegmentMode::Moving, 4}, {SegmentMode::Still, 16}};

// Tests the dialog without the window. The charts and the settings are new for each test, so one
// test can empty charts or store values without touching another, while two dialogs within a test
// share them.
class JourneyDialogTest : public ::testing::Test {
  protected:
    std::unique_ptr<ChartStore> store = olvar::testing::loadSampleStore();
    FakeSettings settings;

    bool okEnabled(const JourneyDialog& dialog) const {
        return dialog.bbxJourney->button(QDialogButtonBox::Ok)->isEnabled();
    }
};

TEST_F(JourneyDialogTest, StartsFromTheDefaultsAndTheWindowsSeason) {
    // Autumn is passed because a Journey left alone is in spring, so the check on the season shows
    // that the constructor's argument was used.
    const JourneyDialog dialog(*store, settings, kAutumn);
    const Journey journey = dialog.journey(1234);
    EXPECT_EQ(journey.days, 1);
    // Minutes after midnight: 360 is 06:00.
    EXPECT_EQ(journey.startMinute, 360);
    EXPECT_EQ(journey.plan, kTravel);
    EXPECT_EQ(journey.season, kAutumn);
    EXPECT_EQ(journey.persistence, 0.5);
    EXPECT_TRUE(journey.dailySlots.empty());
    // With the seed field empty, the seed is derived from the clock value given to journey(), so a
    // fixed value makes the result repeatable.
    EXPECT_EQ(journey.seed, journeySeedFromClock(1234));
    EXPECT_TRUE(okEnabled(dialog));
    // The dialog is never shown, so isVisible() would be false for its label in either case.
    // isHidden() tells whether the label itself was hidden.
    EXPECT_TRUE(dialog.lblJourneyProblem->isHidden());
}

TEST_F(JourneyDialogTest, SaysWhichChartsAreMissing) {
    // The charts stay in the store and lose only their rows, which is enough to make them count as
    // missing. The message must name all three, not just the first.
    store->charts[kSocialSlot].rows.clear();
    store->charts[kVegetationSlot].rows.clear();
    store->charts[kTerrainSlot].rows.clear();
    const JourneyDialog dialog(*store, settings, kSpring);
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_EQ(dialog.lblJourneyProblem->text().toStdString(),
              "A journey needs charts with rows for: Social/Culture, Vegetation, Terrain.");
}

TEST_F(JourneyDialogTest, PlanRowsAreAddedRemovedAndReordered) {
    JourneyDialog dialog(*store, settings, kSpring);
    // The preset is chosen in one control and applied with another, so the plan is read after the
    // click. The two segments replace the three default ones.
    dialog.cmbJourneyPreset->setCurrentIndex(2);
    EXPECT_EQ(dialog.cmbJourneyPreset->currentText().toStdString(),
              "Forced march: moving 12, still 12");
    dialog.cmdJourneyPreset->click();
    EXPECT_EQ(dayPlanText(dialog.plan()), "moving 12, still 12");

    dialog.tblJourneyPlan->selectRow(1);
    // The selection has to follow the moved row. Were it left on row 1, the Down click below would
    // act on the last row and the order would not come back.
    dialog.cmdJourneyUp->click();
    EXPECT_EQ(dayPlanText(dialog.plan()), "still 12, moving 12");
    dialog.cmdJourneyDown->click();
    EXPECT_EQ(dayPlanText(dialog.plan()), "moving 12, still 12");

    // A third segment makes the day longer than 24 hours.
    dialog.tblJourneyPlan->selectRow(0);
    // The new segment goes in after the selected row and becomes the selected one. The total is
    // then 12 + 4 + 12 = 28 hours, which disables OK.
    dialog.cmdJourneyAdd->click();
    EXPECT_EQ(dayPlanText(dialog.plan()), "moving 12, moving 4, still 12");
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_EQ(dialog.lblJourneyProblem->text().toStdString(),
              "The journey cannot start: the segments add up to 28 hours, more than 24.");
    // Nothing is selected anew before this click, so it removes the segment just added. Had row 0
    // still been selected, moving 12 would have gone instead.
    dialog.cmdJourneyRemove->click();
    EXPECT_EQ(dayPlanText(dialog.plan()), "moving 12, still 12");
    EXPECT_TRUE(okEnabled(dialog));

    dialog.cmbJourneyPreset->setCurrentIndex(1);
    dialog.cmdJourneyPreset->click();
    EXPECT_EQ(dayPlanText(dialog.plan()), "still 24");
}

TEST_F(JourneyDialogTest, ASeedBeyondThirtyTwoBitsIsRefused) {
    JourneyDialog dialog(*store, settings, kSpring);
    // This is 2 to the power of 32, the first value that no longer fits. One less is the largest
    // seed and must pass unchanged.
    dialog.txtJourneySeed->setText(QStringLiteral("4294967296"));
    EXPECT_FALSE(okEnabled(dialog));
    dialog.txtJourneySeed->setText(QStringLiteral("4294967295"));
    EXPECT_TRUE(okEnabled(dialog));
    // A typed seed takes precedence over the clock value, so the 0 passed here has no effect.
    EXPECT_EQ(dialog.journey(0).seed, 4294967295u);
}

TEST_F(JourneyDialogTest, RemembersItsValuesButNotTheSeason) {
    {
        // The first dialog is destroyed at the end of this block, so what the second one knows can
        // only have come through the settings. Values are stored by the explicit saveSettings()
        // call.
        JourneyDialog dialog(*store, settings, kSpring);
        dialog.spnJourneyDays->setValue(30);
        dialog.tedJourneyStart->setTime(QTime(5, 45));
        // The plan adds up to 18 hours and puts the still segment first, so it differs from the
        // default in length as well as in order.
        dialog.setPlan({{SegmentMode::Still, 8}, {SegmentMode::Moving, 10}});
        dialog.spnJourneyPersistence->setValue(0.8);
        dialog.chkJourneyVeg->setChecked(true);
        dialog.chkJourneyTerrain->setChecked(true);
        dialog.txtJourneySeed->setText(QStringLiteral("4242"));
        // A season is picked by hand so that the later check can tell a remembered season from the
        // one given to the second dialog.
        dialog.cmbJourneySeason->setCurrentIndex(3);
        dialog.saveSettings();
    }
    EXPECT_EQ(settings.settings.at("Journey/Plan"), "still 8, moving 10");
    const JourneyDialog again(*store, settings, kSummer);
    const Journey journey = again.journey(0);
    EXPECT_EQ(journey.days, 30);
    EXPECT_EQ(journey.startMinute, 5 * 60 + 45);
    EXPECT_EQ(dayPlanText(journey.plan), "still 8, moving 10");
    // 0.8 has no exact binary form and has been through the settings, so the comparison allows for
    // rounding, unlike those with 0.5.
    EXPECT_DOUBLE_EQ(journey.persistence, 0.8);
    EXPECT_EQ(journey.dailySlots, (std::vector<ChartSlot>{kVegetationSlot, kTerrainSlot}));
    EXPECT_EQ(journey.season, kSummer);
    // The seed is not: the next journey is a new one.
    EXPECT_TRUE(again.txtJourneySeed->text().isEmpty());
    EXPECT_EQ(settings.settings.count("Journey/Seed"), 0u);
}

// Every label and check box has a mnemonic of its own, shown as a mnemonic (no literal "&"), and
// each leads to its control.
TEST_F(JourneyDialogTest, MnemonicsAreDistinctAndLeadToTheirControls) {
    JourneyDialog dialog(*store, settings, kSpring);
    QList<QChar> letters;
    // Takes the letter after the first ampersand in lower case, so that "&Days" and "&delete"
    // would clash. Text without an ampersand, or with one at its very end, gives a null character.
    const auto mnemonic = [](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().contains(QLatin1Char('&'))) continue;
        // A label's mnemonic moves the focus to its buddy, so without a buddy the letter would
        // lead nowhere.
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        letters << mnemonic(label->text());
    }
    // This takes in push buttons and check boxes alike. Only a check box must have a letter, but
    // the letter of any other button still joins the list and must not clash.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        const QChar letter = mnemonic(button->text());
        if (qobject_cast<const QCheckBox*>(button)) {
            EXPECT_FALSE(letter.isNull()) << button->text().toStdString();
        }
        if (!letter.isNull()) letters << letter;
    }
    for (const QChar letter : letters)
        EXPECT_EQ(letters.count(letter), 1) << QString(letter).toStdString();
    // Without a lower bound the loops would also pass if they found no labels or buttons.
    EXPECT_GE(letters.size(), 14);
}

TEST_F(JourneyDialogTest, DamagedSettingsFallBackToTheDefaults) {
    // Each value is unusable in its own way: two numbers out of range, an unknown segment mode and
    // a time that is not one. A bad value gives way to the default and is not cut to the nearest
    // limit: 9999 days become 1.
    settings.settings["Journey/Days"] = "9999";
    settings.settings["Journey/Plan"] = "sailing 3";
    settings.settings["Journey/Start"] = "noon";
    settings.settings["Journey/Persistence"] = "7";
    const Journey journey = JourneyDialog(*store, settings, kSpring).journey(0);
    EXPECT_EQ(journey.days, 1);
    EXPECT_EQ(journey.plan, kTravel);
    EXPECT_EQ(journey.startMinute, 360);
    EXPECT_EQ(journey.persistence, 0.5);
}

class JourneyWindowTest : public olvar::testing::WindowTest {
  protected:
    // A journey needs charts with rows, so the sample charts are put in the session's store before
    // each test.
    void SetUp() override { session.store() = *olvar::testing::loadSampleStore(); }
};

TEST_F(JourneyWindowTest, CtrlJIsTheJourneyAction) {
    const auto* action = window->findChild<QAction*>(QStringLiteral("actJourney"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    // The action must be in the window's own list, which ties its shortcut to the window and not
    // just to a menu. The cast is needed only because contains() takes a non-const pointer;
    // nothing is changed.
    EXPECT_TRUE(window->actions().contains(const_cast<QAction*>(action)));
}

TEST_F(JourneyWindowTest, TheActionOpensTheDialogShowsTheJourneyAndRemembersIt) {
    platform.fake.settings["Journey/Days"] = "2";
    platform.fake.settings["Journey/Seed"] = "7";  // written by an earlier version
    bool opened = false;
    // The dialog is modal and holds up trigger(), so it is answered from a timer that fires while
    // it is open. The seed field is checked before anything is typed into it, which shows that the
    // stored 7 was ignored.
    QTimer::singleShot(0, window.get(), [this, &opened] {
        auto* dialog = window->findChild<JourneyDialog*>();
        if (!dialog) return;
        opened = dialog->isModal() && dialog->isVisible();
        opened = opened && dialog->txtJourneySeed->text().isEmpty();
        dialog->spnJourneyDays->setValue(3);
        dialog->txtJourneySeed->setText(QStringLiteral("11"));
        dialog->bbxJourney->button(QDialogButtonBox::Ok)->click();
    });
    window->findChild<QAction*>(QStringLiteral("actJourney"))->trigger();
    EXPECT_TRUE(opened);

    // The start time and persistence are not set, so the comparison also needs the dialog's
    // defaults to agree with those of Journey. With equal values and seed, the whole document must
    // be the same text.
    Journey expected;
    expected.days = 3;
    expected.plan = kTravel;
    expected.season = window->currentSeason();
    expected.seed = 11;
    EXPECT_EQ(view()->rtf(), journeyDocument(session.store(), expected));
    EXPECT_EQ(platform.fake.settings.at("Journey/Days"), "3");
}

TEST_F(JourneyWindowTest, TheWindowShowsTheCommandLinesDocumentByteForByte) {
    // Both sides must work from the same charts, so the sample folder is named here to match the
    // store filled in SetUp().
    const cli::ParseOutcome parsed = cli::parseArguments(
        {"--charts", OLVAR_SAMPLES_DIR, "--seed", "2024", "--season", "winter", "--rtf", "journey",
         "--days", "4", "--plan", "moving 4, moving 4, still 16", "--start", "07:00",
         "--persistence", "0.7", "--daily", "social,water"});
    ASSERT_EQ(parsed.error, "");
    std::ostringstream out;
    std::ostringstream errors;
    ASSERT_EQ(cli::runJourney(parsed.options, out, errors), 0) << errors.str();

    // The same values through the dialog.
    JourneyDialog dialog(session.store(), platform, kWinter);
    dialog.spnJourneyDays->setValue(4);
    dialog.tedJourneyStart->setTime(QTime(7, 0));
    dialog.spnJourneyPersistence->setValue(0.7);
    dialog.chkJourneySocial->setChecked(true);
    dialog.chkJourneyWater->setChecked(true);
    dialog.txtJourneySeed->setText(QStringLiteral("2024"));
    showJourney(*window, dialog.journey(0));

    // The command ends its output with a line break that the document in the window does not have,
    // hence the one added here.
    EXPECT_EQ(view()->rtf() + "\n", out.str());
    EXPECT_TRUE(button("cmdEPrint")->isEnabled());
}

TEST_F(JourneyWindowTest, ThePrintedReportGivesTheJourneysParametersWhileItIsShown) {
    // The start, season, persistence and daily rolls keep their defaults, and the text must still
    // spell them out: 06:00, Spring, 0.5 and none.
    Journey journey;
    journey.days = 2;
    journey.plan = kTravel;
    journey.seed = 5;
    showJourney(*window, journey);
    const std::string parameters = shownJourneyParameters(*window);
    EXPECT_EQ(parameters,
              "2 days from 06:00; plan: moving 4, moving 4, still 16; season: Spring; weather "
              "persistence: 0.5; daily rolls: none; seed: 5");
    ReportParameters report;
    report.journey = parameters;
    // Only the start of the entry is looked for: the underlined heading, then a return to plain
    // text at 24 half-points, which is 12 points.
    EXPECT_NE(reportDocument(report, view()->rtf())
                  .find("\\ul Journey\\plain\\f2\\fs24 : 2 days from 06:00; plan: "),
              std::string::npos);

    // Clearing the result must also drop the parameters, or a later report would describe a
    // journey that is no longer shown.
    button("cmdEClear")->click();
    EXPECT_EQ(shownJourneyParameters(*window), "");
}

}  // namespace
}  // namespace olvar
