// SPDX-License-Identifier: MIT
// The log file itself: older schemas, damaged and newer files, a full disk.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <sys/resource.h>

#include "log/log_fixture.h"
#include "log/log_schema.h"
#include "log/session_log.h"
#include "log/sqlite_db.h"
#include "log/zeroed_pages.h"
#include "output/document_limit.h"
#include "support/result_entries.h"

namespace olvar::log {
namespace {

namespace fs = std::filesystem;
using LogFileTest = testing::LogFolder;

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Zeroes pages from the one holding an entry's own text (not the search index's), so that
// reading that entry meets the damage.
void zeroPagesOfEntry(const std::string& file, const std::string& text, std::size_t pages) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t at = bytes.find(text);
    ASSERT_NE(at, std::string::npos);
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    const std::string zeros(4096 * pages, '\0');
    out.seekp(static_cast<std::streamoff>(at / 4096 * 4096));
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the caller opens it.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

LogFilter searching(const std::string& words) {
    LogFilter filter;
    filter.search = words;
    return filter;
}

LogEntry entryWith(const std::string& body) {
    return resultEntry(kKindGenerate, body, ChartStore{}, RollChoices{});
}

// A file as the first release of the log wrote it: no dice columns, no search index.
void writeVersion1File(const std::string& path) {
    sqlite::Database db(path);
    // Stops the migration at version 1. The rows are then inserted with plain SQL, because
    // appending through SessionLog would need the current schema.
    migrate(db, 1);
    db.exec("INSERT INTO sessions(id, started) VALUES (1, 1000)");
    db.exec(
        "INSERT INTO entries(session, time, kind, still, hours, season, rtf, plain) "
        "VALUES (1, 2000, 'generate', 0, '4', 'Spring', '{\\rtf1 Trolls}', 'Trolls under "
        "the bridge')");
}

// Words searched for, each with the ids of the entries it must find.
using Searches = std::vector<std::pair<std::string, std::set<std::int64_t>>>;

// Each search lists exactly its entries and counts as many.
void expectSearchesFind(SessionLog& log, const Searches& searches, const char* how) {
    for (const auto& [words, ids] : searches) {
        std::set<std::int64_t> found;
        for (const EntrySummary& entry : log.list(searching(words))) found.insert(entry.id);
        EXPECT_EQ(found, ids) << how << " " << words;
        EXPECT_EQ(log.count(searching(words)), static_cast<std::int64_t>(ids.size()))
            << how << " " << words;
    }
}

TEST_F(LogFileTest, AVersion1FileIsMigratedAndItsEntriesAreSearchable) {
    writeVersion1File(path());
    auto log = openLog(path());
    {
        // Reads the version through a second connection, which the scope closes again before the
        // log is used further.
        sqlite::Database db(path());
        EXPECT_EQ(schemaVersion(db), SessionLog::kSchemaVersion);
    }
    // The row was stored before there was a search index, so finding it shows that the migration
    // indexed the existing entries too.
    const std::vector<EntrySummary> found = log->list(searching("bridge"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].firstLine, "Trolls under the bridge");
    const LogEntry old = log->entries(std::vector<std::int64_t>{found[0].id}).at(0);
    EXPECT_EQ(old.still, false);
    // A column added after version 1 reads as empty for an old entry.
    EXPECT_EQ(old.rolled, "");

    const AppendOutcome appended = log->append(diceEntry("d6", "d6: 4", "4", "4"));
    ASSERT_TRUE(appended.ok()) << appended.error;
    // Opening the file starts a new session instead of continuing session 1 from the old file.
    EXPECT_NE(log->session(), 1);
    // Matches the word Result in the dice entry's text, so the search ignores case and new entries
    // are indexed as well.
    EXPECT_EQ(log->list(searching("result")).size(), 1u);
}

// A file as the second release of the log wrote it: each entry's charts as rows of names, in the
// order the entry had them, rows of several entries mixed.
TEST_F(LogFileTest, AVersion2FileIsMigratedKeepingEachEntrysChartsInTheirOrder) {
    const ChartUse a{"Main", "Forest", "/c/Forest.oen", std::string(64, 'a')};
    const ChartUse b{"Social/Culture", "Elves", "/c/Elves.oes", std::string(64, 'b')};
    const ChartUse c{"Spring weather", "Spring", "/c/Spring.oem", std::string(64, 'c')};
    {
        sqlite::Database db(path());
        migrate(db, 2);
        db.exec("INSERT INTO sessions(id, started) VALUES (1, 1000)");
        for (int id = 1; id <= 4; ++id)
            db.exec(("INSERT INTO entries(id, session, time, kind, rtf, plain) VALUES (" +
                     std::to_string(id) + ", 1, 2000, 'generate', '{\\rtf1 x}', 'Trolls " +
                     std::to_string(id) + "')")
                        .c_str());
        const auto row = [&db](int entry, const ChartUse& use) {
            sqlite::Statement insert(
                db,
                "INSERT INTO entry_charts(entry, role, name, path, sha256) VALUES (?, ?, ?, ?, ?)");
            insert.bind(1, std::int64_t{entry}).bind(2, use.role).bind(3, use.name);
            insert.bind(4, use.path).bind(5, use.sha256);
            insert.step();
        };
        row(2, c);
        row(1, a);
        row(2, a);
        row(1, b);
        row(4, b);
        row(1, c);
        row(4, b);
    }
    auto log = openLog(path());
    {
        sqlite::Database db(path());
        EXPECT_EQ(schemaVersion(db), SessionLog::kSchemaVersion);
        sqlite::Statement charts(db, "SELECT count(*) FROM charts");
        charts.step();
        EXPECT_EQ(charts.integer(0), 3) << "each chart once";
    }
    const std::vector<LogEntry> read = log->entries(std::vector<std::int64_t>{1, 2, 3, 4});
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].charts, (std::vector<ChartUse>{a, b, c}));
    EXPECT_EQ(read[1].charts, (std::vector<ChartUse>{c, a}));
    EXPECT_TRUE(read[2].charts.empty());
    EXPECT_EQ(read[3].charts, (std::vector<ChartUse>{b, b}));
    EXPECT_EQ(log->list(searching("trolls")).size(), 4u);

    // New entries name the charts already there and add the new ones.
    const ChartUse d{"Terrain", "Hills", "/c/Hills.oet", std::string(64, 'd')};
    LogEntry entry = entryWith("Ogres");
    entry.charts = {d, a};
    const AppendOutcome appended = log->append(entry);
    ASSERT_TRUE(appended.ok()) << appended.error;
    EXPECT_EQ(log->entries(std::vector<std::int64_t>{appended.id}).at(0).charts,
              (std::vector<ChartUse>{d, a}));
    // Cleared, the log keeps no chart's path.
    ASSERT_EQ(log->clear().error, "");
    sqlite::Database db(path());
    sqlite::Statement charts(db, "SELECT count(*) FROM charts");
    charts.step();
    EXPECT_EQ(charts.integer(0), 0);
}

