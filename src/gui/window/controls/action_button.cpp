// SPDX-License-Identifier: MIT
#include "window/controls/action_button.h"

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>

#include "window/controls/control_factory.h"

namespace olvar {

namespace {

// Keeps a button in step with an action and passes its clicks back, with or without taking over
// the caption. The state is copied once at the start, then again at every change of the action.
void present(QAbstractButton* button, QAction* action, bool caption) {
    const auto follow = [button, action, caption] {
        if (caption) button->setText(action->iconText());
        button->setEnabled(action->isEnabled());
    };
    follow();
    // With the button as context object, Qt drops the connection when the button is destroyed, so
    // the captured pointer is not used afterwards.
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
}

}  // namespace

void presentAction(QAbstractButton* button, QAction* action) {
    present(button, action, true);
}

void presentActionByIcon(QAbstractButton* button, QAction* action) {
    present(button, action, false);
}

QPushButton* actionButton(QWidget* parent, const char* name, QAction* action,
                          const QString& accessibleName) {
    QPushButton* button = designedButton(parent, name, action->iconText(), accessibleName);
    presentAction(button, action);
    return button;
}

}  // namespace olvar
