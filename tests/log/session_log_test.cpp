// SPDX-License-Identifier: MIT
// Appending, reading, listing, searching and deleting in the session log.
#include <gtest/gtest.h>

#include <algorithm>

#include "log/log_fixture.h"
#include "log/session_log.h"
#include "support/result_entries.h"

namespace olvar::log {
namespace {

using SessionLogTest = testing::LogFolder;

// The empty ChartStore leaves the entry without charts, so a test that needs some sets
// entry.charts itself. The three choices come back as still, hours and season. The body is RTF, so
// its control words don't reach the plain text.
LogEntry chartEntry(const std::string& kind, const std::string& body) {
    RollChoices choices{true, "3", "Winter"};
    return resultEntry(kind, body, ChartStore{}, choices);
}

// Like the filter helpers below, this sets its own field and leaves the others at their defaults,
// which narrow nothing.
LogFilter searching(const std::string& words) {
    LogFilter filter;
    filter.search = words;
    return filter;
}
LogFilter ofKind(const std::string& kind) {
    LogFilter filter;
    filter.kind = kind;
    return filter;
}
LogFilter kindAndSearch(const std::string& kind, const std::string& words) {
    LogFilter filter = searching(words);
    filter.kind = kind;
    return filter;
}
LogFilter inSession(std::int64_t session) {
    LogFilter filter;
    filter.session = session;
    return filter;
}
LogFilter since(std::int64_t ms) {
    LogFilter filter;
    filter.sinceMs = ms;
    return filter;
}
// A limit of 0 means no limit.
LogFilter limited(int limit) {
    LogFilter filter;
    filter.limit = limit;
    return filter;
}

// Keeps the order of the summaries, so comparing the result with a list of ids checks the sorting
// as well as the selection.
std::vector<std::int64_t> idsOf(const std::vector<EntrySummary>& summaries) {
    std::vector<std::int64_t> ids;
    for (const EntrySummary& summary : summaries) ids.push_back(summary.id);
    return ids;
}

TEST_F(SessionLogTest, AnEntryReadsBackWithEveryField) {
    auto log = openLog(path());
    // In RTF one space after a control word ends it and is not text. Of the two spaces after \fs17
    // the second therefore remains, and the plain text expected below is "0:15 Goblins", with
    // nothing left of the closing \par.
    LogEntry entry = chartEntry(kKindGenerate, "\\b 0:15\\plain\\f2\\fs17  Goblins\\par ");
    // One chart has a full-length hash and the other an empty one; both must come back unchanged
    // and in this order.
    entry.charts = {{"Main", "Forest", "/charts/Forest.oen", std::string(64, 'a')},
                    {"Social/Culture", "Elves", "/charts/Elves.oes", ""}};
    const AppendOutcome appended = log->append(entry);
    ASSERT_TRUE(appended.ok()) << appended.error;

    // entries takes either ids or a LogFilter, so the vector type is spelled out to choose reading
    // by id.
    const std::vector<LogEntry> read = log->entries(std::vector<std::int64_t>{appended.id});
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].id, appended.id);
    EXPECT_EQ(read[0].session, log->session());
    // The time comes from the fixture's clock, which stands still unless a test moves now_, so an
    // exact comparison works.
    EXPECT_EQ(read[0].timeMs, now_);
    EXPECT_EQ(read[0].kind, "generate");
    EXPECT_EQ(read[0].still, true);
    EXPECT_EQ(read[0].hours, "3");
    EXPECT_EQ(read[0].season, "Winter");
    EXPECT_EQ(read[0].charts, entry.charts);
    EXPECT_EQ(read[0].rtf, entry.rtf);
    EXPECT_EQ(read[0].plainText, "0:15 Goblins");
}

TEST_F(SessionLogTest, ADiceRollKeepsItsPartsResultAndTotal) {
    auto log = openLog(path());
    // The total is stored as given, not worked out from the parts: the dice add up to 12 while the
    // total is 30. The plain text is the parts, a newline, then the result and total.
    const AppendOutcome appended = log->append(diceEntry("3d6", "3d6: 4 + 2 + 6 = 12", "12", "30"));
    const LogEntry read = log->entries(std::vector<std::int64_t>{appended.id}).at(0);
    EXPECT_EQ(read.kind, "dice");
    // A dice roll has no such choice, which is kept apart from false.
    EXPECT_EQ(read.still, std::nullopt);
    EXPECT_EQ(read.rolled, "3d6");
    EXPECT_EQ(read.parts, "3d6: 4 + 2 + 6 = 12");
    EXPECT_EQ(read.result, "12");
    EXPECT_EQ(read.total, "30");
    EXPECT_EQ(read.plainText, "3d6: 4 + 2 + 6 = 12\nResult 12, total 30");
}