// A file of the version before the kept words: the words of the entries already there are
// kept as it is brought up to date, so that a word inside one of their words is still found.
TEST_F(LogFileTest, AVersion5FileKeepsTheWordsOfItsEntriesAsItIsMigrated) {
    {
        sqlite::Database db(path());
        migrate(db, 5);
        db.exec("INSERT INTO sessions(id, started) VALUES (1, 1000)");
        db.exec(
            "INSERT INTO entries(id, session, time, kind, rtf, plain) VALUES "
            "(1, 1, 2000, 'generate', '{\\rtf1 x}', 'Trolls under the Bridge, grumbling'), "
            "(2, 1, 2000, 'generate', '{\\rtf1 x}', 'Goblins by the ford')");
    }
    const Searches searches{
        {"ridge", {1}}, {"RUMBL", {1}}, {"oblin", {2}}, {"ord", {2}}, {"the", {1, 2}}};
    const auto expectFound = [&searches](SessionLog& log, const char* how) {
        expectSearchesFind(log, searches, how);
    };
    // Read as it stands, before any program writes to it, and after.
    OpenOutcome reading = SessionLog::openForReading(path());
    ASSERT_NE(reading.log, nullptr) << reading.notice;
    expectFound(*reading.log, "read as it stands");
    reading.log.reset();
    expectFound(*openLog(path()), "migrated");
}

