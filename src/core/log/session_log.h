// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "log/log_entry.h"
#include "log/sqlite_db.h"
#include "log/text_words.h"

namespace olvar::log {

// What an append gave: the new entry's id, or why the log could not be written.
struct AppendOutcome {
    std::int64_t id = 0;
    std::string error;  // empty on success
    // When not empty, to be shown once: the file was found damaged and set aside, and the entry
    // went into a fresh log.
    std::string notice;
    bool ok() const { return error.empty(); }
};

// What a change of the log other than an append gave.
struct WriteOutcome {
    std::string error;   // empty on success
    std::string notice;  // as AppendOutcome's
    bool ok() const { return error.empty(); }
};

class SessionLog;
class IdSet;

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

    static constexpr int kSchemaVersion = 7;

    // Opens or creates the log at path. A file that is not a log, is damaged or was written by a
    // newer schema is renamed aside (path + ".damaged-YYYYMMDD-HHMMSS", made unique) and a
    // fresh log is started in its place.
    static OpenOutcome open(const std::string& path, Clock clock = {});
    // Sets the log's file aside whole, as open does a damaged one, and closes the log. Gives the
    // new name, or the empty text when another program had set the file aside already.
    static std::string setAside(std::unique_ptr<SessionLog> log);
    // Opens the log for reading only: the file is never created, changed or set aside, and needs
    // no write permission on it or its folder. The notice tells why there is no log.
    static OpenOutcome openForReading(const std::string& path);

    // A file found damaged by an append, a batch's commit, a removal or a clearing is set aside
    // whole and a fresh log started in its place, told once by the outcome's notice: the entry,
    // or the whole batch, then goes into the fresh log; what was to be removed stays in the file
    // set aside, and the fresh log holds none of it.
    AppendOutcome append(LogEntry entry);
    // Many entries in one transaction, in one session: for importing and generated logs. Gives
    // the notice, if any; throws sqlite::Error when the entries could not be written.
    std::string appendAll(std::vector<LogEntry> entries);

    // From beginBatch until commitBatch the appends share one transaction, and so one disk
    // sync: none of them is on disk before commitBatch returns. A failed append or commit takes
    // the whole batch back. beginBatch gives the empty text, or why the log could not be written.
    std::string beginBatch();
    WriteOutcome commitBatch();
    bool inBatch() const { return batch_ != nullptr; }

    // Newest first, grouped by session (newest session first).
    std::vector<EntrySummary> list(const LogFilter& filter);
    std::int64_t count(const LogFilter& filter);
    // The entries of these ids that exist, in the order given.
    std::vector<LogEntry> entries(const std::vector<std::int64_t>& ids);
    std::vector<LogEntry> entries(const LogFilter& filter);
    // The same entries handed over one at a time as they are read, in the same order: memory
    // stays the same whatever the number of entries. Without charts, the entries come without
    // their charts, which is much less to read.
    using Visit = std::function<void(const LogEntry&)>;
    enum class Charts { With, Without };
    void forEachEntry(const std::vector<std::int64_t>& ids, const Visit& visit,
                      Charts charts = Charts::With);
    void forEachEntry(const LogFilter& filter, const Visit& visit, Charts charts = Charts::With);

    // SQLite's full integrity check of the file: empty when it is sound, else what it found.
    std::vector<std::string> check();

    // The bytes of RTF the entries of these ids hold together: what showing or printing them
    // would lay out.
    std::int64_t documentBytes(const std::vector<std::int64_t>& ids);

    // For a damaged log, whose listing fails: every entry that can still be read and passes the
    // filter (its search and limit aside from the search's words), newest id first, handed to
    // `visit`. Gives how many entries could not be read.
    std::int64_t readEach(const LogFilter& filter, const Visit& visit,
                          Charts charts = Charts::With);

    // Pins or unpins the entry and gives it the note (the blanks around it dropped; an empty one
    // takes the note away). Gives the empty text, or why the entry could not be marked: a
    // damaged file is set aside as by an append, and the text then tells where it went.
    std::string setMarks(std::int64_t id, bool pinned, const std::string& note);

    WriteOutcome remove(const std::vector<std::int64_t>& ids);
    WriteOutcome clear();

    // This log's session, 0 before its first append.
    std::int64_t session() const { return session_; }
    const std::string& path() const { return path_; }

    SessionLog(std::unique_ptr<sqlite::Database> db, std::string path, Clock clock);

  private:
    void keepSession();
    std::int64_t insert(LogEntry& entry);
    // The chart's number in the charts table, added there when it is new.
    std::int64_t chartNumber(const ChartUse& use);
    // The numbers of the charts, in their order, as an entry's charts column holds them.
    std::string chartNumbers(const std::vector<ChartUse>& charts);
    // The number of the word in the words' table, added there when it is new.
    std::int64_t wordId(const std::string& word);
    // The numbers of the text's words as entry_words keeps them (see text_words.h), the words
    // added to the words' table where they are new; lives until the next call.
    const std::string& wordIdsOf(const std::string& text);

