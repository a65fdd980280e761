// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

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

// Calls visit with each word of the text worth keeping, lowered as the table keeps it; the word
// passed lives in scratch until the next call.
template <typename Visit>
void forEachTextWord(std::string_view text, std::string& scratch, Visit&& visit) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' ||
               c == '\0';
    };
    const auto letterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && blank(text[i])) ++i;
        const std::size_t start = i;
        bool keep = false;
        for (; i < text.size() && !blank(text[i]); ++i) keep = keep || letterOrDigit(text[i]);
        if (!keep) continue;
        scratch.assign(text.data() + start, i - start);
        for (char& c : scratch)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        visit(static_cast<const std::string&>(scratch));
    }
}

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
