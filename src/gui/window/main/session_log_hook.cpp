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

void EncountersWindow::showLoggedDocument(const std::string& rtf) {
    resultView()->setRtf(rtf);
    // Printing takes the document on show; the log hands back no chart names.
    shown_ = {resultView()->rtf(), currentParameters()};
}

void EncountersWindow::recordResult(const SessionResult& result) {
    // Every result the view shows is recorded as it appears, so this names the kind of the one on
    // show; a dice-bar roll is not shown there.
    if (result.kind != ResultKind::Dice) shown_.kind = kindName(result.kind);
    // The log is asked for at the first result.
    if (sessionLogSource_) {
        recorder_.setLog(sessionLogSource_());
        sessionLogSource_ = {};
    }
    const RecordOutcome recorded = recorder_.record(result);
    if (!recorded.notice.empty()) platform_.showMessage(recorded.notice);
    if (recorded.appended) emit sessionLogChanged();
    // Told once for a run of failures, not for every result while the disk stays full.
    if (!recorded.failureToTell.empty())
        platform_.showMessage("The session log could not be written: " + recorded.failureToTell +
                              ". The result is shown but not kept.");
}

}  // namespace olvar
