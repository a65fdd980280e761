// SPDX-License-Identifier: MIT
#include "window/tools/editor/live_edit_delegate.h"

#include <utility>

#include <QLineEdit>
#include <QPersistentModelIndex>

namespace olvar {

// Edits table cells through a line edit that reports each typed change to a callback, so nothing
// is left to commit when the editor closes. setEditorData supplies the starting text and
// setModelData writes nothing back. Cells with a chance are painted by bars_, which is freed with
// the delegate as its child.
LiveEditDelegate::LiveEditDelegate(Typed typed, QObject* parent)
    : QStyledItemDelegate(parent), typed_(std::move(typed)), bars_(new ChanceBarDelegate(this)) {}

QWidget* LiveEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                        const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("txtEditCell"));
    editor->setFrame(false);
    // The persistent index follows the cell when rows are inserted or removed, and turns invalid
    // if its row goes.
    const QPersistentModelIndex cell(index);
    // textEdited fires for typing but not for setText, so the starting text is not reported as an
    // edit.
    connect(editor, &QLineEdit::textEdited, editor, [this, cell](const QString& text) {
        if (cell.isValid()) typed_(cell.row(), cell.column(), text);
    });
    return editor;
}

void LiveEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return;
    const QVariant start = index.data(kEditTextRole);
    line->setText(start.isValid() ? start.toString() : index.data(Qt::DisplayRole).toString());
}

void LiveEditDelegate::setModelData(QWidget* /*editor*/, QAbstractItemModel* /*model*/,
                                    const QModelIndex& /*index*/) const {
    // Every keystroke has gone to the chart already, and the table shows the chart.
}

void LiveEditDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    if (index.data(kChanceRole).isValid()) {
        bars_->paint(painter, option, index);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

}  // namespace olvar
