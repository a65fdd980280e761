// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <vector>

#include "log/id_set.h"
#include "log/sqlite_db.h"

namespace olvar::log {

struct SearchWord;

// The entries whose texts hold every one of the words as a search finds a word (at the start of
// one of the full-text index's words, or anywhere in the text as SQLite's LIKE finds it), worked
// out from the numbers of each entry's words (entry_words) rather than from the texts: a word
// lies inside one of the text's words, which LIKE reads only up to the text's first NUL, and each
// of the index's words lies inside one of them.
//
// Nothing when these numbers cannot tell, and the texts are to be read: more than 64 words, a
// word of more than 256 bytes or holding a NUL, or entry_words not what it should be.
std::optional<IdSet> entriesHoldingAll(sqlite::Database& db, const std::vector<SearchWord>& words);

}  // namespace olvar::log
