// The window's side of the session log: every result shown and every dice-bar roll is appended
// as it appears, before control returns to the event loop that paints it.
#include "log/result_entry.h"
#include "log/session_log.h"
#include "view/result_view.h"
#include "window/main_window.h"

namespace olvar {

void EncountersWindow::setSessionLog(log::SessionLog* log) {
    sessionLog_ = log;
}

void EncountersWindow::showLoggedDocument(const std::string& rtf) {
    resultView()->setRtf(rtf);
    // Printing takes the document on show; the log hands back no chart names.
    shown_ = {resultView()->rtf(), currentParameters()};
    EnableDisableButtons();
}

void EncountersWindow::recordEntry(log::LogEntry entry) {
    if (sessionLog_ == nullptr) return;
    const log::AppendOutcome appended = sessionLog_->append(std::move(entry));
    if (appended.ok()) {
        logFailing_ = false;
        emit sessionLogChanged();
        return;
    }
    // Told once for a run of failures, not for every result while the disk stays full.
    if (logFailing_) return;
    logFailing_ = true;
    platform_.showMessage("The session log could not be written: " + appended.error +
                          ". The result is shown but not kept.");
}

void EncountersWindow::recordResult(const char* kind, std::string_view body) {
    if (sessionLog_ == nullptr) return;
    // The choices the result was shown with, which for a journey are the journey's.
    const ReportParameters& shown = shown_.parameters;
    recordEntry(log::resultEntry(kind, body, store_, {shown.still, shown.hours, shown.season}));
}

void EncountersWindow::recordDiceRoll() {
    if (sessionLog_ == nullptr) return;
    recordEntry(log::diceEntry(diceBar_.lastRoll().rolled, diceBar_.lastRoll().parts,
                               diceBar_.resultCaption(), diceBar_.totalCaption()));
}

}  // namespace olvar
