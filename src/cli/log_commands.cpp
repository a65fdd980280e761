// SPDX-License-Identifier: MIT
#include "cli/log_commands.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/commands.h"
#include "cli/log_recorder.h"
#include "log/log_export.h"
#include "log/log_time.h"
#include "log/session_log.h"

namespace olvar::cli {

namespace {

// Carries out the log command's list, show, export and check actions on one session log file and
// turns the outcome into an exit code. runLog finds and opens the log, then hands it to the
// action's helper. Listing and exporting first run one query over the filter; when SQLite reports
// damage they fall back to readEach, which passes over unreadable entries and counts them. A
// Readable carries that count and the damage text to toldDamage or toldMissing, which write the
// message and choose the code. Errors other than damage are rethrown and end in runLog's own
// catch.
constexpr std::size_t kFirstLineSpan = 400;  // characters of the plain text a line reads

// Leaves the limit at LogFilter's own default: listing sets it afterwards, while an export runs
// without taking over options.log.limit. An empty since leaves sinceMs untouched rather than
// parsing an empty text.
log::LogFilter filterOf(const CliOptions& options) {
    log::LogFilter filter;
    filter.session = options.log.session;
    filter.kind = options.log.kind;
    filter.search = options.log.search;
    filter.byCampaignDate = options.log.byCampaignDate;
    if (!options.log.since.empty()) filter.sinceMs = log::parseLocalTime(options.log.since);
    return filter;
}

void writeParameters(std::ostream& out, const log::LogEntry& entry) {
    out << "Session: " << entry.session << '\n';
    // This tests whether the value is present, not whether it is true: an entry with still set to
    // false prints "moving", and one without it skips hours and season as well.
    if (entry.still)
        out << "Movement: " << (*entry.still ? "still" : "moving") << "  Hours: " << entry.hours
            << "  Season: " << entry.season << '\n';
    for (const log::ChartUse& use : entry.charts)
        out << use.role << ": " << use.name << " (" << use.path << ") sha256 "
            << (use.sha256.empty() ? "unreadable" : use.sha256) << '\n';
    // Presence decides here too, so an entry at campaign minute 0 still gets its line.
    if (entry.campaignMinute) out << "Campaign: " << entry.campaignWhen << '\n';
    if (!entry.rolled.empty())
        out << "Rolled: " << entry.rolled << "  Parts: " << entry.parts
            << "  Result: " << entry.result << "  Total: " << entry.total << '\n';
    if (entry.pinned) out << "Pinned\n";
    if (!entry.note.empty()) out << "Note: " << entry.note << '\n';
}

// The whole file through SQLite's integrity check; a damaged log goes aside whole.
int checkLog(log::OpenOutcome& opened, std::ostream& out, std::ostream& errors) {
    // An empty list of findings is the only result that counts as sound; any line in it leads to
    // the file being set aside.
    const std::vector<std::string> found = opened.log->check();
    if (found.empty()) {
        out << "ok\n";
        return kExitOk;
    }
    // The path is copied before setAside takes the log over, because the message below still names
    // it. The caller must not use its own reference to the log after this point.
    const std::string path = opened.log->path();
    const std::string aside = log::SessionLog::setAside(std::move(opened.log));
    // The findings go to the normal output and the verdict to the error stream. An empty name from
    // setAside means that this call did not move the file itself.
    for (const std::string& line : found) out << line << '\n';
    errors << "olvar-encounters-cli: the session log " << path << " is damaged; "
           << (aside.empty() ? "another program has set it aside"
                             : "it has been set aside as " + aside)
           << '\n';
    return kExitFailed;
}

// The entries a command could read, and what kept the others from it.
struct Readable {
    std::vector<log::LogEntry> entries;
    std::int64_t unreadable = 0;
    // Empty stands for no damage: toldDamage and toldMissing test this text, not the count, so it
    // must be set whenever an entry is counted as unreadable.
    std::string damage;  // SQLite's word for it, when the log is damaged
};

// Asks for each id in a query of its own, so that damage met at one id costs only that id. The
// entries keep the order asked for, and an id given twice is read twice. An id that yields nothing
// is not noted here; toldMissing finds it by comparing the lists.
Readable readable(log::SessionLog& log, const std::vector<std::int64_t>& ids) {
    Readable found;
    for (const std::int64_t id : ids) {
        try {
            for (log::LogEntry& entry : log.entries(std::vector<std::int64_t>{id}))
                found.entries.push_back(std::move(entry));
        } catch (const sqlite::Error& error) {
            if (!error.damaged()) throw;
            // A later failure overwrites the text of an earlier one, while the count adds up:
            // three damaged ids give the last message and a count of 3.
            found.damage = error.what();
            ++found.unreadable;
        }
    }
    return found;
}

// A damaged log is read entry by entry, so that what can still be read is given.
Readable readable(log::SessionLog& log, const log::LogFilter& filter) {
    Readable found;
    try {
        found.entries = log.entries(filter);
        return found;
    } catch (const sqlite::Error& error) {
        if (!error.damaged()) throw;
        found.damage = error.what();
    }
    // The reading starts again from the beginning. Nothing is doubled, because the failed call
    // threw before anything was assigned to found.entries.
    found.unreadable = log.readEach(
        filter, [&found](const log::LogEntry& entry) { found.entries.push_back(entry); });
    // The order is rebuilt here, so the result does not depend on the order in which readEach
    // visits the entries. It must agree with the order that place in exportEach assumes.
    std::stable_sort(found.entries.begin(), found.entries.end(),
                     [&filter](const log::LogEntry& a, const log::LogEntry& b) {
                         // An empty optional compares below any value, so in this falling order
                         // undated entries come last: minutes 50, none and 70 come out as 70, 50,
                         // none.
                         if (filter.byCampaignDate && a.campaignMinute != b.campaignMinute)
                             return a.campaignMinute > b.campaignMinute;
                         // Entries of one session stay together, the highest session first. Ids 3,
                         // 4 and 5 of sessions 1, 2 and 1 come out as 4, 5, 3.
                         if (!filter.byCampaignDate && a.session != b.session)
                             return a.session > b.session;
                         return a.id > b.id;
                     });
    // The cut follows the sort, so that what is dropped is the end of the order and not whatever
    // was read last. A limit of 0 keeps everything.
    if (filter.limit > 0 && found.entries.size() > static_cast<std::size_t>(filter.limit))
        found.entries.resize(static_cast<std::size_t>(filter.limit));
    return found;
}

// The length of the well-formed UTF-8 sequence at i: 1 for ASCII, 2 to 4, or 0 for none.
std::size_t utf8SequenceLength(const std::string& text, std::size_t i) {
    // Plain char may be signed, and a byte such as 0xe2 would then compare as negative; every
    // range test below needs the unsigned value.
    const auto at = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // the bounds of the second byte, which rule out overlong forms
    unsigned char high = 0xbf;
    // 0xc0 and 0xc1 are left out because they could only begin overlong forms of ASCII. They end
    // in the last branch with 0, as do stray continuation bytes from 0x80 to 0xbf.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // After 0xe0 a second byte below 0xa0 would encode a value under 0x800, which fits in two
        // bytes.
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;  // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        // After 0xf0 a second byte below 0x90 would encode a value under 0x10000, which fits in
        // three bytes; after 0xf4 one above 0x8f would pass U+10FFFF, the last code point.
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    // This must come before the following bytes are looked at. A sequence cut off by the end of
    // the text counts as malformed.
    if (i + length > text.size()) return 0;
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xbf) return 0;
    return length;
}

// Tab, newline, NUL, the backslash and bytes that are not UTF-8 would break the line's fields or
// a reader's decoding: they are written as escapes.
std::string fieldText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // The byte is kept before i moves on, since the branches below still need it.
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = utf8SequenceLength(text, i);
        if (length > 1) {
            out.append(text, i, length);
            i += length;
            continue;
        }
        // Only one byte is consumed from here on, even when a longer sequence was begun, so the
        // next byte is judged afresh. The bytes c3 41 give \xc3 followed by a plain A.
        ++i;
        if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\\') {
            // Doubling the backslash lets a reader tell a backslash and a t that stood in the text
            // from an escaped tab.
            out += "\\\\";
        } else if (byte < 0x20 || byte == 0x7f || length == 0) {
            static constexpr const char* kHex = "0123456789abcdef";
            // Two digits are written whatever the value, high half first: byte 0x1b gives kHex[1]
            // and kHex[11], hence \x1b, and byte 0x07 gives \x07.
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

// In the campaign's order the campaign's date and time stand in the second field.
void writeSummary(std::ostream& out, const log::EntrySummary& entry, bool byCampaignDate) {
    out << entry.id << '\t';
    if (byCampaignDate)
        out << fieldText(entry.campaignWhen);
    else
        out << log::localTimeText(entry.timeMs);
    out << '\t' << fieldText(entry.kind) << '\t' << fieldText(entry.firstLine) << '\n';
}

// Gives the success code and writes nothing when found holds no damage text. Otherwise the command
// fails even though the readable entries have been written.
int toldDamage(const Readable& found, const log::SessionLog& log, std::ostream& errors) {
    if (found.damage.empty()) return kExitOk;
    errors << "olvar-encounters-cli: the session log " << log.path() << " is damaged ("
           << found.damage << "): " << found.unreadable
           << (found.unreadable == 1 ? " entry" : " entries")
           << " could not be read; what could be read is given\n";
    return kExitFailed;
}

void writeSummaries(std::ostream& out, const std::vector<log::EntrySummary>& page,
                    bool byCampaignDate) {
    for (const log::EntrySummary& entry : page) writeSummary(out, entry, byCampaignDate);
}

// The filter is taken by value because the count at the end needs it without its limit.
int listEntries(log::SessionLog& log, log::LogFilter filter, std::ostream& out,
                std::ostream& errors) {
    std::vector<log::EntrySummary> page;
    try {
        page = log.list(filter);
    } catch (const sqlite::Error& error) {
        if (!error.damaged()) throw;
        const Readable found = readable(log, filter);
        // No page came back from the failed query, so the same summary fields are built from the
        // whole entries, with the first line drawn from the start of the plain text.
        for (const log::LogEntry& entry : found.entries)
            writeSummary(
                out,
                {entry.id, entry.session, entry.timeMs, entry.kind,
                 log::summaryLine(entry.plainText.substr(0, kFirstLineSpan), entry.campaignWhen),
                 entry.pinned, entry.note, entry.campaignWhen},
                filter.byCampaignDate);
        return toldDamage(found, log, errors);
    }
    writeSummaries(out, page, filter.byCampaignDate);
    // Only a full page can have left entries out, so the extra count is spared otherwise. With a
    // limit of 20 and 35 matches the note says the newest 20 of 35; with exactly 20 matches
    // nothing is said.
    if (filter.limit > 0 && static_cast<int>(page.size()) == filter.limit) {
        filter.limit = 0;
        const std::int64_t all = log.count(filter);
        if (all > static_cast<std::int64_t>(page.size()))
            errors << "olvar-encounters-cli: the newest " << page.size() << " of " << all
                   << " entries (--limit 0 lists them all)\n";
    }
    return kExitOk;
}

// Each id asked for that was not given is told; so is damage.
int toldMissing(const log::SessionLog& log, const std::vector<std::int64_t>& ids,
                const std::vector<std::int64_t>& given, const Readable& found,
                std::ostream& errors) {
    int code = toldDamage(found, log, errors);
    // In a damaged log an id that was not given may be unreadable rather than absent, so no id is
    // called missing then.
    if (!found.damage.empty()) return code;
    // With no ids asked for, as in an export of the whole log, this loop does nothing and the code
    // stays a success.
    for (const std::int64_t id : ids) {
        if (std::find(given.begin(), given.end(), id) != given.end()) continue;
        errors << "olvar-encounters-cli: there is no entry " << id << '\n';
        code = kExitFailed;
    }
    return code;
}

std::vector<std::int64_t> idsOf(const std::vector<log::LogEntry>& entries) {
    std::vector<std::int64_t> ids;
    ids.reserve(entries.size());
    for (const log::LogEntry& entry : entries) ids.push_back(entry.id);
    return ids;
}

// Each entry written as it is read. A damaged log is read entry by entry from where the reading
// failed, so that what can still be read is given; found tells what could not be. Only the ids
// asked for are gathered in given: an export of the whole log keeps the place it reached in the
// list's order, whatever the number of entries.
Readable exportEach(log::SessionLog& log, const CliOptions& options,
                    const log::SessionLog::Visit& write, log::SessionLog::Charts charts,
                    std::vector<std::int64_t>& given) {
    Readable found;
    // Ids given by the user replace the filter altogether: session, kind, search and since are not
    // consulted on this path.
    if (!options.log.ids.empty()) {
        const auto visit = [&write, &given](const log::LogEntry& entry) {
            // An id is noted only after its entry has been written, so given never names an entry
            // whose writing threw.
            write(entry);
            given.push_back(entry.id);
        };
        for (const std::int64_t id : options.log.ids) {
            try {
                log.forEachEntry(std::vector<std::int64_t>{id}, visit, charts);
            } catch (const sqlite::Error& error) {
                if (!error.damaged()) throw;
                found.damage = error.what();
                ++found.unreadable;
            }
        }
        return found;
    }
    const log::LogFilter filter = filterOf(options);
    // An entry's place in the list's order, the first entry's the highest.
    const auto place = [&filter](const log::LogEntry& entry) {
        // Pairs compare by the first part, then by id, so a smaller pair stands later in the list:
        // (4, 17) comes after (4, 19).
        return std::pair(filter.byCampaignDate ? entry.campaignMinute.value_or(0) : entry.session,
                         entry.id);
    };
    // Stays empty until an entry has been written; damage before that makes the second reading
    // write everything it can read.
    std::optional<std::pair<std::int64_t, std::int64_t>> reached;
    try {
        log.forEachEntry(
            filter,
            [&write, &reached, &place](const log::LogEntry& entry) {
                write(entry);
                reached = place(entry);
            },
            charts);
        return found;
    } catch (const sqlite::Error& error) {
        if (!error.damaged()) throw;
        found.damage = error.what();
    }
    // What came before the place reached has been written.
    found.unreadable = log.readEach(
        filter,
        [&write, &reached, &place](const log::LogEntry& entry) {
            // The second reading meets the written entries again and passes over them. If (5, 12)
            // and (5, 11) were written before the failure, reached is (5, 11): both are skipped
            // and (5, 9) is written. An entry is written at once, not gathered and sorted as in
            // readable.
            if (!reached || place(entry) < *reached) write(entry);
        },
        charts);
    return found;
}

}  // namespace

