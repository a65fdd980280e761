// SPDX-License-Identifier: MIT
#include "log/text_words.h"

#include <algorithm>
#include <set>

#include "common/ascii_case.h"

namespace olvar::log {

namespace {

bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The runs of ASCII letters and digits of an ASCII text, a space between two: the words the
// full-text index makes of it.
std::string runsOf(std::string_view text) {
    std::string runs;
    bool inRun = false;
    for (const char c : text) {
        const bool letter = isAsciiLetterOrDigit(c);
        if (letter && !inRun && !runs.empty()) runs += ' ';
        if (letter) runs += c;
        inRun = letter;
    }
    return runs;
}

// The first run of ASCII letters and digits of the text that holds the letters and digits of
// word.
std::string_view runHolding(std::string_view text, std::string_view word) {
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && !isAsciiLetterOrDigit(text[start])) ++start;
        std::size_t end = start;
        while (end < text.size() && isAsciiLetterOrDigit(text[end])) ++end;
        const std::string_view run = text.substr(start, end - start);
        if (run.find(word) != std::string_view::npos) return run;
        start = end;
    }
    return text;
}

// A kept word as a phrase of the full-text query language.
std::string phrase(std::string_view word) {
    std::string quoted = "\"";
    for (const char c : word) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

}  // namespace

namespace {

std::uint64_t hashOf(std::string_view word) {
    // FNV-1a.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : word) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

}  // namespace

bool KnownWords::add(std::string_view word) {
    if ((words_.size() + 1) * 2 > slots_.size()) grow();
    const std::uint64_t hash = hashOf(word);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint32_t at = slots_[i];
        if (at == 0) {
            words_.emplace_back(word);
            hashes_.push_back(hash);
            slots_[i] = static_cast<std::uint32_t>(words_.size());
            return true;
        }
        if (hashes_[at - 1] == hash && words_[at - 1] == word) return false;
    }
}

void KnownWords::grow() {
    slots_.assign(std::max<std::size_t>(1024, slots_.size() * 2), 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t w = 0; w < words_.size(); ++w) {
        std::size_t i = hashes_[w] & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = static_cast<std::uint32_t>(w + 1);
    }
}

void KnownWords::clear() {
    slots_.clear();
    words_.clear();
    hashes_.clear();
}

bool foundByTextWords(std::string_view word) {
    bool letterOrDigit = false;
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || byte == 0) return false;
        letterOrDigit = letterOrDigit || isAsciiLetterOrDigit(c);
    }
    return letterOrDigit;
}

std::optional<std::string> textWordsQuery(sqlite::Database& db, std::string_view word,
                                          std::size_t most) {
    const std::string low = asciiLowered(word);
    const bool lettersAndDigits = std::all_of(low.begin(), low.end(), isAsciiLetterOrDigit);
    // Past this many kept words the texts are read instead, whatever their terms.
    constexpr std::int64_t kMostWords = 4096;
    sqlite::Statement holding(db, "SELECT word FROM text_words WHERE instr(word, ?) > 0 LIMIT ?");
    holding.bindBlob(1, low).bind(2, kMostWords + 1);
    std::set<std::string> terms;
    std::int64_t count = 0;
    while (holding.step()) {
        if (++count > kMostWords) return std::nullopt;
        const std::string_view kept = holding.view(0);
        if (!std::all_of(kept.begin(), kept.end(), [](char c) { return (c & 0x80) == 0; })) {
            // Its words as the index's own tokenizer makes them out.
            terms.insert(phrase(kept));
        } else if (lettersAndDigits) {
            // The searched word lies inside one run of letters and digits, one of the index's
            // words: an entry holding the kept word holds that run.
            terms.insert(phrase(runHolding(kept, low)));
        } else {
            terms.insert(phrase(runsOf(kept)));
        }
        if (terms.size() > most) return std::nullopt;
    }
    std::string query;
    for (const std::string& term : terms) {
        if (!query.empty()) query += " OR ";
        query += term;
    }
    return query;
}

void fillTextWords(sqlite::Database& db) {
    std::unordered_set<std::string> words;
    std::string scratch;
    sqlite::Statement texts(db, "SELECT CAST(plain AS BLOB) FROM entries");
    while (texts.step())
        forEachTextWord(texts.view(0), scratch,
                        [&words](const std::string& word) { words.insert(word); });
    sqlite::Statement insert(db, "INSERT OR IGNORE INTO text_words(word) VALUES (?)");
    for (const std::string& word : words) {
        insert.reset();
        insert.bindBlob(1, word);
        insert.step();
    }
}

void pruneTextWords(sqlite::Database& db, const std::unordered_set<std::string>& words) {
    sqlite::Statement held(db, "SELECT 1 FROM entries_fts WHERE entries_fts MATCH ? LIMIT 1");
    sqlite::Statement drop(db, "DELETE FROM text_words WHERE word = ?");
    for (const std::string& word : words) {
        held.reset();
        held.bind(1, phrase(word));
        if (held.step()) continue;
        drop.reset();
        drop.bindBlob(1, word);
        drop.step();
    }
}

}  // namespace olvar::log
