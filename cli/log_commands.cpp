// SPDX-License-Identifier: MIT
#include "cli/log_commands.h"

#include <filesystem>
#include <ostream>

#include "cli/commands.h"
#include "cli/log_recorder.h"
#include "log/log_export.h"
#include "log/log_time.h"
#include "log/session_log.h"

namespace olvar::cli {

namespace {

log::LogFilter filterOf(const CliOptions& options) {
    log::LogFilter filter;
    filter.session = options.logSession;
    filter.kind = options.logKind;
    filter.search = options.logSearch;
    if (!options.logSince.empty()) filter.sinceMs = log::parseLocalTime(options.logSince);
    return filter;
}

void writeParameters(std::ostream& out, const log::LogEntry& entry) {
    out << "Session: " << entry.session << '\n';
    if (entry.still)
        out << "Movement: " << (*entry.still ? "still" : "moving") << "  Hours: " << entry.hours
            << "  Season: " << entry.season << '\n';
    for (const log::ChartUse& use : entry.charts)
        out << use.role << ": " << use.name << " (" << use.path << ") sha256 "
            << (use.sha256.empty() ? "unreadable" : use.sha256) << '\n';
    if (!entry.rolled.empty())
        out << "Rolled: " << entry.rolled << "  Parts: " << entry.parts
            << "  Result: " << entry.result << "  Total: " << entry.total << '\n';
}

}  // namespace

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
    log::OpenOutcome opened = log::SessionLog::open(path);
    if (!opened.notice.empty()) errors << "olvar-encounters-cli: " << opened.notice << '\n';
    if (!opened.log) return kExitFailed;
    log::SessionLog& log = *opened.log;

    try {
        switch (options.logAction) {
            case LogAction::List:
                for (const log::EntrySummary& entry : log.list(filterOf(options)))
                    out << entry.id << '\t' << log::localTimeText(entry.timeMs) << '\t'
                        << entry.kind << '\t' << entry.firstLine << '\n';
                return kExitOk;
            case LogAction::Show: {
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
                const std::vector<log::LogEntry> entries = options.logIds.empty()
                                                               ? log.entries(filterOf(options))
                                                               : log.entries(options.logIds);
                out << log::exportEntries(entries, *log::exportFormatNamed(options.logFormat));
                return kExitOk;
            }
        }
    } catch (const std::exception& error) {
        errors << "olvar-encounters-cli: the session log " << path
               << " could not be read: " << error.what() << '\n';
        return kExitFailed;
    }
    return kExitUsage;
}

}  // namespace olvar::cli