// A file of the version before the words' numbers: each entry's words are numbered as it is
// brought up to date, so that a search of one letter, of signs or beyond ASCII still finds them.
TEST_F(LogFileTest, AVersion6FileNumbersTheWordsOfItsEntriesAsItIsMigrated) {
    {
        sqlite::Database db(path());
        migrate(db, 5);
        db.exec("INSERT INTO sessions(id, started) VALUES (1, 1000)");
        db.exec(
            "INSERT INTO entries(id, session, time, kind, rtf, plain) VALUES "
            "(1, 1, 2000, 'generate', '{\\rtf1 x}', 'Trolls \xE2\x80\x94 under the Bridge, "
            "grumbling'), "
            "(2, 1, 2000, 'generate', '{\\rtf1 x}', 'Goblins by the ford of \xC3\x89tienne')");
        migrate(db, 6);
    }
    const Searches searches{{"ridge", {1}}, {"g", {1, 2}},         {"k", {}},
                            {",", {1}},     {"\xE2\x80\x94", {1}}, {"\xC3\xA9", {2}},
                            {"e", {1, 2}},  {"\xC3\x89t", {2}}};
    const auto expectFound = [&searches](SessionLog& log, const char* how) {
        expectSearchesFind(log, searches, how);
    };
    OpenOutcome reading = SessionLog::openForReading(path());
    ASSERT_NE(reading.log, nullptr) << reading.notice;
    expectFound(*reading.log, "read as it stands");
    reading.log.reset();
    auto log = openLog(path());
    {
        sqlite::Database db(path(), sqlite::Access::ReadOnly);
        EXPECT_EQ(schemaVersion(db), SessionLog::kSchemaVersion);
        sqlite::Statement rows(db, "SELECT count(*) FROM entry_words");
        rows.step();
        EXPECT_EQ(rows.integer(0), 2);
    }
    expectFound(*log, "migrated");
    expectFound(*SessionLog::openForReading(path()).log, "read after the migration");
}

TEST_F(LogFileTest, AnEmptyFileBecomesAFreshLog) {
    // A file of zero bytes counts as new and not as damaged; openLog also checks that there is no
    // notice.
    writeBytes(path(), "");
    auto log = openLog(path());
    EXPECT_TRUE(log->append(entryWith("x")).ok());
}

