// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "log/sqlite_db.h"

namespace olvar::log {

// The words of the entries' texts, kept in the log's text_words table so that a searched word
// that lies inside a word is found without reading every text: a word is what stands between
// blanks (space, tab, the line ends, vertical tab, form feed) or NULs, its ASCII letters in lower
// case, and only one holding an ASCII letter or digit is kept.
//
// Every text that holds a searched word w (ASCII letters in any case) has a kept word holding w;
// the full-text index, given that word's text as a phrase, finds every entry whose text holds
// that word, and some more, which the search then reads to tell. So for a word w of ASCII bytes
// with a letter or a digit among them, the entries whose texts hold w are among those the index
// gives for the kept words holding w.

// The log keeps every word of the texts, numbered, in text_words, and each entry's words by their
// numbers in entry_words (forEachWord, WordIdList): a search for a word the index cannot narrow
// (one letter, signs alone, bytes beyond ASCII) reads those numbers instead of the texts (see
// word_search.h). The version before kept only words with an ASCII letter or digit, unnumbered
// (forEachTextWord); textWordsQuery reads either.

// What each byte is to the words of a text: 1 a blank between words, 2 an ASCII letter or
// digit, 0 anything else.
inline constexpr std::array<std::uint8_t, 256> kTextWordBytes = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (const char c : {' ', '\t', '\n', '\r', '\v', '\f', '\0'})
        kinds[static_cast<unsigned char>(c)] = 1;
    for (int c = '0'; c <= '9'; ++c) kinds[static_cast<std::size_t>(c)] = 2;
    for (int c = 'a'; c <= 'z'; ++c) kinds[static_cast<std::size_t>(c)] = 2;
    for (int c = 'A'; c <= 'Z'; ++c) kinds[static_cast<std::size_t>(c)] = 2;
    return kinds;
}();

// Calls visit with each word of the text worth keeping, lowered as the table keeps it; the word
// passed lives in scratch until the next call.
template <typename Visit>
void forEachTextWord(std::string_view text, std::string& scratch, Visit&& visit) {
    const auto kind = [&text](std::size_t i) {
        return kTextWordBytes[static_cast<unsigned char>(text[i])];
    };
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && kind(i) == 1) ++i;
        const std::size_t start = i;
        std::uint8_t seen = 0;
        for (std::uint8_t k = 0; i < text.size() && (k = kind(i)) != 1; ++i) seen |= k;
        if (seen != 2) continue;
        scratch.assign(text.data() + start, i - start);
        for (char& c : scratch)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        visit(static_cast<const std::string&>(scratch));
    }
}

// Calls visit(word, afterNul) with each word of the text, whatever its bytes, its ASCII
// letters lowered; afterNul for a word past the text's first NUL, which SQLite's LIKE does not
// read. The word passed lives in scratch until the next call.
template <typename Visit>
void forEachWord(std::string_view text, std::string& scratch, Visit&& visit) {
    const auto blank = [&text](std::size_t i) {
        return kTextWordBytes[static_cast<unsigned char>(text[i])] == 1;
    };
    bool afterNul = false;
    std::size_t i = 0;
    while (i < text.size()) {
        for (; i < text.size() && blank(i); ++i)
            if (text[i] == '\0') afterNul = true;
        const std::size_t start = i;
        while (i < text.size() && !blank(i)) ++i;
        if (i == start) continue;
        scratch.assign(text.data() + start, i - start);
        for (char& c : scratch)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        visit(static_cast<const std::string&>(scratch), afterNul);
    }
}

// The numbers of the words of one text as the entry_words table holds them: those before the
// first NUL in ascending order, each as the varint of its distance from the one before; then,
// when words past the NUL are not among them, a 0 and those words the same way.
class WordIdList {
  public:
    void clear();
    void add(std::int64_t id, bool afterNul);
    // Sorts what was added; the text lives until the next call.
    const std::string& encoded();

  private:
    std::vector<std::int64_t> before_;
    std::vector<std::int64_t> after_;
    std::string bytes_;
};

// Calls visit(id, afterNul) for each number of an entry_words row, in its order; false when the
// bytes are not such a list.
template <typename Visit>
bool forEachWordId(std::string_view bytes, Visit&& visit) {
    std::int64_t id = 0;
    bool afterNul = false;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::uint64_t step = 0;
        int shift = 0;
        for (;;) {
            if (i == bytes.size() || shift > 56) return false;
            const auto byte = static_cast<unsigned char>(bytes[i++]);
            step |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            shift += 7;
            if ((byte & 0x80) == 0) break;
        }
        if (step == 0) {
            if (afterNul) return false;
            afterNul = true;
            id = 0;
            continue;
        }
        id += static_cast<std::int64_t>(step);
        visit(id, afterNul);
    }
    return true;
}

// The words a batch has kept already and their numbers: a table of a power of two slots found
// by a hash of the bytes, so that each of the millions of words of a large batch costs a probe
// or two.
class KnownWords {
  public:
    // The word's number; 0 when it is not known.
    std::int64_t find(std::string_view word) const;
    // Adds a word not known yet.
    void add(std::string_view word, std::int64_t id);
    void clear();

  private:
    void grow();

    std::vector<std::uint32_t> slots_;  // one more than the word's place in words_; 0 for none
    std::vector<std::string> words_;
    std::vector<std::uint64_t> hashes_;
    std::vector<std::int64_t> ids_;
};

// Whether the kept words can find a searched word: ASCII only, with a letter or a digit.
bool foundByTextWords(std::string_view word);

// The full-text query that gives every entry whose text may hold the searched word: the kept
// words holding it, each as a phrase (or, for a word of letters and digits only, the index's word
// that holds it). Empty when no kept word holds it, which means no text does; nothing when the
// query would have more than `most` terms, for which reading the texts is quicker.
std::optional<std::string> textWordsQuery(sqlite::Database& db, std::string_view word,
                                          std::size_t most);

// Fills the table as the version before the words' numbers kept it (the words alone), from the
// texts of the entries already in the log.
void fillTextWords(sqlite::Database& db);

// Fills the words' table and entry_words from the texts of the entries already in the log.
void fillWordIndex(sqlite::Database& db);

// Takes from the table those of these words that no entry_words row holds any more.
void pruneWords(sqlite::Database& db, const std::unordered_set<std::int64_t>& ids);

}  // namespace olvar::log
