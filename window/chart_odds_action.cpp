/*
 * Opens the chart odds window from a shortcut action and keeps it in step with the main window.
 * The first opening creates it and connects it to the Still/Moving options and roll buttons; later
 * openings find the same one by its object name and connect nothing again. Both ways end in a
 * refresh before it is shown and brought to the front.
 */
#include "window/chart_odds_action.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include "window/chart_odds_window.h"
#include "window/frm_encounters.h"

namespace olvar {

ChartOddsWindow* openChartOdds(frmEncounters& window) {
    auto* odds = window.findChild<ChartOddsWindow*>(QStringLiteral("frmChartOdds"),
                                                    Qt::FindDirectChildrenOnly);
    if (!odds) {
        odds = new ChartOddsWindow(
            window.charts(), [&window] { return window.rollContext(); }, window.roller(), &window);
        const auto refresh = [odds] { odds->refresh(); };
        // After the window's own handlers, which were connected first.
        for (QRadioButton* option : {window.optMainStillMoving1, window.optMainStillMoving2})
            QObject::connect(option, &QRadioButton::toggled, odds, refresh);
        for (QPushButton* roll : {window.cmdEGenerate, window.cmdSecSocial, window.cmdSecVeg,
                                  window.cmdSecWater, window.cmdSecTerrain})
            QObject::connect(roll, &QPushButton::clicked, odds, refresh);
    }
    odds->refresh();
    odds->show();
    odds->raise();
    odds->activateWindow();
    return odds;
}

QAction* createChartOddsAction(frmEncounters& window) {
    auto* action = new QAction(QStringLiteral("Chart Odds\u2026"), &window);
    action->setObjectName(QStringLiteral("actChartOdds"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget.
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, &window, [&window] { openChartOdds(window); });
    return action;
}

}  // namespace olvar