// Whatever is wrong with the file, it goes aside unchanged under a new name and a fresh log
// takes its place; the caller gets one notice naming both.
TEST_F(LogFileTest, AnUnusableFileIsSetAsideAndAFreshLogStarted) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> spoil;
        const char* why;
    };
    // A log holding one entry, then spoiled by the statements given.
    const auto afterOneEntry = [this](const char* sql) {
        return [this, sql](const std::string& p) {
            { openLog(p)->append(entryWith("kept")); }
            sqlite::Database(p).exec(sql);
        };
    };
    const std::vector<Case> cases{
        {"garbage", [](const std::string& p) { writeBytes(p, std::string(5000, '\x5a')); },
         "damaged"},
        {"a truncated log",
         [this](const std::string& p) {
             {
                 auto log = openLog(p);
                 for (int i = 0; i < 300; ++i)
                     log->append(entryWith("entry " + std::to_string(i) + std::string(400, 'x')));
             }
             const std::string whole = readBytes(p);
             ASSERT_GT(whole.size(), 40000u);
             writeBytes(p, whole.substr(0, whole.size() / 2));
         },
         "damaged"},
        {"no entries table",
         afterOneEntry("DROP TRIGGER entries_fts_insert; DROP TRIGGER entries_fts_delete;"
                       "DROP TABLE charts; DROP TABLE entries"),
         "damaged (no such table: entries)"},
        {"its search data deleted", afterOneEntry("DELETE FROM entries_fts_data"),
         "damaged (the search index"},
        {"a search trigger dropped", afterOneEntry("DROP TRIGGER entries_fts_delete"),
         "damaged (no trigger entries_fts_delete)"},
        {"a notes trigger dropped", afterOneEntry("DROP TRIGGER entry_marks_fts_update"),
         "damaged (no trigger entry_marks_fts_update)"},
        {"the notes' search data deleted", afterOneEntry("DELETE FROM entry_marks_fts_data"),
         "damaged (the search index of the notes"},
        {"the words of the texts dropped", afterOneEntry("DROP TABLE text_words"),
         "damaged (the words of the texts"},
        {"the numbers of the entries' words dropped", afterOneEntry("DROP TABLE entry_words"),
         "damaged (the words of the entries"},
        {"the trigger taking a deleted entry's words dropped",
         afterOneEntry("DROP TRIGGER entry_words_delete"),
         "damaged (no trigger entry_words_delete)"},
        {"pages of old entries zeroed, which no append reads",
         [this](const std::string& p) {
             {
                 auto log = openLog(p);
                 std::vector<LogEntry> entries;
                 for (int i = 0; i < 400; ++i)
                     entries.push_back(
                         entryWith("entry " + std::to_string(i) + std::string(3000, 'x')));
                 log->appendAll(std::move(entries));
             }
             zeroPagesOfEntry(p, "entry 100x", 3);
         },
         "damaged"},
        {"another program's database",
         [](const std::string& p) { sqlite::Database(p).exec("CREATE TABLE accounts(x)"); },
         "not a session log"},
        {"a newer schema",
         [](const std::string& p) {
             sqlite::Database db(p);
             db.exec("CREATE TABLE future(x); PRAGMA user_version = 99");
         },
         "newer version"},
    };
    for (const Case& c : cases) {
        const std::string file = path(std::string("log-") + std::to_string(&c - cases.data()));
        c.spoil(file);
        const std::string before = readBytes(file);

        OpenOutcome outcome = SessionLog::open(file, clock());
        ASSERT_NE(outcome.log, nullptr) << c.what;
        EXPECT_NE(outcome.notice.find(c.why), std::string::npos) << c.what << outcome.notice;
        EXPECT_NE(outcome.notice.find(outcome.setAsidePath), std::string::npos) << c.what;
        EXPECT_EQ(readBytes(outcome.setAsidePath), before) << c.what;
        EXPECT_EQ(outcome.log->count({}), 0) << c.what;
        EXPECT_TRUE(outcome.log->append(entryWith("fresh")).ok()) << c.what;

        // The fresh log opens again without a word.
        outcome.log.reset();
        EXPECT_EQ(SessionLog::open(file, clock()).notice, "") << c.what;
    }
}

// A log too large for the full check at open is still caught by its header when cut short.
TEST_F(LogFileTest, ALargeTruncatedLogIsCaughtByItsHeader) {
    {
        auto log = openLog(path());
        std::vector<LogEntry> entries;
        for (int i = 0; i < 5000; ++i)
            entries.push_back(entryWith("entry " + std::to_string(i) + std::string(4000, 'x')));
        log->appendAll(std::move(entries));
    }
    const std::uintmax_t size = fs::file_size(path());
    // Guards the premise of the test: a file of 33 MiB or less might still get the full check, and
    // the header would then not be what catches the damage.
    ASSERT_GT(size, 33u << 20);
    // An SQLite header records the number of pages, so a file that lost its last 8192 bytes is
    // shorter than its own header says.
    fs::resize_file(path(), size - 8192);
    const OpenOutcome outcome = SessionLog::open(path(), clock());
    EXPECT_NE(outcome.notice.find("damaged"), std::string::npos) << outcome.notice;
    EXPECT_EQ(fs::file_size(outcome.setAsidePath), size - 8192);
}

