// SPDX-License-Identifier: MIT
#include "window/style/clear_icon.h"

#include <QPainter>

#include "window/style/drawn_icon.h"

namespace olvar {

namespace {

void paintClear(QPainter& painter, double s) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8a, 0x8a, 0x8a));
    painter.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
    painter.setPen(QPen(Qt::white, std::max(1.0, s / 9.0), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.35, s * 0.35), QPointF(s * 0.65, s * 0.65));
    painter.drawLine(QPointF(s * 0.65, s * 0.35), QPointF(s * 0.35, s * 0.65));
}

}  // namespace

QIcon clearIcon(int pixels) {
    // The plain size and the one a screen of device pixel ratio 2 asks for.
    return drawnIcon({pixels, pixels * 2}, paintClear);
}

}  // namespace olvar
