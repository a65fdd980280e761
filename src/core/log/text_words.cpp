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
        // A space is added only where a new run follows an earlier one, so signs at the ends or in
        // a row leave none: "--a,,b!" gives "a b".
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
        // For "arb" in "foo-barbaz" the run is "barbaz". The search is by bytes, so both arguments
        // must already be in the same case.
        if (run.find(word) != std::string_view::npos) return run;
        start = end;
    }
    return text;
}

// A kept word as a phrase of the full-text query language.
std::string phrase(std::string_view word) {
    std::string quoted = "\"";
    // A quote inside is doubled, so say"hi becomes "say""hi". Within the quotes, signs and words
    // such as OR lose their meaning as operators.
    for (const char c : word) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

}  // namespace

namespace {

std::uint64_t hashOf(std::string_view word) {
    // FNV-1a.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : word) {
        // The cast keeps a byte from 0x80 up from being sign-extended and flipping the upper bits
        // of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

}  // namespace

std::int64_t KnownWords::find(std::string_view word) const {
    // With no slots the mask below would wrap to all ones and the first probe would read outside
    // the table.
    if (slots_.empty()) return 0;
    const std::uint64_t hash = hashOf(word);
    const std::size_t mask = slots_.size() - 1;
    // The mask stands in for a remainder because the slot count is a power of two. The probe ends
    // at the word or at the first free slot, and there is a free slot because add keeps the table
    // at most half full.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint32_t at = slots_[i];
        if (at == 0) return 0;
        if (hashes_[at - 1] == hash && words_[at - 1] == word) return ids_[at - 1];
    }
}

void KnownWords::add(std::string_view word, std::int64_t id) {
    // Growing comes first, as it changes the mask and moves the slots. With 1024 slots the 512th
    // word still fits (512 * 2 is not above 1024); the 513th doubles the table. Nothing here looks
    // for duplicates: callers ask find first, and must not pass the number 0, which find gives for
    // an unknown word.
    if ((words_.size() + 1) * 2 > slots_.size()) grow();
    const std::uint64_t hash = hashOf(word);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    words_.emplace_back(word);
    hashes_.push_back(hash);
    ids_.push_back(id);
    slots_[i] = static_cast<std::uint32_t>(words_.size());
}

void KnownWords::grow() {
    slots_.assign(std::max<std::size_t>(1024, slots_.size() * 2), 0);
    const std::size_t mask = slots_.size() - 1;
    // A word's slot depends on the mask, so all are placed anew; the kept hashes spare reading the
    // words again.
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
    ids_.clear();
}

void WordIdList::clear() {
    before_.clear();
    after_.clear();
}

void WordIdList::add(std::int64_t id, bool afterNul) {
    (afterNul ? after_ : before_).push_back(id);
}

