// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <iosfwd>
#include <memory>
#include <sstream>
#include <string>

#include "cli/cli_options.h"
#include "log/session_log.h"
#include "session/session_recorder.h"
#include "session/session_result.h"

namespace olvar::cli {

// The log file a command uses: --log FILE, else the default of log/default_log_path.h from
// $XDG_DATA_HOME and $HOME.
std::string logFileOf(const CliOptions& options);

// The session log of a command with --record, and nothing otherwise. A command writes its
// results to output(): without --record that is the command's own output; with it each result
// is handed to the session's recorder before it is written there, the results' entries gather
// in one transaction, and what output() holds is written out only once that transaction has been
// committed, so that a result that has been printed is in the log. A commit comes about every
// megabyte of output or fifth of a second, and at finish. A log that cannot be opened or written is
// told on the error stream; the results are printed all the same.
class LogRecorder {
  public:
    LogRecorder(const CliOptions& options, std::ostream& out, std::ostream& errors);
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::ostream& output();
    // Before the result is written to output().
    void record(const SessionResult& result);
    // Commits what has gathered and writes out what is held. Whether every result asked to be
    // recorded was.
    bool finish();

  private:
    void commitAndWrite();

    std::ostream& out_;
    std::ostream& errors_;
    std::unique_ptr<log::SessionLog> log_;
    SessionRecorder recorder_;
    std::ostringstream held_;
    std::chrono::steady_clock::time_point batchBegun_;
    bool openFailed_ = false;
    bool commitFailed_ = false;
};

}  // namespace olvar::cli
