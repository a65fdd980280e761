// SPDX-License-Identifier: MIT
#include "window/style/focus_ring_style.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QStyleOptionButton>
#include <QWidget>

#include "window/style/drawn_icon.h"

namespace olvar {

namespace {

// Adjusts what the base style draws in two places: the focus on push and radio buttons, and the
// extension arrows of tool bars. For a focused button the control is drawn first and the ring
// last, so that the ring lies on top. The arrows are vector pictures made through drawnIcon,
// coloured and turned to suit the option, widget or application. Whatever is not handled here goes
// to QProxyStyle unchanged.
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

// Two chevrons pointing along the bar, in the text colour: "more this way".
QIcon extensionIcon(const QColor& colour, bool down, bool leftward) {
    // Captured by value: drawnIcon keeps this painter and runs it when a size is first asked for,
    // long after this call has returned.
    return drawnIcon({16, 32}, [colour, down, leftward](QPainter& painter, double s) {
        QPen pen(colour, std::max(1.0, s / 10.0));
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Points are laid out in a unit square and scaled last. The first chevron runs from x 0.25
        // to its tip at 0.45, the second from 0.55 to 0.75.
        for (const double at : {0.25, 0.55}) {
            QPolygonF chevron{QPointF(at, 0.25), QPointF(at + 0.2, 0.5), QPointF(at, 0.75)};
            for (QPointF& point : chevron) {
                if (leftward) point.setX(1.0 - point.x());
                // Swapping the axes turns right into down: the tip (0.45, 0.5) becomes (0.5,
                // 0.45), which is (8, 7.2) at side 16.
                if (down) point = QPointF(point.y(), point.x());
                point *= s;
            }
            painter.drawPolyline(chevron);
        }
    });
}

}  // namespace

QIcon FocusRingStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                   const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton) {
        // Option and widget may both be null, so each lookup falls back from option to widget to
        // application.
        const QPalette palette = option != nullptr   ? option->palette
                                 : widget != nullptr ? widget->palette()
                                                     : QGuiApplication::palette();
        const bool rightToLeft =
            (option != nullptr   ? option->direction
             : widget != nullptr ? widget->layoutDirection()
                                 : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        return extensionIcon(palette.color(QPalette::ButtonText),
                             standardIcon == SP_ToolBarVerticalExtensionButton, rightToLeft);
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (element == CE_PushButton) {
        // The default button is drawn as any other: its frame would read as a second ring
        // beside the focus. Enter still presses it.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            button != nullptr && button->features.testFlag(QStyleOptionButton::DefaultButton)) {
            // The option is const and belongs to the caller, so the flag is cleared on a copy.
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
        // drawRect with a pen covers one pixel more than the rectangle's width and height, hence
        // the smaller right and bottom.
        const QRect ring = subElementRect(SE_RadioButtonFocusRect, option, widget);
        drawRing(painter, option, ring.adjusted(0, 0, -1, -1));
    }
}

}  // namespace olvar
