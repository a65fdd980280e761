// SPDX-License-Identifier: MIT
#include "window/tools/editor/chart_editor_window.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include "editing/edited_roll.h"
#include "output/result_document.h"
#include "rtf/plain_text.h"
#include "window/tools/editor/editor_rows_table.h"
#include "window/tools/editor/editor_text.h"
#include "window/tools/editor/live_edit_delegate.h"
#include "window/tools/editor/shown_row_text.h"

namespace olvar {

namespace {

using editing::ChartDocument;
using editing::FileKind;

// The tip doubles as the accessible name, because captions such as "B" or "\A\B" tell a screen
// reader little. The name becomes the object name, by which the widget can be found.
QToolButton* toolButton(QWidget* parent, const char* name, const QString& text,
                        const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

QPushButton* pushButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Opts the button out of Qt's auto-default handling, in which Enter in a dialog presses a
    // button that does not have the focus.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The place fixes the chart's kind, and the kind fixes the columns, so both are worked out once
// here and the widgets are built to match. The steps run in order: widgets, layout, shortcuts,
// connections, size, and last the first refresh(). From then on document_ is the one source of
// what is shown; the table, the text box and the labels are filled from it and from check_.
ChartEditorWindow::ChartEditorWindow(ChartEditorServices services, const editing::ChartPlace& place,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window),
      services_(std::move(services)),
      place_(place),
      document_(editing::fileKindOf(place)),
      columns_(editorColumns(editing::fileKindOf(place))) {
    setObjectName(QStringLiteral("frmChartEditor"));
    const FileKind kind = document_.kind();
    undoStack = new QUndoStack(this);

    lblEditFile = new QLabel(this);
    lblEditFile->setObjectName(QStringLiteral("lblEditFile"));
    lblEditFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblEditStretch = new QLabel(this);
    lblEditStretch->setObjectName(QStringLiteral("lblEditStretch"));
    lblEditStretch->setWordWrap(true);

    chkEditLock = new QCheckBox(QStringLiteral("&Lock limits"), this);
    chkEditLock->setObjectName(QStringLiteral("chkEditLock"));
    chkEditLock->setToolTip(
        QStringLiteral("Adding, removing and moving rows or changing a chance leaves the other "
                       "rows' limits alone"));
    cmdEditAddRow = pushButton(this, "cmdEditAddRow", QStringLiteral("&Add Row"));
    cmdEditRemoveRow = pushButton(this, "cmdEditRemoveRow", QStringLiteral("&Remove Row"));
    cmdEditRowUp = pushButton(this, "cmdEditRowUp", QStringLiteral("Move &Up"));
    cmdEditRowDown = pushButton(this, "cmdEditRowDown", QStringLiteral("Move &Down"));
    cmdEditWeights = pushButton(this, "cmdEditWeights", QStringLiteral("&Weights\u2026"));
    cmdEditWeights->setToolTip(
        QStringLiteral("Give each row a weight; the limits share out the rolls in proportion"));
    // A weather chart has no limit column: each row has the same chance, one in the number of
    // rows, so there is nothing to weigh or to lock.
    cmdEditWeights->setEnabled(kind != FileKind::Weather);
    chkEditLock->setEnabled(kind != FileKind::Weather);

    tblEditRows = new QTableWidget(0, static_cast<int>(columns_.size()), this);
    tblEditRows->setObjectName(QStringLiteral("tblEditRows"));
    // The labels must be in place before the widths are worked out below, because each width reads
    // the text of its header item. editorHeaders() has to give one label for each entry of
    // columns_, in the same order.
    tblEditRows->setHorizontalHeaderLabels(editorHeaders(kind));
    // Cells are selected rather than whole rows because the current column matters too:
    // textField() reads it to tell which item of a weather row the text box edits.
    tblEditRows->setSelectionBehavior(QAbstractItemView::SelectItems);
    tblEditRows->setSelectionMode(QAbstractItemView::SingleSelection);
    tblEditRows->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    // Text from a cell's editor reaches the window through this callback, along with the row and
    // column it belongs to.
    tblEditRows->setItemDelegate(new LiveEditDelegate(
        [this](int row, int column, const QString& text) { typedInCell(row, column, text); },
        tblEditRows));
    tblEditRows->horizontalHeader()->setStretchLastSection(true);
    // Widths in units of the font's average character, so that they follow the zoom.
    const int unit = fontMetrics().averageCharWidth();
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
        const int chars =
            editorColumnChars(columns_[static_cast<std::size_t>(c)], kind, document_.width());
        // The least width that shows the header whole: its text, two average characters of air and
        // the style's margin on both sides. With a unit of 7, a chance column asks for 14 * 7 = 98
        // pixels; if its header text is 90 wide and the margin is 4, the header needs 90 + 14 + 8
        // = 112, and that wins.
        const int header =
            tblEditRows->horizontalHeader()->fontMetrics().horizontalAdvance(
                tblEditRows->horizontalHeaderItem(c)->text()) +
            2 * unit +
            tblEditRows->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, tblEditRows) * 2;
        tblEditRows->setColumnWidth(c, std::max(chars * unit, header));
    }

