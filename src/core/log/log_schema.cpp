// SPDX-License-Identifier: MIT
#include "log/log_schema.h"

#include <array>
#include <string>

#include "log/text_words.h"

namespace olvar::log {

namespace {

// Version 1: sessions, entries and the charts that produced them.
constexpr const char* kVersion1 = R"sql(
CREATE TABLE sessions(id INTEGER PRIMARY KEY, started INTEGER NOT NULL);
CREATE TABLE entries(
    id INTEGER PRIMARY KEY,
    session INTEGER NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,
    time INTEGER NOT NULL,
    kind TEXT NOT NULL,
    still INTEGER,
    hours TEXT NOT NULL DEFAULT '',
    season TEXT NOT NULL DEFAULT '',
    rtf TEXT NOT NULL,
    plain TEXT NOT NULL);
CREATE TABLE entry_charts(
    entry INTEGER NOT NULL REFERENCES entries(id) ON DELETE CASCADE,
    role TEXT NOT NULL,
    name TEXT NOT NULL,
    path TEXT NOT NULL,
    sha256 TEXT NOT NULL);
CREATE INDEX entry_charts_entry ON entry_charts(entry);
)sql";

// Version 2: dice-bar rolls, the list's order, and full-text search over the plain text.
constexpr const char* kVersion2 = R"sql(
ALTER TABLE entries ADD COLUMN rolled TEXT NOT NULL DEFAULT '';
ALTER TABLE entries ADD COLUMN parts TEXT NOT NULL DEFAULT '';
ALTER TABLE entries ADD COLUMN result TEXT NOT NULL DEFAULT '';
ALTER TABLE entries ADD COLUMN total TEXT NOT NULL DEFAULT '';
CREATE INDEX entries_order ON entries(session, id);
CREATE INDEX entries_kind ON entries(kind, session, id);
CREATE VIRTUAL TABLE entries_fts USING fts5(
    plain, content='entries', content_rowid='id', tokenize='unicode61 remove_diacritics 2');
CREATE TRIGGER entries_fts_insert AFTER INSERT ON entries BEGIN
    INSERT INTO entries_fts(rowid, plain) VALUES (new.id, new.plain);
END;
CREATE TRIGGER entries_fts_delete AFTER DELETE ON entries BEGIN
    INSERT INTO entries_fts(entries_fts, rowid, plain) VALUES ('delete', old.id, old.plain);
END;
INSERT INTO entries_fts(entries_fts) VALUES ('rebuild');
)sql";

// Version 3: pins and notes, kept apart from the entries they mark, and searched as their text is.
constexpr const char* kVersion3 = R"sql(
CREATE TABLE entry_marks(
    entry INTEGER PRIMARY KEY REFERENCES entries(id) ON DELETE CASCADE,
    pinned INTEGER NOT NULL DEFAULT 0,
    note TEXT NOT NULL DEFAULT '');
CREATE VIRTUAL TABLE entry_marks_fts USING fts5(
    note, content='entry_marks', content_rowid='entry',
    tokenize='unicode61 remove_diacritics 2');
CREATE TRIGGER entry_marks_fts_insert AFTER INSERT ON entry_marks BEGIN
    INSERT INTO entry_marks_fts(rowid, note) VALUES (new.entry, new.note);
END;
CREATE TRIGGER entry_marks_fts_delete AFTER DELETE ON entry_marks BEGIN
    INSERT INTO entry_marks_fts(entry_marks_fts, rowid, note) VALUES ('delete', old.entry, old.note);
END;
CREATE TRIGGER entry_marks_fts_update AFTER UPDATE ON entry_marks BEGIN
    INSERT INTO entry_marks_fts(entry_marks_fts, rowid, note) VALUES ('delete', old.entry, old.note);
    INSERT INTO entry_marks_fts(rowid, note) VALUES (new.entry, new.note);
END;
)sql";

// Version 4: when in a campaign a result was produced, for the list in the campaign's order.
constexpr const char* kVersion4 = R"sql(
ALTER TABLE entries ADD COLUMN campaign_minute INTEGER;
ALTER TABLE entries ADD COLUMN campaign_when TEXT NOT NULL DEFAULT '';
CREATE INDEX entries_campaign ON entries(campaign_minute, id) WHERE campaign_minute IS NOT NULL;
)sql";

