// SPDX-License-Identifier: MIT
#include "window/tools/editor/chart_editor_window.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include "charts/chart_file.h"
#include "charts/chart_names.h"
#include "charts/text_decoding.h"
#include "editing/chart_templates.h"
#include "editing/edited_roll.h"
#include "editing/row_operations.h"
#include "odds/report_format.h"
#include "odds/shown_text.h"
#include "odds/text_markers.h"
#include "output/result_document.h"
#include "rtf/markdown_text.h"
#include "rtf/plain_text.h"
#include "window/main/chart_location.h"
#include "window/tools/editor/document_command.h"
#include "window/tools/editor/live_edit_delegate.h"

namespace olvar {

namespace {

using editing::ChartDocument;
using editing::FileKind;

QString qs(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A new row takes this many rolls unless the limits are locked.
constexpr int kNewRowWidth = 5;

// The merge id of the keystrokes in one field of one row, and in one row's chance.
int fieldMergeId(int row, int field) {
    return 1 + row * 16 + field;
}
int chanceMergeId(int row, bool still) {
    return 1 + row * 16 + 8 + (still ? 1 : 0);
}

const char* filterFor(const editing::ChartPlace& place) {
    if (std::holds_alternative<Season>(place)) return kMiscellaneousChartFilter;
    switch (std::get<ChartSlot>(place)) {
        case ChartSlot::Main:
            return "Olvar Encounter Charts (*.oen)|*.oen|All Files (*.*)|*.*";
        case ChartSlot::Social:
            return "Olvar Encounter Social/Culture Charts (*.oes)|*.oes|All Files (*.*)|*.*";
        case ChartSlot::Vegetation:
            return "Olvar Encounter Vegetation Charts (*.oev)|*.oev|All Files (*.*)|*.*";
        case ChartSlot::Water:
            return "Olvar Encounter Water Source Charts (*.oew)|*.oew|All Files (*.*)|*.*";
        case ChartSlot::Terrain:
            return "Olvar Encounter Terrain Charts (*.oet)|*.oet|All Files (*.*)|*.*";
        case ChartSlot::Monsters:
        case ChartSlot::Animals:
            return kMiscellaneousChartFilter;
    }
    return kMiscellaneousChartFilter;
}

std::string newFileName(const editing::ChartPlace& place) {
    if (const Season* season = std::get_if<Season>(&place)) return seasonName(*season) + ".oem";
    switch (std::get<ChartSlot>(place)) {
        case ChartSlot::Main:
            return "New chart.oen";
        case ChartSlot::Social:
            return "New chart.oes";
        case ChartSlot::Vegetation:
            return "New chart.oev";
        case ChartSlot::Water:
            return "New chart.oew";
        case ChartSlot::Terrain:
            return "New chart.oet";
        case ChartSlot::Monsters:
            return "Universal Monsters.oem";
        case ChartSlot::Animals:
            return "Universal Animals.oem";
    }
    return "New chart.oem";
}

std::vector<ChartEditorWindow::Column> columnsFor(FileKind kind) {
    using Column = ChartEditorWindow::Column;
    switch (kind) {
        case FileKind::Main:
            return {{Column::Field, 0, false},  {Column::Field, 1, false},
                    {Column::Chance, 0, false}, {Column::Chance, 1, true},
                    {Column::Field, 2, false},  {Column::Hazards, 0, false},
                    {Column::Shows, 2, false}};
        case FileKind::Secondary:
            return {{Column::Field, 0, false},
                    {Column::Chance, 0, false},
                    {Column::Field, 1, false},
                    {Column::Hazards, 0, false},
                    {Column::Shows, 1, false}};
        case FileKind::Weather:
            return {{Column::Field, 0, false},  {Column::Field, 1, false},
                    {Column::Field, 2, false},  {Column::Field, 3, false},
                    {Column::Field, 4, false},  {Column::Chance, -1, false},
                    {Column::Hazards, 0, false}};
    }
    return {};
}

QStringList headersFor(FileKind kind) {
    switch (kind) {
        case FileKind::Main:
            return {QStringLiteral("Limit"),         QStringLiteral("Still limit"),
                    QStringLiteral("Moving chance"), QStringLiteral("Still chance"),
                    QStringLiteral("Text"),          QStringLiteral("Hazards"),
                    QStringLiteral("Shows")};
        case FileKind::Secondary:
            return {QStringLiteral("Limit"), QStringLiteral("Chance"), QStringLiteral("Text"),
                    QStringLiteral("Hazards"), QStringLiteral("Shows")};
        case FileKind::Weather:
            return {QStringLiteral("Temperature"), QStringLiteral("Humidity"),
                    QStringLiteral("Cloud"),       QStringLiteral("Precipitation"),
                    QStringLiteral("Wind"),        QStringLiteral("Chance"),
                    QStringLiteral("Hazards")};
    }
    return {};
}

// The text of a row as it shows in a result: each alternative in Markdown (bold and italic
// kept), a link as an arrow and the chart it leads to.
QString shownMarkdown(const std::string& authored) {
    const std::string stored = decodeToRtfAscii(authored, TextEncoding::Utf8);
    QStringList parts;
    for (const odds::TextPart& part : odds::textParts(stored)) {
        if (part.link)
            parts << qs(odds::shownText(part.text)).toHtmlEscaped();
        else
            parts << qs(rtfToMarkdown(resultDocument(part.text)));
    }
    return parts.join(QStringLiteral(" / "));
}

// The tag the roller puts after a result of the place, in Markdown: a group size on the main
// chart, the chart's name and the roll on the others; a link's result carries the tag of the
// chart it came from instead.
QString resultTag(const editing::ChartPlace& place, const std::string& authored) {
    if (std::holds_alternative<Season>(place)) return {};
    const std::string stored = decodeToRtfAscii(authored, TextEncoding::Utf8);
    const std::vector<odds::TextPart> parts = odds::textParts(stored);
    if (std::all_of(parts.begin(), parts.end(), [](const odds::TextPart& p) { return p.link; }))
        return {};
    const ChartSlot slot = std::get<ChartSlot>(place);
    if (slot == kMainSlot) return QStringLiteral(" *(size N)*");
    return QStringLiteral(" *\\[%1:roll\\]*").arg(qs(ChartName(slot)));
}

QString stretchLine(const char* column, const odds::StretchOdds& s) {
    return QStringLiteral(
               "%1: an encounter on %2 of rolls; %3 encounters a stretch on average; the 25-entry "
               "warning in %4 of stretches")
        .arg(QString::fromLatin1(column), qs(odds::percentText(s.pEncounter)),
             QString::number(s.expected, 'f', 2), qs(odds::percentText(s.pLimit)));
}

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
    button->setAutoDefault(false);
    return button;
}

}  // namespace

ChartEditorWindow::ChartEditorWindow(ChartEditorServices services, const editing::ChartPlace& place,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window),
      services_(std::move(services)),
      place_(place),
      document_(editing::fileKindOf(place)),
      columns_(columnsFor(editing::fileKindOf(place))) {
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
    cmdEditWeights->setEnabled(kind != FileKind::Weather);
    chkEditLock->setEnabled(kind != FileKind::Weather);

    tblEditRows = new QTableWidget(0, static_cast<int>(columns_.size()), this);
    tblEditRows->setObjectName(QStringLiteral("tblEditRows"));
    tblEditRows->setHorizontalHeaderLabels(headersFor(kind));
    tblEditRows->setSelectionBehavior(QAbstractItemView::SelectItems);
    tblEditRows->setSelectionMode(QAbstractItemView::SingleSelection);
    tblEditRows->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    tblEditRows->setItemDelegate(new LiveEditDelegate(
        [this](int row, int column, const QString& text) { typedInCell(row, column, text); },
        tblEditRows));
    tblEditRows->horizontalHeader()->setStretchLastSection(true);
    // Widths in units of the font's average character, so that they follow the zoom.
    const int unit = fontMetrics().averageCharWidth();
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
        const Column& column = columns_[static_cast<std::size_t>(c)];
        int chars = 10;
        if (column.kind == Column::Chance) chars = 14;
        if (column.kind == Column::Shows) chars = 44;
        if (column.kind == Column::Hazards) chars = 36;
        if (column.kind == Column::Field && kind == FileKind::Weather) chars = 18;
        if (column.kind == Column::Field && kind != FileKind::Weather &&
            column.field == document_.width() - 1)
            chars = 52;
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
    cmdEditLink->setPopupMode(QToolButton::InstantPopup);
    auto* links = new QMenu(cmdEditLink);
    links->setObjectName(QStringLiteral("menuEditLinks"));
    for (const editing::TextCode& code : editing::linkCodes(kind)) {
        QAction* action =
            links->addAction(QStringLiteral("%1  \u2014 %2").arg(qs(code.code), qs(code.meaning)));
        action->setData(qs(code.code));
        connect(action, &QAction::triggered, this, [this, code = code.code] { putLink(code); });
    }
    cmdEditLink->setMenu(links);
    cmdEditAlternatives = toolButton(this, "cmdEditAlternatives", QStringLiteral("\\A\\B"),
                                     QStringLiteral("Two alternatives, even odds"));
    cmdEditAlternatives->setEnabled(kind != FileKind::Weather);
    lblEditShown = new QLabel(this);
    lblEditShown->setObjectName(QStringLiteral("lblEditShown"));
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
    layout->addWidget(tblEditRows, 1);
    layout->addLayout(text);
    layout->addWidget(lblEditShown);
    layout->addWidget(lblEditProblem);
    layout->addLayout(bottom);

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
    connect(cmdEditNew, &QPushButton::clicked, this, [this] {
        if (maySave()) startNew();
    });
    connect(cmdEditSave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdEditSaveAs, &QPushButton::clicked, this, [this] { saveAs(); });
    connect(txtEditText, &QLineEdit::textChanged, this,
            [this](const QString& typed) { typedText(typed); });
    connect(tblEditRows, &QTableWidget::currentCellChanged, this, [this] { showCurrentText(); });
    connect(undoStack, &QUndoStack::cleanChanged, this, [this] { showTitle(); });

    // As wide as the columns want, but never past the screen (at 200 % a small one).
    QSize wanted(fontMetrics().averageCharWidth() * 200, fontMetrics().height() * 46);
    if (const QScreen* shown = parent ? parent->screen() : screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() * 0.9);
    resize(wanted);
    refresh();
}

ChartEditorWindow::~ChartEditorWindow() {
    // The undo stack goes after the chart it would show.
    undoStack->disconnect(this);
}

bool ChartEditorWindow::openFile(const std::string& path) {
    const ChartFileRead read = readChartFile(path);
    if (!read.ok) {
        services_.questions.showMessage("Cannot edit " + path + ": " +
                                        (read.why.empty() ? read.description : read.why));
        return false;
    }
    ChartDocument::Opened opened = ChartDocument::open(read.bytes, document_.kind());
    if (!opened.document) {
        services_.questions.showMessage("Cannot edit " + path + ": " + opened.why);
        return false;
    }
    path_ = path;
    hasFile_ = true;
    savedBytes_ = read.bytes;
    undoStack->clear();
    showDocument(*opened.document);
    undoStack->setClean();
    return true;
}

void ChartEditorWindow::startNew() {
    path_.clear();
    hasFile_ = false;
    savedBytes_.clear();
    undoStack->clear();
    showDocument(editing::chartTemplate(place_));
}

bool ChartEditorWindow::isModified() const {
    return !hasFile_ || document_.bytes() != savedBytes_;
}

int ChartEditorWindow::currentRow() const {
    const int row = tblEditRows->currentRow();
    return row >= 0 && row < document_.rowCount() ? row : -1;
}

int ChartEditorWindow::textField() const {
    if (document_.kind() != FileKind::Weather) return document_.width() - 1;
    const int column = tblEditRows->currentColumn();
    if (column >= 0 && column < static_cast<int>(columns_.size()) &&
        columns_[static_cast<std::size_t>(column)].kind == Column::Field)
        return columns_[static_cast<std::size_t>(column)].field;
    return 0;
}

bool ChartEditorWindow::apply(const QString& name, const Edit& edit, int mergeId) {
    ChartDocument after = document_;
    if (const std::optional<std::string> problem = edit(after)) {
        lblEditProblem->setText(QStringLiteral("Not changed: %1").arg(qs(*problem)));
        return false;
    }
    lblEditProblem->clear();
    if (after == document_) return true;
    undoStack->push(
        new DocumentCommand(name, document_, std::move(after), mergeId,
                            [this](const ChartDocument& shown) { showDocument(shown); }));
    return true;
}

void ChartEditorWindow::showDocument(const ChartDocument& document) {
    document_ = document;
    refresh();
    if (currentRow() < 0 && document_.rowCount() > 0) {
        const auto text = std::find_if(columns_.begin(), columns_.end(), [&](const Column& c) {
            return c.kind == Column::Field &&
                   (document_.kind() == FileKind::Weather || c.field == document_.width() - 1);
        });
        tblEditRows->setCurrentCell(0, static_cast<int>(text - columns_.begin()));
    }
}

void ChartEditorWindow::refresh() {
    check_ = editing::checkDocument(document_, place_, services_.session.store(), path_);
    fillTable();
    showCurrentText();
    showTitle();
}

void ChartEditorWindow::showTitle() {
    const QString file = hasFile_ ? qs(path_) : QStringLiteral("a new chart, not saved yet");
    setWindowTitle(QStringLiteral("Edit Chart \u2014 %1[*]").arg(qs(editing::placeName(place_))));
    setWindowModified(isModified());
    lblEditFile->setText(QStringLiteral("%1: %2").arg(qs(editing::placeName(place_)), file));
}

void ChartEditorWindow::fillTable() {
    showing_ = true;
    const QSignalBlocker blocker(tblEditRows);
    const bool main = document_.kind() == FileKind::Main;
    const bool weather = document_.kind() == FileKind::Weather;
    tblEditRows->setRowCount(document_.rowCount());
    for (int r = 0; r < document_.rowCount(); ++r) {
        const editing::RowCheck& rowCheck = check_.rows[static_cast<std::size_t>(r)];
        tblEditRows->setVerticalHeaderItem(
            r, new QTableWidgetItem(QStringLiteral("line %1").arg(rowCheck.line)));
        for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
            const Column& column = columns_[static_cast<std::size_t>(c)];
            QTableWidgetItem* item = tblEditRows->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                tblEditRows->setItem(r, c, item);
            }
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            QString text;
            QString tip;
            switch (column.kind) {
                case Column::Field:
                    text = qs(document_.field(r, column.field));
                    flags |= Qt::ItemIsEditable;
                    break;
                case Column::Chance: {
                    if (rowCheck.odds) {
                        const odds::RowOdds& o = *rowCheck.odds;
                        const double p = main ? (column.still ? o.pStill : o.pMoving) : o.p;
                        text = qs(odds::percentText(p));
                        item->setData(kChanceRole, p);
                        const std::string& range = column.still ? o.rangeStill : o.rangeMoving;
                        tip = weather         ? QStringLiteral("1 in %1").arg(document_.rowCount())
                              : range.empty() ? QStringLiteral("never chosen")
                                              : QStringLiteral("rolls %1").arg(qs(range));
                    } else {
                        text = QStringLiteral("\u2013");
                        item->setData(kChanceRole, QVariant());
                    }
                    if (!weather) {
                        flags |= Qt::ItemIsEditable;
                        item->setData(kEditTextRole, editing::widthAt(document_, r, column.field));
                        tip += QStringLiteral("; type the rolls the row takes");
                    }
                    break;
                }
                case Column::Shows:
                    text = qs(odds::shownText(
                        decodeToRtfAscii(document_.field(r, column.field), TextEncoding::Utf8)));
                    break;
                case Column::Hazards: {
                    QStringList hazards;
                    for (const std::string& hazard : rowCheck.hazards) hazards << qs(hazard);
                    text = hazards.isEmpty() ? QString()
                                             : QStringLiteral("\u26a0 ") + hazards.join("; ");
                    tip = hazards.join(QStringLiteral("\n"));
                    QFont font = tblEditRows->font();
                    font.setBold(!hazards.isEmpty());
                    item->setFont(font);
                    break;
                }
            }
            if (item->text() != text) item->setText(text);
            item->setToolTip(tip);
            item->setFlags(flags);
            if (column.kind == Column::Chance)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    QStringList stretch;
    // A weather chart does not change how a stretch ends.
    if (check_.moving && check_.still && !std::holds_alternative<Season>(place_)) {
        const bool still = services_.context && services_.context().still;
        if (!(std::holds_alternative<ChartSlot>(place_) &&
              std::get<ChartSlot>(place_) == kMainSlot))
            stretch << QStringLiteral("The main chart's stretches with this chart as it stands:");
        stretch << stretchLine(still ? "Still" : "Moving", still ? *check_.still : *check_.moving)
                << stretchLine(still ? "Moving" : "Still", still ? *check_.moving : *check_.still);
    }
    if (!check_.loads)
        stretch << QStringLiteral(
            "\u26a0 The chart does not load as it stands: see the row "
            "marked.");
    for (const std::string& hazard : check_.chartHazards)
        stretch << QStringLiteral("\u26a0 ") + qs(hazard);
    lblEditStretch->setText(stretch.join(QStringLiteral("\n")));
    showing_ = false;
}

void ChartEditorWindow::showCurrentText() {
    const int row = currentRow();
    txtEditText->setEnabled(row >= 0);
    const QString text = row >= 0 ? qs(document_.field(row, textField())) : QString();
    if (txtEditText->text() != text) {
        showing_ = true;
        txtEditText->setText(text);
        showing_ = false;
    }
    lblEditShown->setText(row >= 0 ? QStringLiteral("Shows: ") + shownMarkdown(utf8(text)) +
                                         resultTag(place_, utf8(text))
                                   : QString());
}

void ChartEditorWindow::typedInCell(int row, int column, const QString& text) {
    if (showing_ || row < 0 || row >= document_.rowCount()) return;
    const Column& target = columns_[static_cast<std::size_t>(column)];
    if (target.kind == Column::Field) {
        const std::string typed = utf8(text);
        apply(
            QStringLiteral("Edit"),
            [&](ChartDocument& d) { return d.setField(row, target.field, typed); },
            fieldMergeId(row, target.field));
        return;
    }
    if (target.kind != Column::Chance || target.field < 0) return;
    QString number = text.trimmed();
    if (number.endsWith(QLatin1Char('%'))) number.chop(1);
    if (number.trimmed().isEmpty()) return;
    bool ok = false;
    const int width = number.trimmed().toInt(&ok);
    if (!ok) {
        lblEditProblem->setText(
            QStringLiteral("Not changed: a chance is typed as the whole number of rolls the row "
                           "takes"));
        return;
    }
    const bool locked = chkEditLock->isChecked();
    apply(
        QStringLiteral("Chance"),
        [&](ChartDocument& d) { return editing::setWidth(d, row, target.field, width, locked); },
        chanceMergeId(row, target.still));
}

void ChartEditorWindow::typedText(const QString& text) {
    const int row = currentRow();
    if (showing_ || row < 0) return;
    const int field = textField();
    const std::string typed = utf8(text);
    apply(
        QStringLiteral("Edit"), [&](ChartDocument& d) { return d.setField(row, field, typed); },
        fieldMergeId(row, field));
}

void ChartEditorWindow::setCursorBytes(const std::string& text, std::size_t cursor) {
    const QString shown = qs(text);
    if (txtEditText->text() != shown) {
        showing_ = true;
        txtEditText->setText(shown);
        showing_ = false;
    }
    txtEditText->setCursorPosition(static_cast<int>(qs(text.substr(0, cursor)).size()));
    txtEditText->setFocus();
}

void ChartEditorWindow::emphasise(editing::Emphasis emphasis) {
    const int row = currentRow();
    if (row < 0) return;
    const QString text = txtEditText->text();
    int start = txtEditText->cursorPosition();
    int end = start;
    if (txtEditText->hasSelectedText()) {
        start = txtEditText->selectionStart();
        end = txtEditText->selectionEnd();
    }
    const auto bytes = [&](int index) {
        return static_cast<std::size_t>(text.left(index).toUtf8().size());
    };
    const editing::EditedText edited =
        editing::applyEmphasis(utf8(text), bytes(start), bytes(end), emphasis);
    const int field = textField();
    if (apply(QStringLiteral("Format"),
              [&](ChartDocument& d) { return d.setField(row, field, edited.text); }))
        setCursorBytes(edited.text, edited.cursor);
}

void ChartEditorWindow::putLink(const std::string& code) {
    const int row = currentRow();
    if (row < 0) return;
    const QString text = txtEditText->text();
    const auto cursor =
        static_cast<std::size_t>(text.left(txtEditText->cursorPosition()).toUtf8().size());
    const editing::EditedText edited = editing::insertLink(utf8(text), cursor, code);
    const int field = textField();
    if (apply(QStringLiteral("Link"),
              [&](ChartDocument& d) { return d.setField(row, field, edited.text); }))
        setCursorBytes(edited.text, edited.cursor);
}

void ChartEditorWindow::putAlternatives() {
    const int row = currentRow();
    if (row < 0) return;
    const editing::EditedText edited = editing::makeAlternatives(utf8(txtEditText->text()));
    const int field = textField();
    if (apply(QStringLiteral("Alternatives"),
              [&](ChartDocument& d) { return d.setField(row, field, edited.text); }))
        setCursorBytes(edited.text, edited.cursor);
}

void ChartEditorWindow::addRow() {
    const int current = currentRow();
    const int at = current >= 0 ? current + 1 : document_.rowCount();
    const bool locked = chkEditLock->isChecked();
    const bool added = apply(QStringLiteral("Add Row"), [&](ChartDocument& d) {
        if (d.rowCount() >= (d.kind() == FileKind::Weather ? kMaxWeatherRows : kMaxChartRows))
            return std::optional<std::string>("the chart holds as many rows as a chart can");
        if (d.kind() == FileKind::Weather) return d.insertRow(at, {});
        return editing::insertRowWithWidth(d, at, "", kNewRowWidth, locked);
    });
    if (added) {
        const int textColumn = document_.kind() == FileKind::Weather
                                   ? 0
                                   : (document_.kind() == FileKind::Main ? 4 : 2);
        tblEditRows->setCurrentCell(at, textColumn);
    }
}

void ChartEditorWindow::removeRow() {
    const int row = currentRow();
    if (row < 0) return;
    const bool locked = chkEditLock->isChecked();
    apply(QStringLiteral("Remove Row"), [&](ChartDocument& d) {
        editing::removeRowKeepingWidths(d, row, locked);
        return std::optional<std::string>();
    });
}

void ChartEditorWindow::moveRow(int by) {
    const int row = currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= document_.rowCount()) return;
    const bool locked = chkEditLock->isChecked();
    const int column = tblEditRows->currentColumn();
    if (apply(QStringLiteral("Move Row"), [&](ChartDocument& d) {
            editing::moveRowKeepingWidths(d, row, to, locked);
            return std::optional<std::string>();
        }))
        tblEditRows->setCurrentCell(to, column);
}

