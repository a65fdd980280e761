// SPDX-License-Identifier: MIT
// Reading a damaged log entry by entry, so that what can still be read is not lost with the rest.
#include "log/session_log.h"

#include <algorithm>
#include <sstream>
#include <unordered_set>

namespace olvar::log {

namespace {

bool passes(const LogEntry& entry, const LogFilter& filter) {
    return (filter.kind.empty() || entry.kind == filter.kind) &&
           (!filter.session || entry.session == *filter.session) &&
           (!filter.sinceMs || entry.timeMs >= *filter.sinceMs) &&
           (filter.marks != MarkFilter::Pinned || entry.pinned) &&
           (filter.marks != MarkFilter::Noted || !entry.note.empty()) &&

           (!filter.byCampaignDate || entry.campaignMinute.has_value());
}

// A searched word as the search finds it: in the entries the indexes give for it (of the texts,
// of the notes), or in the text or note itself. A damaged index gives nothing, and the texts
// alone decide.
struct Found {
    std::string word;
    std::unordered_set<std::int64_t> inText;
    std::unordered_set<std::int64_t> inNote;
};

bool holdsEvery(const LogEntry& entry, const std::vector<Found>& words) {
    const auto all = [&words](const auto& holds) {
        return std::all_of(words.begin(), words.end(), holds);
    };
    return all([&entry](const Found& found) {
               return found.inText.contains(entry.id) || containsWord(entry.plainText, found.word);
           }) ||
           all([&entry](const Found& found) {
               return found.inNote.contains(entry.id) || containsWord(entry.note, found.word);
           });
}

}  // namespace

std::int64_t SessionLog::readEach(const LogFilter& filter, const Visit& visit, Charts charts) {
    std::vector<Found> words;
    std::istringstream in(filter.search);
    for (std::string word; in >> word;) {
        Found& found = words.emplace_back(Found{word, {}, {}});
        const auto matches = [this, &word](const char* sql, std::unordered_set<std::int64_t>& ids) {
            try {
                sqlite::Statement search(*db_, sql);
                search.bind(1, searchQuery(word));
                while (search.step()) ids.insert(search.integer(0));
            } catch (const sqlite::Error& error) {
                if (!error.damaged()) throw;
                ids.clear();
            }
        };
        matches("SELECT rowid FROM entries_fts WHERE entries_fts MATCH ?", found.inText);
        matches("SELECT rowid FROM entry_marks_fts WHERE entry_marks_fts MATCH ?", found.inNote);
    }
    std::vector<std::int64_t> candidates;
    sqlite::Statement last(*db_, "SELECT max(id) FROM entries");
    last.step();
    for (std::int64_t id = last.integer(0); id > 0; --id) candidates.push_back(id);
    std::int64_t unreadable = 0;
    for (const std::int64_t id : candidates) {
        try {
            forEachEntry(
                std::vector<std::int64_t>{id},
                [&filter, &visit, &words](const LogEntry& entry) {
                    if (passes(entry, filter) && holdsEvery(entry, words)) visit(entry);
                },
                charts);
        } catch (const sqlite::Error& error) {
            if (!error.damaged()) throw;
            ++unreadable;
        }
    }
    return unreadable;
}

}  // namespace olvar::log
