// SPDX-License-Identifier: MIT
// Pins and notes on log entries: kept in the log file, found by the search and the mark filter,
// carried by every export, and brought into a log written before they existed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "log/log_export.h"
#include "log/log_fixture.h"
#include "log/log_schema.h"
#include "log/session_log.h"
#include "log/sqlite_db.h"
#include "support/pandoc.h"
#include "support/result_entries.h"

namespace olvar::log {
namespace {

namespace fs = std::filesystem;
using EntryMarksTest = testing::LogFolder;

LogEntry entryWith(const std::string& body) {
    return resultEntry(kKindGenerate, body, ChartStore{}, RollChoices{false, "4", "Spring"});
}

std::vector<std::int64_t> idsOf(const std::vector<EntrySummary>& summaries) {
    std::vector<std::int64_t> ids;
    for (const EntrySummary& summary : summaries) ids.push_back(summary.id);
    return ids;
}

// The notes' search index agrees with the notes, as FTS5's own check finds.
void expectNotesIndexSound(const std::string& file) {
    sqlite::Database db(file);
    EXPECT_NO_THROW(
        db.exec("INSERT INTO entry_marks_fts(entry_marks_fts, rank) VALUES ('integrity-check', 1)"))
        << "the notes' index disagrees with the notes";
}

TEST_F(EntryMarksTest, PinsAndNotesAreKeptAndComeBackAfterARestart) {
    std::int64_t trolls = 0;
    std::int64_t bandits = 0;
    {
        auto log = openLog(path());
        trolls = log->append(entryWith("Trolls under the bridge")).id;
        bandits = log->append(entryWith("Bandits on the road")).id;
        EXPECT_EQ(log->setMarks(trolls, true, "  the party fled  "), "");
        EXPECT_EQ(log->setMarks(bandits, false, "paid the toll"), "");
    }
    auto log = openLog(path());
    const std::vector<LogEntry> entries = log->entries(std::vector<std::int64_t>{trolls, bandits});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].pinned);
    EXPECT_EQ(entries[0].note, "the party fled");
    EXPECT_FALSE(entries[1].pinned);
    EXPECT_EQ(entries[1].note, "paid the toll");
    const std::vector<EntrySummary> listed = log->list({});
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1].id, trolls);
    EXPECT_TRUE(listed[1].pinned);
    EXPECT_EQ(listed[1].note, "the party fled");

    // Taking both marks away leaves the entry as it was.
    EXPECT_EQ(log->setMarks(trolls, false, " "), "");
    const LogEntry plain = log->entries(std::vector<std::int64_t>{trolls}).at(0);
    EXPECT_FALSE(plain.pinned);
    EXPECT_EQ(plain.note, "");
    expectNotesIndexSound(path());
}

TEST_F(EntryMarksTest, MarkingAnEntryThatIsNotThereSaysSo) {
    auto log = openLog(path());
    const std::string why = log->setMarks(99, true, "x");
    EXPECT_NE(why.find("no entry #99"), std::string::npos) << why;
    EXPECT_EQ(log->count({}), 0);
}

// Damage met by setting a pin or a note sets the file aside, as any other change does: the
// failure tells where the file went, the log goes on in a fresh file, and the entry stays in the
// file set aside as it was marked.
TEST_F(EntryMarksTest, DamageMetBySettingMarksSetsTheFileAside) {
    struct Case {
        const char* what;
        bool pinned;
        const char* note;
    };
    const std::vector<Case> cases{{"unpinning", false, "the party fled"},
                                  {"a new note", true, "the party fought"},
                                  {"taking the note away", true, ""}};
    for (const Case& c : cases) {
        const std::string file = path("log-" + std::to_string(&c - cases.data()) + ".sqlite");
        auto log = openLog(file);
        const std::int64_t id = log->append(entryWith("Trolls under the bridge")).id;
        ASSERT_EQ(log->setMarks(id, true, "the party fled"), "") << c.what;
        // The notes' search index gone: changing a note meets it.
        sqlite::Database(file).exec("DELETE FROM entry_marks_fts_data");

        const std::string why = log->setMarks(id, c.pinned, c.note);
        const std::string told = "it has been set aside as " + file + ".damaged-";
        const std::size_t at = why.find(told);
        ASSERT_NE(at, std::string::npos) << c.what << ": " << why;
        EXPECT_EQ(log->count({}), 0) << c.what;
        const AppendOutcome next = log->append(entryWith("Wolves"));
        EXPECT_TRUE(next.ok()) << c.what << ": " << next.error;
        EXPECT_EQ(next.notice, "") << c.what;

        const std::size_t from = at + std::string("it has been set aside as ").size();
        const std::string aside = why.substr(from, why.find(' ', from) - from);
        OpenOutcome old = SessionLog::openForReading(aside);
        ASSERT_NE(old.log, nullptr) << c.what << ": " << old.notice;
        const std::vector<EntrySummary> listed = old.log->list({});
        ASSERT_EQ(listed.size(), 1u) << c.what;
        EXPECT_TRUE(listed[0].pinned) << c.what;
        EXPECT_EQ(listed[0].note, "the party fled") << c.what;
    }
}

