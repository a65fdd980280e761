// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QObject>

#include "log/session_log.h"
#include "window/tools/session_log/session_log_window.h"

namespace olvar {

class EncountersWindow;
class HistoryPanel;

// The session log of a running program, opened when it is first needed: just after the main
// window's first paint, or at the first append if that comes sooner, so that the window shows
// without waiting for the file and every result shown is still on disk before it is painted.
// The log window is built the first time it is asked for. A notice from opening the log (a file
// set aside, a log that cannot be used) is shown once, when the log is opened. It must go
// before the window does.
// It also runs the history panel behind View > History: shown or hidden with the entry, which is
// remembered in the settings, so that a panel left showing shows again in the next run.
class SessionLogTool : public QObject {
  public:
    using Open = std::function<log::OpenOutcome()>;

    SessionLogTool(EncountersWindow& window, SessionLogDesktop desktop, Open open);
    ~SessionLogTool() override;

    // The log, opened on the first call; null when it cannot be used.
    log::SessionLog* log();
    // The log window, built on the first call.
    SessionLogWindow& logWindow();
    // The history panel, built on the first call.
    HistoryPanel& historyPanel();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    EncountersWindow& window_;
    SessionLogDesktop desktop_;
    Open open_;
    log::OpenOutcome opened_;
    bool tried_ = false;
    SessionLogWindow* logWindow_ = nullptr;
    HistoryPanel* historyPanel_ = nullptr;
    void showEntry(qint64 id);
};

}  // namespace olvar