// Two connections on one file, as two windows: both append, each in a session of its own, and
// the list shows the newer session first, each session newest first.
TEST_F(SessionLogTest, TwoWritersAppendToOneFileInSessionsOfTheirOwn) {
    auto first = openLog(path());
    auto second = openLog(path());
    const auto a1 = first->append(chartEntry(kKindSocial, "a1")).id;
    const auto b1 = second->append(chartEntry(kKindSocial, "b1")).id;
    const auto a2 = first->append(chartEntry(kKindSocial, "a2")).id;
    const auto b2 = second->append(chartEntry(kKindSocial, "b2")).id;
    EXPECT_NE(first->session(), second->session());
    // Appending went a1, b1, a2, b2, so ordering by id alone would give b2, a2, b1, a1. The
    // session comes first in the order, which brings b1 ahead of a2. The clock isn't moved here,
    // so the times can't decide it.
    EXPECT_EQ(idsOf(first->list({})), (std::vector<std::int64_t>{b2, b1, a2, a1}));
    const std::vector<EntrySummary> listed = second->list({});
    EXPECT_EQ(listed[0].firstLine, "b2");
    EXPECT_EQ(listed[0].session, second->session());
}

TEST_F(SessionLogTest, ListLinesAreTheFirstLineWithText) {
    auto log = openLog(path());
    // The leading \par makes an empty first line, which is skipped. The blanks around the next
    // line are trimmed, and "Rain" falls on a line of its own.
    log->append(chartEntry(kKindWeather, "\\par   Cold, windy  \\par Rain"));
    EXPECT_EQ(log->list({}).at(0).firstLine, "Cold, windy");
}

