// SPDX-License-Identifier: MIT
#include "log/session_log.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "log/id_set.h"
#include "log/log_schema.h"
#include "log/text_words.h"
#include "log/word_search.h"
#include "log/zeroed_pages.h"
#include "output/document_limit.h"

namespace olvar::log {

namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 5000;
// Reads go through SQLite's page cache, not a memory map (mmap_size stays 0): a map saved a few
// per cent of an export and nothing of a list or a search, counted the whole file as the
// program's memory, and turns an I/O error or a file cut short by another program into a
// SIGBUS that ends the program instead of a message.
// Version 5 is read as it stands: it lacks only the words of the texts, which narrow a search
// and change none of its results.
constexpr int kOldestReadableVersion = 5;
// Bytes of the plain text a summary reads (400 characters or more), as bytes: SQLite's text
// functions would end the text at a NUL a chart text may hold.
constexpr int kFirstLineSpan = 1600;

std::int64_t systemNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Why a file is set aside rather than opened.
struct Unusable {
    std::string why;
};

std::uintmax_t fileSize(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

std::uint32_t bigEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value;
}

// How the file's size agrees with the page count its header gives.
enum class HeaderFit { Agrees, Short, Disagrees, Unknown };

// Only while no write-ahead log is left over: pages may live there, and a checkpoint cut short
// may have written the header before the pages, which the log then completes.
HeaderFit headerFit(const sqlite::Database& db, const std::string& path) {
    if (fileSize(path + "-wal") > 0) return HeaderFit::Unknown;
    std::array<unsigned char, 100> header{};
    if (db.readFile(0, header.data(), header.size()) != header.size()) return HeaderFit::Unknown;
    if (std::string_view(reinterpret_cast<const char*>(header.data()), 16) !=
        std::string_view("SQLite format 3\0", 16))
        return HeaderFit::Unknown;
    std::uint32_t pageSize = bigEndian(header.data() + 16, 2);
    if (pageSize == 1) pageSize = 65536;
    const std::uint32_t changeCounter = bigEndian(header.data() + 24, 4);
    const std::uint32_t pageCount = bigEndian(header.data() + 28, 4);
    const std::uint32_t validFor = bigEndian(header.data() + 92, 4);
    // Written by a program that does not keep the count up to date.
    if (validFor != changeCounter || pageCount == 0) return HeaderFit::Disagrees;
    const std::uintmax_t expected = static_cast<std::uintmax_t>(pageSize) * pageCount;
    const std::uintmax_t size = db.fileSize();
    if (size < expected) return HeaderFit::Short;
    return size == expected ? HeaderFit::Agrees : HeaderFit::Disagrees;
}

bool isDamage(const sqlite::Error& error) {
    return error.primary() == SQLITE_NOTADB || error.primary() == SQLITE_CORRUPT;
}

// Pages a lost write left as zeros, in a file sound as far as its header and schema go: found
// by reading the file once (a few milliseconds a hundred megabytes) and only then confirmed by
// the structural check, which reads and parses every page. A write-ahead log that came in the
// meantime leaves the check out, as it does the header's.
bool lostPages(sqlite::Database& db, const std::string& path) {
    const auto read = [&db](std::uint64_t offset, unsigned char* bytes, std::size_t count) {
        return db.readFile(offset, bytes, count);
    };
    if (fileSize(path + "-wal") > 0 || !hasZeroedPage(read)) return false;
    sqlite::Statement check(db, "PRAGMA quick_check");
    while (check.step())
        if (check.text(0) != "ok") return true;
    return false;
}

// A read transaction for what opening checks: every read sees the file as one moment left it,
// however other programs write it meanwhile (one may be creating it or bringing its schema up
// to date), and no checkpoint writes the pages read past SQLite.
class ReadTransaction {
  public:
    explicit ReadTransaction(sqlite::Database& db) : db_(db) {
        db_.exec("BEGIN");
        try {
            // Reading the schema begins the transaction, and fails at once on a file that is
            // not a database.
            sqlite::Statement(db_, "SELECT count(*) FROM sqlite_master").step();
        } catch (const sqlite::Error&) {
            end();
            throw;
        }
    }
    ~ReadTransaction() { end(); }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

  private:
    void end() { sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr); }

    sqlite::Database& db_;
};

// Why the file is no log to write into, or the empty text.
std::string unusableWhy(sqlite::Database& db, const std::string& path) {
    try {
        const ReadTransaction read(db);
        const HeaderFit fit = headerFit(db, path);
        if (fit == HeaderFit::Short) return "damaged";
        // A sound file is not read whole to open it: only one whose size is not what its header
        // says gets the structural check (log check runs the full one on request).
        if (fit == HeaderFit::Disagrees) {
            sqlite::Statement check(db, "PRAGMA quick_check");
            while (check.step())
                if (check.text(0) != "ok") return "damaged";
        }
        if (schemaVersion(db) > SessionLog::kSchemaVersion)
            return "written by a newer version of Olvar Encounters";
        if (std::string why = schemaProblem(db); !why.empty()) return why;
        if (fit == HeaderFit::Agrees && lostPages(db, path)) return "damaged";
        return {};
    } catch (const sqlite::Error& error) {
        if (isDamage(error)) return "damaged";
        throw;
    }
}

// A connection to the file at path, and why that file is no log to write into: when it is not,
// the connection is still open on it, so that it is the file set aside.
struct Checked {
    std::unique_ptr<sqlite::Database> db;
    std::string unusable;
};

Checked openChecked(const std::string& path) {
    if (sqlite3_compileoption_used("ENABLE_FTS5") == 0)
        throw sqlite::Error(SQLITE_ERROR, "this SQLite library has no full-text search (FTS5)");
    auto db = std::make_unique<sqlite::Database>(path);
    sqlite3_busy_timeout(db->handle(), kBusyTimeoutMs);
    addIdSetFunction(*db);
    if (std::string why = unusableWhy(*db, path); !why.empty()) return {std::move(db), why};
    try {
        db->exec("PRAGMA journal_mode = WAL");
    } catch (const sqlite::Error& error) {
        if (isDamage(error)) return {std::move(db), "damaged"};
        throw;
    }
    // Each commit reaches the disk before append returns.
    db->exec("PRAGMA synchronous = FULL");
    db->exec("PRAGMA foreign_keys = ON");
    migrate(*db, SessionLog::kSchemaVersion);
    return {std::move(db), {}};
}

// Two programs starting at once may meet while one of them sets the file up; the other waits
// its turn rather than give up.
Checked openWaiting(const std::string& path) {
    constexpr int kAttempts = 50;
    constexpr int kPauseMs = 100;
    for (int attempt = 1;; ++attempt) {
        try {
            return openChecked(path);
        } catch (const sqlite::Error& error) {
            const bool busy = error.primary() == SQLITE_BUSY || error.primary() == SQLITE_LOCKED;
            if (!busy || attempt == kAttempts) throw;
            sqlite3_sleep(kPauseMs);
        }
    }
}

// The same, for a file that must be a log to write into: another program's fresh log.
std::unique_ptr<sqlite::Database> openSound(const std::string& path) {
    Checked checked = openWaiting(path);
    if (!checked.unusable.empty()) throw Unusable{checked.unusable};
    return std::move(checked.db);
}

