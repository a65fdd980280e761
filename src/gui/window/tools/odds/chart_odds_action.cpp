// SPDX-License-Identifier: MIT
#include "window/tools/odds/chart_odds_action.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include "window/main/main_window.h"
#include "window/settings/saved_state.h"
#include "window/tools/editor/chart_editor_action.h"
#include "window/tools/odds/chart_odds_window.h"
#include "window/tools/tool_window.h"

namespace olvar {

// Opens the chart odds window for a main window and makes the action that triggers it. A window is
// built only when no direct child of this type and name is found; its signals are connected in
// that same branch, so reopening adds no second set of connections. After that, moving options and
// generating buttons refresh it, and each call here refreshes it and brings it to the front.
ChartOddsWindow* openChartOdds(EncountersWindow& window) {
    auto* odds = window.findChild<ChartOddsWindow*>(QStringLiteral("frmChartOdds"),
                                                    Qt::FindDirectChildrenOnly);
    if (!odds) {
        odds = new ChartOddsWindow(
            window.charts(), [&window] { return window.rollContext(); }, window.roller(), &window);
        placeBesideParent(odds, &window.platform(), settings::kChartOddsWindow);
        // Shared by both loops below. They pass odds as the receiver, so Qt drops the connections
        // when that window is destroyed and the captured pointer is not used after it.
        const auto refresh = [odds] { odds->refresh(); };
        // A number that placeFromNumber cannot turn into a place is ignored.
        QObject::connect(odds, &ChartOddsWindow::editRequested, &window, [&window](int chart) {
            if (const auto place = editing::placeFromNumber(chart)) openChartEditor(window, *place);
        });
        // After the window's own handlers, which were connected first.
        for (const char* name : {"optMainStillMoving1", "optMainStillMoving2"})
            QObject::connect(window.findChild<QRadioButton*>(QLatin1String(name)),
                             &QRadioButton::toggled, odds, refresh);
        for (const char* name :
             {"cmdEGenerate", "cmdSecSocial", "cmdSecVeg", "cmdSecWater", "cmdSecTerrain"})
            QObject::connect(window.findChild<QPushButton*>(QLatin1String(name)),
                             &QPushButton::clicked, odds, refresh);
    }
    odds->refresh();
    odds->show();
    odds->raise();
    odds->activateWindow();
    return odds;
}

QAction* createChartOddsAction(EncountersWindow& window) {
    auto* action = new QAction(QStringLiteral("Chart Odds\u2026"), &window);
    action->setObjectName(QStringLiteral("actChartOdds"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    // The shortcut belongs to the window the action is added to, which is why addAction is needed
    // even if no menu holds it.
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, &window, [&window] { openChartOdds(window); });
    return action;
}

}  // namespace olvar