    // The current row's text with the buttons that write the format's codes into it.
    txtEditText = new QLineEdit(this);
    txtEditText->setObjectName(QStringLiteral("txtEditText"));
    txtEditText->setAccessibleName(QStringLiteral("Text of the current row"));
    cmdEditBold =
        toolButton(this, "cmdEditBold", QStringLiteral("B"), QStringLiteral("Bold (Ctrl+B)"));
    cmdEditItalic =
        toolButton(this, "cmdEditItalic", QStringLiteral("I"), QStringLiteral("Italic (Ctrl+I)"));
    cmdEditUnderline = toolButton(this, "cmdEditUnderline", QStringLiteral("U"),
                                  QStringLiteral("Underline (Ctrl+U)"));
    {
        // Each font is copied, changed and set back, as font() gives only a read-only reference.
        // The letter is then drawn in the style it stands for.
        QFont bold = cmdEditBold->font();
        bold.setBold(true);
        cmdEditBold->setFont(bold);
        QFont italic = cmdEditItalic->font();
        italic.setItalic(true);
        cmdEditItalic->setFont(italic);
        QFont underline = cmdEditUnderline->font();
        underline.setUnderline(true);
        cmdEditUnderline->setFont(underline);
    }
    cmdEditLink = toolButton(this, "cmdEditLink", QStringLiteral("Link \u25be"),
                             QStringLiteral("Put a link at the start of the text"));
    // The button has no action of its own; pressing it opens the menu at once.
    cmdEditLink->setPopupMode(QToolButton::InstantPopup);
    auto* links = new QMenu(cmdEditLink);
    links->setObjectName(QStringLiteral("menuEditLinks"));
    for (const editing::TextCode& code : editing::linkCodes(kind)) {
        QAction* action =
            links->addAction(QStringLiteral("%1  \u2014 %2").arg(qs(code.code), qs(code.meaning)));
        action->setData(qs(code.code));
        // The code is copied into the lambda, because the loop's reference ends with the loop
        // while the action can be triggered as long as the window lives.
        connect(action, &QAction::triggered, this, [this, code = code.code] { putLink(code); });
    }
    cmdEditLink->setMenu(links);
    cmdEditAlternatives = toolButton(this, "cmdEditAlternatives", QStringLiteral("\\A\\B"),
                                     QStringLiteral("Two alternatives, even odds"));
    cmdEditAlternatives->setEnabled(kind != FileKind::Weather);
    lblEditShown = new QLabel(this);
    lblEditShown->setObjectName(QStringLiteral("lblEditShown"));
    // showCurrentText() builds this label's text with shownMarkdown(), so the label has to read it
    // as Markdown or the marks themselves would appear.
    lblEditShown->setTextFormat(Qt::MarkdownText);
    lblEditShown->setAccessibleName(QStringLiteral("The text as it shows"));
    lblEditProblem = new QLabel(this);
    lblEditProblem->setObjectName(QStringLiteral("lblEditProblem"));
    lblEditProblem->setWordWrap(true);

