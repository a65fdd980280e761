// SPDX-License-Identifier: MIT
#include "log/word_search.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "log/fts_tokens.h"
#include "log/session_log.h"

namespace olvar::log {

namespace {

constexpr std::size_t kMostWords = 64;  // one bit each of a mask
constexpr std::size_t kLongestWord = 256;
// The index cuts a word of more than 32,768 bytes; a kept word far below that cannot make one.
constexpr std::size_t kLongestKeptWord = 8192;
// Past this many kept words' numbers, the texts are read instead.
constexpr std::int64_t kMostKeptWords = std::int64_t{1} << 24;

// The entries the full-text query gives, ascending.
IdSet indexMatches(sqlite::Database& db, const std::string& query) {
    sqlite::Statement matches(db, "SELECT rowid FROM entries_fts WHERE entries_fts MATCH ?");
    matches.bind(1, query);
    std::vector<std::int64_t> ids;
    while (matches.step()) ids.push_back(matches.integer(0));
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return IdSet(std::move(ids));
}

}  // namespace

std::optional<IdSet> entriesHoldingAll(sqlite::Database& db, const std::vector<SearchWord>& words) {
    if (words.empty() || words.size() > kMostWords) return std::nullopt;
    for (const SearchWord& word : words)
        if (word.word.size() > kLongestWord || word.word.find('\0') != std::string::npos)
            return std::nullopt;
    sqlite::Statement most(db, "SELECT coalesce(max(id), 0) FROM text_words");
    most.step();
    const std::int64_t mostId = most.integer(0);
    if (mostId < 0 || mostId > kMostKeptWords) return std::nullopt;

    // For each kept word, the search's words it holds: anywhere (which counts only before a
    // text's first NUL) and at the start of one of its index words (which counts everywhere).
    const auto slots = static_cast<std::size_t>(mostId + 1);
    std::vector<std::uint64_t> anywhere(slots, 0);
    std::vector<std::uint64_t> atStart(slots, 0);
    sqlite::Statement like(db,
                           "SELECT id FROM text_words WHERE CAST(word AS TEXT) LIKE ? ESCAPE '\\'");
    FtsTokens tokens(db);
    std::vector<std::string> startTokens(words.size());
    std::vector<bool> byIndex(words.size(), false);  // its start from the index itself
    bool anyStart = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        like.reset();
        like.bind(1, words[i].pattern);
        while (like.step()) {
            const std::int64_t id = like.integer(0);
            if (id > 0 && id <= mostId) anywhere[static_cast<std::size_t>(id)] |= 1ULL << i;
        }
        const std::vector<std::string> query = tokens.of(words[i].word, true);
        // A word of no index words finds nothing at the start of one; of several, a phrase the
        // index answers.
        if (query.size() == 1) {
            startTokens[i] = query.front();
            anyStart = true;
        } else if (query.size() > 1) {
            byIndex[i] = true;
        }
    }
    if (anyStart) {
        sqlite::Statement kept(db, "SELECT id, word FROM text_words");
        bool tooLong = false;
        while (!tooLong && kept.step()) {
            const std::int64_t id = kept.integer(0);
            const std::string_view word = kept.bytes(1);
            if (word.size() > kLongestKeptWord) {
                tooLong = true;
                break;
            }
            if (id <= 0 || id > mostId) continue;
            for (const std::string& token : tokens.of(word)) {
                for (std::size_t i = 0; i < words.size(); ++i) {
                    if (startTokens[i].empty()) continue;
                    if (std::string_view(token).substr(0, startTokens[i].size()) == startTokens[i])
                        atStart[static_cast<std::size_t>(id)] |= 1ULL << i;
                }
            }
        }
        if (tooLong) {
            std::fill(atStart.begin(), atStart.end(), 0);
            for (std::size_t i = 0; i < words.size(); ++i)
                if (!startTokens[i].empty()) byIndex[i] = true;
        }
    }
    std::vector<IdSet> fromIndex(words.size());
    for (std::size_t i = 0; i < words.size(); ++i)
        if (byIndex[i]) fromIndex[i] = indexMatches(db, words[i].prefixQuery);

    // A word no kept word holds, and no phrase of the index finds, is in no text at all.
    std::uint64_t somewhere = 0;
    for (std::size_t id = 0; id < slots; ++id) somewhere |= anywhere[id] | atStart[id];
    for (std::size_t i = 0; i < words.size(); ++i)
        if (!byIndex[i] && (somewhere & (1ULL << i)) == 0) return IdSet();
    // What each kept word gives an entry: before the text's first NUL, and past it.
    struct Held {
        std::uint64_t before = 0;
        std::uint64_t after = 0;
    };
    std::vector<Held> held(slots);
    for (std::size_t id = 0; id < slots; ++id) held[id] = {anywhere[id] | atStart[id], atStart[id]};
    const std::uint64_t all = words.size() == kMostWords ? ~0ULL : (1ULL << words.size()) - 1;
    std::vector<std::int64_t> found;
    sqlite::Statement rows(db, "SELECT entry, words FROM entry_words ORDER BY entry");
    while (rows.step()) {
        const std::int64_t entry = rows.integer(0);
        std::uint64_t holds = 0;
        for (std::size_t i = 0; i < words.size(); ++i)
            if (byIndex[i] && fromIndex[i].contains(entry)) holds |= 1ULL << i;
        // The words' numbers as WordIdList writes them, read only until every word is found.
        const std::string_view bytes = rows.bytes(1);
        const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
        const unsigned char* const end = at + bytes.size();
        std::uint64_t id = 0;
        bool afterNul = false;
        while (holds != all && at != end) {
            std::uint64_t step = *at++;
            if (step >= 0x80) {
                step &= 0x7f;
                for (int shift = 7;; shift += 7) {
                    if (at == end || shift > 56) return std::nullopt;
                    const unsigned char byte = *at++;
                    step |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
                    if ((byte & 0x80) == 0) break;
                }
            }
            if (step == 0) {
                if (afterNul) return std::nullopt;
                afterNul = true;
                id = 0;
                continue;
            }
            id += step;
            if (id >= slots) return std::nullopt;  // a word the table no longer holds
            holds |= afterNul ? held[id].after : held[id].before;
        }
        if (holds == all) found.push_back(entry);
    }
    return IdSet(std::move(found));
}

}  // namespace olvar::log
