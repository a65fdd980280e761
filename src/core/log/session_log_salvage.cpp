// SPDX-License-Identifier: MIT
// Reading a damaged log entry by entry, so that what can still be read is not lost with the rest.
#include "log/session_log.h"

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

}  // namespace

std::int64_t SessionLog::readEach(const LogFilter& filter, const Visit& visit, Charts charts) {
    std::vector<std::int64_t> candidates;
    const std::string query = searchQuery(filter.search);
    if (!query.empty()) {
        sqlite::Statement search(*db_,
                                 "SELECT rowid FROM entries_fts WHERE entries_fts MATCH ? UNION "
                                 "SELECT rowid FROM entry_marks_fts WHERE entry_marks_fts MATCH ? "
                                 "ORDER BY rowid DESC");
        search.bind(1, query);
        search.bind(2, query);
        while (search.step()) candidates.push_back(search.integer(0));
    } else {
        sqlite::Statement last(*db_, "SELECT max(id) FROM entries");
        last.step();
        for (std::int64_t id = last.integer(0); id > 0; --id) candidates.push_back(id);
    }
    std::int64_t unreadable = 0;
    for (const std::int64_t id : candidates) {
        try {
            forEachEntry(
                std::vector<std::int64_t>{id},
                [&filter, &visit](const LogEntry& entry) {
                    if (passes(entry, filter)) visit(entry);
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