namespace {

void appendVarint(std::string& bytes, std::uint64_t value) {
    // Seven bits a byte, lowest first, the top bit set while more follow: 300 becomes 0xAC 0x02.
    while (value >= 0x80) {
        bytes += static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    bytes += static_cast<char>(value);
}

void appendDistances(std::string& bytes, const std::vector<std::int64_t>& ids) {
    std::int64_t last = 0;
    for (const std::int64_t id : ids) {
        // The list must be ascending, without duplicates and from 1 up; then no distance is 0, and
        // a zero byte is free to mark the NUL.
        appendVarint(bytes, static_cast<std::uint64_t>(id - last));
        last = id;
    }
}

}  // namespace

const std::string& WordIdList::encoded() {
    // Both lists are sorted before the binary search, which needs that order. A word on both sides
    // of the NUL is kept only before it. With 5, 3, 5 before and 3, 9 after, the lists become 3, 5
    // and 9, and the bytes 3, 2, 0, 9: distances start again from 0 past the mark, as
    // forEachWordId reads them.
    std::sort(before_.begin(), before_.end());
    before_.erase(std::unique(before_.begin(), before_.end()), before_.end());
    std::sort(after_.begin(), after_.end());
    after_.erase(std::unique(after_.begin(), after_.end()), after_.end());
    after_.erase(std::remove_if(after_.begin(), after_.end(),
                                [this](std::int64_t id) {
                                    return std::binary_search(before_.begin(), before_.end(), id);
                                }),
                 after_.end());
    bytes_.clear();
    appendDistances(bytes_, before_);
    if (!after_.empty()) {
        bytes_ += '\0';
        appendDistances(bytes_, after_);
    }
    return bytes_;
}

bool foundByTextWords(std::string_view word) {
    bool letterOrDigit = false;
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        // A NUL parts words, so no kept word contains one. Beyond ASCII the kept words are not
        // lowered, so comparing bytes would miss a letter in its other case. "c++" passes; "++"
        // and the empty word do not.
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
    // One row more than the limit is asked for, so that exactly 4096 words can be told from too
    // many.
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
            // The searched word has signs in it, which the index does not keep: for "c++", the
            // kept word "c++11" gives the phrase "c 11".
            terms.insert(phrase(runsOf(kept)));
        }
        // Only distinct terms count towards the limit: for "ba", the kept words "foo-bar" and
        // "bar.baz" both give "bar".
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
    // Collected in memory first, so that a word repeated across the texts is inserted once.
    std::unordered_set<std::string> words;
    std::string scratch;
    sqlite::Statement texts(db, "SELECT CAST(plain AS BLOB) FROM entries");
    while (texts.step())
        forEachTextWord(texts.bytes(0), scratch,
                        [&words](const std::string& word) { words.insert(word); });
    sqlite::Statement insert(db, "INSERT OR IGNORE INTO text_words(word) VALUES (?)");
    for (const std::string& word : words) {
        // The reset comes before the bind, since SQLite refuses to bind a statement that has been
        // stepped and not reset.
        insert.reset();
        insert.bindBlob(1, word);
        insert.step();
    }
}

void fillWordIndex(sqlite::Database& db) {
    KnownWords known;
    // Numbers go up from 1 in order of first sight, 0 being taken as "unknown" by KnownWords and
    // as the NUL's mark in a list. The texts "a b a" and "b c" make a 1, b 2 and c 3, and their
    // rows hold the bytes 1, 1 and 2, 1.
    std::int64_t next = 0;
    WordIdList ids;
    std::string scratch;
    sqlite::Statement addWord(db, "INSERT INTO text_words(id, word) VALUES (?, ?)");
    sqlite::Statement addEntry(db, "INSERT INTO entry_words(entry, words) VALUES (?, ?)");
    sqlite::Statement texts(db, "SELECT id, CAST(plain AS BLOB) FROM entries");
    while (texts.step()) {
        ids.clear();
        forEachWord(texts.bytes(1), scratch, [&](const std::string& word, bool afterNul) {
            std::int64_t id = known.find(word);
            if (id == 0) {
                id = ++next;
                known.add(word, id);
                addWord.reset();
                addWord.bind(1, id).bindBlob(2, word);
                addWord.step();
            }
            ids.add(id, afterNul);
        });
        // Every entry gets a row, one without words an empty list.
        addEntry.reset();
        addEntry.bind(1, texts.integer(0)).bindBlob(2, ids.encoded());
        addEntry.step();
    }
}

void pruneWords(sqlite::Database& db, const std::unordered_set<std::int64_t>& ids) {
    if (ids.empty()) return;
    // Starts with all the given words as unheld and strikes out each one a row still names,
    // stopping early once none is left. The rows of removed entries must be gone before the call,
    // or they still count as holders. A call may read the whole of entry_words, so one call with
    // many numbers costs less than many calls.
    std::unordered_set<std::int64_t> unheld = ids;
    sqlite::Statement rows(db, "SELECT words FROM entry_words");
    while (!unheld.empty() && rows.step())
        forEachWordId(rows.bytes(0), [&unheld](std::int64_t id, bool) { unheld.erase(id); });
    sqlite::Statement drop(db, "DELETE FROM text_words WHERE id = ?");
    for (const std::int64_t id : unheld) {
        drop.reset();
        drop.bind(1, id);
        drop.step();
    }
}

}  // namespace olvar::log
