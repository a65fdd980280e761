// SPDX-License-Identifier: MIT
// The chart editor's edits: each one a step of the undo stack, typed in a cell or the text box,
// written by the code buttons, or made to the rows.
#include "window/tools/editor/chart_editor_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QUndoStack>

#include "editing/row_operations.h"
#include "window/tools/editor/document_command.h"
#include "window/tools/editor/editor_text.h"

namespace olvar {

namespace {

using editing::ChartDocument;
using editing::FileKind;

// A new row takes this many rolls unless the limits are locked.
constexpr int kNewRowWidth = 5;

// The merge id of the keystrokes in one field of one row, and in one row's chance.
int fieldMergeId(int row, int field) {
    // Each row owns a block of 16 ids, starting at 1. Row 2, field 3 gives 1 + 32 + 3 = 36. Fields
    // 0 to 7 stay clear of the chance ids at offsets 8 and 9.
    return 1 + row * 16 + field;
}
int chanceMergeId(int row, bool still) {
    // For row 2 this gives 41 for the moving chance and 42 for the still one, so typing in one
    // does not merge with typing in the other.
    return 1 + row * 16 + 8 + (still ? 1 : 0);
}

}  // namespace

// The one way in for edits. The edit works on a copy, so when it reports a problem halfway the
// real document is untouched and the message goes to the label. True means that the edit was
// accepted, even if it changed nothing.
bool ChartEditorWindow::apply(const QString& name, const Edit& edit, int mergeId) {
    ChartDocument after = document_;
    if (const std::optional<std::string> problem = edit(after)) {
        lblEditProblem->setText(QStringLiteral("Not changed: %1").arg(qs(*problem)));
        return false;
    }
    lblEditProblem->clear();
    // An edit without effect leaves no empty step for the user to undo.
    if (after == document_) return true;
    // The document is not assigned here. QUndoStack::push calls the command's redo at once, and
    // the command is given showDocument as its means of putting a document in place, for undo and
    // redo alike.
    undoStack->push(
        new DocumentCommand(name, document_, std::move(after), mergeId,
                            [this](const ChartDocument& shown) { showDocument(shown); }));
    return true;
}

void ChartEditorWindow::typedInCell(int row, int column, const QString& text) {
    // showing_ is set while the program itself fills the widgets, so that its own changes are not
    // taken for typing.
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
    // "25%" and "25 %" both end up as 25. An empty cell is passed over without a message, while
    // "12.5" fails the conversion to a whole number and gets one.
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

// Shares its merge id with the table cell of the same row and field, so typing in either place
// counts as one field's keystrokes.
void ChartEditorWindow::typedText(const QString& text) {
    const int row = currentRow();
    if (showing_ || row < 0) return;
    const int field = textField();
    const std::string typed = utf8(text);
    apply(
        QStringLiteral("Edit"), [&](ChartDocument& d) { return d.setField(row, field, typed); },
        fieldMergeId(row, field));
}

// The editing functions count the cursor in UTF-8 bytes, the text box in UTF-16 units. In "éa"
// byte offset 3 is position 2, which comes from converting the text before the cursor and taking
// its length.
void ChartEditorWindow::setCursorBytes(const std::string& text, std::size_t cursor) {
    const QString shown = qs(text);
    if (txtEditText->text() != shown) {
        // Without the flag, setText would come back through typedText as a second edit.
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
    // With nothing selected both ends are the cursor, so the emphasis receives an empty range at
    // that point.
    int end = start;
    if (txtEditText->hasSelectedText()) {
        start = txtEditText->selectionStart();
        end = txtEditText->selectionEnd();
    }
    // Turns a text box position into a byte offset: after the "é" of "éa" position 1 becomes 2.
    const auto bytes = [&](int index) {
        return static_cast<std::size_t>(text.left(index).toUtf8().size());
    };
    putText(QStringLiteral("Format"), row,
            editing::applyEmphasis(utf8(text), bytes(start), bytes(end), emphasis));
}

void ChartEditorWindow::putLink(const std::string& code) {
    const int row = currentRow();
    if (row < 0) return;
    const QString text = txtEditText->text();
    const auto cursor =
        static_cast<std::size_t>(text.left(txtEditText->cursorPosition()).toUtf8().size());
    putText(QStringLiteral("Link"), row, editing::insertLink(utf8(text), cursor, code));
}

void ChartEditorWindow::putAlternatives() {
    const int row = currentRow();
    if (row < 0) return;
    putText(QStringLiteral("Alternatives"), row,
            editing::makeAlternatives(utf8(txtEditText->text())));
}

void ChartEditorWindow::putText(const QString& name, int row, const editing::EditedText& edited) {
    const int field = textField();
    // The cursor moves only if the edit was accepted, because its offset refers to the new text.
    // An edit that changed nothing also counts and gives the focus back to the box.
    if (apply(name, [&](ChartDocument& d) { return d.setField(row, field, edited.text); }))
        setCursorBytes(edited.text, edited.cursor);
}

void ChartEditorWindow::addRow() {
    const int current = currentRow();
    // The new row goes below the current one, or at the end when there is none: with row 3 current
    // it becomes row 4.
    const int at = current >= 0 ? current + 1 : document_.rowCount();
    const bool locked = chkEditLock->isChecked();
    const bool added = apply(QStringLiteral("Add Row"), [&](ChartDocument& d) {
        // Checked inside the edit so that a refusal reaches the user through apply's message like
        // any other problem.
        if (d.rowCount() >= (d.kind() == FileKind::Weather ? kMaxWeatherRows : kMaxChartRows))
            return std::optional<std::string>("the chart holds as many rows as a chart can");
        // Weather rows carry no roll limits, so neither a width nor the lock applies to them.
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
        // An empty optional is how an edit reports success to apply.
        return std::optional<std::string>();
    });
}

void ChartEditorWindow::moveRow(int by) {
    const int row = currentRow();
    const int to = row + by;
    // The test on row is needed besides those on the target: with no current row, -1 moved down by
    // 1 would give a valid-looking 0.
    if (row < 0 || to < 0 || to >= document_.rowCount()) return;
    const bool locked = chkEditLock->isChecked();
    // Read before the edit, since applying it redraws the table; the selection then follows the
    // row to its new place.
    const int column = tblEditRows->currentColumn();
    if (apply(QStringLiteral("Move Row"), [&](ChartDocument& d) {
            editing::moveRowKeepingWidths(d, row, to, locked);
            return std::optional<std::string>();
        }))
        tblEditRows->setCurrentCell(to, column);
}

// Offers the present widths of the first limit column as the starting answer, then turns the typed
// weights into new limits as a single undo step.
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
    // Commas, semicolons and white space all separate, alone or in runs: "5, 5;10" gives three
    // weights. One bad entry stops everything before the document is touched.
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
            // The rolls to share out run to the column's present highest limit, or to 100 when it
            // has none, and at least to 1. Each limit column gets the same weights with its own
            // top; a problem in a later column also discards the earlier ones, since apply edits a
            // copy.
            const int top = std::max(1, editing::highestLimit(d, column).value_or(100));
            if (auto problem = editing::applyWeights(d, column, weights, top)) return problem;
        }
        return std::nullopt;
    });
}

}  // namespace olvar
