// SPDX-License-Identifier: MIT
#include "window/tools/session_log/session_log_action.h"

#include <QAction>
#include <QKeySequence>

#include "window/tools/session_log/session_log_window.h"

namespace olvar {

// Makes the Ctrl+L action that toggles the session log window. The overload for an existing window
// wraps the reference in a function and passes it on, so that window must live as long as the
// action can be triggered. The function is called at each trigger, not when the action is made.
QAction* createSessionLogAction(QWidget* owner, SessionLogWindow& logWindow) {
    return createSessionLogAction(owner, [&logWindow]() -> SessionLogWindow& { return logWindow; });
}

QAction* createSessionLogAction(QWidget* owner, std::function<SessionLogWindow&()> window) {
    auto* action = new QAction(QStringLiteral("Session &Log"), owner);
    action->setObjectName(QStringLiteral("actSessionLog"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // The log window is a window of its own: the shortcut works from either.
    action->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(action, &QAction::triggered, owner, [window = std::move(window)] {
        SessionLogWindow& logWindow = window();
        if (logWindow.isVisible() && logWindow.isActiveWindow()) {
            logWindow.hide();
            return;
        }
        // Needed before showing, because SessionLogTool skips the refresh on log changes while the
        // window is hidden.
        logWindow.refresh();
        logWindow.show();
        logWindow.raise();
        logWindow.activateWindow();
    });
    return action;
}

}  // namespace olvar
