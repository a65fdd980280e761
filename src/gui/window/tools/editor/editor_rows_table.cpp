// SPDX-License-Identifier: MIT
#include "window/tools/editor/editor_rows_table.h"

#include <QFont>
#include <QStringList>
#include <QTableWidget>

#include "charts/text_decoding.h"
#include "editing/row_operations.h"
#include "odds/report_format.h"
#include "odds/shown_text.h"
#include "window/tools/chart_odds/chance_bar_delegate.h"
#include "window/tools/editor/editor_text.h"
#include "window/tools/editor/live_edit_delegate.h"

namespace olvar {

namespace {

using editing::FileKind;

// The values go in through one arg() call, which replaces the markers in a single pass, so a %
// sign inside one value cannot be mistaken for a marker of the next.
QString stretchLine(const char* column, const odds::StretchOdds& s) {
    return QStringLiteral(
               "%1: an encounter on %2 of rolls; %3 encounters a stretch on average; the 25-entry "
               "warning in %4 of stretches")
        .arg(QString::fromLatin1(column), qs(odds::percentText(s.pEncounter)),
             QString::number(s.expected, 'f', 2), qs(odds::percentText(s.pLimit)));
}

}  // namespace

// The check must have been made from this same document, as its rows are read by the document's
// row numbers, and the table must already have as many columns as the list.
void fillRowsTable(QTableWidget& table, const editing::ChartDocument& document,
                   const editing::LiveCheck& check, const std::vector<EditorColumn>& columns) {
    const bool main = document.kind() == FileKind::Main;
    const bool weather = document.kind() == FileKind::Weather;
    table.setRowCount(document.rowCount());
    for (int r = 0; r < document.rowCount(); ++r) {
        const editing::RowCheck& rowCheck = check.rows[static_cast<std::size_t>(r)];
        table.setVerticalHeaderItem(
            r, new QTableWidgetItem(QStringLiteral("line %1").arg(rowCheck.line)));
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            const EditorColumn& column = columns[static_cast<std::size_t>(c)];
            QTableWidgetItem* item = table.item(r, c);
            // Cells are created once, then owned by the table and reused on later fills. Whatever
            // one fill sets, the next must set again or clear, which is why the flags, text and
            // tip start afresh for each cell.
            if (!item) {
                item = new QTableWidgetItem;
                table.setItem(r, c, item);
            }
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            QString text;
            QString tip;
            switch (column.kind) {
                case EditorColumn::Field:
                    text = qs(document.field(r, column.field));
                    flags |= Qt::ItemIsEditable;
                    break;
                case EditorColumn::Chance: {
                    if (rowCheck.odds) {
                        const odds::RowOdds& o = *rowCheck.odds;
                        // Only a main chart tells moving from still; the other kinds have the
                        // single chance p.
                        const double p = main ? (column.still ? o.pStill : o.pMoving) : o.p;
                        text = qs(odds::percentText(p));
                        item->setData(kChanceRole, p);
                        const std::string& range = column.still ? o.rangeStill : o.rangeMoving;
                        // A weather row is picked evenly, so with 20 rows the tip reads "1 in 20".
                        // Elsewhere an empty range means that no roll reaches the row.
                        tip = weather         ? QStringLiteral("1 in %1").arg(document.rowCount())
                              : range.empty() ? QStringLiteral("never chosen")
                                              : QStringLiteral("rolls %1").arg(qs(range));
                    } else {
                        text = QStringLiteral("\u2013");
                        // Clears the chance left by an earlier fill, so that a row without odds
                        // does not keep an old value.
                        item->setData(kChanceRole, QVariant());
                    }
                    if (!weather) {
                        flags |= Qt::ItemIsEditable;
                        // The cell shows a percentage but is edited as a number of rolls, so the
                        // width is kept in a role of its own. Weather is left out, as its column
                        // has no limit behind it.
                        item->setData(kEditTextRole, editing::widthAt(document, r, column.field));
                        tip += QStringLiteral("; type the rolls the row takes");
                    }
                    break;
                }
                case EditorColumn::Shows:
                    text = qs(odds::shownText(
                        decodeToRtfAscii(document.field(r, column.field), TextEncoding::Utf8)));
                    break;
                case EditorColumn::Hazards: {
                    QStringList hazards;
                    for (const std::string& hazard : rowCheck.hazards) hazards << qs(hazard);
                    text = hazards.isEmpty() ? QString()
                                             : QStringLiteral("\u26a0 ") + hazards.join("; ");
                    tip = hazards.join(QStringLiteral("\n"));
                    QFont font = table.font();
                    // Set both ways, because a reused cell would otherwise stay bold after its
                    // last hazard is gone.
                    font.setBold(!hazards.isEmpty());
                    item->setFont(font);
                    break;
                }
            }
            if (item->text() != text) item->setText(text);
            item->setToolTip(tip);
            item->setFlags(flags);
            if (column.kind == EditorColumn::Chance)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

// Puts the stretch odds first, then the load warning, then the hazards of the whole chart, one to
// a line. With none of these the result is empty and the label is blank.
QString stretchSummary(const editing::LiveCheck& check, const editing::ChartPlace& place,
                       bool still) {
    QStringList stretch;
    // A weather chart does not change how a stretch ends.
    if (check.moving && check.still && !std::holds_alternative<Season>(place)) {
        // The heading is needed when the chart being edited is not the main one, since the odds
        // below are still the main chart's. The alternative is tested first because std::get
        // throws on any other.
        if (!(std::holds_alternative<ChartSlot>(place) && std::get<ChartSlot>(place) == kMainSlot))
            stretch << QStringLiteral("The main chart's stretches with this chart as it stands:");
        // The party's present state leads: with still set, the Still line comes before the Moving
        // one. Both optionals were tested above, so they can be read here.
        stretch << stretchLine(still ? "Still" : "Moving", still ? *check.still : *check.moving)
                << stretchLine(still ? "Moving" : "Still", still ? *check.moving : *check.still);
    }
    if (!check.loads)
        stretch << QStringLiteral(
            "\u26a0 The chart does not load as it stands: see the row "
            "marked.");
    for (const std::string& hazard : check.chartHazards)
        stretch << QStringLiteral("\u26a0 ") + qs(hazard);
    return stretch.join(QStringLiteral("\n"));
}

}  // namespace olvar