int runLog(const CliOptions& options, std::ostream& out, std::ostream& errors) {
    const std::string path = logFileOf(options);
    if (path.empty()) {
        errors << "olvar-encounters-cli: no session log: neither HOME nor XDG_DATA_HOME is set "
                  "(give --log FILE)\n";
        return kExitFailed;
    }
    // Reading never creates a log where there was none.
    std::error_code unreachable;
    const auto status = std::filesystem::status(path, unreachable);
    // Tested before the error code, which a missing file can set as well; the other way round it
    // would be told as unreachable.
    if (status.type() == std::filesystem::file_type::not_found) {
        errors << "olvar-encounters-cli: there is no session log at " << path << '\n';
        return kExitFailed;
    }
    if (unreachable) {
        errors << "olvar-encounters-cli: the session log " << path
               << " cannot be reached: " << unreachable.message() << '\n';
        return kExitFailed;
    }
    // Only the check, which sets a damaged file aside, opens the log for writing.
    log::OpenOutcome opened = options.log.action == LogAction::Check
                                  ? log::SessionLog::open(path)
                                  : log::SessionLog::openForReading(path);
    // A notice can come with a log that is still usable, so it is told before the log is tested
    // for null.
    if (!opened.notice.empty()) errors << "olvar-encounters-cli: " << opened.notice << '\n';
    if (!opened.log) return kExitFailed;
    // Damage found at open has set the file aside already (this program or another).
    if (options.log.action == LogAction::Check && !opened.notice.empty()) return kExitFailed;
    // The log stays owned by opened, and this reference holds only until checkLog moves it out.
    log::SessionLog& log = *opened.log;

    try {
        switch (options.log.action) {
            case LogAction::List: {
                log::LogFilter filter = filterOf(options);
                filter.limit = options.log.limit;
                return listEntries(log, filter, out, errors);
            }
            case LogAction::Show: {
                const Readable found = readable(log, options.log.ids);
                for (std::size_t i = 0; i < found.entries.size(); ++i) {
                    // The blank line goes between entries, with none before the first.
                    if (i > 0) out << '\n';
                    out << log::entryHeading(found.entries[i]) << '\n';
                    writeParameters(out, found.entries[i]);
                    out << '\n' << found.entries[i].plainText << '\n';
                }
                return toldMissing(log, options.log.ids, idsOf(found.entries), found, errors);
            }
            case LogAction::Export: {
                // The result is dereferenced without a test, so the format must already be a name
                // that exportFormatNamed knows.
                const log::ExportFormat format = *log::exportFormatNamed(options.log.format);
                log::ExportWriter writer(out, format);
                const auto write = [&writer](const log::LogEntry& entry) { writer.write(entry); };
                // Only JSON tells the charts.
                const auto charts = format == log::ExportFormat::Json
                                        ? log::SessionLog::Charts::With
                                        : log::SessionLog::Charts::Without;
                std::vector<std::int64_t> given;
                const Readable found = exportEach(log, options, write, charts, given);
                // This is reached after a damaged read too, because exportEach then returns
                // instead of throwing. Any other error passes it by and goes to the catch below.
                writer.finish();
                return toldMissing(log, options.log.ids, given, found, errors);
            }
            case LogAction::Check:
                // Takes opened whole, since a damaged log has to be moved out of it.
                return checkLog(opened, out, errors);
        }
    } catch (const std::exception& error) {
        errors << "olvar-encounters-cli: the session log " << path
               << " could not be read: " << error.what() << '\n';
        return kExitFailed;
    }
    // Reached only for an action that has no case above.
    return kExitUsage;
}

}  // namespace olvar::cli