TEST_F(SessionLogTest, FiltersSelectBySearchKindSessionTimeAndLimit) {
    {
        // This log is closed before the next one opens, so its entry belongs to an earlier
        // session. No case below expects that entry; only the unfiltered list at the end counts
        // it.
        auto earlier = openLog(path());
        earlier->append(chartEntry(kKindTerrain, "Rocky hills"));
    }
    // One minute later by the fixture's clock. The four entries below carry exactly now_, so the
    // "since a time" case also shows that the bound is inclusive and leaves out the earlier entry.
    now_ += 60'000;
    auto log = openLog(path());
    const auto goblins = log->append(chartEntry(kKindGenerate, "Goblins on the road")).id;
    const auto wolves = log->append(chartEntry(kKindGenerate, "Grey wolves, hungry")).id;
    const auto rain = log->append(chartEntry(kKindWeather, "Rain, caf\\u233\\'e9 weather")).id;
    const auto roll = log->append(diceEntry("d20", "d20: 17", "17", "17")).id;

    struct Case {
        const char* what;
        LogFilter filter;
        std::vector<std::int64_t> expected;
    };
    // Expected ids are newest first. The wildcard cases would find something if the signs were
    // taken as SQL patterns: "o_d" would match the "oad" in "road", and "%" every entry. The
    // query-language case is three words that must all occur, and no entry holds them all.
    const std::vector<Case> cases{
        {"one word", searching("wolves"), {wolves}},
        {"a prefix", searching("gob"), {goblins}},
        {"all words must occur", searching("grey hungry"), {wolves}},
        {"words in any case", searching("RAIN"), {rain}},
        {"without accents", searching("cafe"), {rain}},
        {"no match", searching("dragons"), {}},
        {"inside a word", searching("olves"), {wolves}},
        {"inside a word in any case", searching("OBLIN"), {goblins}},
        {"inside a word and at the start of one", searching("grey ungr"), {wolves}},
        {"inside a word with a sign after it", searching("ves,"), {wolves}},
        {"the wildcards of a pattern are characters", searching("o_d"), {}},
        {"a per cent sign is a character", searching("%"), {}},
        {"a backslash is a character", searching("\\"), {}},
        {"signs of the query language are words", searching("\"wolves OR* (NEAR"), {}},
        {"a kind", ofKind("generate"), {wolves, goblins}},
        {"a kind and a word", kindAndSearch("generate", "road"), {goblins}},
        {"the session", inSession(log->session()), {roll, rain, wolves, goblins}},
        {"since a time", since(now_), {roll, rain, wolves, goblins}},
        {"a limit", limited(2), {roll, rain}},
        {"dice", ofKind("dice"), {roll}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(idsOf(log->list(c.filter)), c.expected) << c.what;
        // The count ignores the limit: limited(2) lists two entries but counts all five in the
        // file.
        EXPECT_EQ(log->count(c.filter), c.filter.limit ? 5 : std::ssize(c.expected)) << c.what;
    }
    EXPECT_EQ(log->list({}).size(), 5u);
}

TEST_F(SessionLogTest, DeletedEntriesAreGoneFromListSearchAndReading) {
    auto log = openLog(path());
    const auto keep = log->append(chartEntry(kKindWater, "Clear spring")).id;
    LogEntry withCharts = chartEntry(kKindWater, "Muddy pool");
    // This entry has the highest id, which SQLite can hand out again once the row is deleted.
    // Chart rows left behind would then attach themselves to the next entry, which is what the
    // last check looks for.
    withCharts.charts = {{"Water Source", "Pools", "/p.oes", "ab"}};
    const auto gone = log->append(withCharts).id;
    EXPECT_EQ(log->remove({gone}).error, "");
    EXPECT_EQ(idsOf(log->list({})), std::vector<std::int64_t>{keep});
    EXPECT_TRUE(log->list(searching("muddy")).empty());
    // An id that no longer exists is left out of the result.
    EXPECT_TRUE(log->entries(std::vector<std::int64_t>{gone}).empty());

    // A later entry does not inherit the deleted one's charts.
    const auto later = log->append(chartEntry(kKindWater, "Stream")).id;
    EXPECT_TRUE(log->entries(std::vector<std::int64_t>{later}).at(0).charts.empty());
}

TEST_F(SessionLogTest, ClearEmptiesTheLogAndAppendingGoesOn) {
    auto other = openLog(path());
    // Appending first puts this connection's session on file, so that clearing through the other
    // connection takes it away.
    other->append(chartEntry(kKindVegetation, "Oaks"));
    auto log = openLog(path());
    log->append(chartEntry(kKindVegetation, "Pines"));
    EXPECT_EQ(log->clear().error, "");
    EXPECT_EQ(log->count({}), 0);
    EXPECT_TRUE(log->list(searching("pines")).empty());
    const AppendOutcome after = log->append(chartEntry(kKindVegetation, "Birches"));
    ASSERT_TRUE(after.ok()) << after.error;
    EXPECT_EQ(log->list({}).at(0).session, log->session());

    // The other program's session went with the clearing; it goes on appending all the same.
    const AppendOutcome otherAfter = other->append(chartEntry(kKindVegetation, "Elms"));
    ASSERT_TRUE(otherAfter.ok()) << otherAfter.error;
    // Only "Elms" counts, as "Oaks" went with the clearing. The session is asked for after the
    // append, so the check holds whether or not its number has changed.
    EXPECT_EQ(log->count(inSession(other->session())), 1);
}

// A batch of more entries (and of their charts) than go in by one statement, charts and all:
// nothing of it is there for another connection before the commit, all of it after, as append
// gave it.
TEST_F(SessionLogTest, ABatchIsOnDiskWholeAtItsCommitAndNotBefore) {
    auto log = openLog(path());
    auto reader = openLog(path());
    ASSERT_EQ(log->beginBatch(), "");
    std::vector<std::int64_t> ids;
    // Every third entry from 0 to 2610 says "wolves", which makes the 871 found below. The 1307
    // even ones carry two charts each, 2614 in all.
    for (int i = 0; i < 2613; ++i) {
        LogEntry entry = chartEntry(
            kKindGenerate, "Entry " + std::to_string(i) + (i % 3 == 0 ? " wolves" : " deer"));
        if (i % 2 == 0)
            entry.charts = {{"Main", "Forest", "/c/Forest.oen", std::to_string(i)},
                            {"Social/Culture", "Elves", "/c/Elves.oes", "b"}};
        const AppendOutcome appended = log->append(entry);
        ASSERT_TRUE(appended.ok()) << appended.error;
        // The ids are given out before the commit and must still be right after it.
        ids.push_back(appended.id);
    }
    EXPECT_EQ(reader->count({}), 0);
    ASSERT_EQ(log->commitBatch().error, "");
    EXPECT_FALSE(log->inBatch());

    EXPECT_EQ(reader->count({}), 2613);
    EXPECT_EQ(reader->count(searching("wolves")), 871);
    const std::vector<LogEntry> read = reader->entries(ids);
    ASSERT_EQ(read.size(), ids.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].id, ids[i]);
        EXPECT_EQ(read[i].session, log->session());
        // rfind with position 0 tests for a prefix. "Entry 1" also begins "Entry 10", so the id
        // check above is what pins down the entry.
        EXPECT_EQ(firstLine(read[i].plainText).rfind("Entry " + std::to_string(i), 0), 0u);
        ASSERT_EQ(read[i].charts.size(), i % 2 == 0 ? 2u : 0u) << i;
        if (i % 2 == 0) {
            // The hash differs from entry to entry, so a chart attached to the wrong one would
            // show.
            EXPECT_EQ(read[i].charts[0].sha256, std::to_string(i));
        }
    }
    // One after the batch goes on with the next id, in the same session.
    const AppendOutcome after = log->append(chartEntry(kKindWater, "Spring"));
    EXPECT_EQ(after.id, ids.back() + 1);
    EXPECT_EQ(reader->count(inSession(log->session())), 2614);
}

