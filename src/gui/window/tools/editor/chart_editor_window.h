// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "charts/chart_record.h"
#include "editing/chart_document.h"
#include "editing/live_check.h"
#include "editing/text_codes.h"
#include "platform/questions.h"
#include "ports/file_dialogs.h"
#include "session/session.h"
#include "window/tools/editor/editor_columns.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QUndoStack;

namespace olvar {

// What an editor needs of the program: the session (the loaded charts its links are followed
// into, and what Roll rolls with), the messages and questions, the save dialog, the party's state
// for a roll, and the slot's reload once the chart is saved.
struct ChartEditorServices {
    Session& session;
    Questions& questions;
    FileDialogs& dialogs;
    std::function<RollContext()> context;
    std::function<void(const editing::ChartPlace&, const std::string& path)> reload;
};

// The chart editor: a table of the chart's rows, editable where the file is (the limits and the
// texts, the five items of a weather row) and in the chance, typed as the row's width; beside
// each row its exact chance, the text as it shows and every hazard, all as the author types.
// Buttons and keys write the format's codes into the text of the current row; Roll tries the
// chart as it stands; Save keeps every untouched byte of the file.
class ChartEditorWindow : public QWidget {
    Q_OBJECT
  public:
    ChartEditorWindow(ChartEditorServices services, const editing::ChartPlace& place,
                      QWidget* parent = nullptr);
    ~ChartEditorWindow() override;
    ChartEditorWindow(const ChartEditorWindow&) = delete;
    ChartEditorWindow& operator=(const ChartEditorWindow&) = delete;

    // Opens the chart file for editing; false, after telling why, when it cannot be.
    bool openFile(const std::string& path);
    // Starts a new chart of the place's kind from its template.
    void startNew();

    const editing::ChartPlace& place() const { return place_; }
    const std::string& path() const { return path_; }
    const editing::ChartDocument& document() const { return document_; }
    const editing::LiveCheck& check() const { return check_; }
    // Whether the chart differs from the file (a new chart always does until it is saved).
    bool isModified() const;

    // Saves to the chart's file (Save As for a new chart); gives whether it was saved.
    bool save();
    bool saveAs();
    // Asks about unsaved changes (and saves them when told to); gives whether the chart may be
    // left.
    bool maySave();

    // Checks the chart again against the loaded charts.
    void refresh();

    // What each column of the table holds.
    using Column = EditorColumn;
    const std::vector<Column>& columns() const { return columns_; }

    QLabel* lblEditFile = nullptr;
    QLabel* lblEditStretch = nullptr;
    QLabel* lblEditProblem = nullptr;
    QLabel* lblEditShown = nullptr;
    QLabel* lblEditRoll = nullptr;
    QTableWidget* tblEditRows = nullptr;
    QLineEdit* txtEditText = nullptr;
    QCheckBox* chkEditLock = nullptr;
    QPushButton* cmdEditAddRow = nullptr;
    QPushButton* cmdEditRemoveRow = nullptr;
    QPushButton* cmdEditRowUp = nullptr;
    QPushButton* cmdEditRowDown = nullptr;
    QPushButton* cmdEditWeights = nullptr;
    QToolButton* cmdEditBold = nullptr;
    QToolButton* cmdEditItalic = nullptr;
    QToolButton* cmdEditUnderline = nullptr;
    QToolButton* cmdEditLink = nullptr;
    QToolButton* cmdEditAlternatives = nullptr;
    QPushButton* cmdEditRoll = nullptr;
    QPushButton* cmdEditNew = nullptr;
    QPushButton* cmdEditSave = nullptr;
    QPushButton* cmdEditSaveAs = nullptr;
    QUndoStack* undoStack = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    using Edit = std::function<std::optional<std::string>(editing::ChartDocument&)>;
    // Applies an edit as one step of the undo stack; a refused edit changes nothing and says why
    // beneath the table.
    bool apply(const QString& name, const Edit& edit, int mergeId = -1);
    void showDocument(const editing::ChartDocument& document);
    void fillTable();
    void showCurrentText();
    void typedInCell(int row, int column, const QString& text);
    void typedText(const QString& text);
    int currentRow() const;
    int textField() const;  // the field the text box edits
    void emphasise(editing::Emphasis emphasis);
    void putLink(const std::string& code);
    void putAlternatives();
    // Puts the edited text into the row's text field as one step, the cursor where the edit left
    // it.
    void putText(const QString& name, int row, const editing::EditedText& edited);
    void setCursorBytes(const std::string& text, std::size_t cursor);
    void addRow();
    void removeRow();
    void moveRow(int by);
    void spreadWeights();
    void roll();
    bool writeTo(const std::string& path);
    void showTitle();

    ChartEditorServices services_;
    editing::ChartPlace place_;
    editing::ChartDocument document_;
    editing::LiveCheck check_;
    std::string path_;
    std::string savedBytes_;
    bool hasFile_ = false;
    std::vector<Column> columns_;
    bool showing_ = false;  // the table is being filled from the chart
};

}  // namespace olvar
