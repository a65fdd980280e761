// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "log/sqlite_db.h"

struct Fts5Tokenizer;

namespace olvar::log {

// The full-text index's own tokenizer (unicode61, diacritics removed, as the log's search index
// is made), taken from the connection's SQLite: the words it makes of a text are those the index
// holds for it.
class FtsTokens {
  public:
    // Throws sqlite::Error when the SQLite library has no such tokenizer.
    explicit FtsTokens(sqlite::Database& db);
    ~FtsTokens();
    FtsTokens(const FtsTokens&) = delete;
    FtsTokens& operator=(const FtsTokens&) = delete;

    // The index's words of the text, in order, as a query (or a document) is read.
    std::vector<std::string> of(std::string_view text, bool query = false);

  private:
    Fts5Tokenizer* tokenizer_ = nullptr;
    void (*delete_)(Fts5Tokenizer*) = nullptr;
    int (*tokenize_)(Fts5Tokenizer*, void*, int, const char*, int,
                     int (*)(void*, int, const char*, int, int, int)) = nullptr;
};

}  // namespace olvar::log
