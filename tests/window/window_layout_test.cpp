// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "view/result_view.h"
#include "window_fixture.h"

namespace olvar::testing {
namespace {

class WindowLayoutTest : public WindowTest {
  protected:
    // The height leaves the menu bar out, so the tests can state design sizes. Processing the
    // events lets the layout settle before any geometry is read.
    void resizeTo(int width, int height) {
        window->resize(width, height + menuHeight());
        QApplication::processEvents();
    }
};

TEST_F(WindowLayoutTest, ShrinkingSnapsBackToTheDesign) {
    window->show();
    // Grows the groups first, so that the shrink below 313 by 313 has something to undo.
    resizeTo(500, 500);
    resizeTo(100, 50);
    EXPECT_EQ(window->size(), QSize(313, 313 + menuHeight()));
    EXPECT_EQ(frame("fraEncounters")->geometry(), QRect(0, 168, 313, 145));
    EXPECT_EQ(frame("fraSecondary")->geometry(), QRect(136, 61, 177, 105));
    EXPECT_EQ(frame("fraMainChart")->geometry(), QRect(0, 61, 129, 105));
    EXPECT_EQ(view()->geometry(), QRect(8, 40, 297, 97));
    // The view's width at 15 twips a pixel: 297 * 15 = 4455.
    EXPECT_EQ(view()->rightMarginTwips(), 4455);
    EXPECT_EQ(button("cmdEClear")->geometry(), QRect(264, 16, 41, 17));
}

TEST_F(WindowLayoutTest, ExtraSpaceGoesToTheGroupsAndTheView) {
    window->show();
    // 20 pixels (300 twips) wider and 40 pixels (600 twips) taller than the design.
    resizeTo(333, 353);
    EXPECT_EQ(frame("fraEncounters")->geometry(), QRect(0, 168, 333, 185));
    EXPECT_EQ(view()->geometry(), QRect(8, 40, 317, 137));
    EXPECT_EQ(view()->rightMarginTwips(), 4755);
    // Copy and Clear move by the whole 20 pixels, while Generate keeps its place at the left.
    EXPECT_EQ(button("cmdECopy")->x(), 120 + 20);
    EXPECT_EQ(button("cmdEClear")->x(), 264 + 20);
    EXPECT_EQ(button("cmdEGenerate")->geometry(), QRect(8, 16, 97, 17));
    // The two chart groups share the width: 10 pixels each.
    EXPECT_EQ(frame("fraMainChart")->geometry(), QRect(0, 61, 139, 105));
    // The left edge moves by the main group's 10 pixels and the width grows by its own 10, so the
    // right edge lands on 146 + 187 = 333 and the gap of 7 between the groups stays.
    EXPECT_EQ(frame("fraSecondary")->geometry(), QRect(146, 61, 187, 105));
    EXPECT_EQ(button("cmdMainBrowse")->x(), 104 + 10);
    EXPECT_EQ(label("lblMainChart")->width(), 99 + 10);
    EXPECT_EQ(combo("cmbMainHours")->width(), 85 + 10);
    EXPECT_EQ(label("lblMainHours")->x(), 88 + 10);
    EXPECT_EQ(button("cmdSecTerrainBrowse")->x(), 152 + 10);
    EXPECT_EQ(label("lblSecSocial")->width(), 83 + 10);
    EXPECT_EQ(combo("cmbSecWeather")->width(), 99 + 10);
    // The dice bar never changes.
    EXPECT_EQ(frame("fraDiceBar")->geometry(), QRect(0, 0, 313, 57));
}

TEST_F(WindowLayoutTest, OddSpareKeepsTheRightEdgesAligned) {
    window->show();
    // Spares from 0 to 26 pixels. At 314 the single spare pixel can't be halved: giving both
    // groups 0 would leave the secondary group one pixel short of the right edge.
    for (int width = 313; width < 340; ++width) {
        resizeTo(width, 400);
        EXPECT_EQ(frame("fraSecondary")->geometry().right(),
                  frame("fraEncounters")->geometry().right())
            << width;
        // QRect::right() is left + width - 1, hence the 1.
        EXPECT_EQ(frame("fraEncounters")->geometry().right(), width - 1) << width;
    }
}

TEST_F(WindowLayoutTest, MinimizingLeavesEveryControlWhereItWas) {
    window->show();
    resizeTo(400, 420);
    const QRect encounters = frame("fraEncounters")->geometry();
    const QRect secondary = frame("fraSecondary")->geometry();
    window->setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    // Without this the resize below could be an ordinary one, and the comparisons would say
    // nothing about minimizing.
    ASSERT_TRUE(window->isMinimized());
    resizeTo(600, 600);
    EXPECT_EQ(frame("fraEncounters")->geometry(), encounters);
    EXPECT_EQ(frame("fraSecondary")->geometry(), secondary);
}

}  // namespace
}  // namespace olvar::testing
