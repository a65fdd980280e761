// SPDX-License-Identifier: MIT
#include "session/session_recorder.h"

#include "output/result_document.h"

namespace olvar {

// Turns a result into a log entry and appends it, holding back the error text while failures
// follow one another.
log::LogEntry logEntryOf(const SessionResult& result) {
    log::LogEntry entry;
    entry.kind = kindName(result.kind);
    // Dice results have no travelling choices, so still, hours and season are left at their
    // defaults.
    if (result.dice) {
        entry.rolled = result.dice->rolled;
        entry.parts = result.dice->parts;
        entry.result = result.dice->result;
        entry.total = result.dice->total;
    } else {
        entry.still = result.parameters.still;
        entry.hours = result.parameters.hours;
        entry.season = result.parameters.season;
    }
    for (const ResultChart& chart : result.charts)
        entry.charts.push_back({chart.role, chart.name, chart.path, chart.sha256});
    if (result.when) {
        entry.campaignMinute = result.when->minute;
        entry.campaignWhen = result.when->text;
    }
    entry.rtf = resultDocument(result.body);
    entry.plainText = plainTextOf(result);
    return entry;
}

RecordOutcome SessionRecorder::record(const SessionResult& result) {
    if (log_ == nullptr) return {};
    const log::AppendOutcome appended = log_->append(logEntryOf(result));
    if (appended.ok()) {
        failing_ = false;
        return {true, appended.id, {}, appended.notice};
    }
    everFailed_ = true;
    // For a failure, a second failure, a success and a third failure, the first and third errors
    // are told. The notice is passed on each time, and everFailed_ is not reset by a success.
    if (failing_) return {false, 0, {}, appended.notice};
    failing_ = true;
    return {false, 0, appended.error, appended.notice};
}

}  // namespace olvar
