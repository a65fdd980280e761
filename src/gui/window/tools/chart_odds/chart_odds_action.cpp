// SPDX-License-Identifier: MIT
#include "window/tools/chart_odds/chart_odds_action.h"

#include <QAction>
#include <QRadioButton>

#include "window/commands/window_commands.h"
#include "window/main/main_window.h"
#include "window/settings/saved_state.h"
#include "window/tools/chart_odds/chart_odds_window.h"
#include "window/tools/editor/chart_editor_action.h"
#include "window/tools/tool_window.h"

namespace olvar {

// Shows the odds of the loaded charts in a child window and keeps that window in step with the
// main one. The action made here calls the opener, which looks for an existing child by its object
// name and builds and connects one when none is found; either way the window is then refreshed and
// brought to the front. From then on its edit signal leads to a chart editor, while the
// still/moving buttons and the roll actions make it read everything again.
ChartOddsWindow* openChartOdds(EncountersWindow& window) {
    auto* odds = window.findChild<ChartOddsWindow*>(QStringLiteral("frmChartOdds"),
                                                    Qt::FindDirectChildrenOnly);
    if (!odds) {
        odds = new ChartOddsWindow(
            window.session(), [&window] { return window.rollContext(); }, &window);
        placeBesideParent(odds, &window.platform(), settings::kChartOddsWindow);
        // The window is also the context object of the connections that use this, so Qt drops them
        // when it is destroyed and the captured pointer is not used afterwards.
        const auto refresh = [odds] { odds->refresh(); };
        QObject::connect(odds, &ChartOddsWindow::editRequested, &window, [&window](int chart) {
            if (const auto place = editing::placeFromNumber(chart)) openChartEditor(window, *place);
        });
        // After the window's own handlers, which were connected first.
        for (const char* name : {"optMainStillMoving1", "optMainStillMoving2"})
            QObject::connect(window.findChild<QRadioButton*>(QLatin1String(name)),
                             &QRadioButton::toggled, odds, refresh);
        const WindowCommands& commands = window.commands();
        for (QAction* roll : {commands.generate, commands.social, commands.vegetation,
                              commands.water, commands.terrain})
            QObject::connect(roll, &QAction::triggered, odds, refresh);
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
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, &window, [&window] { openChartOdds(window); });
    return action;
}

}  // namespace olvar