// Version 5: each chart stored once; an entry names its charts by their numbers, in order, in
// a column of its own. The rows of the old table keep their order as the order of each entry's
// charts.
constexpr const char* kVersion5 = R"sql(
CREATE TABLE charts(
    id INTEGER PRIMARY KEY,
    role TEXT NOT NULL,
    name TEXT NOT NULL,
    path TEXT NOT NULL,
    sha256 TEXT NOT NULL,
    UNIQUE(role, name, path, sha256));
INSERT OR IGNORE INTO charts(role, name, path, sha256)
    SELECT role, name, path, sha256 FROM entry_charts ORDER BY rowid;
ALTER TABLE entries ADD COLUMN charts TEXT NOT NULL DEFAULT '';
UPDATE entries SET charts = coalesce((
    SELECT group_concat(number, ' ') FROM (
        SELECT c.id AS number FROM entry_charts u JOIN charts c USING (role, name, path, sha256)
        WHERE u.entry = entries.id ORDER BY u.rowid)), '')
    WHERE id IN (SELECT entry FROM entry_charts);
DROP TABLE entry_charts;
)sql";

// Version 6: the words of the entries' texts (see text_words.h), filled from the texts there.
constexpr const char* kVersion6 = R"sql(
CREATE TABLE text_words(word BLOB PRIMARY KEY) WITHOUT ROWID;
)sql";

// Version 7: the words numbered, and each entry's words by their numbers (see text_words.h), so
// that a search is answered without reading the texts; both filled from the texts there.
constexpr const char* kVersion7 = R"sql(
DROP TABLE text_words;
CREATE TABLE text_words(id INTEGER PRIMARY KEY, word BLOB NOT NULL UNIQUE);
CREATE TABLE entry_words(entry INTEGER PRIMARY KEY, words BLOB NOT NULL);
CREATE TRIGGER entry_words_delete AFTER DELETE ON entries BEGIN
    DELETE FROM entry_words WHERE entry = old.id;
END;
)sql";

// Each version's statements, and what fills its new tables from the entries there.
struct Migration {
    const char* sql;
    void (*fill)(sqlite::Database&);
};
constexpr std::array<Migration, 7> kMigrations{{{kVersion1, nullptr},
                                                {kVersion2, nullptr},
                                                {kVersion3, nullptr},
                                                {kVersion4, nullptr},
                                                {kVersion5, nullptr},
                                                {kVersion6, fillTextWords},
                                                {kVersion7, fillWordIndex}}};

// What each version must hold: statements that prepare only when their tables and columns are
// there, and the triggers that keep the search index in step.
constexpr std::array<const char*, 2> kVersion1Reads{
    "SELECT id, started FROM sessions",
    "SELECT id, session, time, kind, still, hours, season, rtf, plain FROM entries"};
// The charts as versions 1 to 4 keep them, a row of names for each chart of each entry.
constexpr const char* kChartRowsRead = "SELECT entry, role, name, path, sha256 FROM entry_charts";
constexpr std::array<const char*, 2> kVersion2Reads{
    "SELECT rolled, parts, result, total FROM entries",
    "SELECT 1 FROM entries_fts_data, entries_fts_idx, entries_fts_docsize, entries_fts_config"};
constexpr std::array<const char*, 2> kVersion2Triggers{"entries_fts_insert", "entries_fts_delete"};
constexpr std::array<const char*, 2> kVersion3Reads{
    "SELECT entry, pinned, note FROM entry_marks",
    "SELECT 1 FROM entry_marks_fts_data, entry_marks_fts_idx, entry_marks_fts_docsize, "
    "entry_marks_fts_config"};
constexpr const char* kVersion4Read = "SELECT campaign_minute, campaign_when FROM entries";
constexpr std::array<const char*, 3> kVersion3Triggers{
    "entry_marks_fts_insert", "entry_marks_fts_delete", "entry_marks_fts_update"};
constexpr std::array<const char*, 2> kVersion5Reads{
    "SELECT id, role, name, path, sha256 FROM charts", "SELECT charts FROM entries"};
