// SPDX-License-Identifier: MIT
#include "window/style/drawn_icon.h"

#include <QPainter>
#include <QPixmap>

namespace olvar {

namespace {

QPixmap drawn(int side, const IconPainter& paint) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, side);
    return pixmap;
}

}  // namespace

QIcon drawnIcon(std::initializer_list<int> sides, const IconPainter& paint) {
    QIcon icon;
    for (const int side : sides) icon.addPixmap(drawn(side, paint));
    return icon;
}

}  // namespace olvar