// The search finds an entry whose text holds every word or whose note does; the mark filter
// takes the pinned entries or those with a note; counting agrees with the list.
TEST_F(EntryMarksTest, TheSearchAndTheMarkFilterFindNotesAndPins) {
    auto log = openLog(path());
    std::map<std::string, std::int64_t> id;
    id["trolls"] = log->append(entryWith("Trolls under the bridge")).id;
    id["bandits"] = log->append(entryWith("Bandits on the road")).id;
    id["wolves"] = log->append(entryWith("Wolves in the pass")).id;
    id["rain"] = log->append(entryWith("Rain all day")).id;
    ASSERT_EQ(log->setMarks(id["trolls"], true, "the party fled across the ford"), "");
    ASSERT_EQ(log->setMarks(id["bandits"], false, "Élodie paid the toll"), "");
    ASSERT_EQ(log->setMarks(id["wolves"], true, ""), "");
    // A note changed, then one given and taken away: neither old text is found.
    ASSERT_EQ(log->setMarks(id["rain"], false, "soaked"), "");
    ASSERT_EQ(log->setMarks(id["rain"], false, "dried out"), "");
    ASSERT_EQ(log->setMarks(id["rain"], false, ""), "");

    struct Case {
        const char* search;
        MarkFilter marks;
        std::vector<const char*> found;  // newest first
    };
    const std::vector<Case> cases{
        {"fled", MarkFilter::Any, {"trolls"}},
        {"par fle", MarkFilter::Any, {"trolls"}},  // words match as their starts
        {"elodie", MarkFilter::Any, {"bandits"}},  // without the accent
        {"the", MarkFilter::Any, {"wolves", "bandits", "trolls"}},
        {"bridge", MarkFilter::Any, {"trolls"}},  // the text as before
        {"bridge fled", MarkFilter::Any, {}},  // every word in the text, or every one in the note
        {"soaked", MarkFilter::Any, {}},
        {"dried", MarkFilter::Any, {}},
        {"", MarkFilter::Pinned, {"wolves", "trolls"}},
        {"", MarkFilter::Noted, {"bandits", "trolls"}},
        {"toll", MarkFilter::Pinned, {}},
        {"the", MarkFilter::Noted, {"bandits", "trolls"}},
        {"arty led", MarkFilter::Any, {"trolls"}},  // inside the words of a note
        {"lodie", MarkFilter::Any, {"bandits"}},
        {"oll", MarkFilter::Noted, {"bandits", "trolls"}},  // inside a note's word, a text's
    };
    for (const Case& c : cases) {
        LogFilter filter;
        filter.search = c.search;
        filter.marks = c.marks;
        std::vector<std::int64_t> expected;
        for (const char* name : c.found) expected.push_back(id.at(name));
        EXPECT_EQ(idsOf(log->list(filter)), expected) << c.search;
        EXPECT_EQ(log->count(filter), static_cast<std::int64_t>(expected.size())) << c.search;
        std::vector<std::int64_t> visited;
        log->forEachEntry(filter,
                          [&visited](const LogEntry& entry) { visited.push_back(entry.id); });
        EXPECT_EQ(visited, expected) << c.search;
        filter.limit = 1;
        visited.clear();
        log->forEachEntry(filter,
                          [&visited](const LogEntry& entry) { visited.push_back(entry.id); });
        EXPECT_EQ(visited.size(), std::min<std::size_t>(1, expected.size())) << c.search;
    }
    expectNotesIndexSound(path());
}

TEST_F(EntryMarksTest, DeletedEntriesTakeTheirMarksWithThem) {
    auto log = openLog(path());
    const std::int64_t first = log->append(entryWith("Trolls")).id;
    const std::int64_t second = log->append(entryWith("Bandits")).id;
    ASSERT_EQ(log->setMarks(first, true, "fled"), "");
    ASSERT_EQ(log->setMarks(second, true, "fought"), "");
    ASSERT_EQ(log->remove({first}).error, "");
    LogFilter pinned;
    pinned.marks = MarkFilter::Pinned;
    EXPECT_EQ(idsOf(log->list(pinned)), std::vector<std::int64_t>{second});
    LogFilter fled;
    fled.search = "fled";
    EXPECT_EQ(log->count(fled), 0);
    ASSERT_EQ(log->clear().error, "");
    EXPECT_EQ(log->count(pinned), 0);
    expectNotesIndexSound(path());
}

