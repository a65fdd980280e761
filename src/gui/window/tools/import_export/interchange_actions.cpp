// SPDX-License-Identifier: MIT
#include "window/tools/import_export/interchange_actions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "window/commands/window_commands.h"
#include "window/main/main_window.h"
#include "window/tools/import_export/export_chart_actions.h"
#include "window/tools/import_export/import_chart_action.h"

namespace olvar {

namespace {

// Puts three chart import and export entries into the window's File menu. Each is an action owned
// by the window that calls a plain function with that window. All three go in before the same
// action, so they keep the order of the calls, and a separator is then set above the first.
QAction* fileEntry(EncountersWindow& window, QMenu* file, QAction* before, const char* name,
                   const QString& text, void (*run)(EncountersWindow&)) {
    auto* action = new QAction(text, &window);
    action->setObjectName(QString::fromLatin1(name));
    file->insertAction(before, action);
    QObject::connect(action, &QAction::triggered, &window, [&window, run] { run(window); });
    return action;
}

}  // namespace

void addInterchangeActions(EncountersWindow& window) {
    auto* file = window.menuBar()->findChild<QMenu*>(QStringLiteral("menuFile"));
    if (file == nullptr) return;
    // The entries stand in their own group above Save Result.
    const QList<QAction*> actions = file->actions();
    const auto at = actions.indexOf(window.commands().save);
    // Null when Save is first or not in this menu; insertAction then appends the entries at the
    // end.
    QAction* separator = at > 0 ? actions.at(at - 1) : nullptr;
    fileEntry(window, file, separator, "actionImportChart", QObject::tr("&Import Chart\u2026"),
              importChart);
    fileEntry(window, file, separator, "actionExportChart", QObject::tr("&Export Chart\u2026"),
              exportChart);
    fileEntry(window, file, separator, "actionExportRegion", QObject::tr("Export Re&gion\u2026"),
              exportRegion);
    // With the action now at 8, the entries fill 5 to 7, and 8 - 3 = 5 is the first of them.
    if (separator)
        file->insertSeparator(file->actions().at(file->actions().indexOf(separator) - 3));
}

}  // namespace olvar
