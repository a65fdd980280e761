// SPDX-License-Identifier: MIT
#include "window/main/window_menus.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include "window/commands/window_commands.h"

namespace olvar {

namespace {

QAction* entry(QMenu* menu, const char* name, const QString& text,
               const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

}  // namespace

WindowMenus::WindowMenus(QWidget* window, const WindowCommands& commands) : QObject(window) {
    menuBar_ = new QMenuBar(window);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    // The menu bar stays inside the window on every desktop, above the designed client area.
    menuBar_->setNativeMenuBar(false);

    QMenu* file = menuBar_->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    openRegion = entry(file, "actionOpenRegion", tr("&Open Region\u2026"), QKeySequence::Open);
    recentRegions_ = file->addMenu(tr("&Recent Regions"));
    recentRegions_->setObjectName(QStringLiteral("menuRecentRegions"));
    QMenu* charts = file->addMenu(tr("&Charts"));
    charts->setObjectName(QStringLiteral("menuCharts"));
    chooseMain = entry(charts, "actionChooseMainChart", tr("&Main Chart\u2026"));
    chooseSocial = entry(charts, "actionChooseSocialChart", tr("&Social/Culture Chart\u2026"));
    chooseVegetation = entry(charts, "actionChooseVegetationChart", tr("&Vegetation Chart\u2026"));
    chooseWater = entry(charts, "actionChooseWaterChart", tr("W&ater Source Chart\u2026"));
    chooseTerrain = entry(charts, "actionChooseTerrainChart", tr("&Terrain Chart\u2026"));
    weatherCharts = entry(file, "actionWeatherCharts", tr("&Weather Charts\u2026"));
    universalMonsters =
        entry(file, "actionUniversalMonsters", tr("Universal &Monsters Chart\u2026"));
    universalAnimals = entry(file, "actionUniversalAnimals", tr("Universal &Animals Chart\u2026"));
    file->addSeparator();
    file->addAction(commands.save);
    file->addAction(commands.print);
    file->addSeparator();
    quit = entry(file, "actionQuit", tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);

    QMenu* edit = menuBar_->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    // Named for what they take back or bring again once there is something.
    undo = entry(edit, "actionUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo = entry(edit, "actionRedo", tr("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    edit->addSeparator();
    edit->addAction(commands.copy);
    edit->addAction(commands.copyMarkdown);
    edit->addSeparator();
    pin = entry(edit, "actionPin", tr("&Pin Result"), QKeySequence(Qt::CTRL | Qt::Key_D));
    pin->setCheckable(true);
    note = entry(edit, "actionNote", tr("&Note\u2026"),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    edit->addSeparator();
    edit->addAction(commands.clear);

    // Alt+V is the Veg button's, and every other letter of "View" is taken too.
    QMenu* view = menuBar_->addMenu(tr("Histor&y"));
    view->setObjectName(QStringLiteral("menuView"));
    back = entry(view, "actionBack", tr("&Back"), QKeySequence(Qt::ALT | Qt::Key_Left));
    forward = entry(view, "actionForward", tr("&Forward"), QKeySequence(Qt::ALT | Qt::Key_Right));
    view->addSeparator();
    history =
        entry(view, "actionHistory", tr("History &Panel"), QKeySequence(Qt::CTRL | Qt::Key_H));
    history->setCheckable(true);

    QMenu* roll = roll_ = menuBar_->addMenu(tr("&Roll"));
    roll->setObjectName(QStringLiteral("menuRoll"));
    roll->addAction(commands.generate);
    roll->addSeparator();
    roll->addActions(
        {commands.social, commands.vegetation, commands.water, commands.terrain, commands.weather});
    QMenu* season = roll->addMenu(tr("Seas&on"));
    season->setObjectName(QStringLiteral("menuSeason"));
    auto* oneSeason = new QActionGroup(this);
    const std::array<std::pair<const char*, QString>, 4> seasonEntries{{
        {"actionSeasonSpring", tr("&Spring")},
        {"actionSeasonSummer", tr("S&ummer")},
        {"actionSeasonAutumn", tr("&Autumn")},
        {"actionSeasonWinter", tr("&Winter")},
    }};
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        seasons[i] = entry(season, seasonEntries[i].first, seasonEntries[i].second);
        seasons[i]->setCheckable(true);
        oneSeason->addAction(seasons[i]);
    }

    tools_ = menuBar_->addMenu(tr("&Tools"));
    tools_->setObjectName(QStringLiteral("menuTools"));
    tools_->menuAction()->setVisible(false);
    tools_->installEventFilter(this);

    QMenu* help = menuBar_->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    chartFiles = entry(help, "actionChartFiles", tr("&Chart Files"), QKeySequence::HelpContents);
    about = entry(help, "actionAbout", tr("&About Olvar Encounters"));
    about->setMenuRole(QAction::AboutRole);

    zoomIn = new QAction(tr("Zoom In"), window);
    zoomIn->setObjectName(QStringLiteral("actionZoomIn"));
    zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut = new QAction(tr("Zoom Out"), window);
    zoomOut->setObjectName(QStringLiteral("actionZoomOut"));
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    window->addAction(zoomIn);
    window->addAction(zoomOut);
}

QString WindowMenus::pathTo(const QAction* action) {
    QStringList steps;
    while (action != nullptr) {
        steps.prepend(QString(action->text()).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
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
