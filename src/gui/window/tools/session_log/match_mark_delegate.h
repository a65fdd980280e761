// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <QStyledItemDelegate>

namespace olvar {

// The parts of a text that the searched words match, anywhere and in any case, as (start,
// length) in order; overlapping matches are joined.
QList<QPair<qsizetype, qsizetype>> matchedParts(const QString& text, const QStringList& words);

// Draws a list's text with the parts the search matched in bold.
class MatchMarkDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setWords(const QStringList& words) { words_ = words; }
    const QStringList& words() const { return words_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    QStringList words_;
};

}  // namespace olvar
