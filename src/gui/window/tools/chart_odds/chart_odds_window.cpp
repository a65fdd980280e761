// SPDX-License-Identifier: MIT
#include "window/tools/chart_odds/chart_odds_window.h"

#include <optional>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "charts/chart_names.h"
#include "odds/chart_inspector.h"
#include "odds/report_format.h"
#include "odds/shown_text.h"
#include "session/session.h"
#include "window/tools/chart_odds/chance_bar_delegate.h"
#include "window/tools/tool_window.h"

namespace olvar {

namespace {

// The choice list's item data: the encounter slots by number (1 to 7), then the seasons as 8
// to 11.
constexpr int kFirstSeasonChoice = kSlotCount + 1;

int choiceOf(ChartSlot slot) {
    return slotNumber(slot);
}
// With seven slots the first season gives 8 + 1 - 1 = 8 and the fourth gives 11. showChart undoes
// this sum, and editRequested sends the same numbers out, so the three must change together.
int choiceOf(Season season) {
    return kFirstSeasonChoice + seasonNumber(season) - 1;
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString trimmedName(ChartSlot slot) {
    return fromUtf8(ChartName(slot)).trimmed();
}

QString stretchText(const char* column, const odds::StretchOdds& s, bool current) {
    const QString line =
        QStringLiteral(
            "%1: an encounter on %2 of rolls; %3 encounters a stretch on average; the "
            "25-entry warning in %4 of stretches")
            .arg(QString::fromLatin1(column), fromUtf8(odds::percentText(s.pEncounter)),
                 QString::number(s.expected, 'f', 2), fromUtf8(odds::percentText(s.pLimit)));
    // The label shows rich text, so the line is escaped in both cases. The bold tags go on after
    // the escaping, or they would appear as plain characters.
    return current ? QStringLiteral("<b>%1</b>").arg(line.toHtmlEscaped()) : line.toHtmlEscaped();
}

}  // namespace

// Keeps references to the session's store and roller rather than copies, so the session must
// outlive this window. The context function is kept and called at each redraw, which is how a
// change of the still/moving option is noticed.
ChartOddsWindow::ChartOddsWindow(const Session& session, ContextSource context, QWidget* parent)
    : QWidget(parent, Qt::Window),
      store_(session.store()),
      context_(std::move(context)),
      roller_(session.roller()) {
    setObjectName(QStringLiteral("frmChartOdds"));
    setWindowTitle(QStringLiteral("Chart Odds"));

    cmbOddsChart = new QComboBox(this);
    cmbOddsChart->setObjectName(QStringLiteral("cmbOddsChart"));
    cmbOddsChart->setAccessibleName(QStringLiteral("Chart"));
    chkOddsLastRoll = new QCheckBox(QStringLiteral("Show the last roll's row"), this);
    chkOddsLastRoll->setObjectName(QStringLiteral("chkOddsLastRoll"));
    cmdOddsEdit = new QPushButton(QStringLiteral("&Edit"), this);
    cmdOddsEdit->setObjectName(QStringLiteral("cmdOddsEdit"));
    cmdOddsEdit->setToolTip(QStringLiteral("Edit this chart"));
    lblOddsStretch = new QLabel(this);
    lblOddsStretch->setObjectName(QStringLiteral("lblOddsStretch"));
    lblOddsStretch->setTextFormat(Qt::RichText);
    lblOddsStretch->setWordWrap(true);

    tblOddsRows = new QTableWidget(0, 5, this);
    tblOddsRows->setObjectName(QStringLiteral("tblOddsRows"));
    tblOddsRows->setHorizontalHeaderLabels({QStringLiteral("Line"), QStringLiteral("Rolls"),
                                            QStringLiteral("Chance"), QStringLiteral("Text"),
                                            QStringLiteral("Hazards")});
    tblOddsRows->verticalHeader()->hide();
    tblOddsRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblOddsRows->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblOddsRows->setSelectionMode(QAbstractItemView::SingleSelection);
    // A view does not take ownership of a delegate set for a column; the table as parent is what
    // deletes it.
    tblOddsRows->setItemDelegateForColumn(kChanceColumn, new ChanceBarDelegate(tblOddsRows));
    tblOddsRows->setColumnWidth(kLineColumn, 50);
    tblOddsRows->setColumnWidth(kRangeColumn, 80);
    tblOddsRows->setColumnWidth(kChanceColumn, 140);
    tblOddsRows->setColumnWidth(kTextColumn, 360);
    tblOddsRows->horizontalHeader()->setStretchLastSection(true);
    tblOddsRows->setWordWrap(true);
    tblOddsRows->setTextElideMode(Qt::ElideNone);

    auto* top = new QHBoxLayout;
    top->addWidget(cmbOddsChart, 1);
    top->addWidget(chkOddsLastRoll);
    top->addWidget(cmdOddsEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblOddsStretch);
    layout->addWidget(tblOddsRows, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(addCloseControls(this));
    layout->addLayout(bottom);
    resize(900, 560);

    // These handlers answer the user's own changes. A refill of the list blocks the combo box's
    // signals and redraws by a direct call instead.
    connect(cmbOddsChart, &QComboBox::currentIndexChanged, this, [this] { showChart(); });
    connect(chkOddsLastRoll, &QCheckBox::toggled, this, [this] { showLastRoll(); });
    connect(cmdOddsEdit, &QPushButton::clicked, this, [this] {
        // With no chart loaded the index is -1 and the data would read as 0, which is neither a
        // slot nor a season.
        if (cmbOddsChart->currentIndex() >= 0)
            emit editRequested(cmbOddsChart->currentData().toInt());
    });
    refresh();
}

bool ChartOddsWindow::event(QEvent* event) {
    // Charts may have been loaded or rolled on while another window was active.
    if (event->type() == QEvent::WindowActivate) refresh();
    return QWidget::event(event);
}

// The list comes first, because showChart takes the chart to draw from the list's current item.
void ChartOddsWindow::refresh() {
    fillChoices();
    showChart();
}

// Rebuilds the list from the charts that have rows, and keeps the user's choice by its number
// rather than by its position, since positions shift when a chart is loaded or emptied.
void ChartOddsWindow::fillChoices() {
    const QVariant kept = cmbOddsChart->currentData();
    // Without the blocker, clear and the first addItem would each change the current index and
    // redraw the table from a half-filled list.
    const QSignalBlocker blocker(cmbOddsChart);
    cmbOddsChart->clear();
    for (const ChartSlot slot : kChartSlots) {
        const ChartRecord& chart = store_.charts[slot];
        if (chart.rows.empty()) continue;
        cmbOddsChart->addItem(
            QStringLiteral("%1 \u2014 %2").arg(trimmedName(slot), fromUtf8(chart.fileName)),
            choiceOf(slot));
    }
    for (const Season season : kSeasons) {
        if (store_.weatherCharts[season].rows.empty()) continue;
        cmbOddsChart->addItem(QStringLiteral("%1 weather").arg(fromUtf8(seasonName(season))),
                              choiceOf(season));
    }
    const int index = cmbOddsChart->findData(kept);
    // A choice that has gone falls back to the first chart. On an empty list 0 is out of range, so
    // the index stays at -1 and showChart takes its "nothing chosen" path.
    cmbOddsChart->setCurrentIndex(index >= 0 ? index : 0);
}

// Redraws everything below the list from the store as it is now: the stretch figures, then one
// table row for each chart row, then the last roll's selection. Nothing is kept from the previous
// drawing.
void ChartOddsWindow::showChart() {
    const odds::ChartInspector inspector(store_);
    const bool still = context_().still;

    // The figures of a stretch belong to the main chart: shown only while it is the one chosen.
    const bool mainChosen = slotFromNumber(cmbOddsChart->currentData().toInt()) == kMainSlot;
    lblOddsStretch->setVisible(mainChosen);
    QStringList stretch;
    if (!store_.charts[kMainSlot].rows.empty()) {
        const odds::ChartOdds main = inspector.encounterChart(kMainSlot);
        // The party's present mode comes first and in bold, so a still party reads "Still" then
        // "Moving". Both figures are dereferenced unchecked, which relies on the inspector filling
        // both for the main chart.
        stretch << stretchText(still ? "Still" : "Moving", still ? *main.still : *main.moving, true)
                << stretchText(still ? "Moving" : "Still", still ? *main.moving : *main.still,
                               false);
    } else {
        stretch << QStringLiteral("No main chart is loaded.");
    }
    lblOddsStretch->setText(stretch.join(QStringLiteral("<br>")));

    // Dropping the old rows before the early return below leaves an empty table, not the previous
    // chart, when nothing is chosen.
    tblOddsRows->setRowCount(0);
    // At most one of the two lookups should succeed. A choice of 9 is past the slots and gives
    // season 9 - 8 + 1 = 2; an empty list gives 0, which is below both ranges.
    const int choice = cmbOddsChart->currentData().toInt();
    const std::optional<ChartSlot> slot = slotFromNumber(choice);
    const std::optional<Season> season = seasonFromNumber(choice - kFirstSeasonChoice + 1);
    if (!slot && !season) {
        chkOddsLastRoll->setEnabled(false);
        return;
    }
    const bool weather = !slot;
    const odds::ChartOdds chart =
        weather ? inspector.weatherChart(*season, "") : inspector.encounterChart(*slot);
    const bool main = chart.kind == odds::ChartKind::Main;
    // The roller is asked for its last row by slot, so the option has no meaning for a weather
    // chart.
    chkOddsLastRoll->setEnabled(!weather);

    tblOddsRows->setRowCount(static_cast<int>(chart.rows.size()));
    for (int r = 0; r < static_cast<int>(chart.rows.size()); ++r) {
        const odds::RowOdds& row = chart.rows[static_cast<std::size_t>(r)];
        // Just the main chart has separate chances for still and moving; the others have the
        // single figure p, and their range is the one held in rangeMoving.
        const double p = main ? (still ? row.pStill : row.pMoving) : row.p;
        const std::string& range = main && still ? row.rangeStill : row.rangeMoving;
        QStringList hazards;
        // Warnings belong to the chart as a whole and name a line, so they are matched by line
        // number and not by table index. One row can collect several.
        for (const odds::OddsWarning& w : chart.warnings)
            if (w.line == row.line) hazards << fromUtf8(w.message);

        auto* chance = new QTableWidgetItem(fromUtf8(odds::percentText(p)));
        // The cell's text is already rounded for reading; the plain number goes along in its own
        // role for the bar delegate.
        chance->setData(kChanceRole, p);
        chance->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* hazard = new QTableWidgetItem(
            hazards.isEmpty() ? QString() : QStringLiteral("\u26a0 ") + hazards.join("; "));
        hazard->setToolTip(hazards.join(QStringLiteral("\n")));
        const QString text = fromUtf8(row.shown);
        auto* textItem = new QTableWidgetItem(text);
        textItem->setToolTip(fromUtf8(row.text));
        tblOddsRows->setItem(r, kLineColumn, new QTableWidgetItem(QString::number(row.line)));
        // Weather rows are shown as equally likely, so a chart of 8 rows says "1 in 8" in each.
        // Elsewhere an empty range means that no roll chooses the row in the current mode.
        tblOddsRows->setItem(
            r, kRangeColumn,
            new QTableWidgetItem(weather         ? QStringLiteral("1 in %1").arg(chart.rows.size())
                                 : range.empty() ? QStringLiteral("never")
                                                 : fromUtf8(range)));
        tblOddsRows->setItem(r, kChanceColumn, chance);
        tblOddsRows->setItem(r, kTextColumn, textItem);
        tblOddsRows->setItem(r, kHazardColumn, hazard);
        // This runs after all five items are set, because item() returns null for a cell without
        // one.
        if (row.hazard) {
            // Bold rather than a colour of its own, so that it reads in any palette.
            QFont marked = tblOddsRows->font();
            marked.setBold(true);
            for (int c = kLineColumn; c <= kHazardColumn; ++c)
                tblOddsRows->item(r, c)->setFont(marked);
        }
    }
    // Long hazards wrap within their cell rather than being cut off.
    tblOddsRows->resizeRowsToContents();
    // The rows were rebuilt, which lost the selection, so it is made again here.
    showLastRoll();
}

// Clears the selection first, so that unticking the box, or having a weather chart on show, leaves
// no row marked.
void ChartOddsWindow::showLastRoll() {
    const std::optional<ChartSlot> slot = slotFromNumber(cmbOddsChart->currentData().toInt());
    tblOddsRows->clearSelection();
    if (!chkOddsLastRoll->isChecked() || !slot) return;
    // The roller counts its rows from 1, the table from 0.
    const int row = roller_.lastRow(*slot) - 1;
    // A last row of 4 selects table row 3, and 0 becomes -1 and selects nothing. The upper bound
    // matters when the chart has fewer rows now than when it was rolled on.
    if (row < 0 || row >= tblOddsRows->rowCount()) return;
    tblOddsRows->selectRow(row);
    tblOddsRows->scrollToItem(tblOddsRows->item(row, kLineColumn));
}

}  // namespace olvar