bool cannotShareReading(const sqlite::Error& error) {
    return error.primary() == SQLITE_READONLY || error.primary() == SQLITE_CANTOPEN;
}

// A connection that never writes the file: no write-ahead log turned on, no migration. In a
// folder this user cannot write, a log in write-ahead mode is read as it stands on disk.
std::unique_ptr<sqlite::Database> openReadOnly(const std::string& path) {
    if (sqlite3_compileoption_used("ENABLE_FTS5") == 0)
        throw sqlite::Error(SQLITE_ERROR, "this SQLite library has no full-text search (FTS5)");
    auto db = std::make_unique<sqlite::Database>(path, sqlite::Access::ReadOnly);
    sqlite3_busy_timeout(db->handle(), kBusyTimeoutMs);
    try {
        try {
            sqlite::Statement(*db, "SELECT count(*) FROM sqlite_master").step();
        } catch (const sqlite::Error& error) {
            if (!cannotShareReading(error)) throw;
            db = std::make_unique<sqlite::Database>(path, sqlite::Access::Immutable);
            sqlite::Statement(*db, "SELECT count(*) FROM sqlite_master").step();
        }
        const int version = schemaVersion(*db);
        if (version > SessionLog::kSchemaVersion)
            throw Unusable{"written by a newer version of Olvar Encounters"};
        // A damaged schema is read as far as it goes (a listing needs no search index), so that
        // a file set aside stays readable.
        if (version == 0 && schemaProblem(*db).empty()) {
            // An empty file reads as a log with no entries.
            db = std::make_unique<sqlite::Database>(":memory:");
            migrate(*db, SessionLog::kSchemaVersion);
        } else if (version == 0) {
            throw Unusable{"not a session log"};
        } else if (version < kOldestReadableVersion) {
            throw Unusable{
                "from an earlier version of Olvar Encounters and is brought up to date by the "
                "next result recorded into it"};
        }
    } catch (const sqlite::Error& error) {
        if (isDamage(error)) throw Unusable{"damaged"};
        throw;
    }
    addIdSetFunction(*db);
    return db;
}

std::string stamp(std::int64_t ms) {
    const auto seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

}  // namespace

std::string setAsideDamaged(const std::string& path, std::int64_t nowMs) {
    const std::string base = path + ".damaged-" + stamp(nowMs);
    std::string aside = base;
    std::error_code ignored;
    for (int n = 2; fs::exists(aside, ignored) || fs::exists(aside + "-wal", ignored); ++n)
        aside = base + "-" + std::to_string(n);
    fs::rename(path, aside);
    if (fs::exists(path + "-wal", ignored)) fs::rename(path + "-wal", aside + "-wal", ignored);
    fs::remove(path + "-shm", ignored);
    return aside;
}

namespace {

// Sets aside the file the connection has open, as setAsideDamaged does, and closes the
// connection. Gives the new name, or the empty text when that file is no longer at path:
// another program found it unusable too and set it aside first, and what is at path now is that
// program's fresh log. Finding out and renaming happen under the file's RESERVED lock, which
// the other program's setting aside takes too.
std::string setAsideOpen(std::unique_ptr<sqlite::Database> db, const std::string& path,
                         std::int64_t nowMs) {
    if (!db) return {};  // no file open: nothing of ours to set aside
    // Closed without folding its write-ahead log into the file, which goes aside as it is.
    sqlite3_db_config(db->handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Without the lock (another program holding the file that long) the file still goes aside.
    db->reserveFile(kBusyTimeoutMs);
    if (db->fileMoved()) return {};
    try {
        std::string aside = setAsideDamaged(path, nowMs);
        db.reset();
        return aside;
    } catch (const fs::filesystem_error&) {
        // Where a file that is open cannot be renamed, it is closed first.
        db.reset();
        return setAsideDamaged(path, nowMs);
    }
}

}  // namespace

namespace {

// A text cut at a byte count, without the part of a UTF-8 character the cut left at its end.
std::string withoutCutCharacter(std::string text) {
    if (text.size() < static_cast<std::size_t>(kFirstLineSpan)) return text;
    std::size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xc0) == 0x80) --end;
    if (end > 0 && static_cast<unsigned char>(text[end - 1]) >= 0xc0) text.resize(end - 1);
    return text;
}

// The fourteen values of an entry from parameter first on, then the numbers of its charts, all
// borrowed: the entry and the numbers stay while the statement is stepped.
void bindEntry(sqlite::Statement& insert, const LogEntry& entry, std::string_view charts,
               int first = 1) {
    const int n = first - 1;
    insert.bind(n + 1, entry.session).bind(n + 2, entry.timeMs).bindBorrowed(n + 3, entry.kind);
    if (entry.still)
        insert.bind(n + 4, std::int64_t{*entry.still ? 1 : 0});
    else
        insert.bindNull(n + 4);
    insert.bindBorrowed(n + 5, entry.hours).bindBorrowed(n + 6, entry.season);
    insert.bindBorrowed(n + 7, entry.rtf).bindBorrowed(n + 8, entry.plainText);
    insert.bindBorrowed(n + 9, entry.rolled).bindBorrowed(n + 10, entry.parts);
    insert.bindBorrowed(n + 11, entry.result).bindBorrowed(n + 12, entry.total);
    if (entry.campaignMinute)
        insert.bind(n + 13, *entry.campaignMinute);
    else
        insert.bindNull(n + 13);
    insert.bindBorrowed(n + 14, entry.campaignWhen);
    insert.bindBorrowed(n + 15, charts);
}

constexpr const char* kEntryInsert =
    "INSERT INTO entries(session, time, kind, still, hours, season, rtf, plain, rolled, parts, "
    "result, total, campaign_minute, campaign_when, charts, id) VALUES ";
constexpr const char* kEntryRow = "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr int kEntryValues = 16;  // the id last
constexpr const char* kEntryWordsInsert = "INSERT INTO entry_words(entry, words) VALUES ";
constexpr const char* kEntryWordsRow = "(?, ?)";

// Changes when another connection has changed the file since this one last asked.
std::int64_t dataVersion(sqlite::Database& db) {
    sqlite::Statement version(db, "PRAGMA data_version");
    version.step();
    return version.integer(0);
}

std::string rowsSql(const char* insert, const char* row, std::size_t rows) {
    std::string sql = insert;
    for (std::size_t i = 0; i < rows; ++i) {
        if (i > 0) sql += ", ";
        sql += row;
    }
    return sql;
}

// The WHERE clause of a filter and its parameters, in order.
struct Where {
    std::string sql;
    std::vector<std::string> texts;  // bound before the numbers
    std::vector<std::int64_t> numbers;
    std::shared_ptr<const IdSet> found;  // bound first of all, when there
};

// How a search finds its entries: by walking the list's order and stopping at the limit, or
// from the full-text matches.
enum class Drive { InOrder, FromMatches };

// Past this many terms in the query of the kept words holding a searched word, the texts are
// read instead: each term costs the index about as much as reading a few thousand texts.
constexpr std::size_t kMostTextWordTerms = 32;

