// SPDX-License-Identifier: MIT
// Opening a log while another program creates it, brings its schema up to date, writes it or
// sets it aside: the other program's work is slipped in between any two steps of the opening
// (each statement begun and each statement compiled), by SQLite's own hooks on the connection,
// so that every order is tried without timing.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "log/log_fixture.h"
#include "log/log_schema.h"
#include "log/session_log.h"
#include "log/sqlite_db.h"

namespace olvar::log {
namespace {

namespace fs = std::filesystem;

// Runs the other program's steps at the steps of the opening's first connection to the file.
// Each step is tried at the next of the opening's steps until it no longer meets a lock;
// `perStep` steps at a time from step number `from` of the opening on (all that are left at once
// when perStep is 0).
class Interleaver {
  public:
    using Step = std::function<void()>;

    Interleaver(std::string file, std::vector<Step> steps, int from, int perStep)
        : file_(std::move(file)), steps_(std::move(steps)), from_(from), perStep_(perStep) {
        current = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&hook));
    }
    ~Interleaver() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&hook));
        current = nullptr;
    }
    Interleaver(const Interleaver&) = delete;
    Interleaver& operator=(const Interleaver&) = delete;

    // What is left, after the opening.
    void finish() {
        while (next_ < steps_.size()) ASSERT_TRUE(runNext()) << "step " << next_ << " stays locked";
    }
    int openingSteps() const { return seen_; }

  private:
    // The SQLite hooks have no room for a pointer of ours when a connection is opened.
    static inline Interleaver* current = nullptr;

    static int hook(sqlite3* db, char**, const sqlite3_api_routines*) {
        const char* name = sqlite3_db_filename(db, "main");
        if (current == nullptr || current->running_ || current->hooked_ || name == nullptr ||
            fs::path(name) != fs::path(current->file_))
            return SQLITE_OK;
        current->hooked_ = true;
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &traced, nullptr);
        sqlite3_set_authorizer(db, &authorized, nullptr);
        return SQLITE_OK;
    }
    static int traced(unsigned, void*, void*, void*) {
        if (current != nullptr) current->atOpeningStep();
        return 0;
    }
    // A statement compiled: what it does, not each column or function it reads.
    static int authorized(void*, int action, const char*, const char*, const char*, const char*) {
        if (current != nullptr && action != SQLITE_READ && action != SQLITE_FUNCTION)
            current->atOpeningStep();
        return SQLITE_OK;
    }

    void atOpeningStep() {
        if (running_) return;
        if (++seen_ < from_) return;
        for (int done = 0; next_ < steps_.size() && (perStep_ == 0 || done < perStep_); ++done)
            if (!runNext()) return;
    }
    // False when the step met a lock the opening holds: it is tried again later.
    bool runNext() {
        running_ = true;
        bool ran = true;
        try {
            steps_[next_]();
            ++next_;
        } catch (const sqlite::Error& error) {
            if (error.primary() != SQLITE_BUSY && error.primary() != SQLITE_LOCKED) throw;
            ran = false;
        }
        running_ = false;
        return ran;
    }

    std::string file_;
    std::vector<Step> steps_;
    int from_;
    int perStep_;
    std::size_t next_ = 0;
    int seen_ = 0;
    bool running_ = false;
    bool hooked_ = false;
};

LogEntry entryWith(const std::string& text) {
    LogEntry entry;
    entry.kind = kKindDice;
    entry.rtf = "{\\rtf1 " + text + "}";
    entry.plainText = text;
    return entry;
}

std::multiset<std::string> textsIn(const std::string& file) {
    sqlite::Database db(file, sqlite::Access::ReadOnly);
    sqlite::Statement select(db, "SELECT plain FROM entries");
    std::multiset<std::string> texts;
    while (select.step()) texts.insert(select.text(0));
    return texts;
}

int filesSetAside(const fs::path& folder) {
    int count = 0;
    for (const auto& item : fs::directory_iterator(folder))
        count += item.path().filename().string().find(".damaged-") != std::string::npos ? 1 : 0;
    return count;
}

using ConcurrentOpenTest = testing::LogFolder;

