// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QWidget>

#include "log/log_export.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace olvar {

class Clipboard;
class PrintAndSaveDialogs;
class Questions;
class SettingsStore;
namespace log {
class SessionLog;
struct WriteOutcome;
}  // namespace log

// What the log window asks of the desktop.
struct SessionLogDesktop {
    Questions& questions;          // its messages, the questions before deleting, the note prompt
    PrintAndSaveDialogs& dialogs;  // Save and Print
    Clipboard& clipboard;          // Copy
    SettingsStore& settings;       // where the window stands
};

// The session log in a window of its own: the entries newest first under their sessions, one
// line an entry (time, kind, first line, pin and note), a search box (which searches the notes
// too), a filter by kind and one by marks. Pin and Note mark the selected entries. Copy, Save and
// Print take the selected entries as one document with a heading for each, oldest first; Show
// in Result View puts the entry back in the main window's view; Delete and Clear All ask first.
// Without a log (it could not be opened) the window says so and offers nothing.
class SessionLogWindow : public QWidget {
    Q_OBJECT
  public:
    // The list shows this many entries at most: the newest that match.
    static constexpr int kListLimit = 500;

    SessionLogWindow(log::SessionLog* log, SessionLogDesktop desktop, QWidget* parent = nullptr);

    // Reads the list again from the log, keeping the selection where it can.
    void refresh();
    // The ids of the selected entries, oldest first.
    std::vector<std::int64_t> selectedIds() const;

    QLineEdit* txtLogSearch = nullptr;
    QComboBox* cmbLogKind = nullptr;
    QComboBox* cmbLogOrder = nullptr;
    QComboBox* cmbLogMarks = nullptr;  // all entries, the pinned ones, those with a note
    QTreeWidget* tvwLog = nullptr;
    QLabel* lblLogStatus = nullptr;
    QPushButton* cmdLogCopy = nullptr;
    QPushButton* cmdLogSave = nullptr;
    QPushButton* cmdLogPrint = nullptr;
    QPushButton* cmdLogShow = nullptr;
    QPushButton* cmdLogPin = nullptr;
    QPushButton* cmdLogNote = nullptr;
    QPushButton* cmdLogDelete = nullptr;
    QPushButton* cmdLogClear = nullptr;

  signals:
    // Show in Result View: the whole RTF document of the entry, and its id.
    void showInResultView(const QString& rtf, qint64 id);
    // A pin or a note has been set or taken away.
    void marksChanged();

  private:
    void updateButtons();
    std::string selectedDocument(log::ExportFormat format);
    void copySelected();
    void saveSelected();
    void printSelected();
    void showSelected();
    // Whether the entries are small enough to show and print; a message when not.
    bool fitsTheView(const std::vector<std::int64_t>& ids);
    void deleteSelected();
    // Pins the selected entries, or unpins them when every one is pinned already.
    void pinSelected();
    void noteSelected();
    void clearAll();
    // A failed read or write of the log, told in a message box.
    void tell(const std::string& what, const std::string& why);
    void tellChange(const log::WriteOutcome& changed);

    log::SessionLog* log_;
    SessionLogDesktop desktop_;
    class MatchMarkDelegate* matchMarks_ = nullptr;
};

}  // namespace olvar
