// SPDX-License-Identifier: MIT
#include "window/style/folder_icon.h"

#include <QPainter>
#include <QPainterPath>

#include "window/style/drawn_icon.h"

namespace olvar {

namespace {

// A manila folder with its front flap open, on a square of side s.
void paintFolder(QPainter& painter, double s) {
    const QPen outline(QColor(0x7a, 0x5a, 0x12), std::max(1.0, s / 13.0));

    // The back with its tab.
    QPainterPath back;
    back.moveTo(s * 0.06, s * 0.86);
    back.lineTo(s * 0.06, s * 0.18);
    back.lineTo(s * 0.38, s * 0.18);
    back.lineTo(s * 0.46, s * 0.28);
    back.lineTo(s * 0.86, s * 0.28);
    back.lineTo(s * 0.86, s * 0.86);
    back.closeSubpath();
    painter.setPen(outline);
    painter.setBrush(QColor(0xd9, 0xa4, 0x26));
    painter.drawPath(back);

    // The open front, leaning forward.
    QPainterPath front;
    front.moveTo(s * 0.06, s * 0.86);
    front.lineTo(s * 0.22, s * 0.44);
    front.lineTo(s * 0.96, s * 0.44);
    front.lineTo(s * 0.86, s * 0.86);
    front.closeSubpath();
    painter.setBrush(QColor(0xf4, 0xcd, 0x5a));
    painter.drawPath(front);
}

}  // namespace

QIcon folderIcon(int pixels) {
    // The plain size and the one a screen of device pixel ratio 2 asks for.
    return drawnIcon({pixels, pixels * 2}, paintFolder);
}

}  // namespace olvar
