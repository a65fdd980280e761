// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QObject>

#include "session/result_commands.h"
#include "session/session_recorder.h"

namespace olvar {

class Messages;
struct SessionResult;
namespace log {
class SessionLog;
}

// The window's side of the session log: every result shown and every dice-bar roll is handed to
// the session's recorder as it appears, before control returns to the event loop that paints it;
// the pin and note of an entry are read and kept here. A failed append is told once, until one
// succeeds again.
class SessionLogHook : public QObject {
    Q_OBJECT
  public:
    SessionLogHook(Messages& messages, QObject* parent);

    // The log appended to from now on (none when null).
    void setLog(log::SessionLog* log);
    // The same, the log asked for only when the first entry is to be appended.
    void setSource(std::function<log::SessionLog*()> source);
    // The log appended to, asked for now if it has not been yet; null without a log.
    log::SessionLog* log();
    // The log, without asking for it.
    log::SessionLog* openLog() const { return recorder_.log(); }

    // Appends the result; gives the entry's id, 0 when nothing was appended.
    std::int64_t record(const SessionResult& result);
    // The marks the log holds for the entry; none for a log that cannot be read.
    ResultMarks marksOf(std::int64_t id) const;
    // Keeps the marks of the entry, asking for the log if need be; a failure is told after what
    // ("The result could not be pinned"). Whether the log was there to mark.
    bool setMarks(std::int64_t id, const ResultMarks& marks, const std::string& what);

  private:
    Messages& messages_;
    SessionRecorder recorder_;
    std::function<log::SessionLog*()> source_;
};

}  // namespace olvar
