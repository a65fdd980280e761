// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "log/sqlite_db.h"

namespace olvar::log {

// The schema version a file's PRAGMA user_version holds; 0 for a file not yet a log.
int schemaVersion(sqlite::Database& db);

// Brings the file up to the given version, one transaction a version; a version already there
// (another connection may have got there first) is skipped.
void migrate(sqlite::Database& db, int toVersion);

// Why the file is not the log its version says it is, or the empty text: a table, column or
// trigger missing, or a search index that does not answer. A file of version 0 holding tables
// is some other program's database. Reads a few pages only, so that a long log opens at once.
std::string schemaProblem(sqlite::Database& db);

}  // namespace olvar::log