TEST_F(SessionLogTest, AnUncommittedBatchLeavesNothingBehind) {
    {
        auto log = openLog(path());
        ASSERT_EQ(log->beginBatch(), "");
        // The scope ends without commitBatch, so closing the log has to drop the entries. The log
        // opened afterwards sees only what reached the file.
        for (int i = 0; i < 300; ++i) log->append(chartEntry(kKindGenerate, "Lost"));
    }
    auto log = openLog(path());
    EXPECT_EQ(log->count({}), 0);
    EXPECT_TRUE(log->list(searching("lost")).empty());
}

// Read one at a time, the entries are those read whole, in the same order; without charts they
// come without them.
TEST_F(SessionLogTest, EntriesReadOneAtATimeAreTheSameAsReadWhole) {
    auto log = openLog(path());
    for (int i = 0; i < 7; ++i) {
        LogEntry entry = chartEntry(i % 2 ? kKindMain : kKindWater, "Item " + std::to_string(i));
        // The entries get 0, 1, 2, 0, 1, 2, 0 charts, so reading one at a time must tell where one
        // entry's charts end and the next one's begin, including entries with none.
        entry.charts.assign(static_cast<std::size_t>(i % 3),
                            {"Main", "Forest", "/c/" + std::to_string(i), "h"});
        log->append(entry);
    }
    // The seven entries are read in full, then as the three odd ones, then as the newest three.
    for (const LogFilter& filter : {LogFilter{}, ofKind(kKindMain), limited(3)}) {
        const std::vector<LogEntry> whole = log->entries(filter);
        std::vector<LogEntry> streamed;
        log->forEachEntry(filter, [&](const LogEntry& entry) { streamed.push_back(entry); });
        ASSERT_EQ(streamed.size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(streamed[i].id, whole[i].id);
            EXPECT_EQ(streamed[i].rtf, whole[i].rtf);
            EXPECT_EQ(streamed[i].charts, whole[i].charts) << streamed[i].id;
        }
        std::size_t without = 0;
        log->forEachEntry(
            filter,
            [&](const LogEntry& entry) {
                EXPECT_TRUE(entry.charts.empty());
                // The counter is both the index into the whole reading and, after the loop, the
                // number of entries delivered.
                EXPECT_EQ(entry.plainText, whole[without++].plainText);
            },
            SessionLog::Charts::Without);
        EXPECT_EQ(without, whole.size());
    }
    EXPECT_EQ(log->entries(limited(3)).size(), 3u);
    EXPECT_EQ(log->check(), std::vector<std::string>{});
}

TEST(SearchQuery, EachWordIsQuotedAndMatchedAsAPrefix) {
    EXPECT_EQ(searchQuery("  grey  wolf "), "\"grey\"* \"wolf\"*");
    // A quote inside a word is doubled, and the word is then put in quotes itself, so "hi" with
    // its own quotes ends up with three on either side. The star stays outside, where it asks for
    // a prefix.
    EXPECT_EQ(searchQuery("say \"hi\""), "\"say\"* \"\"\"hi\"\"\"*");
    EXPECT_EQ(searchQuery("   "), "");
}

TEST(FirstLine, SkipsBlankLinesAndTrims) {
    EXPECT_EQ(firstLine("\n \t\n  two words \nthree"), "two words");
    // The \r left before each \n counts as blank, so Windows line ends don't make a line with
    // text.
    EXPECT_EQ(firstLine("\r\n\r\nlast"), "last");
    EXPECT_EQ(firstLine(" \n "), "");
}

}  // namespace
}  // namespace olvar::log
