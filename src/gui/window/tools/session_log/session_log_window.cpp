// SPDX-License-Identifier: MIT
#include "window/tools/session_log/session_log_window.h"

#include <algorithm>
#include <set>

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "log/log_time.h"
#include "log/session_log.h"
#include "window/settings/saved_state.h"
#include "window/style/clear_icon.h"
#include "window/tools/session_log/marks_text.h"
#include "window/tools/session_log/match_mark_delegate.h"
#include "window/tools/tool_window.h"

namespace olvar {

namespace {

// Builds the log window and fills its list. The constructor creates the widgets, connects their
// signals and ends in refresh(), which also runs on a change of the search text or of a filter.
// refresh() turns the widgets' state into a LogFilter, asks the log for the matching entries,
// rebuilds the tree and finishes in updateButtons(). What ties a row to its entry is the id stored
// under kIdRole in column 0; session headings carry none, and selectedIds() relies on that to pass
// over them.
constexpr int kIdRole = Qt::UserRole;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The caption is read as UTF-8 because some captions hold an ellipsis, which is outside Latin-1;
// the object names are plain ASCII. The parent owns the button.
QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    auto* created = new QPushButton(QString::fromUtf8(caption), parent);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

}  // namespace

// The log may be null, and the window then only says so. SessionLogDesktop is a struct of
// references, so what it refers to must outlive the window.
SessionLogWindow::SessionLogWindow(log::SessionLog* log, SessionLogDesktop desktop, QWidget* parent)
    : QWidget(parent, Qt::Window), log_(log), desktop_(desktop) {
    setObjectName(QStringLiteral("frmSessionLog"));
    setWindowTitle(QStringLiteral("Session Log"));
    resize(640, 480);

    txtLogSearch = new QLineEdit(this);
    txtLogSearch->setObjectName(QStringLiteral("txtLogSearch"));
    txtLogSearch->setPlaceholderText(QStringLiteral("Search"));
    // A clear button of its own: the style's would search the icon theme for its picture.
    QAction* clearSearch = txtLogSearch->addAction(clearIcon(16), QLineEdit::TrailingPosition);
    clearSearch->setObjectName(QStringLiteral("actLogSearchClear"));
    clearSearch->setToolTip(QStringLiteral("Clear"));
    // Hidden at the start because the box is empty and no textChanged has come yet; from then on
    // the lambda below decides.
    clearSearch->setVisible(false);
    connect(clearSearch, &QAction::triggered, txtLogSearch, &QLineEdit::clear);
    connect(txtLogSearch, &QLineEdit::textChanged, clearSearch,
            [clearSearch](const QString& text) { clearSearch->setVisible(!text.isEmpty()); });
    cmbLogKind = new QComboBox(this);
    cmbLogKind->setObjectName(QStringLiteral("cmbLogKind"));
    // The empty text as data means no filter by kind: refresh() copies it into filter.kind and
    // later takes an empty kind as unfiltered when it words the status line.
    cmbLogKind->addItem(QStringLiteral("All kinds"), QString());
    for (const char* kind : log::kKinds)
        cmbLogKind->addItem(QString::fromLatin1(kind), QString::fromLatin1(kind));
    cmbLogMarks = new QComboBox(this);
    cmbLogMarks->setObjectName(QStringLiteral("cmbLogMarks"));
    cmbLogMarks->setAccessibleName(QStringLiteral("Marks"));
    // The enum value travels as the item's data, so refresh() casts it back and does not depend on
    // the order of these items.
    cmbLogMarks->addItem(QStringLiteral("All entries"), static_cast<int>(log::MarkFilter::Any));
    cmbLogMarks->addItem(QStringLiteral("Pinned"), static_cast<int>(log::MarkFilter::Pinned));
    cmbLogMarks->addItem(QStringLiteral("With a note"), static_cast<int>(log::MarkFilter::Noted));

    // The entries by session, or the results stamped with a campaign's date in its order.
    cmbLogOrder = new QComboBox(this);
    cmbLogOrder->setObjectName(QStringLiteral("cmbLogOrder"));
    cmbLogOrder->setAccessibleName(QStringLiteral("Order"));
    // These two carry no data: refresh() takes index 1 as the campaign order, so their positions
    // must stay as they are.
    cmbLogOrder->addItem(QStringLiteral("By session"));
    cmbLogOrder->addItem(QStringLiteral("By campaign date"));

    tvwLog = new QTreeWidget(this);
    tvwLog->setObjectName(QStringLiteral("tvwLog"));
    tvwLog->setHeaderLabels({QStringLiteral("Time"), QStringLiteral("Kind"),
                             QStringLiteral("Result"), QStringLiteral("Note")});
    tvwLog->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tvwLog->setRootIsDecorated(true);
    // Rows are one line each, so the view may measure one row and use its height for the others,
    // which keeps a list of hundreds of entries quick.
    tvwLog->setUniformRowHeights(true);
    tvwLog->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tvwLog->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The last section must not stretch, or the note column would take the spare width; that goes
    // to the result in column 2, while the note keeps a width the user can drag.
    tvwLog->header()->setStretchLastSection(false);
    tvwLog->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    tvwLog->header()->setSectionResizeMode(3, QHeaderView::Interactive);
    tvwLog->setColumnWidth(3, 140);
    // The searched words are marked in each line.
    matchMarks_ = new MatchMarkDelegate(tvwLog);
    tvwLog->setItemDelegateForColumn(2, matchMarks_);
    lblLogStatus = new QLabel(this);
    lblLogStatus->setObjectName(QStringLiteral("lblLogStatus"));

    cmdLogCopy = button("cmdLogCopy", "&Copy", this);
    cmdLogSave = button("cmdLogSave", "&Save\u2026", this);
    cmdLogPrint = button("cmdLogPrint", "&Print\u2026", this);
    cmdLogShow = button("cmdLogShow", "Show in &Result View", this);
    cmdLogPin = button("cmdLogPin", "P&in", this);
    cmdLogNote = button("cmdLogNote", "&Note\u2026", this);
    cmdLogDelete = button("cmdLogDelete", "&Delete", this);
    cmdLogClear = button("cmdLogClear", "Clear &All", this);

    auto* filters = new QHBoxLayout;
    filters->addWidget(txtLogSearch, 1);
    filters->addWidget(cmbLogKind);
    filters->addWidget(cmbLogOrder);
    filters->addWidget(cmbLogMarks);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {cmdLogCopy, cmdLogSave, cmdLogPrint, cmdLogShow})
        buttons->addWidget(each);
    buttons->addStretch(1);
    buttons->addWidget(cmdLogDelete);
    buttons->addWidget(cmdLogClear);
    // This also puts Esc and Ctrl+W on the window, besides giving the button for the row.
    buttons->addWidget(addCloseControls(this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(tvwLog, 1);
    // The marks of the selection beside the count.
    auto* status = new QHBoxLayout;
    status->addWidget(lblLogStatus, 1);
    status->addWidget(cmdLogPin);
    status->addWidget(cmdLogNote);
    layout->addLayout(status);
    layout->addLayout(buttons);

    // Connected only after the boxes are filled: adding the first item to an empty combo box
    // changes its current index, which would run refresh() before the tree and the status label
    // exist. The signals' arguments are dropped, as refresh() takes none.
    connect(txtLogSearch, &QLineEdit::textChanged, this, &SessionLogWindow::refresh);
    connect(cmbLogKind, &QComboBox::currentIndexChanged, this, &SessionLogWindow::refresh);
    connect(cmbLogOrder, &QComboBox::currentIndexChanged, this, &SessionLogWindow::refresh);
    connect(cmbLogMarks, &QComboBox::currentIndexChanged, this, &SessionLogWindow::refresh);
    connect(cmdLogPin, &QPushButton::clicked, this, &SessionLogWindow::pinSelected);
    connect(cmdLogNote, &QPushButton::clicked, this, &SessionLogWindow::noteSelected);
    connect(tvwLog, &QTreeWidget::itemSelectionChanged, this, &SessionLogWindow::updateButtons);
    connect(tvwLog, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // Activating a session heading does nothing, since a heading has no id.
        if (item->data(0, kIdRole).isValid()) showSelected();
    });
    connect(cmdLogCopy, &QPushButton::clicked, this, &SessionLogWindow::copySelected);
    connect(cmdLogSave, &QPushButton::clicked, this, &SessionLogWindow::saveSelected);
    connect(cmdLogPrint, &QPushButton::clicked, this, &SessionLogWindow::printSelected);
    connect(cmdLogShow, &QPushButton::clicked, this, &SessionLogWindow::showSelected);
    connect(cmdLogDelete, &QPushButton::clicked, this, &SessionLogWindow::deleteSelected);
    connect(cmdLogClear, &QPushButton::clicked, this, &SessionLogWindow::clearAll);
    // Delete in the list deletes the selected entries, as the button does.
    auto* deleteKey = new QAction(tvwLog);
    deleteKey->setShortcut(QKeySequence::Delete);
    // Only while the list itself has the focus, so that Delete in the search box still removes a
    // character.
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    // Going through click() keeps the button's state in force: a disabled button ignores it, so
    // the key does nothing when no entry is selected.
    connect(deleteKey, &QAction::triggered, cmdLogDelete, &QPushButton::click);
    tvwLog->addAction(deleteKey);
    // Must come before the window is first shown, because the placing waits for that show event.
    placeBesideParent(this, &desktop_.settings, settings::kSessionLogWindow);

    if (log_ == nullptr) {
        txtLogSearch->setEnabled(false);
        cmbLogKind->setEnabled(false);
        cmbLogOrder->setEnabled(false);
        cmbLogMarks->setEnabled(false);
    }
    // Needed without a log too: it writes the message into the status label and disables the
    // buttons.
    refresh();
}

// Rebuilds the whole tree on each call rather than changing rows. Every way out passes through
// updateButtons(), so the buttons fit the new list after a missing log or a failed read as well.
void SessionLogWindow::refresh() {
    // Taken before clear(), which deletes the items and the selection with them. Ids outlast the
    // rebuild, where item pointers would dangle.
    const std::vector<std::int64_t> selected = selectedIds();
    const std::set<std::int64_t> keep(selected.begin(), selected.end());
    tvwLog->clear();
    if (log_ == nullptr) {
        lblLogStatus->setText(
            QStringLiteral("There is no session log: results are not being kept."));
        updateButtons();
        return;
    }
    log::LogFilter filter;
    filter.search = txtLogSearch->text().toStdString();
    // The log gets the search text whole, the delegate gets its single words; runs of spaces make
    // no empty words, so "red  dragon" gives two.
    matchMarks_->setWords(txtLogSearch->text().split(QLatin1Char(' '), Qt::SkipEmptyParts));
    filter.kind = cmbLogKind->currentData().toString().toStdString();
    filter.marks = static_cast<log::MarkFilter>(cmbLogMarks->currentData().toInt());
    filter.limit = kListLimit;
    filter.byCampaignDate = cmbLogOrder->currentIndex() == 1;
    // Column 0 shows the campaign's date in one order and the local time in the other, so its
    // heading changes along.
    tvwLog->headerItem()->setText(
        0, filter.byCampaignDate ? QStringLiteral("Campaign date") : QStringLiteral("Time"));
    std::vector<log::EntrySummary> entries;
    std::int64_t total = 0;
    try {
        entries = log_->list(filter);
        // Fewer rows than the limit means the list is complete, and its size is the total: 120
        // rows are 120 entries. Only a full list of 500 needs the second query, which may answer
        // 500 or, say, 1300.
        total = static_cast<std::int64_t>(entries.size()) < kListLimit
                    ? static_cast<std::int64_t>(entries.size())
                    : log_->count(filter);
    } catch (const std::exception& error) {
        // The tree was cleared above, so a failed read leaves an empty list and not the rows of
        // the earlier filter.
        lblLogStatus->setText(QStringLiteral("The session log could not be read: ") +
                              QString::fromUtf8(error.what()));
        updateButtons();
        return;
    }

    QTreeWidgetItem* sessionItem = nullptr;
    std::int64_t session = 0;
    QList<QTreeWidgetItem*> sessions;
    for (const log::EntrySummary& entry : entries) {
        // The campaign order is a flat list: the entries are top-level rows and carry their ids
        // themselves, by which the loop further down tells them from session headings.
        if (filter.byCampaignDate) {
            auto* item = new QTreeWidgetItem;
            item->setText(0, qs(entry.campaignWhen));
            item->setText(1, qs(entry.kind));
            item->setText(2, qs(entry.firstLine));
            item->setData(0, kIdRole, QVariant::fromValue<qlonglong>(entry.id));
            sessions.push_back(item);
            continue;
        }
        // A heading starts wherever the session differs from the entry before, so the entries of a
        // session have to arrive together: 7, 7, 5 gives two headings, 7, 5, 7 would give three.
        // The null test opens the first one whatever its number.
        if (sessionItem == nullptr || entry.session != session) {
            session = entry.session;
            sessionItem = new QTreeWidgetItem;
            sessionItem->setText(0, QStringLiteral("Session %1").arg(session));
            // Enabled but not selectable, so that a selection holds entries only.
            sessionItem->setFlags(Qt::ItemIsEnabled);
            sessionItem->setFirstColumnSpanned(true);
            sessions.push_back(sessionItem);
        }
        auto* item = new QTreeWidgetItem(sessionItem);
        item->setText(0, qs(log::localTimeText(entry.timeMs)));
        item->setText(1, qs(entry.kind));
        item->setText(2, qs(entry.firstLine));
        item->setText(3, marksText(entry.pinned, entry.note));
        item->setData(0, kIdRole, QVariant::fromValue<qlonglong>(entry.id));
        if (keep.contains(entry.id)) item->setSelected(true);
    }
    tvwLog->addTopLevelItems(sessions);
    // Selection, spanning and expansion are kept by the view and not by the item, so they are
    // applied here, once the rows are in the tree. Ids that no longer match the filter simply find
    // no row.
    for (QTreeWidgetItem* each : sessions) {
        if (each->data(0, kIdRole).isValid()) {
            each->setSelected(keep.contains(each->data(0, kIdRole).toLongLong()));
            continue;
        }
        each->setFirstColumnSpanned(true);
        each->setExpanded(true);
        for (int i = 0; i < each->childCount(); ++i)
            if (keep.contains(each->child(i)->data(0, kIdRole).toLongLong()))
                each->child(i)->setSelected(true);
    }
    // An empty result is worded by its cause: with no search, kind or mark set the log itself is
    // empty, otherwise the filter let nothing through. A cut list tells both numbers, as in "The
    // newest 500 of 1300 entries".
    if (total == 0)
        lblLogStatus->setText(filter.search.empty() && filter.kind.empty() &&
                                      filter.marks == log::MarkFilter::Any
                                  ? QStringLiteral("The log is empty.")
                                  : QStringLiteral("No entry matches."));
    else if (total > static_cast<std::int64_t>(entries.size()))
        lblLogStatus->setText(
            QStringLiteral("The newest %1 of %2 entries").arg(entries.size()).arg(total));
    else
        lblLogStatus->setText(total == 1 ? QStringLiteral("1 entry")
                                         : QStringLiteral("%1 entries").arg(total));
    // Called even if the selection did not change, because Clear All depends on the number of
    // rows, for which no selection signal comes.
    updateButtons();
}

// Sorted by id because the tree promises no useful order for its selected items. The result is
// empty while the tree does not exist yet.
std::vector<std::int64_t> SessionLogWindow::selectedIds() const {
    std::vector<std::int64_t> ids;
    if (tvwLog == nullptr) return ids;
    for (const QTreeWidgetItem* item : tvwLog->selectedItems())
        if (item->data(0, kIdRole).isValid()) ids.push_back(item->data(0, kIdRole).toLongLong());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Show and Note work on exactly one entry, the other actions on one or more. Clear All looks at
// the rows listed now and not at the selection.
void SessionLogWindow::updateButtons() {
    const std::size_t selected = selectedIds().size();
    for (QPushButton* each : {cmdLogCopy, cmdLogSave, cmdLogPrint, cmdLogDelete})
        each->setEnabled(selected > 0);
    cmdLogShow->setEnabled(selected == 1);
    cmdLogPin->setEnabled(selected > 0);
    cmdLogNote->setEnabled(selected == 1);
    cmdLogClear->setEnabled(log_ != nullptr && tvwLog->topLevelItemCount() > 0);
}

}  // namespace olvar