// Where the words of a search are looked for: a text of the entries, its full-text index, the
// table holding it, and that table's column naming the entry.
struct SearchedText {
    std::string index;
    std::string table;
    std::string entry;
    std::string column;
};
const SearchedText kEntryText{"entries_fts", "entries", "id", "plain"};
const SearchedText kNoteText{"entry_marks_fts", "entry_marks", "entry", "note"};

// One word of a search in one text: found at the start of a word by the text's full-text index
// (`prefix`), or anywhere in the text by `pattern`. Where the log's kept words can tell, `rest`
// is the full-text query of the entries that may also hold it, those of the first left out, and
// the pattern is tried on those alone; an empty one means no other text holds the word.
struct WordSearch {
    std::string prefix;
    std::string pattern;
    std::optional<std::string> rest;
};

std::vector<WordSearch> wordSearches(sqlite::Database& db, const std::vector<SearchWord>& words,
                                     bool keptWords) {
    std::vector<WordSearch> searches;
    for (const SearchWord& word : words) {
        WordSearch& search = searches.emplace_back(WordSearch{word.prefixQuery, word.pattern, {}});
        if (!keptWords || !foundByTextWords(word.word)) continue;
        search.rest = textWordsQuery(db, word.word, kMostTextWordTerms);
        if (search.rest && !search.rest->empty())
            search.rest = "(" + *search.rest + ") NOT (" + word.prefixQuery + ")";
    }
    return searches;
}

std::string matchesOf(const SearchedText& in) {
    return "SELECT rowid FROM " + in.index + " WHERE " + in.index + " MATCH ?";
}

std::string anywhereIn(const SearchedText& in) {
    return in.column + " LIKE ? ESCAPE '\\'";
}

// The condition that the entry of the row (its id named `id`) holds the word in the text: the
// text read only for an entry the index does not give.
std::string wordTerm(const SearchedText& in, const std::string& id, const std::string& e,
                     const WordSearch& word, std::vector<std::string>& texts) {
    std::string term = "(" + id + " IN (" + matchesOf(in) + ")";
    texts.push_back(word.prefix);
    // The entry's own text where the row holds it, else looked up.
    const std::string anywhere = in.table == "entries"
                                     ? e + anywhereIn(in)
                                     : id + " IN (SELECT " + in.entry + " FROM " + in.table +
                                           " WHERE " + anywhereIn(in) + ")";
    if (!word.rest) {
        term += " OR " + anywhere;
        texts.push_back(word.pattern);
    } else if (!word.rest->empty()) {
        term += " OR (" + id + " IN (" + matchesOf(in) + ") AND " + anywhere + ")";
        texts.push_back(*word.rest);
        texts.push_back(word.pattern);
    }
    return term + ")";
}

// Every word of a search in one text, as wordTerm finds each.
std::string allWordsTerm(const SearchedText& in, const std::string& id, const std::string& e,
                         const std::vector<WordSearch>& words, std::vector<std::string>& texts) {
    std::string term = "(";
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) term += " AND ";
        term += wordTerm(in, id, e, words[i], texts);
    }
    return term + ")";
}

// The ids of the entries that hold the word in the text, as wordTerm finds them.
std::string wordSet(const SearchedText& in, const WordSearch& word,
                    std::vector<std::string>& texts) {
    std::string set = "SELECT rowid AS id FROM " + in.index + " WHERE " + in.index + " MATCH ?";
    texts.push_back(word.prefix);
    if (!word.rest) {
        set += " UNION SELECT " + in.entry + " FROM " + in.table + " WHERE " + anywhereIn(in);
        texts.push_back(word.pattern);
    } else if (!word.rest->empty()) {
        set += " UNION SELECT " + in.entry + " FROM " + in.table + " WHERE " + in.entry + " IN (" +
               matchesOf(in) + ") AND " + anywhereIn(in);
        texts.push_back(*word.rest);
        texts.push_back(word.pattern);
    }
    return set;
}

// The ids of the entries that hold every word in the text.
std::string allWordsSet(const SearchedText& in, const std::vector<WordSearch>& words,
                        std::vector<std::string>& texts) {
    std::string set;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) set += " INTERSECT ";
        set += "SELECT id FROM (" + wordSet(in, words[i], texts) + ")";
    }
    return set;
}

// A search: every word in the entry's text, or every word in its note. Only the texts are
// narrowed by the kept words; the notes are few.
struct Search {
    std::vector<WordSearch> inText;
    std::vector<WordSearch> inNote;
    // Where the numbers of the entries' words answer it, the entries it finds (by text or note).
    std::shared_ptr<const IdSet> found;
};

// The number of rows the full-text query gives.
std::int64_t matchCount(sqlite::Database& db, const SearchedText& in, const std::string& query) {
    sqlite::Statement count(db, "SELECT count(*) FROM (" + matchesOf(in) + ")");
    count.bind(1, query);
    count.step();
    return count.integer(0);
}

// Looking up more entries found than this one by one would cost more than testing every entry.
constexpr std::int64_t kMostLookedUp = 4096;

// The ids of the entries that hold every word in their notes, ascending.
IdSet notedWithAll(sqlite::Database& db, const std::vector<WordSearch>& words) {
    std::vector<std::string> texts;
    sqlite::Statement noted(
        db, "SELECT id FROM (" + allWordsSet(kNoteText, words, texts) + ") ORDER BY id");
    int index = 1;
    for (const std::string& text : texts) noted.bind(index++, text);
    std::vector<std::int64_t> ids;
    while (noted.step()) ids.push_back(noted.integer(0));
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return IdSet(std::move(ids));
}

Search searchOf(sqlite::Database& db, const std::string& text, SessionLog::FoundMemo& memo) {
    const std::vector<SearchWord> words = searchWords(text);
    if (words.empty()) return {};
    const int version = schemaVersion(db);
    Search search{wordSearches(db, words, version >= 6), wordSearches(db, words, false), {}};
    // A word the kept words cannot narrow would have every text read, and one they narrow to
    // many entries would have those read: the numbers of each entry's words tell instead.
    const bool byNumbers = std::any_of(
        search.inText.begin(), search.inText.end(), [&db, version](const WordSearch& word) {
            return !word.rest || (version >= 7 && !word.rest->empty() &&
                                  matchCount(db, kEntryText, *word.rest) > kMostLookedUp);
        });
    if (version < 7 || !byNumbers) return search;
    const std::int64_t now = dataVersion(db);
    const std::int64_t changes = sqlite3_total_changes64(db.handle());
    if (memo.found && memo.search == text && memo.connection == db.handle() &&
        memo.dataVersion == now && memo.changes == changes) {
        search.found = memo.found;
        return search;
    }
    memo = {};
    if (std::optional<IdSet> inTexts = entriesHoldingAll(db, words)) {
        search.found =
            std::make_shared<const IdSet>(inTexts->unitedWith(notedWithAll(db, search.inNote)));
        memo = {text, db.handle(), now, changes, search.found};
    }
    return search;
}

// The ids of the entries the search finds.
std::string searchSet(const Search& search, std::vector<std::string>& texts) {
    // In the order of their parameters.
    std::string set = "SELECT id FROM (" + allWordsSet(kEntryText, search.inText, texts);
    set += ") UNION SELECT id FROM (" + allWordsSet(kNoteText, search.inNote, texts) + ")";
    return set;
}

