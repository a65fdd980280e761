// SPDX-License-Identifier: MIT
#pragma once

#include "log/sqlite_db.h"

namespace olvar::log {

// The schema version a file's PRAGMA user_version holds; 0 for a file not yet a log.
int schemaVersion(sqlite::Database& db);

// Brings the file up to the given version, one transaction a version; a version already there
// (another connection may have got there first) is skipped.
void migrate(sqlite::Database& db, int toVersion);

}  // namespace olvar::log
