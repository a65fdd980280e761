// SPDX-License-Identifier: MIT
// The Chart Odds window on a real main window, offscreen.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>

#include "odds/chart_odds.h"
#include "support/scripted_random.h"
#include "window/tools/chart_odds/chance_bar_delegate.h"
#include "window/tools/chart_odds/chart_odds_action.h"
#include "window/tools/chart_odds/chart_odds_window.h"
#include "window/tools/tool_window.h"
#include "window_fixture.h"

namespace olvar::testing {
namespace {

// Drives the Chart Odds window through the main window that owns it. SetUp() writes a main and a
// vegetation chart straight into the session's store, open() triggers the menu action, and the
// tests then read the table, the stretch label and the selection. Rolls come from a scripted
// random source, so their values must be pushed before the button or action that uses them. The
// tests on stored places rebuild the main window on the same platform and session, whose settings
// outlive it.
class ChartOddsTest : public WindowTest {
  protected:
    void SetUp() override {
        // Moving: 10, 80 (10% and 70%); still: 50, 60 (50% and 10%).
        ChartRecord& main = session.store().charts[kMainSlot];
        // The first two numbers are the upper ends of the row's moving and still ranges, so a
        // chance is the end less the one before: 80 - 10 = 70 moving, 60 - 50 = 10 still. The last
        // number is the line shown in the table.
        main.rows = {ChartEntry{10, 50, "Wolves", 2}, ChartEntry{80, 60, "!Q", 3}};
        main.fileName = "Trail.oen";
        loadChart(kVegetationSlot, {{50, "Oaks"}, {95, "\\b Pines"}});
        session.store().charts[kVegetationSlot].rows[1].line = 3;
    }

    // EXPECT is used because ASSERT can't leave a function that returns a value. A missing action
    // therefore goes on to the lookup, and the callers assert that the result is not null.
    ChartOddsWindow* open() {
        QAction* action = control<QAction>("actChartOdds");
        EXPECT_NE(action, nullptr);
        if (action) action->trigger();
        return window->findChild<ChartOddsWindow*>(QStringLiteral("frmChartOdds"));
    }

    static void choose(ChartOddsWindow* odds, ChartSlot slot) {
        // Each entry carries its slot number as data. The list holds only some of the slots, so an
        // entry's position says nothing about its slot.
        odds->cmbOddsChart->setCurrentIndex(odds->cmbOddsChart->findData(slotNumber(slot)));
    }

    // A cell without an item reads as empty text, so an isEmpty() check alone can't tell a blank
    // cell from a missing one.
    static QString cell(ChartOddsWindow* odds, int row, int column) {
        const QTableWidgetItem* item = odds->tblOddsRows->item(row, column);
        return item ? item->text() : QString();
    }
};

TEST_F(ChartOddsTest, CtrlIOpensTheWindowOnTheMainChart) {
    QAction* action = control<QAction>("actChartOdds");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("Chart Odds\u2026"));
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_TRUE(window->actions().contains(action));

    ChartOddsWindow* odds = open();
    ASSERT_NE(odds, nullptr);
    EXPECT_TRUE(odds->isVisible());
    // The window is a child of the main window, which is how findChild() reaches it, and still a
    // top-level window of its own.
    EXPECT_TRUE(odds->isWindow());
    // Opening again raises the same window.
    EXPECT_EQ(openChartOdds(*window), odds);
    EXPECT_EQ(window->findChildren<ChartOddsWindow*>().size(), 1);

