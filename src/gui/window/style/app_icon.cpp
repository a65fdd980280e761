// SPDX-License-Identifier: MIT
#include "window/style/app_icon.h"

#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "window/style/drawn_icon.h"

namespace olvar {

namespace {

QPolygonF hexagon(QPointF centre, double radius) {
    QPolygonF points;
    for (int i = 0; i < 6; ++i) {
        const double angle = std::numbers::pi / 3.0 * i - std::numbers::pi / 2.0;
        points << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

void paintDie(QPainter& painter, double s) {
    const QPointF centre(s / 2.0, s / 2.0);
    const QPolygonF outline = hexagon(centre, s * 0.47);

    // Body of the die.
    painter.setPen(QPen(QColor(0x3a, 0x1c, 0x06), std::max(1.0, s / 24.0)));
    painter.setBrush(QColor(0xb8, 0x3a, 0x1b));
    painter.drawPolygon(outline);

    // The front face, a lighter triangle, and the edges from its corners to the outline.
    const QPolygonF face{centre + QPointF(0, -s * 0.30), centre + QPointF(s * 0.27, s * 0.17),
                         centre + QPointF(-s * 0.27, s * 0.17)};
    painter.setBrush(QColor(0xe2, 0x6a, 0x3c));
    painter.drawPolygon(face);
    painter.drawLine(face[0], outline[0]);
    painter.drawLine(face[1], outline[2]);
    painter.drawLine(face[2], outline[4]);
    painter.drawLine(face[0], outline[1]);
    painter.drawLine(face[0], outline[5]);
    painter.drawLine(face[1], outline[3]);
    painter.drawLine(face[2], outline[3]);

    // A pip at the centre of the face stands for its number: drawn, so that no font is loaded.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const double pip = std::max(1.0, s * 0.06);
    painter.drawEllipse(centre + QPointF(0, -s * 0.01), pip, pip);
}

}  // namespace

// Up to the sizes of title bars and window switchers; the installed icons serve larger ones.
QIcon appIcon() {
    return drawnIcon({16, 24, 32, 48, 64}, paintDie);
}

}  // namespace olvar