// Column names are prefixed with "e." where the entries table goes by that name.
Where whereOf(const Search& search, const LogFilter& filter, const std::string& e = {},
              Drive drive = Drive::InOrder) {
    Where where;
    std::vector<std::string> terms;
    // "+id": the list walks the (session, id) index in its own order and stops at the limit,
    // rather than sorting every match.
    const std::string id = (drive == Drive::InOrder ? "+" : "") + e + "id";
    if (search.found && drive == Drive::FromMatches) {
        // The few entries found, looked up one by one.
        std::string ids = "[";
        for (const std::int64_t found : search.found->ids()) {
            if (ids.size() > 1) ids += ',';
            ids += std::to_string(found);
        }
        terms.push_back(id + " IN (SELECT value FROM json_each(?))");
        where.texts.push_back(ids + "]");
    } else if (search.found) {
        terms.push_back("olvar_in_ids(?, " + id + ")");
        where.found = search.found;
    } else if (!search.inText.empty()) {
        // In the order of their parameters.
        std::string term = "(" + allWordsTerm(kEntryText, id, e, search.inText, where.texts);
        term += " OR " + allWordsTerm(kNoteText, id, e, search.inNote, where.texts) + ")";
        terms.push_back(std::move(term));
    }
    if (filter.marks == MarkFilter::Pinned)
        terms.push_back(id + " IN (SELECT entry FROM entry_marks WHERE pinned <> 0)");
    else if (filter.marks == MarkFilter::Noted)
        terms.push_back(id + " IN (SELECT entry FROM entry_marks WHERE note <> '')");
    if (!filter.kind.empty()) {
        terms.push_back(e + "kind = ?");
        where.texts.push_back(filter.kind);
    }
    if (filter.session) {
        terms.push_back(e + "session = ?");
        where.numbers.push_back(*filter.session);
    }
    if (filter.sinceMs) {
        terms.push_back(e + "time >= ?");
        where.numbers.push_back(*filter.sinceMs);
    }
    if (filter.byCampaignDate) terms.push_back(e + "campaign_minute IS NOT NULL");
    for (std::size_t i = 0; i < terms.size(); ++i)
        where.sql += (i == 0 ? " WHERE " : " AND ") + terms[i];
    return where;
}

// The pin and the note of the entry of the row, as two columns; the entries table goes by the
// name given.
std::string marksColumns(const std::string& e) {
    return "coalesce((SELECT m.pinned FROM entry_marks m WHERE m.entry = " + e +
           "id), 0), coalesce((SELECT m.note FROM entry_marks m WHERE m.entry = " + e + "id), '')";
}

// The list's order: by session, or by the moment in the campaign.
std::string orderSql(const LogFilter& filter, const std::string& e = {}) {
    return filter.byCampaignDate ? " ORDER BY " + e + "campaign_minute DESC, " + e + "id DESC"
                                 : " ORDER BY " + e + "session DESC, " + e + "id DESC";
}

std::string selectSql(const std::string& columns, const LogFilter& filter, const Where& where) {
    std::string sql = "SELECT " + columns + " FROM entries" + where.sql + orderSql(filter);
    if (filter.limit > 0) sql += " LIMIT " + std::to_string(filter.limit);
    return sql;
}

void bindWhere(sqlite::Statement& statement, const Where& where) {
    int index = 1;
    if (where.found) statement.bindPointer(index++, where.found.get(), kIdSetType);
    for (const std::string& text : where.texts) statement.bind(index++, text);
    for (const std::int64_t number : where.numbers) statement.bind(index++, number);
}

}  // namespace

std::vector<SearchWord> searchWords(const std::string& words) {
    std::istringstream in(words);
    std::string word;
    std::vector<SearchWord> found;
    while (in >> word) {
        std::string pattern = "%";
        for (const char c : word) {
            if (c == '%' || c == '_' || c == '\\') pattern += '\\';
            pattern += c;
        }
        found.push_back({word, searchQuery(word), pattern + '%'});
    }
    return found;
}

bool containsWord(const std::string& text, const std::string& word) {
    const auto folded = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return folded(a) == folded(b); }) != text.end();
}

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

