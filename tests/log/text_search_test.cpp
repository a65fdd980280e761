// SPDX-License-Identifier: MIT
// A search finds a word at the start of a word or anywhere inside the text: whatever the log's
// kept words narrow, the entries found are those the plain rule gives, read straight off the
// whole table.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

#include "log/log_fixture.h"
#include "log/session_log.h"
#include "log/sqlite_db.h"
#include "log/text_words.h"

namespace olvar::log {
namespace {

using TextSearchTest = testing::LogFolder;

LogEntry plainEntry(const std::string& plain) {
    LogEntry entry;
    entry.kind = kKindGenerate;
    entry.rtf = "{\\rtf1 x}";
    entry.plainText = plain;
    return entry;
}

// The rule itself, asked of every entry of the file: each word at the start of a word by the
// full-text index, or anywhere in the text by SQLite's own LIKE (its % _ and \ taken as
// themselves); all in the text, or all in the note.
std::set<std::int64_t> byTheRule(const std::string& file, const std::string& words) {
    sqlite::Database db(file, sqlite::Access::ReadOnly);
    std::string inText;
    std::string inNote;
    std::vector<std::string> texts;
    std::vector<std::string> notes;
    for (const SearchWord& word : searchWords(words)) {
        inText += std::string(inText.empty() ? "" : " AND ") +
                  "(id IN (SELECT rowid FROM entries_fts WHERE entries_fts MATCH ?) OR "
                  "plain LIKE ? ESCAPE '\\')";
        inNote += std::string(inNote.empty() ? "" : " AND ") +
                  "(id IN (SELECT rowid FROM entry_marks_fts WHERE entry_marks_fts MATCH ?) OR "
                  "id IN (SELECT entry FROM entry_marks WHERE note LIKE ? ESCAPE '\\'))";
        texts.insert(texts.end(), {word.prefixQuery, word.pattern});
        notes.insert(notes.end(), {word.prefixQuery, word.pattern});
    }
    // A search of blanks alone takes every entry.
    sqlite::Statement select(
        db, inText.empty() ? "SELECT id FROM entries"
                           : "SELECT id FROM entries WHERE (" + inText + ") OR (" + inNote + ")");
    int index = 1;
    for (const std::string& text : texts) select.bind(index++, text);
    for (const std::string& note : notes) select.bind(index++, note);
    std::set<std::int64_t> ids;
    while (select.step()) ids.insert(select.integer(0));
    return ids;
}

std::set<std::int64_t> listed(SessionLog& log, const std::string& words, int limit = 0) {
    LogFilter filter;
    filter.search = words;
    filter.limit = limit;
    std::set<std::int64_t> ids;
    for (const EntrySummary& entry : log.list(filter)) ids.insert(entry.id);
    return ids;
}

std::int64_t counted(SessionLog& log, const std::string& words) {
    LogFilter filter;
    filter.search = words;
    return log.count(filter);
}

// Every search gives the rule's entries, in the list, its count, and a whole-entry reading.
void expectTheRule(SessionLog& log, const std::string& file, const std::string& words) {
    const std::set<std::int64_t> expected = byTheRule(file, words);
    EXPECT_EQ(listed(log, words), expected) << words;
    EXPECT_EQ(counted(log, words), static_cast<std::int64_t>(expected.size())) << words;
    LogFilter filter;
    filter.search = words;
    std::set<std::int64_t> read;
    log.forEachEntry(filter, [&read](const LogEntry& entry) { read.insert(entry.id); });
    EXPECT_EQ(read, expected) << words;
}

TEST_F(TextSearchTest, EveryKindOfWordFindsWhatTheRuleFinds) {
    auto log = openLog(path());
    const std::vector<std::string> texts{
        "Wolves of the Greywood, lean and bold",
        "werewolves at dusk; a patrol of wardens",
        "the barrow-field of T\xC3\xA6rnhold, hunting by night (size 51)",
        "W\xC3\x96LVES in capitals, with an umlaut",
        std::string("before a NUL\0wolves after it", 28),
        "Will-o'-the-wisps over the peat bog",
        "a dragon's hoard (size 12)",
        "bytes x\xFFy that are not UTF-8",
        "tab\tseparated\nlines\r\nand\vmore\fblanks",
        "caf\xC3\xA9 au lait",
        "100% sure_thing back\\slash",
        "the \xE2\x84\xAA"
        "elvin sign and a kelvin",
        "\"quoted\" words and \"\"doubled\"\" quotes",
        "gnolls, kobolds and trolls; a troll-bridge",
    };
    // Half appended one by one, half in a batch: both keep their words.
    for (std::size_t i = 0; i < texts.size(); i += 2) {
        ASSERT_TRUE(log->append(plainEntry(texts[i])).ok());
    }
    std::vector<LogEntry> batch;
    for (std::size_t i = 1; i < texts.size(); i += 2) batch.push_back(plainEntry(texts[i]));
    log->appendAll(std::move(batch));
    // Enough words holding "zq" that the texts are read for it rather than the index asked.
    std::string many;
    for (int i = 0; i < 60; ++i) many += "zq" + std::to_string(i) + "x ";
    ASSERT_TRUE(log->append(plainEntry(many)).ok());
    ASSERT_EQ(log->setMarks(1, true, "the party fled from werewolves"), "");
    ASSERT_EQ(log->setMarks(3, false, "sure of it"), "");

    for (const char* words : {"olves",
                              "OLVES",
                              "wolves",
                              "wol",
                              "lves",
                              "o'-the",
                              "'-th",
                              "s,",
                              "(size",
                              "size",
                              "12)",
                              "51)",
                              "\xC3\xB6lves",
                              "T\xC3\xA6rn",
                              "\xC3\xA6rn",
                              "rnhold",
                              "field",
                              "-field",
                              "e",
                              "x",
                              "y",
                              "%",
                              "_",
                              "\\",
                              "sure_",
                              "0%",
                              "k\\sl",
                              "party",
                              "arty",
                              "fled olves",
                              "af\xC3\xA9",
                              "f\xC3\xA9",
                              "lait",
                              "ait",
                              "kelvin",
                              "elvin",
                              "\xE2\x84\xAA",
                              "\"quoted\"",
                              "\"\"doubled",
                              "uot",
                              "troll",
                              "roll-b",
                              "oll",
                              "bridge",
                              "wolves dusk",
                              "were olves",
                              "zq",
                              "zq3",
                              "q3x",
                              "zq59x",
                              "NUL",
                              "after",
                              "fter",
                              "ines",
                              "ore",
                              "blank",
                              "dragons",
                              "nothing-at-all",
                              "at",
                              "a",
                              "of"})
        expectTheRule(*log, path(), words);
}

// Texts drawn from an alphabet with a fixed seed, and words to search for in them.
struct DrawnSearches {
    std::uint32_t seed;
    std::vector<std::string> signs;
    int texts;
    int rounds;                 // each gives the words cut out of a text and one made up
    std::size_t longestCut;     // in bytes
    std::size_t longestMadeUp;  // in signs
};

// Puts the drawn texts into the log and gives the drawn words.
std::vector<std::string> drawTextsAndWords(SessionLog& log, const DrawnSearches& how) {
    std::mt19937 draw(how.seed);
    const auto pick = [&draw](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(draw);
    };
    std::vector<std::string> texts;
    std::vector<LogEntry> batch;
    for (int i = 0; i < how.texts; ++i) {
        std::string text;
        const std::size_t length = 5 + pick(40);
        for (std::size_t k = 0; k < length; ++k) text += how.signs[pick(how.signs.size())];
        texts.push_back(text);
        batch.push_back(plainEntry(text));
    }
    log.appendAll(std::move(batch));
    std::vector<std::string> words;
    for (int i = 0; i < how.rounds; ++i) {
        const std::string& text = texts[pick(texts.size())];
        const std::size_t from = pick(text.size());
        std::istringstream in(text.substr(from, 1 + pick(how.longestCut)));
        for (std::string word; in >> word;) words.push_back(word);
        std::string madeUp;
        for (std::size_t k = 0; k < 1 + pick(how.longestMadeUp); ++k)
            madeUp += how.signs[pick(how.signs.size())];
        words.push_back(madeUp);
    }
    return words;
}

// Texts and words drawn from a small alphabet of letters in both cases, signs, blanks and
// bytes beyond ASCII, with a fixed seed: words cut out of the texts and words made up.
TEST_F(TextSearchTest, DrawnTextsAndWordsFindWhatTheRuleFinds) {
    auto log = openLog(path());
    const std::vector<std::string> words =
        drawTextsAndWords(*log, {20270101,
                                 {"a", "b", "A", "B", "o", "l", "1", "-", "'", ",", "%", "_", " ",
                                  " ", "\n", "\xC3\xA9", "\xC3\x89", "\xE2\x80\x94"},
                                 150,
                                 150,
                                 6,
                                 4});
    for (const std::string& word : words) expectTheRule(*log, path(), word);
    expectTheRule(*log, path(), words[0] + " " + words[1]);
}

// Words of one letter or digit, of signs alone, and beyond ASCII (combining marks, letters with
// and without accents in both cases, letters that fold to others) find what the rule finds: the
// letters and digits held by enough words that the index's words holding them are too many to
// ask for.
TEST_F(TextSearchTest, LettersDigitsSignsAndWordsBeyondAsciiFindWhatTheRuleFinds) {
    auto log = openLog(path());
    const std::vector<std::string> texts{
        "Cafe\xCC\x81 (with a combining acute) and a caf\xC3\xA9",
        "\xC3\x89"
        "COLE des \xC3\xA9l\xC3\xA8ves, \xC3\xA9"
        "cole",
        "stra\xC3\x9F"
        "e and STRASSE; \xC3\x86sir \xC3\xA6sir",
        "\xC4\xB0stanbul, istanbul, ISTANBUL",
        "\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3 and "
        "\xCF\x83\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x82",
        "dashes \xE2\x80\x94 and \xE2\x80\x93, an ellipsis\xE2\x80\xA6 !?! & * ; ( ) .",
        "3 orcs, 12 goblins, 7 wolves: 22 in all (1d6+2)",
        "a lone \xC3\xA6 and \xCC\x81 alone",
        std::string("before \xE2\x80\x94 a NUL\0after \xC3\xA9t\xC3\xA9 \xE2\x80\x94", 28),
        "bytes \xFF\xFE and a stray \xA9 that are not UTF-8 \xC2\xA9",
        "nothing special here",
    };
    for (const std::string& text : texts) ASSERT_TRUE(log->append(plainEntry(text)).ok());
    // More words holding each letter and digit than the index is asked for, spread over a few
    // entries so that each letter is in some of them only.
    std::vector<LogEntry> batch;
    for (int part = 0; part < 4; ++part) {
        std::string words;
        for (char c = 'a'; c <= 'z'; ++c) {
            if ((c - 'a') % 4 == part) continue;
            for (int n = 0; n < 40; ++n) words += std::string(1, c) + "v" + std::to_string(n) + " ";
        }
        for (char c = '0'; c <= '9'; ++c) {
            if ((c - '0') % 4 == part) continue;
            for (int n = 0; n < 40; ++n)
                words += std::string("k") + c + "x" + std::to_string(n) + " ";
        }
        batch.push_back(plainEntry(words));
    }
    log->appendAll(std::move(batch));
    ASSERT_EQ(log->setMarks(2, false, "\xC3\xA9tude \xE2\x80\x94 a note"), "");

    std::vector<std::string> words{"\xC3\x89",
                                   "\xC3\xA9",
                                   "e\xCC\x81",
                                   "\xCC\x81",
                                   "Cafe\xCC\x81",
                                   "\xC3\xA9"
                                   "cole",
                                   "\xC3\x89"
                                   "COLE",
                                   "\xC3\xA8",
                                   "\xC3\x9F",
                                   "ss",
                                   "\xC3\x86",
                                   "\xC3\xA6",
                                   "\xC4\xB0",
                                   "\xC4\xB0stanbul",
                                   "\xCE\xA3",
                                   "\xCF\x83",
                                   "\xCF\x82",
                                   "\xCE\xAF",
                                   "\xE2\x80\x94",
                                   "\xE2\x80\x93",
                                   "\xE2\x80\xA6",
                                   "!?!",
                                   "!",
                                   "?",
                                   "&",
                                   "*",
                                   ";",
                                   "(",
                                   ")",
                                   ".",
                                   ",",
                                   ":",
                                   "+",
                                   "(1d6+2)",
                                   "\xC3\xA9t\xC3\xA9",
                                   "\xFF",
                                   "\xA9",
                                   "\xC2\xA9",
                                   "\xFF\xFE",
                                   "\xC3\xA9 \xE2\x80\x94",
                                   "\xE2\x80\x94 note",
                                   "e ,",
                                   "\xF0\x9F\x90\xBA"};
    for (char c = 'a'; c <= 'z'; ++c) {
        words.emplace_back(1, c);
        words.emplace_back(1, static_cast<char>(c - 'a' + 'A'));
    }
    for (char c = '0'; c <= '9'; ++c) words.emplace_back(1, c);
    for (const std::string& word : words) expectTheRule(*log, path(), word);
}

// The same with a richer alphabet than the drawn texts above: combining marks, letters that fold
// to others, signs, and letters and digits held by many words.
TEST_F(TextSearchTest, DrawnTextsBeyondAsciiFindWhatTheRuleFinds) {
    auto log = openLog(path());
    const std::vector<std::string> words = drawTextsAndWords(
        *log,
        {20270102,
         {"a",        "E",        "e",        "o",        "1",        "7",        "-",
          "(",        ")",        ",",        ".",        "!",        " ",        " ",
          "\xCC\x81", "\xC3\xA9", "\xC3\x89", "\xC3\x9F", "\xCF\x82", "\xCE\xA3", "\xE2\x80\x94",
          "\xC3\xA6", "\xA9"},
         200,
         100,
         5,
         3});
    for (const char* word : {"a", "e", "E", "o", "1", "7"}) expectTheRule(*log, path(), word);
    for (const std::string& word : words) expectTheRule(*log, path(), word);
    expectTheRule(*log, path(), words[0] + " " + words[1]);
}

// A search asked again after the log has changed, by this program or another, finds the change.
TEST_F(TextSearchTest, ASearchAskedAgainFindsWhatChangedMeanwhile) {
    auto log = openLog(path());
    ASSERT_TRUE(log->append(plainEntry("an \xC3\xA9tude")).ok());
    EXPECT_EQ(counted(*log, "\xC3\xA9"), 1);
    const std::int64_t own = log->append(plainEntry("caf\xC3\xA9")).id;
    EXPECT_EQ(counted(*log, "\xC3\xA9"), 2);
    std::int64_t other = 0;
    {
        auto another = openLog(path());
        other = another->append(plainEntry("\xC3\xA9t\xC3\xA9")).id;
    }
    EXPECT_EQ(listed(*log, "\xC3\xA9"), byTheRule(path(), "\xC3\xA9"));
    EXPECT_EQ(counted(*log, "\xC3\xA9"), 3);
    ASSERT_TRUE(log->remove({own}).ok());
    EXPECT_EQ(counted(*log, "\xC3\xA9"), 2);
    {
        auto another = openLog(path());
        ASSERT_TRUE(another->remove({other}).ok());
    }
    EXPECT_EQ(counted(*log, "\xC3\xA9"), 1);
    EXPECT_EQ(listed(*log, "\xC3\xA9"), byTheRule(path(), "\xC3\xA9"));
}

// A word of signs alone, or beyond ASCII, stays found in the entries left when another entry
// holding it is removed, and goes with the last one.
TEST_F(TextSearchTest, RemovingAnEntryKeepsTheWordsOthersStillHold) {
    auto log = openLog(path());
    const std::int64_t first = log->append(plainEntry("a \xE2\x80\x94 and \xC3\xA6")).id;
    const std::int64_t second = log->append(plainEntry("b \xE2\x80\x94 and \xC3\xA6")).id;
    ASSERT_TRUE(log->remove({first}).ok());
    for (const char* word : {"\xE2\x80\x94", "\xC3\xA6", "and"}) {
        EXPECT_EQ(listed(*log, word), (std::set<std::int64_t>{second})) << word;
        expectTheRule(*log, path(), word);
    }
    ASSERT_TRUE(log->remove({second}).ok());
    sqlite::Database db(path(), sqlite::Access::ReadOnly);
    sqlite::Statement words(db, "SELECT count(*) FROM text_words");
    words.step();
    EXPECT_EQ(words.integer(0), 0);
    const std::int64_t again = log->append(plainEntry("c \xE2\x80\x94")).id;
    EXPECT_EQ(listed(*log, "\xE2\x80\x94"), (std::set<std::int64_t>{again}));
}

// The kept words follow what the log holds: a removed entry's words go unless another entry
// holds them, and a cleared log keeps none.
TEST_F(TextSearchTest, TheKeptWordsFollowRemovalsAndClearing) {
    auto log = openLog(path());
    const std::int64_t werewolves = log->append(plainEntry("werewolves at dusk")).id;
    const std::int64_t wolves = log->append(plainEntry("wolves at dawn")).id;
    const auto kept = [this] {
        sqlite::Database db(path(), sqlite::Access::ReadOnly);
        sqlite::Statement words(db, "SELECT CAST(word AS TEXT) FROM text_words ORDER BY 1");
        std::vector<std::string> found;
        while (words.step()) found.push_back(words.text(0));
        return found;
    };
    EXPECT_EQ(kept(), (std::vector<std::string>{"at", "dawn", "dusk", "werewolves", "wolves"}));
    ASSERT_TRUE(log->remove({werewolves}).ok());
    EXPECT_EQ(kept(), (std::vector<std::string>{"at", "dawn", "wolves"}));
    EXPECT_EQ(listed(*log, "olves"), (std::set<std::int64_t>{wolves}));
    ASSERT_TRUE(log->clear().ok());
    EXPECT_TRUE(kept().empty());
    const std::int64_t again = log->append(plainEntry("werewolves again")).id;
    EXPECT_EQ(listed(*log, "rewol"), (std::set<std::int64_t>{again}));
}

// A page of a common word stops at its limit, newest first, and a rare word's few entries come
// in the same order.
TEST_F(TextSearchTest, APageOfASearchIsItsNewestEntries) {
    auto log = openLog(path());
    std::vector<LogEntry> batch;
    for (int i = 0; i < 300; ++i)
        batch.push_back(
            plainEntry(i % 100 == 7 ? "a rare werewolf" : "common wolves " + std::to_string(i)));
    log->appendAll(std::move(batch));
    for (const char* words : {"olves", "wolves", "rewol", "werewolf", "mmon"}) {
        const std::set<std::int64_t> all = byTheRule(path(), words);
        LogFilter filter;
        filter.search = words;
        filter.limit = 10;
        const std::vector<EntrySummary> page = log->list(filter);
        std::vector<std::int64_t> newest(all.rbegin(), all.rend());
        newest.resize(std::min<std::size_t>(newest.size(), 10));
        std::vector<std::int64_t> ids;
        for (const EntrySummary& entry : page) ids.push_back(entry.id);
        EXPECT_EQ(ids, newest) << words;
    }
}

// Each word told comes back with its number, a word never told with none, across the table's
// growth and after clearing.
TEST(KnownWordsTest, GivesEachWordToldItsNumber) {
    KnownWords known;
    for (std::int64_t round = 0; round < 2; ++round) {
        const auto number = [round](int i) { return 3 * std::int64_t{i} + 1 + round; };
        for (int i = 0; i < 5000; ++i) {
            const std::string word = "w" + std::to_string(i);
            EXPECT_EQ(known.find(word), 0) << round << " " << i;
            known.add(word, number(i));
        }
        for (int i = 0; i < 5000; i += 7)
            EXPECT_EQ(known.find("w" + std::to_string(i)), number(i)) << round << " " << i;
        EXPECT_EQ(known.find(std::string("w1\0", 3)), 0);
        known.add(std::string("w1\0", 3), 99999);
        EXPECT_EQ(known.find(std::string("w1\0", 3)), 99999);
        EXPECT_EQ(known.find("w1"), number(1));
        known.clear();
        EXPECT_EQ(known.find("w7"), 0);
    }
}

}  // namespace
}  // namespace olvar::log