void ChartEditorWindow::spreadWeights() {
    if (document_.rowCount() == 0) return;
    QStringList widths;
    for (int r = 0; r < document_.rowCount(); ++r)
        widths << QString::number(editing::widthAt(document_, r, 0));
    const std::string answer = services_.questions.prompt(
        "Weights of the " + std::to_string(document_.rowCount()) +
            " rows, in order, separated by blanks: each row takes its share of the rolls up to "
            "the highest limit",
        utf8(widths.join(QLatin1Char(' '))));
    if (answer.empty()) return;
    std::vector<double> weights;
    for (const QString& part :
         qs(answer).split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        weights.push_back(part.toDouble(&ok));
        if (!ok) {
            lblEditProblem->setText(
                QStringLiteral("Not changed: \"%1\" is not a number").arg(part));
            return;
        }
    }
    apply(QStringLiteral("Weights"), [&](ChartDocument& d) -> std::optional<std::string> {
        for (const int column : editing::limitColumns(d.kind())) {
            const int top = std::max(1, editing::highestLimit(d, column).value_or(100));
            if (auto problem = editing::applyWeights(d, column, weights, top)) return problem;
        }
        return std::nullopt;
    });
}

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

bool ChartEditorWindow::writeTo(const std::string& path) {
    QSaveFile file(qs(path));
    const std::string bytes = document_.bytes();
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        services_.questions.showMessage("Error saving chart " + path + ": " +
                                        utf8(file.errorString()));
        return false;
    }
    path_ = path;
    hasFile_ = true;
    savedBytes_ = bytes;
    undoStack->setClean();
    if (services_.reload) services_.reload(place_, path_);
    refresh();
    return true;
}

