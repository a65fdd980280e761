// SPDX-License-Identifier: MIT
#include "window/tools/chart_odds/chance_bar_delegate.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QPainter>

namespace olvar {

QRect ChanceBarDelegate::barRect(const QRect& cell, double chance) {
    QRect bar = cell.adjusted(2, 3, -2, -3);
    const double share = std::clamp(chance, 0.0, 1.0);
    int width = static_cast<int>(std::lround(bar.width() * share));
    // A chance too small for a pixel still shows, so that it is not mistaken for none.
    if (share > 0 && width == 0) width = 1;
    bar.setWidth(width);
    return bar;
}

void ChanceBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString text = item.text;
    // Cleared so that the style does not draw the text, which the bar would then cover.
    item.text.clear();
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    // A cell without a chance reads as 0 and gets no bar.
    const QRect bar = barRect(item.rect, index.data(kChanceRole).toDouble());
    if (bar.width() > 0) painter->fillRect(bar, item.palette.color(QPalette::Highlight));
    painter->save();
    painter->setPen(item.palette.color(QPalette::Text));
    painter->drawText(item.rect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignRight, text);
    painter->restore();
}

}  // namespace olvar
