// SPDX-License-Identifier: MIT
#include "window/focus_ring_style.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionButton>

namespace olvar {

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    // The button is painted first, so that the ring lies on top of it.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !option->state.testFlag(State_HasFocus)) return;
    // Keeps the pen, brush and render hint from leaking into later painting.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(option->palette.color(QPalette::Highlight));
    pen.setWidth(2);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A button of 80 by 20 gets a 74 by 14 rectangle, 3 pixels in on each side.
    painter->drawRect(option->rect.adjusted(3, 3, -3, -3));
    painter->restore();
}

}  // namespace olvar
