// SPDX-License-Identifier: MIT
#include "window/style/focus_ring_style.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionButton>

namespace olvar {

namespace {

void drawRing(QPainter* painter, const QStyleOption* option, const QRect& rect) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(option->palette.color(QPalette::Highlight));
    pen.setWidth(2);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    painter->restore();
}

}  // namespace

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (element == CE_PushButton) {
        // The default button is drawn as any other: its frame would read as a second ring
        // beside the focus. Enter still presses it.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            button != nullptr && button->features.testFlag(QStyleOptionButton::DefaultButton)) {
            QStyleOptionButton plain(*button);
            plain.features.setFlag(QStyleOptionButton::DefaultButton, false);
            QProxyStyle::drawControl(element, &plain, painter, widget);
        } else {
            QProxyStyle::drawControl(element, option, painter, widget);
        }
        if (option->state.testFlag(State_HasFocus))
            drawRing(painter, option, option->rect.adjusted(3, 3, -3, -3));
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // An option button shows its focus however it got it, by Tab, a click or its mnemonic.
    if (element == CE_RadioButton && option->state.testFlag(State_HasFocus)) {
        const QRect ring = subElementRect(SE_RadioButtonFocusRect, option, widget);
        drawRing(painter, option, ring.adjusted(0, 0, -1, -1));
    }
}

}  // namespace olvar
