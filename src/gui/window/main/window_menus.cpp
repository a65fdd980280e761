// SPDX-License-Identifier: MIT
#include "window/main/window_menus.h"

#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

#include "window/commands/window_commands.h"

namespace olvar {

namespace {

// The text as the menu shows it: an "&" that marks a mnemonic goes, "&&" shows one "&".
QString withoutMnemonic(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            shown += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            shown += QLatin1Char('&');
            ++i;
        }
    }
    return shown;
}

}  // namespace

WindowMenus::WindowMenus(QWidget* window, const WindowCommands& c) : QObject(window) {
    menuBar_ = new QMenuBar(window);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    // The menu bar stays inside the window on every desktop, above the designed client area.
    menuBar_->setNativeMenuBar(false);

    QMenu* file = menuBar_->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    file->addAction(c.openRegion);
    recentRegions_ = file->addMenu(tr("&Recent Regions"));
    recentRegions_->setObjectName(QStringLiteral("menuRecentRegions"));
    QMenu* charts = file->addMenu(tr("&Charts"));
    charts->setObjectName(QStringLiteral("menuCharts"));
    charts->addActions(
        {c.chooseMain, c.chooseSocial, c.chooseVegetation, c.chooseWater, c.chooseTerrain});
    file->addActions({c.weatherCharts, c.universalMonsters, c.universalAnimals});
    file->addSeparator();
    file->addActions({c.save, c.print});
    file->addSeparator();
    file->addAction(c.quit);

    QMenu* edit = menuBar_->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    edit->addActions({c.undo, c.redo});
    edit->addSeparator();
    edit->addActions({c.copy, c.copyMarkdown});
    edit->addSeparator();
    edit->addActions({c.pin, c.note});
    edit->addSeparator();
    edit->addAction(c.clear);

    // Alt+V is the Veg button's, and every other letter of "View" is taken too.
    QMenu* view = menuBar_->addMenu(tr("Histor&y"));
    view->setObjectName(QStringLiteral("menuView"));
    view->addActions({c.back, c.forward});
    view->addSeparator();
    view->addAction(c.history);

    QMenu* roll = roll_ = menuBar_->addMenu(tr("&Roll"));
    roll->setObjectName(QStringLiteral("menuRoll"));
    roll->addAction(c.generate);
    roll->addSeparator();
    roll->addActions({c.social, c.vegetation, c.water, c.terrain, c.weather});
    QMenu* season = roll->addMenu(tr("Seas&on"));
    season->setObjectName(QStringLiteral("menuSeason"));
    for (QAction* each : c.seasons) season->addAction(each);

    tools_ = menuBar_->addMenu(tr("&Tools"));
    tools_->setObjectName(QStringLiteral("menuTools"));
    tools_->menuAction()->setVisible(false);
    tools_->installEventFilter(this);

    QMenu* help = menuBar_->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    help->addActions({c.chartFiles, c.about});

    // The zoom has no menu entry: its keys reach it on the window.
    window->addActions({c.zoomIn, c.zoomOut});
}

QString WindowMenus::pathTo(const QAction* action) {
    QStringList steps;
    while (action != nullptr) {
        steps.prepend(withoutMnemonic(action->text()));
        // A menu of the menu bar is the first step (the bar's own overflow menu holds it too).
        const QList<QObject*> holders = action->associatedObjects();
        const bool onTheBar = std::any_of(holders.begin(), holders.end(), [](QObject* holder) {
            return qobject_cast<QMenuBar*>(holder) != nullptr;
        });
        const QMenu* menu = nullptr;
        for (QObject* holder : holders)
            if (auto* each = qobject_cast<const QMenu*>(holder)) menu = each;
        action = !onTheBar && menu != nullptr ? menu->menuAction() : nullptr;
    }
    return steps.join(QStringLiteral(" \u25b8 "));
}

bool WindowMenus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tools_ &&
        (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved)) {
        // ActionRemoved comes while the action is still listed.
        const qsizetype left =
            tools_->actions().size() - (event->type() == QEvent::ActionRemoved ? 1 : 0);
        tools_->menuAction()->setVisible(left > 0);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace olvar
