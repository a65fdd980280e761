// SPDX-License-Identifier: MIT
#include "cli/log_recorder.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "log/default_log_path.h"

namespace olvar::cli {

std::string logFileOf(const CliOptions& options) {
    if (!options.logFile.empty()) return options.logFile;
    // Either variable may be unset, in which case getenv hands on a null pointer.
    return log::defaultLogPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

LogRecorder::LogRecorder(const CliOptions& options, std::ostream& errors) : errors_(errors) {
    // Without --record no log is opened and openFailed_ stays false.
    if (!options.record) return;
    const std::string path = logFileOf(options);
    if (path.empty()) {
        errors_ << "olvar-encounters-cli: no session log: neither HOME nor XDG_DATA_HOME is set "
                   "(give --log FILE)\n";
        openFailed_ = true;
        return;
    }
    // A folder that cannot be made is not reported here; what counts is whether the log opens
    // below.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    log::OpenOutcome opened = log::SessionLog::open(path);
    if (!opened.notice.empty()) errors_ << "olvar-encounters-cli: " << opened.notice << '\n';
    log_ = std::move(opened.log);
    openFailed_ = log_ == nullptr;
    // recorder_ borrows the log that log_ owns, and gets null when opening failed.
    recorder_.setLog(log_.get());
}

void LogRecorder::record(const SessionResult& result) {
    const RecordOutcome recorded = recorder_.record(result);
    // A failure without text prints nothing here; failed() asks the recorder itself, not this
    // message.
    if (!recorded.failureToTell.empty())
        errors_ << "olvar-encounters-cli: the session log could not be written: "
                << recorded.failureToTell << '\n';
}

}  // namespace olvar::cli
