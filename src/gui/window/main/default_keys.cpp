// SPDX-License-Identifier: MIT
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "view/result_view.h"
#include "window/main/main_window.h"
#include "window/panels/dice_bar_panel.h"
#include "window/panels/encounters_panel.h"
#include "window/panels/main_chart_panel.h"

namespace olvar {

// Enter clicks Generate, the default button, wherever the focus is, unless the focus is on
// another button: Enter presses that one, as on any desktop. Esc clicks the dice bar's C, the
// cancel button. A disabled button ignores the click. The keys are taken before the focused
// control sees them, so that the editable hours box does not swallow Enter.
void EncountersWindow::installDefaultKeys() {
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

bool EncountersWindow::eventFilter(QObject* watched, QEvent* event) {
    // The menus keep their own keys.
    if (qobject_cast<QMenu*>(watched) != nullptr || qobject_cast<QMenuBar*>(watched) != nullptr)
        return QWidget::eventFilter(watched, event);
    if (handleUndoKeys(watched, event)) return true;
    // Ctrl+C in the result view is Edit > Copy: the selection, or the whole result.
    // So is Ctrl+C in the hours box when nothing is selected in it.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (watched == resultView()) return true;
        const auto* edit = qobject_cast<QLineEdit*>(watched);
        if (const auto* combo = qobject_cast<QComboBox*>(watched)) edit = combo->lineEdit();
        if (edit != nullptr && !edit->hasSelectedText()) return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier && handleDefaultKey(watched, key->key())) return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool EncountersWindow::handleDefaultKey(QObject* watched, int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            auto* button = qobject_cast<QPushButton*>(watched);
            (button != nullptr ? button : encounters_->generateButton())->click();
            return true;
        }
        case Qt::Key_Escape:
            diceBarPanel_->clearButton()->click();
            return true;
        default:
            return false;
    }
}

bool EncountersWindow::handleUndoKeys(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo) ||
                      key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
    if (!undo && !redo) return false;
    // The result view holds no typing of its own to undo.
    if (watched == resultView()) return true;
    const auto* combo = qobject_cast<QComboBox*>(mainChart_->hoursBox());
    QLineEdit* hours = combo != nullptr ? combo->lineEdit() : nullptr;
    if (hours == nullptr || (watched != hours && watched != combo)) return false;
    // Left unaccepted, the key goes on to the window's Undo or Redo.
    return (undo && !hours->isUndoAvailable()) || (redo && !hours->isRedoAvailable());
}

}  // namespace olvar