OpenOutcome SessionLog::open(const std::string& path, Clock clock) {
    if (!clock) clock = systemNow;
    OpenOutcome outcome;
    try {
        Checked checked = openWaiting(path);
        if (checked.unusable.empty()) {
            outcome.log = std::make_unique<SessionLog>(std::move(checked.db), path, clock);
            return outcome;
        }
        outcome.setAsidePath = setAsideOpen(std::move(checked.db), path, clock());
        outcome.notice =
            "The session log " + path + " was " + checked.unusable +
            (outcome.setAsidePath.empty() ? "; another program has set it aside"
                                          : "; it has been set aside as " + outcome.setAsidePath) +
            " and a new log has been started.";
        outcome.log = std::make_unique<SessionLog>(openSound(path), path, clock);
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

std::string SessionLog::setAside(std::unique_ptr<SessionLog> log) {
    log->batch_.reset();
    return setAsideOpen(std::move(log->db_), log->path_, log->clock_());
}

OpenOutcome SessionLog::openForReading(const std::string& path) {
    OpenOutcome outcome;
    try {
        outcome.log = std::make_unique<SessionLog>(openReadOnly(path), path, systemNow);
    } catch (const Unusable& unusable) {
        outcome.notice = "The session log " + path + " is " + unusable.why + ".";
    } catch (const std::exception& error) {
        outcome.notice = "The session log " + path + " cannot be read: " + error.what() + ".";
    }
    return outcome;
}

void SessionLog::dropStatements() {
    // The statements and any batch belong to the old connection and go with it.
    batch_.reset();
    pending_.clear();
    inserted_.clear();
    insertSession_.reset();
    keepSession_.reset();
    insertEntry_.reset();
    insertEntries_.reset();
    findChart_.reset();
    addChart_.reset();
    findWord_.reset();
    addWord_.reset();
    insertWords_.reset();
    insertWordRows_.reset();
    chartIds_.clear();
    keptWords_.clear();
    wordsVersion_ = -1;
    foundMemo_ = {};
    sessionKept_ = false;
    session_ = 0;
}

std::string SessionLog::followMoved() {
    if (batch_ || !database().fileMoved()) return {};
    try {
        std::unique_ptr<sqlite::Database> now = openSound(path_);
        dropStatements();
        db_ = std::move(now);
    } catch (const std::exception&) {
        return {};  // the log goes on in the file it has, as before
    } catch (const Unusable&) {
        return {};
    }
    return "The session log " + path_ +
           " is no longer the file this program opened (another program set it aside, or it "
           "was moved); the log goes on in the file now there.";
}

std::string SessionLog::replaceDamaged(const std::string& why) {
    dropStatements();
    const std::string aside = setAsideOpen(std::move(db_), path_, clock_());
    db_ = openSound(path_);
    if (aside.empty())
        return "The session log " + path_ + " was damaged (" + why +
               "); another program has set it aside and the log goes on in a new file.";
    return "The session log " + path_ + " was damaged (" + why + "); it has been set aside as " +
           aside + " and a new log has been started.";
}

sqlite::Database& SessionLog::database() {
    // A damaged file was set aside but no fresh log could be made in its place: each call tries
    // again, and says why while it cannot.
    if (!db_) {
        try {
            db_ = openSound(path_);
        } catch (const Unusable& unusable) {
            throw sqlite::Error(
                SQLITE_CANTOPEN,
                "the session log " + path_ + " cannot be started afresh: it is " + unusable.why);
        }
    }
    return *db_;
}

sqlite::Statement& SessionLog::prepared(std::unique_ptr<sqlite::Statement>& statement,
                                        const std::string& sql) {
    if (!statement)
        statement = std::make_unique<sqlite::Statement>(database(), sql);
    else
        statement->reset();
    return *statement;
}

void SessionLog::keepSession() {
    if (session_ == 0) {
        sqlite::Statement& session =
            prepared(insertSession_, "INSERT INTO sessions(started) VALUES (?)");
        session.bind(1, clock_());
        session.step();
        session_ = database().lastInsertId();
    } else if (!batch_ || !sessionKept_) {
        // Another program may have cleared the log, this session's row with it; not while a
        // batch holds the file.
        sqlite::Statement& session =
            prepared(keepSession_, "INSERT OR IGNORE INTO sessions(id, started) VALUES (?, ?)");
        session.bind(1, session_).bind(2, clock_());
        session.step();
    }
    sessionKept_ = batch_ != nullptr;
}

std::int64_t SessionLog::insert(LogEntry& entry) {
    keepSession();
    entry.session = session_;
    if (entry.timeMs == 0) entry.timeMs = clock_();
    if (batch_) {
        // A batch's entries go in by the thousand, a statement each: the full-text index then
        // writes a segment for a thousand entries rather than one for each.
        entry.id = nextId_++;
        pending_.push_back(std::move(entry));
        if (pending_.size() == kPendingRows) insertPending();
        return nextId_ - 1;
    }
    // The numbers first: finding a chart steps statements of its own.
    std::string charts = chartNumbers(entry.charts);
    sqlite::Statement& insert = prepared(insertEntry_, rowsSql(kEntryInsert, kEntryRow, 1));
    bindEntry(insert, entry, charts);
    insert.bindNull(kEntryValues);
    insert.step();
    entry.id = database().lastInsertId();
    const std::string& words = wordIdsOf(entry.plainText);
    sqlite::Statement& keep = prepared(insertWords_, rowsSql(kEntryWordsInsert, kEntryWordsRow, 1));
    keep.bind(1, entry.id).bindBlob(2, words);
    keep.step();
    return entry.id;
}

std::int64_t SessionLog::wordId(const std::string& word) {
    if (batch_)
        if (const std::int64_t known = keptWords_.find(word); known != 0) return known;
    sqlite::Statement& find = prepared(findWord_, "SELECT id FROM text_words WHERE word = ?");
    find.bindBlob(1, word);
    std::int64_t id = 0;
    if (find.step()) {
        id = find.integer(0);
        find.reset();
    } else {
        find.reset();
        sqlite::Statement& add = prepared(addWord_, "INSERT INTO text_words(word) VALUES (?)");
        add.bindBlob(1, word);
        add.step();
        id = database().lastInsertId();
    }
    // Known only while one transaction holds the file, as the chart numbers are.
    if (batch_) keptWords_.add(word, id);
    return id;
}

const std::string& SessionLog::wordIdsOf(const std::string& text) {
    wordIds_.clear();
    forEachWord(text, wordScratch_, [this](const std::string& word, bool afterNul) {
        wordIds_.add(wordId(word), afterNul);
    });
    return wordIds_.encoded();
}

std::string SessionLog::chartNumbers(const std::vector<ChartUse>& charts) {
    std::string numbers;
    for (const ChartUse& use : charts) {
        if (!numbers.empty()) numbers += ' ';
        numbers += std::to_string(chartNumber(use));
    }
    return numbers;
}

std::int64_t SessionLog::chartNumber(const ChartUse& use) {
    if (const auto known = chartIds_.find(use); known != chartIds_.end()) return known->second;
    sqlite::Statement& find =
        prepared(findChart_,
                 "SELECT id FROM charts WHERE role = ? AND name = ? AND path = ? AND sha256 = ?");
    find.bindBorrowed(1, use.role).bindBorrowed(2, use.name).bindBorrowed(3, use.path);
    find.bindBorrowed(4, use.sha256);
    std::int64_t id = 0;
    if (find.step()) {
        id = find.integer(0);
    } else {
        sqlite::Statement& add =
            prepared(addChart_, "INSERT INTO charts(role, name, path, sha256) VALUES (?, ?, ?, ?)");
        add.bindBorrowed(1, use.role).bindBorrowed(2, use.name).bindBorrowed(3, use.path);
        add.bindBorrowed(4, use.sha256);
        add.step();
        id = database().lastInsertId();
    }
    find.reset();
    // Kept only while one transaction holds the file: another program may clear the charts
    // between two.
    if (batch_) chartIds_.emplace(use, id);
    return id;
}

void SessionLog::insertPending() {
    if (pending_.empty()) return;
    std::unique_ptr<sqlite::Statement> partial;
    sqlite::Statement& entries =
        pending_.size() == kPendingRows
            ? prepared(insertEntries_, rowsSql(kEntryInsert, kEntryRow, kPendingRows))
            : *(partial = std::make_unique<sqlite::Statement>(
                    database(), rowsSql(kEntryInsert, kEntryRow, pending_.size())));
    pendingCharts_.clear();
    for (const LogEntry& entry : pending_) pendingCharts_.push_back(chartNumbers(entry.charts));
    int index = 1;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        bindEntry(entries, pending_[i], pendingCharts_[i], index);
        entries.bind(index + kEntryValues - 1, pending_[i].id);
        index += kEntryValues;
    }
    entries.step();
    pendingWords_.resize(pending_.size());
    for (std::size_t i = 0; i < pending_.size(); ++i)
        pendingWords_[i] = wordIdsOf(pending_[i].plainText);
    std::unique_ptr<sqlite::Statement> partialWords;
    sqlite::Statement& words =
        pending_.size() == kPendingRows
            ? prepared(insertWordRows_, rowsSql(kEntryWordsInsert, kEntryWordsRow, kPendingRows))
            : *(partialWords = std::make_unique<sqlite::Statement>(
                    database(), rowsSql(kEntryWordsInsert, kEntryWordsRow, pending_.size())));
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const int at = static_cast<int>(2 * i);
        words.bind(at + 1, pending_[i].id).bindBlob(at + 2, pendingWords_[i]);
    }
    words.step();
    // Kept until the commit, to be written again should the file fail under the batch.
    inserted_.insert(inserted_.end(), std::make_move_iterator(pending_.begin()),
                     std::make_move_iterator(pending_.end()));
    pending_.clear();
}

std::int64_t SessionLog::documentBytes(const std::vector<std::int64_t>& ids) {
    sqlite::Statement size(database(),
                           "SELECT length(CAST(rtf AS BLOB)) FROM entries WHERE id = ?");
    std::int64_t bytes = 0;
    for (const std::int64_t id : ids) {
        size.reset();
        size.bind(1, id);
        if (size.step()) bytes += size.integer(0);
    }
    return bytes;
}