// Another program creates the log, brings it up to date step by step, records into it and folds
// its write-ahead log into the file, between any two steps of this program's opening: the file
// is never taken for a damaged one, and both programs' entries end up in it.
TEST_F(ConcurrentOpenTest, AFileAnotherProgramIsCreatingIsNeverSetAside) {
    // Every step the opening's checks take, then (for time's sake) every few of the later ones.
    struct Schedule {
        const char* what;
        int perStep;
        int each;
    };
    const std::vector<Schedule> schedules{{"one step of the other at each", 1, 1},
                                          {"all the other's steps at once", 0, 2}};
    constexpr int kEveryOneUpTo = 24;
    constexpr int kLaterEvery = 6;
    int openingSteps = 0;
    for (const Schedule& schedule : schedules) {
        for (int from = 1; from == 1 || from <= openingSteps + 1;
             from += from < kEveryOneUpTo ? schedule.each : kLaterEvery) {
            const std::string file = path("log-" + std::to_string(&schedule - schedules.data()) +
                                          "-" + std::to_string(from) + ".sqlite");
            sqlite::Database other(file);
            sqlite3_busy_timeout(other.handle(), 0);
            other.exec("PRAGMA synchronous = OFF");
            std::vector<Interleaver::Step> steps{
                [&other] { other.exec("PRAGMA journal_mode = WAL"); }};
            for (int version = 1; version <= SessionLog::kSchemaVersion; ++version)
                steps.emplace_back([&other, version] { migrate(other, version); });
            std::unique_ptr<SessionLog> writer;
            steps.emplace_back([&] {
                auto db = std::make_unique<sqlite::Database>(file);
                db->exec("PRAGMA synchronous = OFF");
                writer = std::make_unique<SessionLog>(std::move(db), file, clock());
            });
            for (const char* text : {"other one", "other two"})
                steps.emplace_back([&writer, text] {
                    const AppendOutcome appended = writer->append(entryWith(text));
                    if (!appended.ok()) throw sqlite::Error(SQLITE_BUSY, appended.error);
                });
            steps.emplace_back([&other] { other.exec("PRAGMA wal_checkpoint(PASSIVE)"); });
            steps.emplace_back([&other] {
                sqlite::Transaction transaction(other);
                other.exec("DELETE FROM entries WHERE plain = 'other two'");
                transaction.commit();
            });

            const std::string at = std::string(schedule.what) + ", from step " +
                                   std::to_string(from) + " of the opening";
            OpenOutcome opened;
            {
                Interleaver interleaver(file, std::move(steps), from, schedule.perStep);
                opened = SessionLog::open(file, clock());
                if (from == 1) openingSteps = interleaver.openingSteps();
                interleaver.finish();
            }
            ASSERT_NE(opened.log, nullptr) << at << ": " << opened.notice;
            EXPECT_EQ(opened.notice, "") << at;
            // Both programs write the one file: each reads what the other wrote.
            EXPECT_EQ(opened.log->count({}), 1) << at;
            ASSERT_TRUE(writer->append(entryWith("other three")).ok()) << at;
            EXPECT_EQ(opened.log->count({}), 2) << at;
            opened.log.reset();
            writer.reset();
            EXPECT_EQ(textsIn(file), (std::multiset<std::string>{"other one", "other three"}))
                << at;
            EXPECT_EQ(filesSetAside(dir_), 0) << at;
        }
    }
    EXPECT_GT(openingSteps, 10) << "the hooks saw too little of the opening to try its orders";
}