// A sound-looking file opens without being read whole; one whose size is not what its header
// says gets the full check at open, and a damaged one goes aside; check() reads any file whole.
TEST_F(LogFileTest, TheFullCheckComesWhenTheSizeDisagreesWithTheHeaderOrOnRequest) {
    {
        auto log = openLog(path());
        for (int i = 0; i < 300; ++i)
            log->append(entryWith("entry " + std::to_string(i) + std::string(400, 'x')));
    }
    std::string bytes = readBytes(path());
    ASSERT_GT(bytes.size(), 40000u);
    // A page of entries in the middle overwritten: the header still agrees with the size.
    const std::size_t page = bytes.find("entry 150x") / 4096 * 4096;
    ASSERT_LT(page, bytes.size());
    bytes.replace(page, 4096, std::string(4096, '\x5a'));
    writeBytes(path(), bytes);
    {
        OpenOutcome quiet = SessionLog::open(path(), clock());
        ASSERT_NE(quiet.log, nullptr);
        EXPECT_EQ(quiet.notice, "");
        EXPECT_FALSE(quiet.log->check().empty());
    }
    writeBytes(path(), bytes + std::string(4096, '\0'));
    const OpenOutcome checked = SessionLog::open(path(), clock());
    EXPECT_NE(checked.notice.find("damaged"), std::string::npos) << checked.notice;
    EXPECT_EQ(fs::file_size(checked.setAsidePath), bytes.size() + 4096);
    EXPECT_EQ(checked.log->check(), std::vector<std::string>{});
}

TEST_F(LogFileTest, SetAsideNamesNeverReplaceAnEarlierOne) {
    std::set<std::string> asides;
    for (int i = 0; i < 3; ++i) {
        // From the second round on, this overwrites the fresh log that the previous round left at
        // the same path.
        writeBytes(path(), "not a log at all, try " + std::to_string(i) + std::string(600, '!'));
        const OpenOutcome outcome = SessionLog::open(path(), clock());  // the same second
        asides.insert(outcome.setAsidePath);
    }
    // A set drops duplicates, so three names remain only if each round chose a different one.
    EXPECT_EQ(asides.size(), 3u);
    for (const std::string& aside : asides) EXPECT_TRUE(fs::exists(aside)) << aside;
}

TEST_F(LogFileTest, AFolderThatCannotHoldTheLogGivesANoticeAndNoLog) {
    // The parent folders do not exist, and opening a log does not create them.
    const OpenOutcome outcome = SessionLog::open(path("missing/folder/log.sqlite"), clock());
    EXPECT_EQ(outcome.log, nullptr);
    EXPECT_NE(outcome.notice.find("cannot be opened"), std::string::npos) << outcome.notice;
}

// A file-size limit stands in for a full disk: writes past it fail as they would on one.
TEST_F(LogFileTest, AnAppendThatCannotBeWrittenSaysSoAndTheLogStaysUsable) {
    auto log = openLog(path());
    ASSERT_TRUE(log->append(entryWith("before")).ok());

    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error that the log can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards without special
    // rights.
    limited.rlim_cur = 1 << 20;
    setrlimit(RLIMIT_FSIZE, &limited);
    // The 4 MiB body cannot fit under the 1 MiB limit.
    const AppendOutcome failed = log->append(entryWith(std::string(4 << 20, 'y')));
    // The limit applies to the whole process, so it is restored before anything else is written.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(failed.error.empty());
    // The failed append leaves no partial entry behind, so the count is still 1 and the next
    // append brings it to 2.
    EXPECT_EQ(log->count({}), 1);
    const AppendOutcome after = log->append(entryWith("after"));
    EXPECT_TRUE(after.ok()) << after.error;
    EXPECT_EQ(log->count({}), 2);
}

// Damage that the checks at open cannot see shows on a later write: the file goes aside whole and
// the entry into a fresh log, told once; what the old file holds stays readable.
TEST_F(LogFileTest, DamageMetByAnAppendSetsTheFileAsideAndKeepsTheEntry) {
    auto log = openLog(path());
    ASSERT_TRUE(log->append(entryWith("before the damage")).ok());
    sqlite::Database(path()).exec("DELETE FROM entries_fts_data");

    const AppendOutcome appended = log->append(entryWith("after the damage"));
    ASSERT_TRUE(appended.ok()) << appended.error;
    EXPECT_NE(appended.notice.find("damaged"), std::string::npos) << appended.notice;
    const std::string aside = path() + ".damaged-";
    ASSERT_NE(appended.notice.find(aside), std::string::npos) << appended.notice;
    EXPECT_EQ(log->list({}).size(), 1u);
    EXPECT_EQ(log->list(searching("after")).size(), 1u);
    EXPECT_EQ(log->append(entryWith("next")).notice, "");

    std::string asidePath;
    for (const auto& file : fs::directory_iterator(dir_))
        if (file.path().string().starts_with(aside) && !file.path().string().ends_with("-wal"))
            asidePath = file.path().string();
    OpenOutcome old = SessionLog::openForReading(asidePath);
    ASSERT_NE(old.log, nullptr) << old.notice;
    const std::vector<EntrySummary> kept = old.log->list({});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].firstLine, "before the damage");
}

