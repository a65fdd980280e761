// SPDX-License-Identifier: MIT
#include "log/session_log.h"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "log/log_schema.h"

namespace olvar::log {

namespace {

namespace fs = std::filesystem;

// How long SQLite itself retries a locked database before it reports SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kFirstLineSpan = 400;  // characters of the plain text a summary reads

std::int64_t systemNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Why a file is set aside rather than opened.
struct Unusable {
    // Not derived from std::exception, and so not caught by the handlers for sqlite::Error: it
    // passes through openChecked and openWaiting without a retry and reaches SessionLog::open.
    std::string why;
};

// Files up to this size get SQLite's full structural check at open (about 1 ms a MiB); larger
// ones only the checks of the header, so that a long log still opens at once.
constexpr std::uintmax_t kFullCheckBytes = 32u << 20;

// A file that is missing or cannot be measured counts as 0 bytes, so a missing write-ahead log and
// an empty one look the same to the caller.
std::uintmax_t fileSize(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

// SQLite stores its header numbers with the highest byte first: the bytes 10 00 (hex) give 4096.
std::uint32_t bigEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value;
}

// A database whose header counts more pages than the file holds. Only while no write-ahead log
// is left over: a checkpoint cut short may have written the header before the pages, which the
// log then completes.
bool headerShowsTruncation(const std::string& path) {
    if (fileSize(path + "-wal") > 0) return false;
    std::array<unsigned char, 100> header{};
    std::ifstream in(path, std::ios::binary);
    // A file that is new, empty or shorter than the 100-byte header fails here and counts as not
    // truncated; SQLite decides what to do with it.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    if (std::string_view(reinterpret_cast<const char*>(header.data()), 16) !=
        std::string_view("SQLite format 3\0", 16))
        return false;
    std::uint32_t pageSize = bigEndian(header.data() + 16, 2);
    // 65536 does not fit the two-byte field, so the file format writes it as 1.
    if (pageSize == 1) pageSize = 65536;
    const std::uint32_t changeCounter = bigEndian(header.data() + 24, 4);
    const std::uint32_t pageCount = bigEndian(header.data() + 28, 4);
    const std::uint32_t validFor = bigEndian(header.data() + 92, 4);
    // The page count can be relied on only if the change counter equals the one noted when the
    // count was written; otherwise an older SQLite library may have changed the file without
    // updating the count.
    if (validFor != changeCounter || pageCount == 0) return false;
    // With 4096-byte pages and a count of 10 the file must hold 40960 bytes; one of 36864 has lost
    // a page. A longer file passes.
    return fileSize(path) < static_cast<std::uintmax_t>(pageSize) * pageCount;
}

bool isDamage(const sqlite::Error& error) {
    return error.primary() == SQLITE_NOTADB || error.primary() == SQLITE_CORRUPT;
}

// Opens the file, checks it, then sets it up. The order matters: the checks come before the first
// statement that writes to the file, so one about to be set aside is left as it was found. Throws
// Unusable for a file to set aside and sqlite::Error for other database failures.
std::unique_ptr<sqlite::Database> openChecked(const std::string& path) {
    if (sqlite3_compileoption_used("ENABLE_FTS5") == 0)
        throw sqlite::Error(SQLITE_ERROR, "this SQLite library has no full-text search (FTS5)");
    auto db = std::make_unique<sqlite::Database>(path);
    // Set before the first statement, so that even the read of the schema waits for another
    // program's lock.
    sqlite3_busy_timeout(db->handle(), kBusyTimeoutMs);
    try {
        if (headerShowsTruncation(path)) throw Unusable{"damaged"};
        // Reading the schema fails at once on a file that is not a database.
        sqlite::Statement(*db, "SELECT count(*) FROM sqlite_master").step();
        if (fileSize(path) <= kFullCheckBytes) {
            // quick_check gives the single row "ok" for a sound file and otherwise one row per
            // problem, so the first other row settles it.
            sqlite::Statement check(*db, "PRAGMA quick_check");
            while (check.step())
                if (check.text(0) != "ok") throw Unusable{"damaged"};
        }
        // Tested before the journal mode is changed, because that writes to the file's header.
        if (schemaVersion(*db) > SessionLog::kSchemaVersion)
            throw Unusable{"written by a newer version of Olvar Encounters"};
        db->exec("PRAGMA journal_mode = WAL");
    } catch (const sqlite::Error& error) {
        // Only damage turns into Unusable. Other errors, a busy database among them, go on
        // unchanged, so that openWaiting can try again and a full disk or a missing right does not
        // get a good log renamed.
        if (isDamage(error)) throw Unusable{"damaged"};
        throw;
    }
    // Each commit reaches the disk before append returns.
    db->exec("PRAGMA synchronous = FULL");
    // SQLite keeps this setting per connection, not in the file, so it has to be given at each
    // open. It has no effect inside a transaction and therefore comes before migrate.
    db->exec("PRAGMA foreign_keys = ON");
    // Outside the try block: an error while migrating is passed on as it is and does not set the
    // file aside.
    migrate(*db, SessionLog::kSchemaVersion);
    return db;
}

// Two programs starting at once may meet while one of them sets the file up; the other waits its
// turn rather than give up.
std::unique_ptr<sqlite::Database> openWaiting(const std::string& path) {
    // At most 50 attempts with 49 pauses, about 4.9 seconds of sleep on top of the busy timeout
    // inside each attempt. Every attempt opens a new connection and repeats all the checks.
    constexpr int kAttempts = 50;
    constexpr int kPauseMs = 100;
    for (int attempt = 1;; ++attempt) {
        try {
            return openChecked(path);
        } catch (const sqlite::Error& error) {
            const bool busy = error.primary() == SQLITE_BUSY || error.primary() == SQLITE_LOCKED;
            // Errors other than a lock are passed on at once, and so is the lock error of the last
            // attempt.
            if (!busy || attempt == kAttempts) throw;
            sqlite3_sleep(kPauseMs);
        }
    }
}

// Local time to the second, made only of digits and a dash so that it can stand in a file name.
// Two calls within one second give the same text, which setAside resolves with a counter.
std::string stamp(std::int64_t ms) {
    const auto seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

// Renames the file (and its write-ahead log) to a name not yet taken; gives the new name.
std::string setAside(const std::string& path, std::int64_t nowMs) {
    const std::string base = path + ".damaged-" + stamp(nowMs);
    std::string aside = base;
    // Tries the base name, then base-2, base-3 and so on. The "-wal" name must be free too, since
    // SQLite would take a leftover one as belonging to the renamed database.
    for (int n = 2; fs::exists(aside) || fs::exists(aside + "-wal"); ++n)
        aside = base + "-" + std::to_string(n);
    // This rename throws on failure, which ends the attempt to open a log. The steps after it use
    // the error code instead, because the main file has already moved.
    fs::rename(path, aside);
    std::error_code ignored;
    if (fs::exists(path + "-wal")) fs::rename(path + "-wal", aside + "-wal", ignored);
    // The shared-memory file is only an index of the write-ahead log that SQLite can rebuild, so
    // it is removed rather than kept.
    fs::remove(path + "-shm", ignored);
    return aside;
}

// The numbers follow the column list of the INSERT in SessionLog::insert; a column added there
// must be added here at the same place.
void bindEntry(sqlite::Statement& insert, const LogEntry& entry) {
    insert.bind(1, entry.session).bind(2, entry.timeMs).bind(3, entry.kind);
    // A choice that was not recorded is stored as NULL, which entries() reads back as an empty
    // optional, distinct from false.
    if (entry.still)
        insert.bind(4, std::int64_t{*entry.still ? 1 : 0});
    else
        insert.bindNull(4);
    insert.bind(5, entry.hours).bind(6, entry.season).bind(7, entry.rtf).bind(8, entry.plainText);
    insert.bind(9, entry.rolled).bind(10, entry.parts).bind(11, entry.result).bind(12, entry.total);
}

// The WHERE clause of a filter and its parameters, in order.
struct Where {
    std::string sql;
    std::vector<std::string> texts;  // bound before the numbers
    std::vector<std::int64_t> numbers;
};

// Builds the clause from fixed text and placeholders; the values are only bound. Since bindWhere
// binds the texts first, the terms with a text must come before those with a number: a kind and a
// session give " WHERE kind = ? AND session = ?". An empty filter gives no clause.
Where whereOf(const LogFilter& filter) {
    Where where;
    std::vector<std::string> terms;
    const std::string query = searchQuery(filter.search);
    if (!query.empty()) {
        // "+id": the list walks the (session, id) index in its own order and stops at the limit,
        // rather than sorting every match.
        terms.emplace_back("+id IN (SELECT rowid FROM entries_fts WHERE entries_fts MATCH ?)");
        where.texts.push_back(query);
    }
    if (!filter.kind.empty()) {
        terms.emplace_back("kind = ?");
        where.texts.push_back(filter.kind);
    }
    if (filter.session) {
        terms.emplace_back("session = ?");
        where.numbers.push_back(*filter.session);
    }
    if (filter.sinceMs) {
        terms.emplace_back("time >= ?");
        where.numbers.push_back(*filter.sinceMs);
    }
    for (std::size_t i = 0; i < terms.size(); ++i)
        where.sql += (i == 0 ? " WHERE " : " AND ") + terms[i];
    return where;
}

// Newest session first, and the newest entry first within it. A limit of 0 or less means no limit.
// The columns go into the SQL as they are, so callers pass fixed text.
std::string selectSql(const std::string& columns, const LogFilter& filter, const Where& where) {
    std::string sql =
        "SELECT " + columns + " FROM entries" + where.sql + " ORDER BY session DESC, id DESC";
    if (filter.limit > 0) sql += " LIMIT " + std::to_string(filter.limit);
    return sql;
}

void bindWhere(sqlite::Statement& statement, const Where& where) {
    // SQLite counts parameters from 1, not 0.
    int index = 1;
    for (const std::string& text : where.texts) statement.bind(index++, text);
    for (const std::int64_t number : where.numbers) statement.bind(index++, number);
}

}  // namespace

// Turns typed words into an FTS5 query. Each word is quoted, with inner quotes doubled, so that
// operators and signs count as plain text; the star matches it as a prefix, and the space between
// terms means that all must match. The words fire giant give "fire"* "giant"*. Blank input gives
// an empty query, which whereOf takes as no search at all.
std::string searchQuery(const std::string& words) {
    std::istringstream in(words);
    std::string word;
    std::string query;
    while (in >> word) {
        std::string quoted = "\"";
        for (const char c : word) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        if (!query.empty()) query += ' ';
        query += quoted + "\"*";
    }
    return query;
}

SessionLog::SessionLog(std::unique_ptr<sqlite::Database> db, std::string path, Clock clock)
    : db_(std::move(db)), path_(std::move(path)), clock_(std::move(clock)) {}

// Reports failure through the outcome instead of an exception: log is then null and the notice
// tells why. A notice together with a log means that the old file was set aside and a new one
// started.
OpenOutcome SessionLog::open(const std::string& path, Clock clock) {
    if (!clock) clock = systemNow;
    OpenOutcome outcome;
    try {
        try {
            // The clock is copied, not moved, because the handler below still needs it for the new
            // name and the second attempt. By the time that handler runs, the connection of the
            // failed attempt has been closed by unwinding.
            outcome.log = std::make_unique<SessionLog>(openWaiting(path), path, clock);
        } catch (const Unusable& unusable) {
            outcome.setAsidePath = setAside(path, clock());
            outcome.notice = "The session log " + path + " was " + unusable.why +
                             "; it has been set aside as " + outcome.setAsidePath +
                             " and a new log has been started.";
            outcome.log = std::make_unique<SessionLog>(openWaiting(path), path, clock);
        }
    } catch (const std::exception& error) {
        outcome.log.reset();
        outcome.notice = "The session log " + path + " cannot be opened: " + error.what() +
                         ". Results are not being logged.";
    } catch (const Unusable& unusable) {
        outcome.log.reset();
        outcome.notice = "The session log " + path + " cannot be opened: it is " + unusable.why +
                         ". Results are not being logged.";
    }
    return outcome;
}

// Writes the session row if needed, the entry and its charts, and fills in the entry's id, session
// and time. These are several statements, so the caller must hold a transaction, as append and
// appendAll do. The first entry creates the session, so a run that logs nothing leaves no session
// row.
std::int64_t SessionLog::insert(LogEntry& entry) {
    if (session_ == 0) {
        sqlite::Statement session(*db_, "INSERT INTO sessions(started) VALUES (?)");
        session.bind(1, clock_());
        session.step();
        session_ = db_->lastInsertId();
    } else {
        // Another program may have cleared the log, this session's row with it.
        sqlite::Statement session(*db_,
                                  "INSERT OR IGNORE INTO sessions(id, started) VALUES (?, ?)");
        // With the row still there the insert is ignored and its start time kept; if it is gone,
        // the same id returns with the current time as its start.
        session.bind(1, session_).bind(2, clock_());
        session.step();
    }
    entry.session = session_;
    // 0 stands for a time not set; an entry that brings its own keeps it.
    if (entry.timeMs == 0) entry.timeMs = clock_();
    sqlite::Statement insert(*db_,
                             "INSERT INTO entries(session, time, kind, still, hours, season, rtf, "
                             "plain, rolled, parts, result, total) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bindEntry(insert, entry);
    insert.step();
    // Read before the charts are inserted, since those inserts change the last id.
    entry.id = db_->lastInsertId();
    sqlite::Statement chart(
        *db_, "INSERT INTO entry_charts(entry, role, name, path, sha256) VALUES (?, ?, ?, ?, ?)");
    for (const ChartUse& use : entry.charts) {
        // A statement that has been stepped must be reset before SQLite accepts new bindings.
        chart.reset();
        chart.bind(1, entry.id).bind(2, use.role).bind(3, use.name).bind(4, use.path);
        chart.bind(5, use.sha256);
        chart.step();
    }
    return entry.id;
}

// Gives the new id, or 0 and the error text when the database refuses; nothing of the entry is
// kept then. The caller's own copy does not receive the id, as the entry is taken by value.
AppendOutcome SessionLog::append(LogEntry entry) {
    const std::int64_t sessionBefore = session_;
    try {
        sqlite::Transaction transaction(*db_);
        const std::int64_t id = insert(entry);
        transaction.commit();
        return {id, {}};
    } catch (const sqlite::Error& error) {
        session_ = sessionBefore;  // its row went with the transaction
        return {0, error.what()};
    }
}

// All entries or none: one transaction covers the whole list. Unlike append, it passes the error
// on to the caller.
void SessionLog::appendAll(std::vector<LogEntry> entries) {
    const std::int64_t sessionBefore = session_;
    try {
        sqlite::Transaction transaction(*db_);
        for (LogEntry& entry : entries) insert(entry);
        transaction.commit();
    } catch (...) {
        // If this call created the session row, the id goes back to 0 and the next insert starts a
        // session properly.
        session_ = sessionBefore;
        throw;
    }
}

std::vector<EntrySummary> SessionLog::list(const LogFilter& filter) {
    const Where where = whereOf(filter);
    // SQLite cuts the text to its first 400 characters, so long results are not read in full for a
    // list; a first line longer than that is shown cut.
    sqlite::Statement select(*db_, selectSql("id, session, time, kind, substr(plain, 1, " +
                                                 std::to_string(kFirstLineSpan) + ")",
                                             filter, where));
    bindWhere(select, where);
    std::vector<EntrySummary> summaries;
    while (select.step())
        summaries.push_back({select.integer(0), select.integer(1), select.integer(2),
                             select.text(3), firstLine(select.text(4))});
    return summaries;
}

// Counts all matches: the filter's limit is not applied here, so the number can exceed what list
// gives.
std::int64_t SessionLog::count(const LogFilter& filter) {
    const Where where = whereOf(filter);
    sqlite::Statement select(*db_, "SELECT count(*) FROM entries" + where.sql);
    bindWhere(select, where);
    // An aggregate without GROUP BY gives exactly one row, even when nothing matches.
    select.step();
    return select.integer(0);
}

std::vector<std::int64_t> SessionLog::ids(const LogFilter& filter) {
    const Where where = whereOf(filter);
    sqlite::Statement select(*db_, selectSql("id", filter, where));
    bindWhere(select, where);
    std::vector<std::int64_t> found;
    while (select.step()) found.push_back(select.integer(0));
    return found;
}

// Follows the order of the ids given, and an id given twice yields its entry twice. An id that no
// longer exists is skipped, so the result can be shorter than the list.
std::vector<LogEntry> SessionLog::entries(const std::vector<std::int64_t>& ids) {
    sqlite::Statement select(*db_,
                             "SELECT id, session, time, kind, still, hours, season, rtf, plain, "
                             "rolled, parts, result, total FROM entries WHERE id = ?");
    // By rowid, so that the charts come back in the order insert wrote them.
    sqlite::Statement charts(
        *db_, "SELECT role, name, path, sha256 FROM entry_charts WHERE entry = ? ORDER BY rowid");
    std::vector<LogEntry> found;
    for (const std::int64_t id : ids) {
        select.reset();
        select.bind(1, id);
        if (!select.step()) continue;
        LogEntry entry;
        entry.id = select.integer(0);
        entry.session = select.integer(1);
        entry.timeMs = select.integer(2);
        entry.kind = select.text(3);
        if (!select.isNull(4)) entry.still = select.integer(4) != 0;
        entry.hours = select.text(5);
        entry.season = select.text(6);
        entry.rtf = select.text(7);
        entry.plainText = select.text(8);
        entry.rolled = select.text(9);
        entry.parts = select.text(10);
        entry.result = select.text(11);
        entry.total = select.text(12);
        // The statement still stands at the end of the previous entry's charts and must be reset
        // before the next id is bound.
        charts.reset();
        charts.bind(1, id);
        while (charts.step())
            entry.charts.push_back(
                {charts.text(0), charts.text(1), charts.text(2), charts.text(3)});
        found.push_back(std::move(entry));
    }
    return found;
}

// Two separate reads: an entry that another program deletes between them is simply left out.
std::vector<LogEntry> SessionLog::entries(const LogFilter& filter) {
    return entries(ids(filter));
}

// Deletes all the given entries or, on an error, none. The empty text means success; an id that
// does not exist deletes nothing and is no error.
std::string SessionLog::remove(const std::vector<std::int64_t>& ids) {
    try {
        sqlite::Transaction transaction(*db_);
        sqlite::Statement remove(*db_, "DELETE FROM entries WHERE id = ?");
        for (const std::int64_t id : ids) {
            remove.reset();
            remove.bind(1, id);
            remove.step();
        }
        transaction.commit();
        return {};
    } catch (const sqlite::Error& error) {
        return error.what();
    }
}

std::string SessionLog::clear() {
    try {
        sqlite::Transaction transaction(*db_);
        db_->exec("DELETE FROM entries");
        // This run's own session row stays, so that later entries continue under the same id.
        // Before the first append the id is 0, which matches no session that insert has made, and
        // all of them go.
        sqlite::Statement sessions(*db_, "DELETE FROM sessions WHERE id <> ?");
        sessions.bind(1, session_);
        sessions.step();
        transaction.commit();
        return {};
    } catch (const sqlite::Error& error) {
        return error.what();
    }
}

}  // namespace olvar::log
