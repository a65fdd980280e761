// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QAction;
class QWidget;

namespace olvar {

class SessionLogWindow;

// "Session Log" (Ctrl+L, anywhere in the program): shows the log window and brings it to the
// front, or hides it when it is already the active window. The action belongs to owner, which
// may add it to a menu.
QAction* createSessionLogAction(QWidget* owner, SessionLogWindow& logWindow);
// The same with the log window built when the action is first triggered.
QAction* createSessionLogAction(QWidget* owner, std::function<SessionLogWindow&()> logWindow);

}  // namespace olvar
