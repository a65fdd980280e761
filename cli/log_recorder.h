// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "cli/cli_options.h"
#include "log/session_log.h"
#include "session/session_recorder.h"
#include "session/session_result.h"

namespace olvar::cli {

// The log file a command uses: --log FILE, else the default of log/default_log_path.h from
// $XDG_DATA_HOME and $HOME.
std::string logFileOf(const CliOptions& options);

// The session log of a command with --record, and nothing otherwise: the log is opened here and
// each result handed to the session's recorder, before it is written out, so a result that has
// been printed is in the log. A log that cannot be opened or written is told on the error
// stream; the results are printed all the same.
class LogRecorder {
  public:
    LogRecorder(const CliOptions& options, std::ostream& errors);

    void record(const SessionResult& result);
    // Whether a result asked to be recorded was not.
    bool failed() const { return openFailed_ || recorder_.everFailed(); }

  private:
    std::ostream& errors_;
    std::unique_ptr<log::SessionLog> log_;
    SessionRecorder recorder_;
    bool openFailed_ = false;
};

}  // namespace olvar::cli
