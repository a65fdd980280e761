// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include <QWidget>

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace olvar {

class SettingsStore;
namespace log {
class SessionLog;
}

// The results of the evening at hand in a window beside the main one: the session log's own
// list, newest first, one line each (time, kind, first line, and the pin and note), with a
// search. A dice roll's line gives its parts. Double-click or Enter shows an entry in the main
// window's result view. Without a log it says so.
class HistoryPanel : public QWidget {
    Q_OBJECT
  public:
    // The list shows this many entries at most: the newest that match.
    static constexpr int kListLimit = 200;

    HistoryPanel(log::SessionLog* log, SettingsStore& store, QWidget* parent = nullptr);

    // Reads the list again from the log.
    void refresh();

    QLineEdit* txtHistorySearch = nullptr;
    QTreeWidget* tvwHistory = nullptr;
    QLabel* lblHistoryStatus = nullptr;

  signals:
    // Double-click or Enter on an entry.
    void showEntry(qint64 id);
    // The panel has been closed by the user (its Close button, Esc, Ctrl+W or the title bar).
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    log::SessionLog* log_;
    class MatchMarkDelegate* matchMarks_ = nullptr;
};

}  // namespace olvar
