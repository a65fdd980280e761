// SPDX-License-Identifier: MIT
#include "window/controls/pressable_label.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace olvar {

// Turns mouse presses and the copy key into signals on top of QLabel's own handling. The key takes
// two steps: event() claims it ahead of the shortcuts, then keyPressEvent() reports it.
void PressableLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    emit pressed();
}

// Ctrl+C with the focus here copies the number, not the window's result.
bool PressableLabel::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // An accepted override makes Qt deliver the key as an ordinary key press instead of
        // triggering a matching shortcut.
        event->accept();
        return true;
    }
    return QLabel::event(event);
}

void PressableLabel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        emit copyKeyPressed();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void PressableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Two pixels inside the edge, so the ring does not cover the outermost border.
    option.rect = rect().adjusted(2, 2, -2, -2);
    option.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace olvar
