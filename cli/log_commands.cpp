// SPDX-License-Identifier: MIT
#include "cli/log_commands.h"

#include <chrono>
#include <filesystem>
#include <ostream>

#include "cli/commands.h"
#include "cli/log_recorder.h"
#include "log/log_export.h"
#include "log/log_time.h"
#include "log/session_log.h"

namespace olvar::cli {

namespace {

// Shared by List and Export, so the same options pick the same entries in both. The limit is not
// set here; List adds its own.
log::LogFilter filterOf(const CliOptions& options) {
    log::LogFilter filter;
    filter.session = options.logSession;
    filter.kind = options.logKind;
    filter.search = options.logSearch;
    // Without a start time nothing is parsed and sinceMs keeps its default.
    if (!options.logSince.empty()) filter.sinceMs = log::parseLocalTime(options.logSince);
    return filter;
}

void writeParameters(std::ostream& out, const log::LogEntry& entry) {
    out << "Session: " << entry.session << '\n';
    // This tests whether the entry has a movement at all, not its value: a stored false still
    // prints the line, as "moving".
    if (entry.still)
        out << "Movement: " << (*entry.still ? "still" : "moving") << "  Hours: " << entry.hours
            << "  Season: " << entry.season << '\n';
    // A chart use without a hash is listed all the same, with "unreadable" in place of the hash.
    for (const log::ChartUse& use : entry.charts)
        out << use.role << ": " << use.name << " (" << use.path << ") sha256 "
            << (use.sha256.empty() ? "unreadable" : use.sha256) << '\n';
    if (!entry.rolled.empty())
        out << "Rolled: " << entry.rolled << "  Parts: " << entry.parts
            << "  Result: " << entry.result << "  Total: " << entry.total << '\n';
}

// The whole file through SQLite's integrity check; a damaged log goes aside whole.
int checkLog(log::OpenOutcome& opened, std::ostream& out, std::ostream& errors) {
    const std::vector<std::string> found = opened.log->check();
    if (found.empty()) {
        out << "ok\n";
        return kExitOk;
    }
    // The path is copied before the log is released, as it is needed afterwards for the move and
    // the message. The log goes first so that the file is no longer held open through it when it
    // is set aside. The caller's references to the log are dead from here on.
    const std::string path = opened.log->path();
    opened.log.reset();
    for (const std::string& line : found) out << line << '\n';
    const std::string aside =
        log::setAsideDamaged(path, std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count());
    errors << "olvar-encounters-cli: the session log " << path
           << " is damaged; it has been set aside as " << aside << '\n';
    return kExitFailed;
}

}  // namespace

// Entries and check results go to out, notices and errors to errors, so a listing or export can be
// piped without messages mixed into it.
int runLog(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    const std::string path = logFileOf(options);
    if (path.empty()) {
        errors << "olvar-encounters-cli: no session log: neither HOME nor XDG_DATA_HOME is set "
                  "(give --log FILE)\n";
        return kExitFailed;
    }
    // Reading never creates a log where there was none.
    if (!std::filesystem::exists(path)) {
        errors << "olvar-encounters-cli: there is no session log at " << path << '\n';
        return kExitFailed;
    }
    // A notice can come with a log that is usable, so it is printed before the log itself is
    // tested.
    log::OpenOutcome opened = log::SessionLog::open(path);
    if (!opened.notice.empty()) errors << "olvar-encounters-cli: " << opened.notice << '\n';
    if (!opened.log) return kExitFailed;
    // Damage found at open has set the file aside already.
    if (options.logAction == LogAction::Check && !opened.setAsidePath.empty()) return kExitFailed;
    // Refers to the object opened.log owns. checkLog may release it, so the Check case returns at
    // once and does not use this reference.
    log::SessionLog& log = *opened.log;

    try {
        switch (options.logAction) {
            case LogAction::List: {
                log::LogFilter filter = filterOf(options);
                filter.limit = options.logLimit;
                const std::vector<log::EntrySummary> page = log.list(filter);
                std::string line;
                for (const log::EntrySummary& entry : page) {
                    // One entry per line in four tab-separated columns: id, local time, kind and
                    // first line.
                    line = std::to_string(entry.id) + '\t' + log::localTimeText(entry.timeMs) +
                           '\t' + entry.kind + '\t' + entry.firstLine + '\n';
                    out.write(line.data(), static_cast<std::streamsize>(line.size()));
                }
                // A full page may have cut entries off, so they are counted again with the limit
                // lifted. With --limit 20 and 57 matches the hint says "the newest 20 of 57"; with
                // exactly 20 matches the count is no larger than the page and nothing is said.
                if (filter.limit > 0 && static_cast<int>(page.size()) == filter.limit) {
                    filter.limit = 0;
                    const std::int64_t all = log.count(filter);
                    if (all > static_cast<std::int64_t>(page.size()))
                        errors << "olvar-encounters-cli: the newest " << page.size() << " of "
                               << all << " entries (--limit 0 lists them all)\n";
                }
                return kExitOk;
            }
            case LogAction::Show: {
                // The entries that were found are printed first. Ids without an entry are then
                // named on the error stream, and the command fails although it has shown the rest.
                const std::vector<log::LogEntry> found = log.entries(options.logIds);
                for (std::size_t i = 0; i < found.size(); ++i) {
                    if (i > 0) out << '\n';
                    out << log::entryHeading(found[i]) << '\n';
                    writeParameters(out, found[i]);
                    out << '\n' << found[i].plainText << '\n';
                }
                if (found.size() == options.logIds.size()) return kExitOk;
                for (const std::int64_t id : options.logIds) {
                    bool there = false;
                    for (const log::LogEntry& entry : found) there = there || entry.id == id;
                    if (!there) errors << "olvar-encounters-cli: there is no entry " << id << '\n';
                }
                return kExitFailed;
            }
            case LogAction::Export: {
                // The result is dereferenced at once, so logFormat must already name a known
                // format when this runs.
                const log::ExportFormat format = *log::exportFormatNamed(options.logFormat);
                log::ExportWriter writer(out, format);
                const auto write = [&writer](const log::LogEntry& entry) { writer.write(entry); };
                // Only JSON tells the charts.
                const auto charts = format == log::ExportFormat::Json
                                        ? log::SessionLog::Charts::With
                                        : log::SessionLog::Charts::Without;
                // Given ids take the place of the filter: session, kind, search and start time
                // then have no effect.
                if (options.logIds.empty())
                    log.forEachEntry(filterOf(options), write, charts);
                else
                    log.forEachEntry(options.logIds, write, charts);
                // Comes after the last entry, and also when no entry matched, so the writer can
                // complete its output.
                writer.finish();
                return kExitOk;
            }
            case LogAction::Check:
                return checkLog(opened, out, errors);
        }
    } catch (const std::exception& error) {
        // The error may strike midway through a list or export; what has already gone to out stays
        // there, and the exit code tells that it is incomplete.
        errors << "olvar-encounters-cli: the session log " << path
               << " could not be read: " << error.what() << '\n';
        return kExitFailed;
    }
    // Reached when logAction is none of the four cases above.
    return kExitUsage;
}

}  // namespace olvar::cli
