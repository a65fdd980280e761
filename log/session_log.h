// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "log/log_entry.h"
#include "log/sqlite_db.h"

namespace olvar::log {

// What an append gave: the new entry's id, or why the log could not be written.
struct AppendOutcome {
    std::int64_t id = 0;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

class SessionLog;

// What opening a log file gave. The log is missing only when even a fresh file could not be
// made; the notice, when not empty, is to be shown to the user once.
struct OpenOutcome {
    std::unique_ptr<SessionLog> log;
    std::string notice;
    std::string setAsidePath;  // where a damaged or newer file went
};

// The session log: an SQLite file of entries in sessions. Each SessionLog begins a session with
// its first append. Each append is one transaction, on disk when append returns; several
// connections, in one process or several, may append to one file at once.
// Reading calls throw sqlite::Error when the file fails under them.
class SessionLog {
  public:
    using Clock = std::function<std::int64_t()>;  // milliseconds since 1970

    static constexpr int kSchemaVersion = 2;

    // Opens or creates the log at path. A file that is not a log, is damaged or was written by a
    // newer schema is renamed aside (path + ".damaged-YYYYMMDD-HHMMSS", made unique) and a
    // fresh log is started in its place.
    static OpenOutcome open(const std::string& path, Clock clock = {});

    AppendOutcome append(LogEntry entry);
    // Many entries in one transaction, in one session: for importing and generated logs.
    void appendAll(std::vector<LogEntry> entries);

    // Newest first, grouped by session (newest session first).
    std::vector<EntrySummary> list(const LogFilter& filter);
    std::int64_t count(const LogFilter& filter);
    // The entries of these ids that exist, in the order given.
    std::vector<LogEntry> entries(const std::vector<std::int64_t>& ids);
    std::vector<LogEntry> entries(const LogFilter& filter);

    // Both give the empty text, or why the log could not be written.
    std::string remove(const std::vector<std::int64_t>& ids);
    std::string clear();

    // This log's session, 0 before its first append.
    std::int64_t session() const { return session_; }
    const std::string& path() const { return path_; }

    SessionLog(std::unique_ptr<sqlite::Database> db, std::string path, Clock clock);

  private:
    std::int64_t insert(LogEntry& entry);
    std::vector<std::int64_t> ids(const LogFilter& filter);

    std::unique_ptr<sqlite::Database> db_;
    std::string path_;
    Clock clock_;
    std::int64_t session_ = 0;
};

// The words of a search as an FTS5 query: each word quoted and matched as a prefix.
std::string searchQuery(const std::string& words);

}  // namespace olvar::log
