// SPDX-License-Identifier: MIT
#include "window/tools/session_log/history_panel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "log/log_time.h"
#include "log/session_log.h"
#include "window/settings/saved_state.h"
#include "window/tools/session_log/marks_text.h"
#include "window/tools/session_log/match_mark_delegate.h"
#include "window/tools/tool_window.h"

namespace olvar {

namespace {

// Builds the history list and fills it from the session log. Filling goes through refresh(), which
// the constructor, each change of the search text and outside callers run: it empties the tree,
// gives the search to both the log filter and the bold-marking delegate, and adds the rows anew.
// Each row keeps its entry's id under kIdRole in column 0, where the activation handler and the
// restoring of the selection read it. The log is not owned and may be null.
constexpr int kIdRole = Qt::UserRole;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// The final refresh() uses the tree, the search box, the status label and matchMarks_, so all four
// have to exist before it runs.
HistoryPanel::HistoryPanel(log::SessionLog* log, SettingsStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window), log_(log) {
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QStringLiteral("History"));
    resize(480, 480);

    txtHistorySearch = new QLineEdit(this);
    txtHistorySearch->setObjectName(QStringLiteral("txtHistorySearch"));
    txtHistorySearch->setPlaceholderText(QStringLiteral("Search"));
    txtHistorySearch->setAccessibleName(QStringLiteral("Search the history"));
    tvwHistory = new QTreeWidget(this);
    tvwHistory->setObjectName(QStringLiteral("tvwHistory"));
    tvwHistory->setAccessibleName(QStringLiteral("History"));
    tvwHistory->setHeaderLabels({QStringLiteral("Time"), QStringLiteral("Kind"),
                                 QStringLiteral("Result"), QStringLiteral("Note")});
    tvwHistory->setRootIsDecorated(false);
    tvwHistory->setUniformRowHeights(true);
    tvwHistory->setSelectionMode(QAbstractItemView::SingleSelection);
    tvwHistory->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tvwHistory->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The result takes the width; the note what it needs, up to a third of the list.
    tvwHistory->header()->setStretchLastSection(false);
    tvwHistory->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    tvwHistory->header()->setSectionResizeMode(3, QHeaderView::Interactive);
    tvwHistory->setColumnWidth(3, 110);
    // A view does not take ownership of a column delegate; the tree as its parent is what deletes
    // it.
    matchMarks_ = new MatchMarkDelegate(tvwHistory);
    tvwHistory->setItemDelegateForColumn(2, matchMarks_);
    lblHistoryStatus = new QLabel(this);
    lblHistoryStatus->setObjectName(QStringLiteral("lblHistoryStatus"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblHistoryStatus, 1);
    bottom->addWidget(addCloseControls(this));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtHistorySearch);
    layout->addWidget(tvwHistory, 1);
    layout->addLayout(bottom);
    setTabOrder(txtHistorySearch, tvwHistory);

    connect(txtHistorySearch, &QLineEdit::textChanged, this, &HistoryPanel::refresh);
    // Enter on an entry, or a double-click.
    connect(tvwHistory, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { emit showEntry(item->data(0, kIdRole).toLongLong()); });
    placeBesideParent(this, &store, settings::kHistoryWindow);
    // Only the search box is disabled. The refresh() that follows still runs, to put the no-log
    // text into the status label.
    if (log_ == nullptr) txtHistorySearch->setEnabled(false);
    refresh();
}

// Emits closed() for a real close only: hide() sends no close event, so a listener may hide the
// panel without setting this off again.
void HistoryPanel::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

void HistoryPanel::refresh() {
    // Taken as an id because clear() deletes the items themselves; 0 stands for no current entry.
    const qint64 selected = tvwHistory->currentItem() != nullptr
                                ? tvwHistory->currentItem()->data(0, kIdRole).toLongLong()
                                : 0;
    tvwHistory->clear();
    if (log_ == nullptr) {
        lblHistoryStatus->setText(
            QStringLiteral("There is no session log: results are not being kept."));
        return;
    }
    log::LogFilter filter;
    filter.search = txtHistorySearch->text().toStdString();
    filter.limit = kListLimit;
    // The split words steer the bold marks only, while the log gets the text unsplit. "orc  cave"
    // with two spaces gives orc and cave, since empty parts are skipped.
    matchMarks_->setWords(txtHistorySearch->text().split(QLatin1Char(' '), Qt::SkipEmptyParts));
    std::vector<log::EntrySummary> entries;
    try {
        entries = log_->list(filter);
    } catch (const std::exception& error) {
        // The tree is already empty here, so a failed read leaves no stale rows beside the error.
        lblHistoryStatus->setText(QStringLiteral("The session log could not be read: ") +
                                  QString::fromUtf8(error.what()));
        return;
    }
    QList<QTreeWidgetItem*> items;
    for (const log::EntrySummary& entry : entries) {
        auto* item = new QTreeWidgetItem;
        // The time of day, the whole date in its tooltip: the list leaves the room to the result.
        const QString when = qs(log::localTimeText(entry.timeMs));
        // Keeps what follows the last space: "Sat 20:15" would give "20:15", and a text without a
        // space stays whole.
        item->setText(0, when.section(QLatin1Char(' '), -1));
        item->setToolTip(0, when);
        item->setText(1, qs(entry.kind));
        item->setText(2, qs(entry.firstLine));
        item->setText(3, marksText(entry.pinned, entry.note));
        item->setToolTip(3, qs(entry.note));
        item->setToolTip(2, qs(entry.firstLine));
        item->setData(0, kIdRole, QVariant::fromValue<qlonglong>(entry.id));
        items.push_back(item);
    }
    // The rows go in with one call, after which the tree owns them. This has to come before the
    // current item is set, as that item must belong to the tree.
    tvwHistory->addTopLevelItems(items);
    // An entry that was deleted or no longer matches the search is simply not selected again.
    for (QTreeWidgetItem* item : items)
        if (item->data(0, kIdRole).toLongLong() == selected) tvwHistory->setCurrentItem(item);
    // The count is of the rows listed, not of all matches in the log, because the filter carries
    // kListLimit.
    if (items.isEmpty())
        lblHistoryStatus->setText(filter.search.empty() ? QStringLiteral("No results yet.")
                                                        : QStringLiteral("No entry matches."));
    else
        lblHistoryStatus->setText(items.size() == 1
                                      ? QStringLiteral("1 entry")
                                      : QStringLiteral("%1 entries").arg(items.size()));
}

}  // namespace olvar
