#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "charts/chart_record.h"
#include "cli/cli_options.h"
#include "log/session_log.h"

namespace olvar::cli {

// The log file a command uses: --log FILE, else the default of log/default_log_path.h from
// $XDG_DATA_HOME and $HOME.
std::string logFileOf(const CliOptions& options);

// Appends a command's results to the session log when --record was given, and does nothing
// otherwise. Each result is appended before it is written out, so a result that has been
// printed is in the log. A log that cannot be opened or written is told on the error stream
// once; the results are printed all the same.
class LogRecorder {
  public:
    LogRecorder(const CliOptions& options, std::ostream& errors);

    void recordResult(const char* kind, std::string_view body, const ChartStore& charts);
    void recordDice(const std::string& rolled, const std::string& parts, const std::string& result);
    // Whether a result asked to be recorded was not.
    bool failed() const { return failed_; }

  private:
    void append(log::LogEntry entry);

    const CliOptions& options_;
    std::ostream& errors_;
    std::unique_ptr<log::SessionLog> log_;
    double total_ = 0;
    bool failed_ = false;
};

}  // namespace olvar::cli