    cmdEditRoll = pushButton(this, "cmdEditRoll", QStringLiteral("R&oll"));
    cmdEditRoll->setToolTip(QStringLiteral("Roll on the chart as it stands, without saving"));
    lblEditRoll = new QLabel(this);
    lblEditRoll->setObjectName(QStringLiteral("lblEditRoll"));
    lblEditRoll->setWordWrap(true);
    lblEditRoll->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdEditNew = pushButton(this, "cmdEditNew", QStringLiteral("&New from Template"));
    cmdEditNew->setToolTip(QStringLiteral("Start a new chart of this kind from a template"));
    cmdEditSave = pushButton(this, "cmdEditSave", QStringLiteral("&Save"));
    cmdEditSaveAs = pushButton(this, "cmdEditSaveAs", QStringLiteral("Save &As\u2026"));

    auto* rows = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdEditAddRow, cmdEditRemoveRow, cmdEditRowUp,
                                                      cmdEditRowDown, cmdEditWeights, chkEditLock})
        rows->addWidget(w);
    rows->addStretch(1);
    auto* text = new QHBoxLayout;
    text->addWidget(txtEditText, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdEditBold, cmdEditItalic, cmdEditUnderline,
                                                      cmdEditLink, cmdEditAlternatives})
        text->addWidget(w);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdEditRoll);
    bottom->addWidget(lblEditRoll, 1);
    bottom->addWidget(cmdEditNew);
    bottom->addWidget(cmdEditSave);
    bottom->addWidget(cmdEditSaveAs);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblEditFile);
    layout->addWidget(lblEditStretch);
    layout->addLayout(rows);
    // Only the table has a stretch factor, so it takes the spare height when the window grows.
    layout->addWidget(tblEditRows, 1);
    layout->addLayout(text);
    layout->addWidget(lblEditShown);
    layout->addWidget(lblEditProblem);
    layout->addLayout(bottom);

    // An action's shortcut works only once the action has been added to a widget, hence
    // addAction(). The window context lets the keys work whichever child of the window has the
    // focus.
    const auto shortcut = [this](const char* name, const QKeySequence& keys, auto slot) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    shortcut("actEditBold", QKeySequence(Qt::CTRL | Qt::Key_B),
             [this] { emphasise(editing::Emphasis::Bold); });
    shortcut("actEditItalic", QKeySequence(Qt::CTRL | Qt::Key_I),
             [this] { emphasise(editing::Emphasis::Italic); });
    shortcut("actEditUnderline", QKeySequence(Qt::CTRL | Qt::Key_U),
             [this] { emphasise(editing::Emphasis::Underline); });
    shortcut("actEditSave", QKeySequence::Save, [this] { save(); });
    shortcut("actEditSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(); });
    // The stack keeps its two actions up to date by itself: each is enabled only while there is a
    // step to undo or redo, and the name of that step is put after the prefix.
    QAction* undo = undoStack->createUndoAction(this, QStringLiteral("&Undo"));
    undo->setObjectName(QStringLiteral("actEditUndo"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setShortcutContext(Qt::WindowShortcut);
    addAction(undo);
    QAction* redo = undoStack->createRedoAction(this, QStringLiteral("&Redo"));
    redo->setObjectName(QStringLiteral("actEditRedo"));
    redo->setShortcut(QKeySequence::Redo);
    redo->setShortcutContext(Qt::WindowShortcut);
    addAction(redo);

    if (kind == FileKind::Weather) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{cmdEditBold, cmdEditItalic, cmdEditUnderline})
            w->setToolTip(w->toolTip() + QStringLiteral(": weather items are RTF too"));
    }
    connect(cmdEditBold, &QToolButton::clicked, this,
            [this] { emphasise(editing::Emphasis::Bold); });
    connect(cmdEditItalic, &QToolButton::clicked, this,
            [this] { emphasise(editing::Emphasis::Italic); });
    connect(cmdEditUnderline, &QToolButton::clicked, this,
            [this] { emphasise(editing::Emphasis::Underline); });
    connect(cmdEditAlternatives, &QToolButton::clicked, this, [this] { putAlternatives(); });
    connect(cmdEditAddRow, &QPushButton::clicked, this, [this] { addRow(); });
    connect(cmdEditRemoveRow, &QPushButton::clicked, this, [this] { removeRow(); });
    connect(cmdEditRowUp, &QPushButton::clicked, this, [this] { moveRow(-1); });
    connect(cmdEditRowDown, &QPushButton::clicked, this, [this] { moveRow(1); });
    connect(cmdEditWeights, &QPushButton::clicked, this, [this] { spreadWeights(); });
    connect(cmdEditRoll, &QPushButton::clicked, this, [this] { roll(); });
    // A new chart takes the place of the one in the window, so maySave() has to agree before
    // startNew() runs.
    connect(cmdEditNew, &QPushButton::clicked, this, [this] {
        if (maySave()) startNew();
    });
    connect(cmdEditSave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdEditSaveAs, &QPushButton::clicked, this, [this] { saveAs(); });
    // textChanged is sent for setText() as well as for typing, which is why showCurrentText()
    // raises showing_ around its own change to the box.
    connect(txtEditText, &QLineEdit::textChanged, this,
            [this](const QString& typed) { typedText(typed); });
    // A move to another column counts as much as a move to another row, since in a weather chart
    // the text box follows the current column.
    connect(tblEditRows, &QTableWidget::currentCellChanged, this, [this] { showCurrentText(); });
    // Sent when the stack leaves its clean state or comes back to it, so the modified mark in the
    // title is worked out again at those moments.
    connect(undoStack, &QUndoStack::cleanChanged, this, [this] { showTitle(); });

    // As wide as the columns want, but never past the screen (at 200 % a small one).
    QSize wanted(fontMetrics().averageCharWidth() * 200, fontMetrics().height() * 46);
    if (const QScreen* shown = parent ? parent->screen() : screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() * 0.9);
    resize(wanted);
    // This has to come last, as it writes into the table, the labels and the text box made above.
    refresh();
}