// SQLite runs this at every connection it opens: failing it fails the opening.
int refuseOpening(sqlite3* /*db*/, char** message, const sqlite3_api_routines* /*api*/) {
    *message = sqlite3_mprintf("no new connection for now");
    return SQLITE_ERROR;
}

TEST_F(LogFileTest, DamageWhereNoFreshLogCanBeMadeIsToldAndTheNextCallTriesAgain) {
    auto log = openLog(path());
    ASSERT_TRUE(log->append(entryWith("before the damage")).ok());
    sqlite::Database(path()).exec("DELETE FROM entries_fts_data");

    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&refuseOpening));
    const AppendOutcome refused = log->append(entryWith("after the damage"));
    std::string listing;
    try {
        log->list({});
    } catch (const sqlite::Error& error) {
        listing = error.what();
    }
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&refuseOpening));

    EXPECT_FALSE(refused.ok());
    EXPECT_NE(listing, "") << "a log without a connection listed nothing and said nothing";
    const AppendOutcome next = log->append(entryWith("next"));
    ASSERT_TRUE(next.ok()) << next.error;
    const std::vector<EntrySummary> kept = log->list({});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].firstLine, "next");
}

// Damage met by a batch, at its commit or by an append that sends a statement's worth of entries
// on: the file goes aside whole, told once, and every entry of the batch goes into a fresh log,
// in order, on a connection that has let go of the old file's statements.
TEST_F(LogFileTest, DamageMetByABatchSetsTheFileAsideAndTheBatchGoesIntoAFreshLog) {
    for (const int entries : {3, 300}) {
        const std::string file = path("log-" + std::to_string(entries));
        auto log = openLog(file);
        ASSERT_TRUE(log->append(entryWith("before the damage")).ok());
        sqlite::Database(file).exec("DELETE FROM entries_fts_data");

        ASSERT_EQ(log->beginBatch(), "");
        std::string notices;
        for (int i = 0; i < entries; ++i) {
            const AppendOutcome appended = log->append(entryWith("batch " + std::to_string(i)));
            ASSERT_TRUE(appended.ok()) << entries << ": " << appended.error;
            notices += appended.notice;
        }
        const WriteOutcome committed = log->commitBatch();
        ASSERT_TRUE(committed.ok()) << entries << ": " << committed.error;
        notices += committed.notice;
        EXPECT_FALSE(log->inBatch());
        const std::size_t told = notices.find("it has been set aside as " + file + ".damaged-");
        EXPECT_NE(told, std::string::npos) << notices;
        EXPECT_EQ(told, notices.rfind("it has been set aside")) << notices;

        const std::vector<EntrySummary> fresh = log->list({});
        ASSERT_EQ(fresh.size(), static_cast<std::size_t>(entries));
        for (int i = 0; i < entries; ++i)
            EXPECT_EQ(fresh[static_cast<std::size_t>(entries - 1 - i)].firstLine,
                      "batch " + std::to_string(i));
        EXPECT_EQ(log->count(searching("batch")), entries);

        ASSERT_EQ(log->beginBatch(), "");
        for (int i = 0; i < 300; ++i) ASSERT_TRUE(log->append(entryWith("after")).ok());
        EXPECT_EQ(log->commitBatch().error, "");
        const AppendOutcome single = log->append(entryWith("single"));
        ASSERT_TRUE(single.ok()) << single.error;
        EXPECT_EQ(single.notice, "");
        EXPECT_EQ(log->count({}), entries + 301);
        EXPECT_EQ(log->count(searching("after")), 300);
    }
}

