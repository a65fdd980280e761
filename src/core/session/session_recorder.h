// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "log/log_entry.h"
#include "log/session_log.h"
#include "session/session_result.h"

namespace olvar {

// The log entry of a result: its kind, parameters and charts as the result gives them, the whole
// document and its plain text.
log::LogEntry logEntryOf(const SessionResult& result);

// What recording one result gave: whether it was appended, and the failure the user is to be told
// (the empty text when there is nothing to tell: the first failure of a run is told, the ones
// after it only once an append has succeeded in between).
struct RecordOutcome {
    bool appended = false;
    std::int64_t id = 0;  // the entry appended
    std::string failureToTell;
    // When not empty, to be told once: the log was found damaged and set aside (see AppendOutcome).
    std::string notice;
};

// Appends the results of a session to its log, the moment each is produced. Without a log it
// does nothing.
class SessionRecorder {
  public:
    explicit SessionRecorder(log::SessionLog* log = nullptr) : log_(log) {}

    void setLog(log::SessionLog* log) { log_ = log; }
    bool active() const { return log_ != nullptr; }
    log::SessionLog* log() const { return log_; }

    RecordOutcome record(const SessionResult& result);
    // Whether any append has failed.
    bool everFailed() const { return everFailed_; }

  private:
    log::SessionLog* log_;
    bool failing_ = false;
    bool everFailed_ = false;
};

}  // namespace olvar
