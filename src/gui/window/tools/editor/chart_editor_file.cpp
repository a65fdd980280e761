// SPDX-License-Identifier: MIT
// The chart editor's file: opened, started from a template, saved whole (every untouched byte
// kept), and asked about before the editor closes with changes unsaved.
#include "window/tools/editor/chart_editor_window.h"

#include <QCloseEvent>
#include <QSaveFile>
#include <QUndoStack>

#include "charts/chart_file.h"
#include "editing/chart_templates.h"
#include "window/tools/editor/chart_save_names.h"
#include "window/tools/editor/editor_text.h"

namespace olvar {

namespace {

using editing::ChartDocument;

}  // namespace

// Reads and parses completely before touching any member, so a failure returns false with the
// editor's present chart, path and undo steps intact.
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
    // Cleared before the new document is shown, or an undo could bring back the previous chart
    // under the new path.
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
    // Compares bytes instead of asking the undo stack, so retyping the original text counts as
    // unmodified. A chart without a file is modified from the start, even if it is still the bare
    // template.
    return !hasFile_ || document_.bytes() != savedBytes_;
}

bool ChartEditorWindow::writeTo(const std::string& path) {
    QSaveFile file(qs(path));
    const std::string bytes = document_.bytes();
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failure at any
    // of these steps leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        services_.questions.showMessage("Error saving chart " + path + ": " +
                                        utf8(file.errorString()));
        return false;
    }
    // The state changes only after the commit, and before the reload, which must find the finished
    // file at path_.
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
    request.initialName = hasFile_ ? path_ : newChartFileName(place_);
    request.filter = chartSaveFilter(place_);
    const std::string chosen = services_.dialogs.chooseSaveFile(request);
    if (chosen.empty()) return false;
    return writeTo(chosen);
}

// Returns true when closing may go on. Both closeEvent and the main window's close guard depend on
// this answer; a cancelled file dialog or a failed write comes back through save as false and
// keeps the editor open.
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

}  // namespace olvar
