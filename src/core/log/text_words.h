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

// The words a batch has kept already: a table of a power of two slots found by a hash of the
// bytes, so that each of the millions of words of a large batch costs a probe or two.
class KnownWords {
  public:
    // Adds the word; false when it was there already.
    bool add(std::string_view word);
    void clear();

  private:
    void grow();

    std::vector<std::uint32_t> slots_;  // one more than the word's place in words_; 0 for none
    std::vector<std::string> words_;
    std::vector<std::uint64_t> hashes_;
};

// Whether the kept words can find a searched word: ASCII only, with a letter or a digit.
bool foundByTextWords(std::string_view word);

// The full-text query that gives every entry whose text may hold the searched word: the kept
// words holding it, each as a phrase (or, for a word of letters and digits only, the index's word
// that holds it). Empty when no kept word holds it, which means no text does; nothing when the
// query would have more than `most` terms, for which reading the texts is quicker.
std::optional<std::string> textWordsQuery(sqlite::Database& db, std::string_view word,
                                          std::size_t most);

// Fills the table from the texts of the entries already in the log.
void fillTextWords(sqlite::Database& db);

// Takes from the table those of these words that no entry may hold any more.
void pruneTextWords(sqlite::Database& db, const std::unordered_set<std::string>& words);

}  // namespace olvar::log
