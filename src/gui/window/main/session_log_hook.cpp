// SPDX-License-Identifier: MIT
// The window's side of the session log: every result shown and every dice-bar roll is handed to
// the session's recorder as it appears, before control returns to the event loop that paints it.
#include "log/session_log.h"
#include "view/result_view.h"
#include "window/main/main_window.h"

namespace olvar {

void EncountersWindow::setSessionLog(log::SessionLog* log) {
    recorder_.setLog(log);
    sessionLogSource_ = {};
}

void EncountersWindow::setSessionLogSource(std::function<log::SessionLog*()> source) {
    recorder_.setLog(nullptr);
    sessionLogSource_ = std::move(source);
}

log::SessionLog* EncountersWindow::sessionLog() {
    if (sessionLogSource_) {
        recorder_.setLog(sessionLogSource_());
        sessionLogSource_ = {};
    }
    return recorder_.log();
}

void EncountersWindow::showLoggedDocument(const std::string& rtf) {
    // A document alone brings no parameters of its own: it reports what the controls give.
    ShownResult shown{rtf, currentParameters()};
    history_.show(std::move(shown), "Show Log Entry");
    showInView(history_.current());
}

void EncountersWindow::recordResult(const SessionResult& result) {
    sessionLog();  // asked for at the first result
    const RecordOutcome recorded = recorder_.record(result);
    if (!recorded.notice.empty()) platform_.showMessage(recorded.notice);
    // Every result the view shows is recorded as it appears, so the entry is the one on show; a
    // dice-bar roll is not shown there.
    if (recorded.appended && result.kind != ResultKind::Dice) {
        if (ShownResult* current = history_.current()) current->logId = recorded.id;
        shown_.logId = recorded.id;
        shownPinned_ = false;
        shownNote_.clear();
        syncResultActions();
    }
    if (recorded.appended) emit sessionLogChanged();
    // Told once for a run of failures, not for every result while the disk stays full.
    if (!recorded.failureToTell.empty())
        platform_.showMessage("The session log could not be written: " + recorded.failureToTell +
                              ". The result is shown but not kept.");
}

}  // namespace olvar