AppendOutcome SessionLog::append(LogEntry entry) {
    // What the view could not show again is not kept.
    if (entry.rtf.size() > kMaxDocumentBytes)
        return {0,
                "the result is " + std::to_string(entry.rtf.size() >> 20) + " MB, more than the " +
                    kMaxDocumentText + " the log keeps of one result",
                {}};
    if (batch_) {
        const std::size_t held = inserted_.size() + pending_.size();
        try {
            const std::int64_t id = insert(entry);
            return {id, {}, std::exchange(followedNotice_, {})};
        } catch (const sqlite::Error& error) {
            std::vector<LogEntry> batch = takeBatch();
            if (batch.size() == held) batch.push_back(std::move(entry));
            if (!isDamage(error)) return {0, error.what(), {}};
            // The batch went with its transaction: it goes into a fresh log, this entry last,
            // and stays open there for the next.
            Afresh afresh = startAfresh(error.what());
            if (!afresh.failure.empty()) return {0, afresh.failure, {}};
            std::int64_t id = 0;
            std::string why = beginBatch();
            try {
                for (LogEntry& again : batch)
                    if (why.empty()) id = insert(again);
            } catch (const sqlite::Error& failure) {
                takeBatch();
                why = failure.what();
            }
            if (!why.empty()) return {0, why, afresh.notice};
            return {id, {}, afresh.notice};
        }
    }
    std::string notice = followMoved();
    bool setAside = false;
    for (;;) {
        const std::int64_t sessionBefore = session_;
        try {
            sqlite::Transaction transaction(database());
            const std::int64_t id = insert(entry);
            transaction.commit();
            return {id, {}, notice};
        } catch (const sqlite::Error& error) {
            session_ = sessionBefore;  // its row went with the transaction
            // Damage that shows only now: the file goes aside and the entry into a fresh log.
            if (!isDamage(error) || setAside) return {0, error.what(), notice};
            Afresh afresh = startAfresh(error.what());
            if (!afresh.failure.empty()) return {0, afresh.failure, {}};
            notice = std::move(afresh.notice);
            setAside = true;
        }
    }
}

std::string SessionLog::appendAll(std::vector<LogEntry> entries) {
    if (const std::string why = beginBatch(); !why.empty()) throw sqlite::Error(SQLITE_ERROR, why);
    std::string notice;
    for (LogEntry& entry : entries) {
        const AppendOutcome appended = append(std::move(entry));
        if (!appended.ok()) throw sqlite::Error(SQLITE_ERROR, appended.error);
        if (!appended.notice.empty()) notice = appended.notice;
    }
    const WriteOutcome committed = commitBatch();
    if (!committed.ok()) throw sqlite::Error(SQLITE_ERROR, committed.error);
    return committed.notice.empty() ? notice : committed.notice;
}

std::string SessionLog::beginBatch() {
    if (batch_) return {};
    followedNotice_ = followMoved();
    try {
        // A larger page cache keeps the search index's pages at hand while it grows.
        database().exec("PRAGMA cache_size = -16384");
        // The waiting entries stay in memory: a batch holds about a megabyte of results.
        batch_ = std::make_unique<sqlite::Transaction>(database());
        sessionBeforeBatch_ = session_;
        sessionKept_ = false;
        sqlite::Statement last(database(), "SELECT coalesce(max(id), 0) FROM main.entries");
        last.step();
        nextId_ = last.integer(0) + 1;
        // The words' numbers kept from this connection's last batch hold while no other program
        // has changed the file since.
        if (wordsVersion_ < 0 || dataVersion(database()) != wordsVersion_) keptWords_.clear();
        wordsVersion_ = -1;
        return {};
    } catch (const sqlite::Error& error) {
        batch_.reset();
        endBatchSettings();
        return error.what();
    }
}

void SessionLog::keepWordsPast() {
    try {
        wordsVersion_ = dataVersion(database());
    } catch (const sqlite::Error&) {
        keptWords_.clear();
        wordsVersion_ = -1;
    }
}

void SessionLog::endBatchSettings() {
    // Outside a transaction, where the settings take effect; failing, they only cost time.
    sqlite3_exec(database().handle(), "PRAGMA cache_size = -2000", nullptr, nullptr, nullptr);
}

WriteOutcome SessionLog::commitBatch() {
    if (!batch_) return {};
    try {
        insertPending();
        batch_->commit();
        batch_.reset();
        inserted_.clear();
        chartIds_.clear();
        keepWordsPast();
        endBatchSettings();
        return {};
    } catch (const sqlite::Error& error) {
        std::vector<LogEntry> batch = takeBatch();
        if (!isDamage(error)) return {error.what(), {}};
        // The batch went with its transaction: it is written again, into a fresh log.
        Afresh afresh = startAfresh(error.what());
        if (!afresh.failure.empty()) return {afresh.failure, {}};
        if (std::string why = beginBatch(); !why.empty()) return {why, afresh.notice};
        try {
            for (LogEntry& again : batch) insert(again);
            insertPending();
            batch_->commit();
            batch_.reset();
            inserted_.clear();
            chartIds_.clear();
            keepWordsPast();
            endBatchSettings();
            return {{}, afresh.notice};
        } catch (const sqlite::Error& failure) {
            takeBatch();
            return {failure.what(), afresh.notice};
        }
    }
}

std::vector<LogEntry> SessionLog::takeBatch() {
    std::vector<LogEntry> batch = std::move(inserted_);
    inserted_.clear();
    batch.insert(batch.end(), std::make_move_iterator(pending_.begin()),
                 std::make_move_iterator(pending_.end()));
    batch_.reset();  // rolls back
    pending_.clear();
    chartIds_.clear();
    keptWords_.clear();
    wordsVersion_ = -1;
    if (db_) endBatchSettings();
    session_ = sessionBeforeBatch_;
    return batch;
}

SessionLog::Afresh SessionLog::startAfresh(const std::string& why) {
    try {
        return {replaceDamaged(why), {}};
    } catch (const std::exception& failure) {
        return {{}, failure.what()};
    } catch (const Unusable& unusable) {
        return {{}, unusable.why};
    }
}