// The words' table is read by any search for a word inside a word.
constexpr const char* kVersion6Read = "SELECT word FROM text_words LIMIT 1";
// And each entry's words by their numbers, read by any search the index alone cannot answer.
constexpr const char* kVersion7Read =
    "SELECT t.id, t.word, e.entry, e.words FROM text_words t, entry_words e LIMIT 1";

bool prepares(sqlite::Database& db, const char* sql, std::string& why) {
    try {
        sqlite::Statement statement(db, sql);
        return true;
    } catch (const sqlite::Error& error) {
        why = error.what();
        return false;
    }
}

bool hasTrigger(sqlite::Database& db, const char* name) {
    sqlite::Statement trigger(db,
                              "SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND name = ?");
    trigger.bind(1, name);
    return trigger.step();
}

}  // namespace

std::string schemaProblem(sqlite::Database& db) {
    const int version = schemaVersion(db);
    if (version == 0) {
        sqlite::Statement tables(db, "SELECT count(*) FROM sqlite_master");
        tables.step();
        return tables.integer(0) == 0 ? std::string() : "not a session log";
    }
    std::string why;
    for (const char* sql : kVersion1Reads)
        if (!prepares(db, sql, why)) return "damaged (" + why + ")";
    if (version < 5 && !prepares(db, kChartRowsRead, why)) return "damaged (" + why + ")";
    if (version < 2) return {};
    for (const char* sql : kVersion2Reads)
        if (!prepares(db, sql, why)) return "damaged (" + why + ")";
    for (const char* name : kVersion2Triggers)
        if (!hasTrigger(db, name)) return std::string("damaged (no trigger ") + name + ")";
    // The index's own structure is read by any search; a term no text holds reads little else.
    try {
        sqlite::Statement(db, "SELECT rowid FROM entries_fts WHERE entries_fts MATCH 'q0x9z'")
            .step();
    } catch (const sqlite::Error& error) {
        return std::string("damaged (the search index: ") + error.what() + ")";
    }
    if (version < 3) return {};
    for (const char* sql : kVersion3Reads)
        if (!prepares(db, sql, why)) return "damaged (" + why + ")";
    for (const char* name : kVersion3Triggers)
        if (!hasTrigger(db, name)) return std::string("damaged (no trigger ") + name + ")";
    try {
        sqlite::Statement(db,
                          "SELECT rowid FROM entry_marks_fts WHERE entry_marks_fts MATCH 'q0x9z'")
            .step();
    } catch (const sqlite::Error& error) {
        return std::string("damaged (the search index of the notes: ") + error.what() + ")";
    }
    if (version >= 4 && !prepares(db, kVersion4Read, why)) return "damaged (" + why + ")";
    if (version < 5) return {};
    for (const char* sql : kVersion5Reads)
        if (!prepares(db, sql, why)) return "damaged (" + why + ")";
    if (version < 6) return {};
    try {
        sqlite::Statement(db, kVersion6Read).step();
    } catch (const sqlite::Error& error) {
        return std::string("damaged (the words of the texts: ") + error.what() + ")";
    }
    if (version < 7) return {};
    try {
        sqlite::Statement(db, kVersion7Read).step();
    } catch (const sqlite::Error& error) {
        return std::string("damaged (the words of the entries: ") + error.what() + ")";
    }
    if (!hasTrigger(db, "entry_words_delete")) return "damaged (no trigger entry_words_delete)";
    return {};
}

int schemaVersion(sqlite::Database& db) {
    sqlite::Statement version(db, "PRAGMA user_version");
    version.step();
    return static_cast<int>(version.integer(0));
}

void migrate(sqlite::Database& db, int toVersion) {
    for (int version = 1; version <= toVersion; ++version) {
        if (schemaVersion(db) >= version) continue;
        sqlite::Transaction transaction(db);
        if (schemaVersion(db) >= version) continue;  // another writer was first
        const Migration& step = kMigrations[static_cast<std::size_t>(version - 1)];
        db.exec(step.sql);
        if (step.fill != nullptr) step.fill(db);
        db.exec(("PRAGMA user_version = " + std::to_string(version)).c_str());
        transaction.commit();
    }
}

}  // namespace olvar::log