ChartEditorWindow::~ChartEditorWindow() {
    // The undo stack goes after the chart it would show.
    undoStack->disconnect(this);
}

// Gives -1 when no row is current or when the table's row is past the end of the chart. That can
// be so for a moment, because showDocument() replaces document_ before the table is filled again:
// with index 3 current and a new chart of 3 rows, the answer is -1.
int ChartEditorWindow::currentRow() const {
    const int row = tblEditRows->currentRow();
    return row >= 0 && row < document_.rowCount() ? row : -1;
}

// Outside weather charts the text is the last field, so a row of 3 fields gives 2. In a weather
// chart it is the field of the current column: column 3 gives field 3, while the chance and hazard
// columns, or no column at all, fall back to field 0.
int ChartEditorWindow::textField() const {
    if (document_.kind() != FileKind::Weather) return document_.width() - 1;
    const int column = tblEditRows->currentColumn();
    if (column >= 0 && column < static_cast<int>(columns_.size()) &&
        columns_[static_cast<std::size_t>(column)].kind == Column::Field)
        return columns_[static_cast<std::size_t>(column)].field;
    return 0;
}

// Replaces the chart with a copy of the given one and shows it, without touching the undo stack.
// The current cell is kept while it still lies in the chart; otherwise the first row becomes
// current.
void ChartEditorWindow::showDocument(const ChartDocument& document) {
    document_ = document;
    refresh();
    if (currentRow() < 0 && document_.rowCount() > 0) {
        // Finds the column where the text is edited: the first field column of a weather chart, or
        // else the one holding the last field. For a main chart of 3 fields that is field 2, which
        // sits at table column 4.
        const auto text = std::find_if(columns_.begin(), columns_.end(), [&](const Column& c) {
            return c.kind == Column::Field &&
                   (document_.kind() == FileKind::Weather || c.field == document_.width() - 1);
        });
        // This sends currentCellChanged, so showCurrentText() runs again and fills and enables the
        // text box for the new row.
        tblEditRows->setCurrentCell(0, static_cast<int>(text - columns_.begin()));
    }
}