// A log written before pins and notes existed, by the program as it then was: every entry is
// kept as it was, still found by its text, and can be pinned and noted at once.
TEST_F(EntryMarksTest, ALogOfTheVersionBeforeIsBroughtUpToDate) {
    fs::copy_file(std::string(OLVAR_SOURCE_DIR) + "/tests/log/data/version2-log.sqlite", path());
    std::vector<std::pair<std::int64_t, std::string>> before;
    {
        sqlite::Database db(path());
        EXPECT_EQ(schemaVersion(db), 2);
        sqlite::Statement rows(db,
                               "SELECT id, kind || '|' || plain || '|' || rtf FROM entries "
                               "ORDER BY id");
        while (rows.step()) before.emplace_back(rows.integer(0), rows.text(1));
    }
    ASSERT_EQ(before.size(), 6u);

    auto log = openLog(path());
    {
        sqlite::Database db(path());
        EXPECT_EQ(schemaVersion(db), SessionLog::kSchemaVersion);
    }
    for (const auto& [id, was] : before) {
        const LogEntry entry = log->entries(std::vector<std::int64_t>{id}).at(0);
        EXPECT_EQ(entry.kind + "|" + entry.plainText + "|" + entry.rtf, was);
        EXPECT_FALSE(entry.pinned);
        EXPECT_EQ(entry.note, "");
    }
    EXPECT_FALSE(log->entries(std::vector<std::int64_t>{2}).at(0).charts.empty());
    LogFilter brigands;
    brigands.search = "brigands";
    const auto holdingBrigands = std::count_if(before.begin(), before.end(), [](const auto& row) {
        return row.second.find("Brigands") != std::string::npos;
    });
    ASSERT_GT(holdingBrigands, 0);
    EXPECT_EQ(log->count(brigands), holdingBrigands);

    ASSERT_EQ(log->setMarks(3, true, "the elves warned us"), "");
    LogFilter warned;
    warned.search = "warned";
    EXPECT_EQ(idsOf(log->list(warned)), std::vector<std::int64_t>{3});
    EXPECT_TRUE(log->append(entryWith("after the update")).ok());
    log.reset();
    EXPECT_EQ(SessionLog::openForReading(path()).log->count(warned), 1);
    expectNotesIndexSound(path());
}

std::vector<LogEntry> markedEntries() {
    LogEntry first = entryWith("\\b 0:15\\plain\\f2\\fs17  Goblins\\par ");
    first.id = 3;
    first.timeMs = 1'700'000'000'000;
    first.pinned = true;
    first.note = "the *party* fled {north} \\ past Élodie's <b>ford</b>";
    LogEntry second = diceEntry("3d6", "3d6: 4 + 2 + 6 = 12", "12", "30");
    second.id = 4;
    second.timeMs = first.timeMs + 1000;
    return {first, second};
}

TEST(ExportMarks, EveryFormatCarriesThePinAndTheNote) {
    const std::vector<LogEntry> entries = markedEntries();
    const std::string note = entries[0].note;

    const std::string text = exportEntries(entries, ExportFormat::Text);
    EXPECT_EQ(text, entryHeading(entries[0]) + "\nPinned\nNote: " + note + "\n0:15 Goblins\n\n" +
                        entryHeading(entries[1]) + "\n3d6: 4 + 2 + 6 = 12\nResult 12, total 30\n");

    const nlohmann::json json = nlohmann::json::parse(exportEntries(entries, ExportFormat::Json));
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[0]["pinned"], true);
    EXPECT_EQ(json[0]["note"], note);
    EXPECT_EQ(json[1]["pinned"], false);
    EXPECT_EQ(json[1]["note"], "");

    if (!testing::pandocInstalled()) GTEST_SKIP() << "pandoc is not installed";
    for (const auto& [format, reader] : std::vector<std::pair<ExportFormat, std::string>>{
             {ExportFormat::Markdown, "markdown-smart"}, {ExportFormat::Rtf, "rtf"}}) {
        const std::string read = testing::pandocRead(exportEntries(entries, format), reader);
        const std::size_t heading = read.find(entryHeading(entries[0]));
        const std::size_t pinned = read.find("Pinned");
        const std::size_t noted = read.find("Note: " + note);
        const std::size_t body = read.find("0:15 Goblins");
        EXPECT_NE(heading, std::string::npos) << reader << "\n" << read;
        EXPECT_NE(noted, std::string::npos) << reader << "\n" << read;
        EXPECT_LT(heading, pinned) << reader;
        EXPECT_LT(pinned, noted) << reader;
        EXPECT_LT(noted, body) << reader;
        // The second entry bears neither mark.
        EXPECT_EQ(read.find("Pinned", pinned + 1), std::string::npos) << reader;
        EXPECT_EQ(read.find("Note:", noted + 1), std::string::npos) << reader;
    }
}

}  // namespace
}  // namespace olvar::log
