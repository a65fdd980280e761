// SPDX-License-Identifier: MIT
#include "window/tools/session_log/match_mark_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <vector>

namespace olvar {

// Finds the searched words in a text and draws them bold in a list cell. matchedParts flags each
// matched character and then collects the runs of flags, so overlapping or touching matches become
// one part: "ana" in "banana" is found at 1 and 3, flags 1 to 5 and gives (1, 5). paint() draws
// from these parts, using the words last passed to setWords, and leaves a cell without a match to
// the base class.
QList<QPair<qsizetype, qsizetype>> matchedParts(const QString& text, const QStringList& words) {
    std::vector<bool> marked(static_cast<std::size_t>(text.size()), false);
    for (const QString& word : words) {
        if (word.isEmpty()) continue;
        for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(word, at + 1, Qt::CaseInsensitive))
            for (qsizetype i = at; i < at + word.size(); ++i)
                marked[static_cast<std::size_t>(i)] = true;
    }
    QList<QPair<qsizetype, qsizetype>> parts;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!marked[static_cast<std::size_t>(i)]) continue;
        qsizetype end = i;
        while (end < text.size() && marked[static_cast<std::size_t>(end)]) ++end;
        parts.append({i, end - i});
        // The character at end is unmarked or past the text, so the loop's own ++i skips nothing
        // that belongs to a part.
        i = end;
    }
    return parts;
}

void MatchMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QList<QPair<qsizetype, qsizetype>> parts = matchedParts(item.text, words_);
    if (parts.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = item.text;
    // With the text emptied the style draws only the rest of the cell, such as background and
    // selection; otherwise the text would appear twice.
    item.text.clear();
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    // Adds the left margin Qt's common style puts before item text, so matched rows line up with
    // the others.
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget)
                           .adjusted(style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1, 0, 0, 0);
    painter->save();
    painter->setClipRect(area);
    painter->setPen(item.palette.color(
        item.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    QFont bold = item.font;
    bold.setBold(true);
    int x = area.left();
    qsizetype at = 0;
    // Pieces must be drawn from left to right, as x moves on by each one's width in its own font.
    // For "banana" that is "b", bold "anana", then an empty rest that is skipped.
    const auto draw = [&](qsizetype from, qsizetype length, const QFont& font) {
        if (length <= 0) return;
        const QString piece = text.mid(from, length);
        painter->setFont(font);
        painter->drawText(QRect(x, area.top(), area.right() - x + 1, area.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece);
        x += QFontMetrics(font).horizontalAdvance(piece);
    };
    for (const auto& [start, length] : parts) {
        draw(at, start - at, item.font);
        draw(start, length, bold);
        at = start + length;
    }
    draw(at, text.size() - at, item.font);
    painter->restore();
}

}  // namespace olvar