// Every other change the file fails under sets it aside the same way, told once: appendAll's
// entries go into the fresh log; what was to be removed stays in the file set aside, readable.
TEST_F(LogFileTest, DamageMetByAnyChangeSetsTheFileAside) {
    struct Case {
        const char* what;
        std::function<std::string(SessionLog&, std::int64_t)> change;  // gives the notice
        std::int64_t freshEntries;
    };
    const std::vector<Case> cases{
        {"appendAll",
         [](SessionLog& log, std::int64_t) {
             std::vector<LogEntry> entries{entryWith("one"), entryWith("two")};
             return log.appendAll(std::move(entries));
         },
         2},
        {"remove",
         [](SessionLog& log, std::int64_t id) {
             const WriteOutcome removed = log.remove({id});
             EXPECT_TRUE(removed.ok()) << removed.error;
             return removed.notice;
         },
         0},
        {"clear",
         [](SessionLog& log, std::int64_t) {
             const WriteOutcome cleared = log.clear();
             EXPECT_TRUE(cleared.ok()) << cleared.error;
             return cleared.notice;
         },
         0},
    };
    for (const Case& c : cases) {
        const std::string file = path("log-" + std::to_string(&c - cases.data()));
        auto log = openLog(file);
        const std::int64_t kept = log->append(entryWith("kept in the old file")).id;
        sqlite::Database(file).exec("DELETE FROM entries_fts_data");

        const std::string notice = c.change(*log, kept);
        const std::string told = "it has been set aside as " + file + ".damaged-";
        ASSERT_NE(notice.find(told), std::string::npos) << c.what << ": " << notice;
        EXPECT_EQ(log->count({}), c.freshEntries) << c.what;
        EXPECT_TRUE(log->append(entryWith("next")).ok()) << c.what;

        const std::size_t at = notice.find(told) + std::string("it has been set aside as ").size();
        const std::string aside = notice.substr(at, notice.find(' ', at) - at);
        OpenOutcome old = SessionLog::openForReading(aside);
        ASSERT_NE(old.log, nullptr) << c.what << ": " << old.notice;
        const std::vector<EntrySummary> listed = old.log->list({});
        ASSERT_EQ(listed.size(), 1u) << c.what;
        EXPECT_EQ(listed[0].firstLine, "kept in the old file") << c.what;
    }
}

int pagesOfZeros(const std::string& file) {
    const std::string bytes = readBytes(file);
    const std::string zeros(4096, '\0');
    int count = 0;
    for (std::size_t at = 0; at + 4096 <= bytes.size(); at += 4096)
        count += bytes.compare(at, 4096, zeros) == 0 ? 1 : 0;
    return count;
}

// Pages of zeros that are not damage: pages freed by a deletion (zeroed as SQLite frees them)
// and the last page of a long text of NULs. Such a file opens without a word.
TEST_F(LogFileTest, PagesOfZerosThatBelongThereLeaveTheLogInPlace) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        bool seenByTheScan;  // free pages are passed over; a text's page is checked
    };
    const std::vector<Case> cases{
        {"pages freed by a deletion",
         [this](const std::string& p) {
             {
                 auto log = openLog(p);
                 std::vector<LogEntry> entries;
                 for (int i = 0; i < 200; ++i)
                     entries.push_back(
                         entryWith("entry " + std::to_string(i) + std::string(3000, 'x')));
                 log->appendAll(std::move(entries));
             }
             sqlite::Database db(p);
             db.exec("PRAGMA secure_delete = ON");
             db.exec("DELETE FROM entries WHERE id BETWEEN 20 AND 120");
         },
         false},
        {"a text of NULs",
         [this](const std::string& p) {
             auto log = openLog(p);
             LogEntry nuls = entryWith("nothing to see");
             nuls.plainText = std::string(40000, '\0');
             ASSERT_TRUE(log->append(nuls).ok());
             ASSERT_TRUE(log->append(entryWith("after")).ok());
         },
         true},
    };
    for (const Case& c : cases) {
        const std::string file = path("log-" + std::to_string(&c - cases.data()));
        c.make(file);
        ASSERT_FALSE(fs::exists(file + "-wal") && fs::file_size(file + "-wal") > 0) << c.what;
        ASSERT_GT(pagesOfZeros(file), 0) << c.what << ": the case shows nothing";
        EXPECT_EQ(hasZeroedPage(file), c.seenByTheScan) << c.what;
        const OpenOutcome opened = SessionLog::open(file, clock());
        EXPECT_EQ(opened.notice, "") << c.what;
        EXPECT_EQ(opened.setAsidePath, "") << c.what;
        ASSERT_NE(opened.log, nullptr) << c.what;
        EXPECT_EQ(opened.log->check(), std::vector<std::string>{}) << c.what;
    }
}

