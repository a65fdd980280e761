// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QAbstractButton;
class QAction;
class QPushButton;
class QWidget;

namespace olvar {

// The button shows the action: its caption is the action's icon text, it is enabled while the
// action is, and a click triggers the action. The button keeps its own name, tooltip and
// accessible name.
void presentAction(QAbstractButton* button, QAction* action);
// The same for a button that shows an icon of its own in place of a caption.
void presentActionByIcon(QAbstractButton* button, QAction* action);

// A designed push button (see designedButton) presenting the action.
QPushButton* actionButton(QWidget* parent, const char* name, QAction* action,
                          const QString& accessibleName);

}  // namespace olvar