namespace {

// How many entries a search finds, whatever the rest of the filter. One word not in any note is
// counted as the entries the index gives, and those of the rest that hold it, without gathering
// the ids: the two are apart.
std::int64_t searchCount(sqlite::Database& db, const Search& search) {
    if (search.found) return search.found->size();
    std::vector<std::string> texts;
    if (search.inText.size() == 1) {
        const std::string notes = allWordsSet(kNoteText, search.inNote, texts);
        sqlite::Statement noted(db, "SELECT EXISTS (" + notes + ")");
        bindWhere(noted, {{}, texts, {}, {}});
        noted.step();
        if (noted.integer(0) == 0) {
            const WordSearch& word = search.inText.front();
            std::int64_t found = matchCount(db, kEntryText, word.prefix);
            if (word.rest && word.rest->empty()) return found;
            std::string rest = "SELECT count(*) FROM entries WHERE ";
            if (word.rest)
                rest += "id IN (" + matchesOf(kEntryText) + ") AND ";
            else
                rest += "id NOT IN (" + matchesOf(kEntryText) + ") AND ";
            rest += anywhereIn(kEntryText);
            sqlite::Statement others(db, rest);
            others.bind(1, word.rest ? *word.rest : word.prefix).bind(2, word.pattern);
            others.step();
            return found + others.integer(0);
        }
        texts.clear();
    }
    sqlite::Statement count(db, "SELECT count(*) FROM (" + searchSet(search, texts) + ")");
    bindWhere(count, {{}, texts, {}, {}});
    count.step();
    return count.integer(0);
}

// A search's entries are looked up one by one and sorted when there are few of them; when many,
// the list walks its order testing each entry and stops at the limit. Looking an entry up costs
// about as much as testing this many.
constexpr std::int64_t kLookupCost = 16;

Drive searchDrive(sqlite::Database& db, const LogFilter& filter, const Search& search) {
    if (search.inText.empty()) return Drive::InOrder;
    // At most this many: the entries the index gives for the least common word and those that
    // may hold it besides, and those with a note.
    std::int64_t found = -1;
    if (search.found) {
        if (sqlite3_compileoption_used("OMIT_JSON") != 0) return Drive::InOrder;
        found = search.found->size();
        if (found > kMostLookedUp) return Drive::InOrder;
    }
    for (const WordSearch& word : search.inText) {
        if (search.found) break;
        if (!word.rest) continue;
        std::int64_t may = matchCount(db, kEntryText, word.prefix);
        if (!word.rest->empty()) may += matchCount(db, kEntryText, *word.rest);
        found = found < 0 ? may : std::min(found, may);
    }
    if (found < 0) return Drive::InOrder;  // every word is read for in the texts
    if (!search.found) {
        sqlite::Statement noted(db, "SELECT count(*) FROM entry_marks WHERE note <> ''");
        noted.step();
        found += noted.integer(0);
    }
    sqlite::Statement all(db, "SELECT count(*) FROM entries");
    all.step();
    const std::int64_t entries = all.integer(0);
    const std::int64_t walked =
        filter.limit > 0 && found > 0 ? std::min(entries, filter.limit * entries / found) : entries;
    return found * kLookupCost < walked ? Drive::FromMatches : Drive::InOrder;
}

}  // namespace

std::vector<EntrySummary> SessionLog::list(const LogFilter& filter) {
    const Search search = searchOf(database(), filter.search, foundMemo_);
    const Where where = whereOf(search, filter, {}, searchDrive(database(), filter, search));
    sqlite::Statement select(database(),
                             selectSql("id, session, time, kind, substr(CAST(plain AS BLOB), 1, " +
                                           std::to_string(kFirstLineSpan) + "), " +
                                           marksColumns("entries.") + ", campaign_when",
                                       filter, where));
    bindWhere(select, where);
    std::vector<EntrySummary> summaries;
    while (select.step())
        summaries.push_back({select.integer(0), select.integer(1), select.integer(2),
                             select.text(3),
                             summaryLine(withoutCutCharacter(select.text(4)), select.text(7)),
                             select.integer(5) != 0, select.text(6), select.text(7)});
    return summaries;
}

std::int64_t SessionLog::count(const LogFilter& filter) {
    // Counting has no order to keep: a search alone is counted from its matches, without
    // reading the entries; the rest of a filter looks up the entries found.
    const bool searchOnly = !filter.session && filter.kind.empty() &&
                            filter.marks == MarkFilter::Any && !filter.sinceMs &&
                            !filter.byCampaignDate;
    const Search search = searchOf(database(), filter.search, foundMemo_);
    if (searchOnly && !search.inText.empty()) return searchCount(database(), search);
    const bool manyFound = search.found && (search.found->size() > kMostLookedUp ||
                                            sqlite3_compileoption_used("OMIT_JSON") != 0);
    const Drive drive = manyFound ? Drive::InOrder : Drive::FromMatches;
    const Where where = whereOf(search, filter, {}, drive);
    sqlite::Statement select(database(), "SELECT count(*) FROM entries" + where.sql);
    bindWhere(select, where);
    select.step();
    return select.integer(0);
}

namespace {

constexpr int kChartColumn = 17;  // the entry's charts follow its own columns and its marks

// The columns of whole entries and the table they come from: the marks joined, one lookup an
// entry, and not looked up at all in a log where nothing is marked.
std::string entrySelect(sqlite::Database& db, SessionLog::Charts charts) {
    sqlite::Statement marked(db, "SELECT EXISTS (SELECT 1 FROM entry_marks)");
    marked.step();
    const bool marks = marked.integer(0) != 0;
    std::string sql =
        "SELECT e.id, e.session, e.time, e.kind, e.still, e.hours, e.season, e.rtf, e.plain, "
        "e.rolled, e.parts, e.result, e.total, e.campaign_minute, e.campaign_when, ";
    sql += marks ? "coalesce(m.pinned, 0), coalesce(m.note, '')" : "0, ''";
    sql += charts == SessionLog::Charts::With ? ", e.charts" : ", ''";
    sql += " FROM entries e";
    if (marks) sql += " LEFT JOIN entry_marks m ON m.entry = e.id";
    return sql;
}

// The entry's strings keep their storage from one entry to the next.
void readEntry(const sqlite::Statement& row, LogEntry& entry) {
    entry.id = row.integer(0);
    entry.session = row.integer(1);
    entry.timeMs = row.integer(2);
    entry.kind.assign(row.view(3));
    entry.still.reset();
    if (!row.isNull(4)) entry.still = row.integer(4) != 0;
    entry.hours.assign(row.view(5));
    entry.season.assign(row.view(6));
    entry.rtf.assign(row.view(7));
    entry.plainText.assign(row.view(8));
    entry.rolled.assign(row.view(9));
    entry.parts.assign(row.view(10));
    entry.result.assign(row.view(11));
    entry.total.assign(row.view(12));
    entry.campaignMinute.reset();
    if (!row.isNull(13)) entry.campaignMinute = row.integer(13);
    entry.campaignWhen.assign(row.view(14));
    entry.pinned = row.integer(15) != 0;
    entry.note.assign(row.view(16));
}

// The charts of the entries read by one statement, each looked up once by its number.
class ChartReader {
  public:
    explicit ChartReader(sqlite::Database& db)
        : find_(db, "SELECT role, name, path, sha256 FROM charts WHERE id = ?") {}

    // The entry's charts from the numbers of its charts column, in their order; a number the
    // charts table does not hold names no chart.
    void read(std::string_view numbers, LogEntry& entry) {
        std::size_t count = 0;
        while (!numbers.empty()) {
            const std::size_t end = std::min(numbers.find(' '), numbers.size());
            const std::int64_t id = number(numbers.substr(0, end));
            numbers.remove_prefix(std::min(end + 1, numbers.size()));
            const ChartUse* use = chart(id);
            if (use == nullptr) continue;
            if (entry.charts.size() <= count) entry.charts.emplace_back();
            entry.charts[count++] = *use;
        }
        entry.charts.resize(count);
    }

  private:
    static std::int64_t number(std::string_view digits) {
        std::int64_t value = 0;
        for (const char c : digits)
            if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
        return value;
    }

