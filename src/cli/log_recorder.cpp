// SPDX-License-Identifier: MIT
#include "cli/log_recorder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "log/default_log_path.h"

namespace olvar::cli {

namespace {

// Held output past this size or this age is committed and written: few disk syncs, little
// memory, and results that still come out while the command runs.
constexpr std::streamoff kCommitBytes = 1 << 20;
// No timer runs: record compares the age when the next result arrives, so output can be held
// longer than this while a result is being made.
constexpr std::chrono::milliseconds kCommitAfter{200};

}  // namespace

std::string logFileOf(const CliOptions& options) {
    if (!options.logFile.empty()) return options.logFile;
    return log::defaultLogPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

LogRecorder::LogRecorder(const CliOptions& options, std::ostream& out, std::ostream& errors)
    : out_(out), errors_(errors) {
    // Without recording log_ stays null, which makes output() give the command's own stream and
    // commitAndWrite do nothing.
    if (!options.record) return;
    const std::string path = logFileOf(options);
    if (path.empty()) {
        errors_ << "olvar-encounters-cli: no session log: neither HOME nor XDG_DATA_HOME is set "
                   "(give --log FILE)\n";
        openFailed_ = true;
        return;
    }
    std::error_code ignored;
    // A failure here is not told, because opening the log right after gives the outcome that
    // counts.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    log::OpenOutcome opened = log::SessionLog::open(path);
    if (!opened.notice.empty()) errors_ << "olvar-encounters-cli: " << opened.notice << '\n';
    log_ = std::move(opened.log);
    openFailed_ = log_ == nullptr;
    // The recorder gets a plain pointer and log_ keeps ownership. log_ is declared before
    // recorder_, so it is destroyed after it.
    recorder_.setLog(log_.get());
}

LogRecorder::~LogRecorder() {
    try {
        // A second finish after the command's own is harmless, as held_ is empty by then. An
        // exception leaving a destructor would end the program.
        finish();
    } catch (...) {  // NOLINT(bugprone-empty-catch): nothing more can be told from here
    }
}

std::ostream& LogRecorder::output() {
    return log_ ? held_ : out_;
}

void LogRecorder::commitAndWrite() {
    if (!log_) return;
    const log::WriteOutcome committed = log_->commitBatch();
    if (!committed.notice.empty()) errors_ << "olvar-encounters-cli: " << committed.notice << '\n';
    if (!committed.ok()) {
        errors_ << "olvar-encounters-cli: the session log could not be written: " << committed.error
                << '\n';
        commitFailed_ = true;
    }
    // Runs after a failed commit as well: the results are still printed, and commitFailed_ makes
    // finish give false.
    const std::string held = held_.str();
    out_.write(held.data(), static_cast<std::streamsize>(held.size()));
    out_.flush();
    // Emptying the buffer also takes tellp back to 0, so the size test in record starts anew.
    held_.str({});
}

void LogRecorder::record(const SessionResult& result) {
    if (log_) {
        const auto now = std::chrono::steady_clock::now();
        // The old batch is closed before this result is appended, because held_ has the text of
        // earlier results only. Exactly 1,048,576 bytes do not yet trigger a commit; one more
        // does.
        if (log_->inBatch() && (held_.tellp() > kCommitBytes || now - batchBegun_ > kCommitAfter))
            commitAndWrite();
        // A batch that cannot begin leaves each append to its own transaction.
        if (!log_->inBatch() && log_->beginBatch().empty()) batchBegun_ = now;
    }
    const RecordOutcome recorded = recorder_.record(result);
    if (!recorded.notice.empty()) errors_ << "olvar-encounters-cli: " << recorded.notice << '\n';
    if (!recorded.failureToTell.empty())
        errors_ << "olvar-encounters-cli: the session log could not be written: "
                << recorded.failureToTell << '\n';
}

bool LogRecorder::finish() {
    commitAndWrite();
    // Read after the last commit, whose failure would otherwise be missed.
    return !openFailed_ && !commitFailed_ && !recorder_.everFailed();
}

}  // namespace olvar::cli
