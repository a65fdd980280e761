// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "window/tools/chart_odds/chance_bar_delegate.h"

namespace olvar {

// The item data role that holds what a cell's editor starts with, when it differs from what the
// cell shows (a chance cell shows the chance and is edited as the row's width).
inline constexpr int kEditTextRole = Qt::UserRole + 2;

// The editor of a chart's cells: every keystroke goes to the chart at once, so that the odds
// and hazards follow the typing, without waiting for Enter. Cells with a chance are drawn with
// their bar.
class LiveEditDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    // Told the row, the column and the text each time the text of an open editor changes.
    using Typed = std::function<void(int row, int column, const QString& text)>;
    LiveEditDelegate(Typed typed, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    Typed typed_;
    ChanceBarDelegate* bars_;
};

}  // namespace olvar