    const ChartUse* chart(std::int64_t id) {
        auto known = charts_.find(id);
        if (known == charts_.end()) {
            find_.reset();
            find_.bind(1, id);
            std::optional<ChartUse> use;
            if (find_.step()) use = {find_.text(0), find_.text(1), find_.text(2), find_.text(3)};
            known = charts_.emplace(id, std::move(use)).first;
        }
        return known->second ? &*known->second : nullptr;
    }

    sqlite::Statement find_;
    std::map<std::int64_t, std::optional<ChartUse>> charts_;
};

// Hands over the entries of the rows one at a time, the same LogEntry filled again each time.
void visitRows(sqlite::Statement& select, sqlite::Database& db, const SessionLog::Visit& visit) {
    std::optional<ChartReader> charts;
    LogEntry entry;
    std::string lastNumbers;  // most entries name the same charts as the one before
    while (select.step()) {
        readEntry(select, entry);
        const std::string_view numbers = select.view(kChartColumn);
        if (numbers.empty()) {
            entry.charts.clear();
        } else if (numbers != lastNumbers || entry.charts.empty()) {
            if (!charts) charts.emplace(db);
            charts->read(numbers, entry);
        }
        lastNumbers.assign(numbers);
        visit(entry);
    }
}

}  // namespace

void SessionLog::forEachEntry(const std::vector<std::int64_t>& ids, const Visit& visit,
                              Charts charts) {
    sqlite::Statement select(database(), entrySelect(database(), charts) + " WHERE e.id = ?");
    for (const std::int64_t id : ids) {
        select.reset();
        select.bind(1, id);
        visitRows(select, database(), visit);
    }
}

void SessionLog::forEachEntry(const LogFilter& filter, const Visit& visit, Charts charts) {
    const Search search = searchOf(database(), filter.search, foundMemo_);
    const Where where = whereOf(search, filter, "e.", searchDrive(database(), filter, search));
    std::string sql = entrySelect(database(), charts) + where.sql + orderSql(filter, "e.");
    if (filter.limit > 0) sql += " LIMIT " + std::to_string(filter.limit);
    sqlite::Statement select(database(), sql);
    bindWhere(select, where);
    visitRows(select, database(), visit);
}

std::vector<LogEntry> SessionLog::entries(const std::vector<std::int64_t>& ids) {
    std::vector<LogEntry> found;
    forEachEntry(ids, [&found](const LogEntry& entry) { found.push_back(entry); });
    return found;
}

std::vector<LogEntry> SessionLog::entries(const LogFilter& filter) {
    std::vector<LogEntry> found;
    forEachEntry(filter, [&found](const LogEntry& entry) { found.push_back(entry); });
    return found;
}

std::vector<std::string> SessionLog::check() {
    std::vector<std::string> found;
    try {
        sqlite::Statement check(database(), "PRAGMA integrity_check");
        while (check.step())
            if (std::string line = check.text(0); line != "ok") found.push_back(std::move(line));
    } catch (const sqlite::Error& error) {
        if (!isDamage(error)) throw;
        found.emplace_back(error.what());
    }
    return found;
}

std::string SessionLog::setMarks(std::int64_t id, bool pinned, const std::string& note) {
    const std::size_t first = note.find_first_not_of(" \t\r\n");
    const std::string kept = first == std::string::npos
                                 ? std::string()
                                 : note.substr(first, note.find_last_not_of(" \t\r\n") - first + 1);
    if (const std::string followed = followMoved(); !followed.empty())
        return followed + " The entry stays in the file this program opened, marked as it was.";
    try {
        sqlite::Transaction transaction(database());
        sqlite::Statement exists(database(), "SELECT 1 FROM entries WHERE id = ?");
        exists.bind(1, id);
        if (!exists.step()) return "there is no entry #" + std::to_string(id);
        if (!pinned && kept.empty()) {
            sqlite::Statement unmark(database(), "DELETE FROM entry_marks WHERE entry = ?");
            unmark.bind(1, id);
            unmark.step();
        } else {
            sqlite::Statement mark(database(),
                                   "INSERT INTO entry_marks(entry, pinned, note) VALUES (?, ?, ?) "
                                   "ON CONFLICT(entry) DO UPDATE SET pinned = excluded.pinned, "
                                   "note = excluded.note");
            mark.bind(1, id).bind(2, std::int64_t{pinned ? 1 : 0}).bind(3, kept);
            mark.step();
        }
        transaction.commit();
        return {};
    } catch (const sqlite::Error& error) {
        // A damaged file goes aside whole, as with any other change; the entry stays there,
        // marked as it was.
        if (!isDamage(error)) return error.what();
        const Afresh afresh = startAfresh(error.what());
        if (!afresh.failure.empty()) return afresh.failure;
        return afresh.notice + " The entry stays in the file set aside, marked as it was.";
    }
}

WriteOutcome SessionLog::remove(const std::vector<std::int64_t>& ids) {
    if (std::string followed = followMoved(); !followed.empty())
        return {"the entries stay in the file this program opened; nothing was deleted",
                std::move(followed)};
    try {
        sqlite::Transaction transaction(database());
        sqlite::Statement held(database(), "SELECT words FROM entry_words WHERE entry = ?");
        sqlite::Statement remove(database(), "DELETE FROM entries WHERE id = ?");
        std::unordered_set<std::int64_t> words;  // which may be held by no entry left
        for (const std::int64_t id : ids) {
            held.reset();
            held.bind(1, id);
            if (held.step())
                forEachWordId(held.bytes(0),
                              [&words](std::int64_t word, bool) { words.insert(word); });
            held.reset();
            remove.reset();
            remove.bind(1, id);
            remove.step();
        }
        pruneWords(database(), words);
        keptWords_.clear();  // the numbers of the words taken away
        wordsVersion_ = -1;
        transaction.commit();
        return {};
    } catch (const sqlite::Error& error) {
        return afterFailedChange(error);
    }
}

WriteOutcome SessionLog::clear() {
    if (std::string followed = followMoved(); !followed.empty())
        return {"the entries stay in the file this program opened; nothing was deleted",
                std::move(followed)};
    try {
        sqlite::Transaction transaction(database());
        database().exec("DELETE FROM entry_words");
        database().exec("DELETE FROM entries");
        // No entry names a chart any more: the paths of the charts go with the entries.
        database().exec("DELETE FROM charts");
        database().exec("DELETE FROM text_words");
        keptWords_.clear();
        wordsVersion_ = -1;
        sqlite::Statement sessions(database(), "DELETE FROM sessions WHERE id <> ?");
        sessions.bind(1, session_);
        sessions.step();
        transaction.commit();
        return {};
    } catch (const sqlite::Error& error) {
        return afterFailedChange(error);
    }
}

// A damaged file goes aside whole, what was to be removed with the rest, and the log goes on in
// a fresh file, which holds none of it.
WriteOutcome SessionLog::afterFailedChange(const sqlite::Error& error) {
    if (!isDamage(error)) return {error.what(), {}};
    Afresh afresh = startAfresh(error.what());
    if (!afresh.failure.empty()) return {afresh.failure, {}};
    return {{}, afresh.notice};
}

}  // namespace olvar::log