    // The connection, opened again when a damaged file went aside without a fresh log made.
    sqlite::Database& database();
    sqlite::Statement& prepared(std::unique_ptr<sqlite::Statement>& statement,
                                const std::string& sql);
    void insertPending();
    // Takes the batch back: its transaction rolled back, its entries handed over in their order.
    std::vector<LogEntry> takeBatch();
    // After a batch's commit: the words' numbers it found are kept for the next batch, which
    // drops them when another program has changed the file meanwhile.
    void keepWordsPast();
    // Gives the connection back its usual settings after a batch.
    void endBatchSettings();
    void dropStatements();
    // When the file is no longer at the log's path (another program set it aside, or it was
    // moved), the log goes on in the file now there, as opening it would: gives the notice, or
    // the empty text (also when that file cannot be opened, and the log stays where it was).
    std::string followMoved();
    // Sets the damaged file aside and starts a fresh one in its place; gives the notice.
    std::string replaceDamaged(const std::string& why);
    // The same, giving the notice or why no fresh log could be started.
    struct Afresh {
        std::string notice;
        std::string failure;
    };
    Afresh startAfresh(const std::string& why);
    WriteOutcome afterFailedChange(const sqlite::Error& error);

    std::unique_ptr<sqlite::Database> db_;
    std::string path_;
    Clock clock_;
    std::int64_t session_ = 0;
    // Prepared once, for appends that come by the thousand.
    std::unique_ptr<sqlite::Statement> insertSession_;
    std::unique_ptr<sqlite::Statement> keepSession_;
    std::unique_ptr<sqlite::Statement> insertEntry_;
    std::unique_ptr<sqlite::Statement> insertEntries_;  // kPendingRows entries
    std::vector<std::string> pendingCharts_;            // the chart numbers of the pending entries
    std::unique_ptr<sqlite::Statement> findChart_;
    std::unique_ptr<sqlite::Statement> addChart_;
    // The number of each chart in the charts table, as far as this batch has asked.
    struct ChartOrder {
        bool operator()(const ChartUse& a, const ChartUse& b) const {
            return std::tie(a.role, a.name, a.path, a.sha256) <
                   std::tie(b.role, b.name, b.path, b.sha256);
        }
    };
    std::map<ChartUse, std::int64_t, ChartOrder> chartIds_;
    // The words' numbers this batch and those before it have found: kept from one batch to the
    // next only while no other program changes the file (its removals take words away).
    KnownWords keptWords_;
    std::int64_t wordsVersion_ = -1;  // the file's data_version when they were last known good
    std::string wordScratch_;
    WordIdList wordIds_;
    std::unique_ptr<sqlite::Statement> findWord_;
    std::unique_ptr<sqlite::Statement> addWord_;
    std::unique_ptr<sqlite::Statement> insertWords_;
    std::unique_ptr<sqlite::Statement> insertWordRows_;  // kPendingRows entries' words
    std::vector<std::string> pendingWords_;
    // A batch's entries not yet inserted.
    static constexpr std::size_t kPendingRows = 1000;
    std::vector<LogEntry> pending_;
    std::vector<LogEntry> inserted_;  // the batch's entries already inserted
    std::unique_ptr<sqlite::Transaction> batch_;
    std::int64_t sessionBeforeBatch_ = 0;
    bool sessionKept_ = false;  // this batch has made sure of its session's row
    std::int64_t nextId_ = 0;   // the id of the next entry of the batch
    // Told by the batch's next append: the log went on in the file now at its path.
    std::string followedNotice_;

  public:
    // The entries a search found by the numbers of the entries' words, kept while the file
    // stays as it was then: a list and its count ask the same search one after the other.
    struct FoundMemo {
        std::string search;
        const void* connection = nullptr;
        std::int64_t dataVersion = -1;
        std::int64_t changes = -1;
        std::shared_ptr<const IdSet> found;
    };

  private:
    FoundMemo foundMemo_;
};

// Renames a damaged log file (and its write-ahead log) aside to a name not yet taken, as open
// does: path + ".damaged-YYYYMMDD-HHMMSS". Gives the new name. For a file no connection of this
// program has open (SessionLog::setAside is for one that has).
std::string setAsideDamaged(const std::string& path, std::int64_t nowMs);

// The words of a search as an FTS5 query: each word quoted and matched as a prefix.
std::string searchQuery(const std::string& words);

// One word of a search as typed: the FTS5 query that finds it at the start of a word (in any case,
// with or without accents), and the LIKE pattern (escaped with a backslash) that finds it anywhere
// in the plain text (in any case for ASCII letters). An entry holds the word when either finds it.
struct SearchWord {
    std::string word;
    std::string prefixQuery;
    std::string pattern;
};
std::vector<SearchWord> searchWords(const std::string& words);
// What the pattern of a search word finds: the word anywhere in the text, ASCII letters in any
// case.
bool containsWord(const std::string& text, const std::string& word);

}  // namespace olvar::log
