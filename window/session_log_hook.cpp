// The window's side of the session log: every result shown and every dice-bar roll is appended
// as it appears, before control returns to the event loop that paints it.
#include "charts/chart_names.h"
#include "log/result_entry.h"
#include "log/session_log.h"
#include "view/result_view.h"
#include "window/frm_encounters.h"

namespace olvar {

void frmEncounters::setSessionLog(log::SessionLog* log) {
    sessionLog_ = log;
}

void frmEncounters::showLoggedDocument(const std::string& rtf) {
    rtbEncounters->setRtf(rtf);
    EnableDisableButtons();
}

void frmEncounters::recordEntry(log::LogEntry entry) {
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

void frmEncounters::recordResult(const char* kind, std::string_view body) {
    if (sessionLog_ == nullptr) return;
    recordEntry(log::resultEntry(kind, body, store_,
                                 {isStill(), hoursText(), seasonName(currentSeason())}));
}

void frmEncounters::recordDiceRoll() {
    if (sessionLog_ == nullptr) return;
    recordEntry(log::diceEntry(diceBar_.lastRoll().rolled, diceBar_.lastRoll().parts,
                               diceBar_.resultCaption(), diceBar_.totalCaption()));
}

}  // namespace olvar
