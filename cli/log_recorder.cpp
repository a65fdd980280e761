/*
 * Opens the session log once per command and appends results to it. The constructor settles
 * whether there is a log; recordResult and recordDice build entries and pass them to append, which
 * does the writing. The failed_ flag collects trouble from both stages for the command's exit
 * code.
 */
#include "cli/log_recorder.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "charts/chart_names.h"
#include "common/numbers.h"
#include "log/default_log_path.h"
#include "log/result_entry.h"

namespace olvar::cli {

std::string logFileOf(const CliOptions& options) {
    if (!options.logFile.empty()) return options.logFile;
    return log::defaultLogPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

LogRecorder::LogRecorder(const CliOptions& options, std::ostream& errors)
    : options_(options), errors_(errors) {
    // Without --record no log is opened and failed_ stays false, so failed() does not affect the
    // exit code.
    if (!options.record) return;
    const std::string path = logFileOf(options);
    if (path.empty()) {
        errors_ << "olvar-encounters-cli: no session log: neither HOME nor XDG_DATA_HOME is set "
                   "(give --log FILE)\n";
        failed_ = true;
        return;
    }
    std::error_code ignored;
    // A failure here is not reported by itself; the open that follows decides whether the log can
    // be used.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    log::OpenOutcome opened = log::SessionLog::open(path);
    if (!opened.notice.empty()) errors_ << "olvar-encounters-cli: " << opened.notice << '\n';
    log_ = std::move(opened.log);
    failed_ = log_ == nullptr;
}

void LogRecorder::append(log::LogEntry entry) {
    // With no log, the constructor has already reported the failure.
    if (!log_) return;
    const log::AppendOutcome appended = log_->append(std::move(entry));
    if (appended.ok()) return;
    // Only the first failed write is told; later entries are still tried.
    if (!failed_)
        errors_ << "olvar-encounters-cli: the session log could not be written: " << appended.error
                << '\n';
    failed_ = true;
}

void LogRecorder::recordResult(const char* kind, std::string_view body, const ChartStore& charts) {
    if (!options_.record) return;
    append(log::resultEntry(kind, body, charts,
                            {options_.still, options_.hoursText(), seasonName(options_.season)}));
}

void LogRecorder::recordDice(const std::string& rolled, const std::string& parts,
                             const std::string& result) {
    if (!options_.record) return;
    // The command rolls as one dice bar would: the total runs over its --times rolls.
    total_ += readNumber(result);
    // Rolls of 7 and 12 are logged with totals 7 and 19.
    append(log::diceEntry(rolled, parts, result, numberText(total_)));
}

}  // namespace olvar::cli