// What the view could not show again is not kept; the log goes on.
TEST_F(LogFileTest, AnEntryPastTheDocumentBoundIsRefused) {
    auto log = openLog(path());
    LogEntry huge = entryWith("Day 1");
    huge.rtf = std::string(kMaxDocumentBytes + 1, 'x');
    const AppendOutcome refused = log->append(huge);
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.error.find("more than the 4 MB the log keeps of one result"),
              std::string::npos)
        << refused.error;
    EXPECT_EQ(log->count({}), 0);
    huge.rtf.resize(kMaxDocumentBytes);
    EXPECT_TRUE(log->append(huge).ok());
}

// Reading never creates, migrates or sets aside a file.
TEST_F(LogFileTest, ReadingLeavesTheFileAsItIs) {
    EXPECT_EQ(SessionLog::openForReading(path("missing.sqlite")).log, nullptr);
    EXPECT_FALSE(fs::exists(path("missing.sqlite")));

    writeVersion1File(path("old.sqlite"));
    const std::string before = readBytes(path("old.sqlite"));
    const OpenOutcome old = SessionLog::openForReading(path("old.sqlite"));
    EXPECT_EQ(old.log, nullptr);
    EXPECT_NE(old.notice.find("earlier version"), std::string::npos) << old.notice;
    EXPECT_EQ(readBytes(path("old.sqlite")), before);

    writeBytes(path("garbage.sqlite"), std::string(5000, '\x5a'));
    const OpenOutcome garbage = SessionLog::openForReading(path("garbage.sqlite"));
    EXPECT_EQ(garbage.log, nullptr);
    EXPECT_NE(garbage.notice.find("damaged"), std::string::npos) << garbage.notice;
    EXPECT_TRUE(fs::exists(path("garbage.sqlite")));

    writeBytes(path("empty.sqlite"), "");
    const OpenOutcome empty = SessionLog::openForReading(path("empty.sqlite"));
    ASSERT_NE(empty.log, nullptr) << empty.notice;
    EXPECT_EQ(empty.log->count({}), 0);
    EXPECT_EQ(fs::file_size(path("empty.sqlite")), 0u);
}

// Pages lost in the middle of a long log: every entry outside them is still read, one by one.
TEST_F(LogFileTest, ADamagedLogIsReadEntryByEntry) {
    {
        auto log = openLog(path());
        std::vector<LogEntry> entries;
        for (int i = 0; i < 400; ++i)
            entries.push_back(entryWith("entry " + std::to_string(i) + std::string(3000, 'x')));
        log->appendAll(std::move(entries));
    }
    zeroPagesOfEntry(path(), "entry 200x", 20);
    OpenOutcome opened = SessionLog::openForReading(path());
    ASSERT_NE(opened.log, nullptr) << opened.notice;
    EXPECT_THROW(opened.log->list({}), sqlite::Error);
    std::vector<std::int64_t> ids;
    const std::int64_t unreadable =
        opened.log->readEach({}, [&ids](const LogEntry& entry) { ids.push_back(entry.id); });
    EXPECT_GT(unreadable, 0);
    EXPECT_EQ(ids.size() + static_cast<std::size_t>(unreadable), 400u);
    EXPECT_EQ(ids.front(), 400);
    EXPECT_TRUE(std::is_sorted(ids.rbegin(), ids.rend()));

    // A search finds its words inside words too: "39x" in entries 39, 139, 239 and 339.
    std::vector<std::int64_t> found;
    opened.log->readEach(searching("ntry 39x"),
                         [&found](const LogEntry& entry) { found.push_back(entry.id); });
    EXPECT_EQ(found, (std::vector<std::int64_t>{340, 240, 140, 40}));
}

}  // namespace
}  // namespace olvar::log