// The check must come first: fillTable() takes a row of check_ for each row of document_, so a
// check left from a chart with fewer rows would be read past its end.
void ChartEditorWindow::refresh() {
    check_ = editing::checkDocument(document_, place_, services_.session.store(), path_);
    fillTable();
    showCurrentText();
    showTitle();
}

void ChartEditorWindow::showTitle() {
    const QString file = hasFile_ ? qs(path_) : QStringLiteral("a new chart, not saved yet");
    // Qt shows [*] as a modified mark only while the window is flagged as modified. The title with
    // the placeholder is set before the flag, since Qt expects to find it there.
    setWindowTitle(QStringLiteral("Edit Chart \u2014 %1[*]").arg(qs(editing::placeName(place_))));
    setWindowModified(isModified());
    lblEditFile->setText(QStringLiteral("%1: %2").arg(qs(editing::placeName(place_)), file));
}

void ChartEditorWindow::fillTable() {
    // showing_ is a plain flag and not a count, so this and showCurrentText() must not run inside
    // each other: the inner one would clear it too early.
    showing_ = true;
    {
        // Keeps the table from sending currentCellChanged or cell signals while it is half filled.
        // Only the widget is blocked and not its model, so the view still learns of the changes
        // and repaints.
        const QSignalBlocker blocker(tblEditRows);
        fillRowsTable(*tblEditRows, document_, check_, columns_);
    }
    // The party's present state decides which line comes first. Without a context function the
    // party counts as moving.
    lblEditStretch->setText(
        stretchSummary(check_, place_, services_.context && services_.context().still));
    showing_ = false;
}

void ChartEditorWindow::showCurrentText() {
    const int row = currentRow();
    txtEditText->setEnabled(row >= 0);
    const QString text = row >= 0 ? qs(document_.field(row, textField())) : QString();
    // setText() moves the cursor to the end and drops the box's own undo history, so the box is
    // left alone when it already holds the text, as it does after the author has typed there.
    if (txtEditText->text() != text) {
        showing_ = true;
        txtEditText->setText(text);
        showing_ = false;
    }
    lblEditShown->setText(row >= 0 ? QStringLiteral("Shows: ") + shownMarkdown(utf8(text)) +
                                         resultTag(place_, utf8(text))
                                   : QString());
}

// Rolls on document_ as it stands in memory, with the session's charts for links and the session's
// own random source. Without a context function a default RollContext is used. The result goes
// through RTF to plain text, since the label shows only its words.
void ChartEditorWindow::roll() {
    const editing::EditedRoll rolled = editing::rollDocument(
        document_, place_, services_.session.store(), services_.session.random(),
        services_.context ? services_.context() : RollContext{});
    if (!rolled.rolled) {
        lblEditRoll->setText(QStringLiteral("Cannot roll: %1").arg(qs(rolled.why)));
        return;
    }
    lblEditRoll->setText(qs(rtfToPlainText(resultDocument(rolled.body))).trimmed());
}

// Only the check and the display are renewed here; document_ and the undo steps stay as they are.
// The event is then passed on, as QWidget still has to handle it.
bool ChartEditorWindow::event(QEvent* event) {
    // Charts may have been loaded while another window was active; the links follow them.
    if (event->type() == QEvent::WindowActivate) refresh();
    return QWidget::event(event);
}

}  // namespace olvar