bool ChartEditorWindow::save() {
    if (!hasFile_) return saveAs();
    return writeTo(path_);
}

bool ChartEditorWindow::saveAs() {
    FileDialogRequest request;
    request.title = "Save Chart As";
    request.initialName = hasFile_ ? path_ : newFileName(place_);
    request.filter = filterFor(place_);
    const std::string chosen = services_.dialogs.chooseSaveFile(request);
    if (chosen.empty()) return false;
    return writeTo(chosen);
}

bool ChartEditorWindow::maySave() {
    if (!isModified()) return true;
    const std::string name = hasFile_ ? path_ : "The new " + editing::placeName(place_) + " chart";
    switch (services_.questions.askUnsavedChanges(
        (hasFile_ ? "The chart " + name : name) +
        " has changes that are not saved. Save them before closing?")) {
        case Questions::UnsavedChoice::Save:
            return save();
        case Questions::UnsavedChoice::Discard:
            return true;
        case Questions::UnsavedChoice::Cancel:
            return false;
    }
    return false;
}

void ChartEditorWindow::closeEvent(QCloseEvent* event) {
    if (maySave())
        event->accept();
    else
        event->ignore();
}

bool ChartEditorWindow::event(QEvent* event) {
    // Charts may have been loaded while another window was active; the links follow them.
    if (event->type() == QEvent::WindowActivate) refresh();
    return QWidget::event(event);
}

}  // namespace olvar