// Two programs find one damaged file at once, the other one at a step of this one's opening
// (from its first to its last on that file): the file goes aside once, whole, and both programs
// go on in the one fresh log.
TEST_F(ConcurrentOpenTest, ADamagedFileFoundByTwoProgramsGoesAsideOnce) {
    const std::string damaged = path("damaged.sqlite");
    {
        auto log = openLog(damaged);
        ASSERT_TRUE(log->append(entryWith("old")).ok());
    }
    // The search index gone: the schema check at opening finds it.
    sqlite::Database(damaged).exec("DELETE FROM entries_fts_data");
    // Its first and last steps on the damaged file, and some between.
    int openingSteps = 0;
    std::vector<int> froms{1};
    for (std::size_t i = 0; i < froms.size(); ++i) {
        const int from = froms[i];
        const std::string file = path("log-" + std::to_string(from) + ".sqlite");
        fs::copy_file(damaged, file);
        std::unique_ptr<SessionLog> other;
        std::vector<Interleaver::Step> steps{[&] {
            OpenOutcome opened = SessionLog::open(file, clock());
            ASSERT_NE(opened.log, nullptr) << opened.notice;
            other = std::move(opened.log);
            ASSERT_TRUE(other->append(entryWith("other")).ok());
        }};

        const std::string at = "the other at step " + std::to_string(from) + " of the opening";
        OpenOutcome opened;
        {
            Interleaver interleaver(file, std::move(steps), from, 0);
            opened = SessionLog::open(file, clock());
            if (from == 1) {
                openingSteps = interleaver.openingSteps();
                for (const int part : {8, 4, 2}) froms.push_back(std::max(2, openingSteps / part));
                froms.insert(froms.end(), {openingSteps - 1, openingSteps, openingSteps + 1});
            }
            interleaver.finish();
        }
        ASSERT_NE(opened.log, nullptr) << at << ": " << opened.notice;
        ASSERT_TRUE(opened.log->append(entryWith("this")).ok()) << at;
        opened.log.reset();
        other.reset();
        EXPECT_EQ(textsIn(file), (std::multiset<std::string>{"other", "this"})) << at;
        std::vector<fs::path> aside;
        for (const auto& item : fs::directory_iterator(dir_))
            if (item.path().filename().string().find(file.substr(dir_.string().size() + 1) +
                                                     ".damaged-") == 0 &&
                item.path().string().find("-wal") == std::string::npos)
                aside.push_back(item.path());
        ASSERT_EQ(aside.size(), 1u) << at;
        EXPECT_EQ(textsIn(aside[0].string()), std::multiset<std::string>{"old"}) << at;
    }
    EXPECT_GT(openingSteps, 10) << "the hooks saw too little of the opening to try its orders";
}

// Another program sets aside the file a log holds open (it found it damaged, say) and starts a
// fresh log in its place: the held log's next writes follow it there, told once, rather than go
// into the file set aside; deleting or marking by ids of the old file changes nothing in the new.
TEST_F(ConcurrentOpenTest, ALogWhoseFileAnotherProgramSetAsideGoesOnInTheNewFile) {
    const std::string file = path();
    auto held = openLog(file);
    const std::int64_t before = held->append(entryWith("before")).id;
    const auto setAsideByAnother = [&] {
        const std::string aside = SessionLog::setAside(openLog(file));
        EXPECT_NE(aside, "");
        return aside;
    };
    const std::string told = "is no longer the file this program opened";

    const std::string first = setAsideByAnother();
    const AppendOutcome after = held->append(entryWith("after"));
    ASSERT_TRUE(after.ok()) << after.error;
    EXPECT_NE(after.notice.find(told), std::string::npos) << after.notice;
    EXPECT_EQ(held->append(entryWith("next")).notice, "");

    const std::string second = setAsideByAnother();
    ASSERT_EQ(held->beginBatch(), "");
    const AppendOutcome batched = held->append(entryWith("batched"));
    EXPECT_NE(batched.notice.find(told), std::string::npos) << batched.notice;
    ASSERT_TRUE(held->commitBatch().ok());

    const std::string third = setAsideByAnother();
    const WriteOutcome removed = held->remove({before});
    EXPECT_FALSE(removed.ok());
    EXPECT_NE(removed.notice.find(told), std::string::npos) << removed.notice;
    EXPECT_NE(held->setMarks(before, true, "x"), "");
    const std::string fourth = setAsideByAnother();
    EXPECT_NE(held->setMarks(before, true, "x").find(told), std::string::npos);
    ASSERT_TRUE(held->append(entryWith("last")).ok());
    held.reset();

    EXPECT_EQ(textsIn(first), std::multiset<std::string>{"before"});
    EXPECT_EQ(textsIn(second), (std::multiset<std::string>{"after", "next"}));
    EXPECT_EQ(textsIn(third), std::multiset<std::string>{"batched"});
    EXPECT_EQ(textsIn(fourth), std::multiset<std::string>{});
    EXPECT_EQ(textsIn(file), std::multiset<std::string>{"last"});
}

}  // namespace
}  // namespace olvar::log