    // SetUp() fills two slots, and only those are offered.
    EXPECT_EQ(odds->cmbOddsChart->count(), 2);
    EXPECT_EQ(odds->cmbOddsChart->currentText(), QStringLiteral("Main \u2014 Trail.oen"));
    ASSERT_EQ(odds->tblOddsRows->rowCount(), 2);
    EXPECT_EQ(cell(odds, 0, ChartOddsWindow::kLineColumn), QStringLiteral("2"));
    EXPECT_EQ(cell(odds, 0, ChartOddsWindow::kRangeColumn), QStringLiteral("1-10"));
    // A range starts one above the end of the row before: after 10 comes 11-80.
    EXPECT_EQ(cell(odds, 1, ChartOddsWindow::kRangeColumn), QStringLiteral("11-80"));
    EXPECT_EQ(cell(odds, 1, ChartOddsWindow::kTextColumn), QStringLiteral("\u2192 nothing"));
    EXPECT_TRUE(cell(odds, 1, ChartOddsWindow::kHazardColumn).contains("unknown link letter Q"));
    EXPECT_TRUE(cell(odds, 0, ChartOddsWindow::kHazardColumn).isEmpty());
    // Row 2 links nowhere: only row 1 gives an encounter.
    EXPECT_TRUE(odds->lblOddsStretch->text().contains("<b>Moving: an encounter on 10% of rolls"))
        << odds->lblOddsStretch->text().toStdString();
}

TEST_F(ChartOddsTest, TheChanceColumnFollowsTheStillOption) {
    ChartOddsWindow* odds = open();
    ASSERT_NE(odds, nullptr);
    // The chance is read as a number from its own role, not from the rounded cell text. The
    // tolerance is needed because 0.10 has no exact binary form.
    const auto chance = [&](int row) {
        return odds->tblOddsRows->item(row, ChartOddsWindow::kChanceColumn)
            ->data(kChanceRole)
            .toDouble();
    };
    EXPECT_NEAR(chance(0), 0.10, 1e-12);
    EXPECT_NEAR(chance(1), 0.70, 1e-12);
    // The open table must follow the click without being reopened. Still uses the ends 50 and 60,
    // so row 2 now covers 51-60, which is 10%.
    option("optMainStillMoving1")->click();
    EXPECT_NEAR(chance(0), 0.50, 1e-12);
    EXPECT_NEAR(chance(1), 0.10, 1e-12);
    EXPECT_EQ(cell(odds, 1, ChartOddsWindow::kRangeColumn), QStringLiteral("51-60"));
    EXPECT_EQ(cell(odds, 0, ChartOddsWindow::kChanceColumn), QStringLiteral("50%"));
    EXPECT_TRUE(odds->lblOddsStretch->text().startsWith("<b>Still: an encounter on 50% of rolls"));
    option("optMainStillMoving2")->click();
    EXPECT_NEAR(chance(0), 0.10, 1e-12);
}

TEST_F(ChartOddsTest, ShowsTheRowTheLastRollChose) {
    ChartOddsWindow* odds = open();
    ASSERT_NE(odds, nullptr);
    choose(odds, kVegetationSlot);
    ASSERT_EQ(odds->tblOddsRows->rowCount(), 2);
    // The \b code is left out of the shown text, but as nothing switches the bold off again the
    // row is marked in the hazard column.
    EXPECT_EQ(cell(odds, 1, ChartOddsWindow::kTextColumn), QStringLiteral("Pines"));
    EXPECT_TRUE(cell(odds, 1, ChartOddsWindow::kHazardColumn).contains("bold on and never off"));
    odds->chkOddsLastRoll->setChecked(true);
    EXPECT_TRUE(odds->tblOddsRows->selectedItems().isEmpty());  // no roll yet

    // The Veg button: a percentile draw, then the open-ended roll 70 picks row 2.
    random->pushRoll(10);
    // 70 is above the first row's end of 50 and within the second's 95. The 20 pushed later falls
    // in the first row.
    random->pushRoll(70);
    // The charts were written to the store without the window being told, so the signal is sent by
    // hand before the button is used.
    emit window->chartsChanged();
    // click() does nothing on a disabled button, which would leave the pushed rolls unused and the
    // failure hard to read.
    ASSERT_TRUE(button("cmdSecVeg")->isEnabled());
    button("cmdSecVeg")->click();
    ASSERT_EQ(odds->tblOddsRows->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(odds->tblOddsRows->selectionModel()->selectedRows().front().row(), 1);

    // Roll > Vegetation is the same command: the roll 20 picks row 1.
    random->pushRoll(10);
    random->pushRoll(20);
    control<QAction>("actionVegetation")->trigger();
    ASSERT_EQ(odds->tblOddsRows->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(odds->tblOddsRows->selectionModel()->selectedRows().front().row(), 0);

    // Unticking the box must take the marking away, not just stop it from following later rolls.
    odds->chkOddsLastRoll->setChecked(false);
    EXPECT_TRUE(odds->tblOddsRows->selectedItems().isEmpty());
}

// The stretch figures are the main chart's: they go when another chart is chosen.
TEST_F(ChartOddsTest, TheStretchFiguresShowOnlyForTheMainChart) {
    ChartOddsWindow* odds = open();
    ASSERT_NE(odds, nullptr);
    // isVisible() is true only while the window around the label is shown too, so open() has to
    // come first.
    EXPECT_TRUE(odds->lblOddsStretch->isVisible());
    choose(odds, kVegetationSlot);
    EXPECT_FALSE(odds->lblOddsStretch->isVisible());
    choose(odds, kMainSlot);
    EXPECT_TRUE(odds->lblOddsStretch->isVisible());
}

// A tool window opens beside the main window where the screen has room, not over it.
TEST_F(ChartOddsTest, AToolWindowOpensBesideTheMainWindow) {
    // In the corner of the screen the main window leaves its free room on the right, where the
    // tool is then expected.
    window->move(0, 0);
    window->show();
    // The tool is on the stack although it has a parent. It is destroyed when the test body ends,
    // before the fixture's window, and so is not deleted twice.
    QWidget tool(window.get(), Qt::Window);
    tool.resize(200, 150);
    placeBesideParent(&tool);
    tool.show();
    // right() is the last column inside the frame, so a tool placed directly beside it already has
    // a greater x.
    EXPECT_GT(tool.x(), window->frameGeometry().right()) << tool.x();
    EXPECT_EQ(tool.y(), window->frameGeometry().top());
}

// The Chart Odds window closes by its button and comes back where it was.
TEST_F(ChartOddsTest, ClosesByItsButtonAndComesBackWhereItWas) {
    window->show();
    ChartOddsWindow* odds = open();
    ASSERT_NE(odds, nullptr);
    auto* close = odds->findChild<QPushButton*>(QStringLiteral("cmdToolClose"));
    ASSERT_NE(close, nullptr);
    // Closing must hide the window and not delete it, since odds is used again below.
    close->click();
    EXPECT_FALSE(odds->isVisible());
    // Reopened, it comes back where it was.
    const QPoint was = odds->pos();
    open();
    EXPECT_EQ(odds->pos(), was);
}

// The window's place and size are kept in the settings: the next run opens it there.
TEST_F(ChartOddsTest, ComesBackWhereItWasInTheNextRun) {
    window->show();
    ChartOddsWindow* odds = open();
    ASSERT_NE(odds, nullptr);
    odds->move(230, 170);
    odds->resize(700, 420);
    odds->close();

    // The old window has to go first: a plain assignment would build the new one while the old
    // still lives. The reset also deletes the odds window, so the pointer is stale until open()
    // gives the new one.
    window.reset();
    window = std::make_unique<EncountersWindow>(platform, session);
    window->show();
    odds = open();
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(odds->pos(), QPoint(230, 170));
    EXPECT_EQ(odds->size(), QSize(700, 420));
}

// A damaged or far-off stored place comes back fitted to the screen, as the main window's does.
TEST_F(ChartOddsTest, ADamagedStoredPlaceIsFittedToTheScreen) {
    struct Case {
        const char* left;
        const char* top;
        const char* width;
        const char* height;
    };
    // The first case holds numbers far beyond a screen. The second mixes a large negative number,
    // a text that is no number, one too large for a double and a negative height.
    for (const Case& c : {Case{"99999999", "99999999", "99999999", "99999999"},
                          Case{"-4e7", "x", "1e999", "-30"}}) {
        SCOPED_TRACE(c.left);
        platform.fake.settings["ChartOddsWindow/Left"] = c.left;
        platform.fake.settings["ChartOddsWindow/Top"] = c.top;
        platform.fake.settings["ChartOddsWindow/Width"] = c.width;
        platform.fake.settings["ChartOddsWindow/Height"] = c.height;
        window.reset();
        window = std::make_unique<EncountersWindow>(platform, session);
        window->show();
        ChartOddsWindow* odds = open();
        ASSERT_NE(odds, nullptr);
        const QRect area = odds->screen()->availableGeometry();
        // The upper left corner must lie on the screen and the size must not exceed it. The far
        // corner is not checked.
        EXPECT_TRUE(area.contains(odds->pos())) << odds->x() << "," << odds->y();
        EXPECT_LE(odds->width(), area.width());
        EXPECT_LE(odds->height(), area.height());
        EXPECT_GT(odds->width(), 0);
        EXPECT_GT(odds->height(), 0);
    }
}

TEST_F(ChartOddsTest, TheChanceIsDrawnAsABarAsWideAsTheChance) {
    ChartOddsWindow* odds = open();
    ASSERT_NE(odds, nullptr);
    // A selected row may be painted in the highlight colour, the same colour the bar is looked for
    // in, so the selection is cleared before the picture is taken.
    odds->tblOddsRows->clearSelection();
    const QImage image = odds->tblOddsRows->viewport()->grab().toImage();
    const QColor bar = odds->tblOddsRows->palette().color(QPalette::Highlight);
    const auto barAt = [&](int row, double share) {
        // The rectangle is in viewport coordinates, the same as the grabbed picture, so its
        // numbers serve as pixel positions at a device pixel ratio of 1.
        const QRect rect = odds->tblOddsRows->visualItemRect(
            odds->tblOddsRows->item(row, ChartOddsWindow::kChanceColumn));
        const int x = rect.left() + static_cast<int>(rect.width() * share);
        return QColor(image.pixel(x, rect.top() + 4)) == bar;
    };
    // Row 1 is 10%, row 2 70% (moving).
    EXPECT_TRUE(barAt(0, 0.05));
    // At 0.3 of the cell's width the 10% bar has long ended, while 0.05 lies within it.
    EXPECT_FALSE(barAt(0, 0.3));
    EXPECT_TRUE(barAt(1, 0.5));
    EXPECT_FALSE(barAt(1, 0.9));
}

TEST(ChanceBar, ATinyChanceStillShowsAndNoneShowsNothing) {
    // A width of 104 leaves 100 for a full bar, so a chance of 0.25 gives 25 pixels. 1e-9 would
    // round to nothing but is raised to 1 pixel, an exact 0 gets no bar, and 3.0 is held at 100.
    const QRect cell(0, 0, 104, 20);
    EXPECT_EQ(ChanceBarDelegate::barRect(cell, 1.0).width(), 100);
    EXPECT_EQ(ChanceBarDelegate::barRect(cell, 0.25).width(), 25);
    EXPECT_EQ(ChanceBarDelegate::barRect(cell, 1e-9).width(), 1);
    EXPECT_EQ(ChanceBarDelegate::barRect(cell, 0).width(), 0);
    EXPECT_EQ(ChanceBarDelegate::barRect(cell, 3.0).width(), 100);
}

}  // namespace
}  // namespace olvar::testing
