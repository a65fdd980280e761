// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

namespace olvar {

// The item data role that holds a cell's chance, 0 to 1.
inline constexpr int kChanceRole = Qt::UserRole + 1;

// Draws a cell's chance as a bar across the cell, as wide as the chance, under its text.
class ChanceBarDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The part of the cell the bar of this chance fills.
    static QRect barRect(const QRect& cell, double chance);
};

}  // namespace olvar
