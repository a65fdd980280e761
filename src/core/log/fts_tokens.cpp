// SPDX-License-Identifier: MIT
#include "log/fts_tokens.h"

#include <sqlite3.h>

#include <array>
#include <climits>

namespace olvar::log {

namespace {

// Borrows the unicode61 tokenizer from the connection's own SQLite, so that text can be split into
// words without a table. The FTS5 API pointer comes from a bound-pointer query; the constructor
// uses it to find and make the tokenizer and keeps its delete and tokenize functions. of() then
// runs that tokenizer, which hands each word to keepToken, and the destructor deletes it.
fts5_api* ftsApi(sqlite::Database& db) {
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db.handle(), "SELECT fts5(?1)", -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_bind_pointer(statement, 1, static_cast<void*>(&api), "fts5_api_ptr", nullptr);
        code = sqlite3_step(statement);
        // Finalizing repeats the error of a failed step and gives SQLITE_OK after a row, so the
        // step's own code need not be kept.
        code = sqlite3_finalize(statement);
    }
    if (code != SQLITE_OK) db.fail(code);
    if (api == nullptr || api->iVersion < 2)
        throw sqlite::Error(SQLITE_ERROR, "this SQLite library has no full-text search (FTS5)");
    return api;
}

int keepToken(void* context, int, const char* token, int length, int, int) {
    // The token is not zero-terminated; its length has to go along.
    static_cast<std::vector<std::string>*>(context)->emplace_back(token,
                                                                  static_cast<std::size_t>(length));
    return SQLITE_OK;
}

}  // namespace

FtsTokens::FtsTokens(sqlite::Database& db) {
    fts5_api* api = ftsApi(db);
    void* context = nullptr;
    fts5_tokenizer methods{};
    if (api->xFindTokenizer(api, "unicode61", &context, &methods) != SQLITE_OK)
        throw sqlite::Error(SQLITE_ERROR, "this SQLite library has no unicode61 tokenizer");
    // Options come as name and value in turn, both as text.
    std::array<const char*, 2> arguments{"remove_diacritics", "2"};
    const int code =
        methods.xCreate(context, arguments.data(), static_cast<int>(arguments.size()), &tokenizer_);
    if (code != SQLITE_OK) throw sqlite::Error(code, "the unicode61 tokenizer could not be made");
    delete_ = methods.xDelete;
    tokenize_ = methods.xTokenize;
}

FtsTokens::~FtsTokens() {
    if (tokenizer_ != nullptr) delete_(tokenizer_);
}

std::vector<std::string> FtsTokens::of(std::string_view text, bool query) {
    std::vector<std::string> tokens;
    // The tokenizer takes its length as an int, so a longer text is cut to INT_MAX bytes.
    if (text.size() > static_cast<std::size_t>(INT_MAX)) text = text.substr(0, INT_MAX);
    const int flags = query ? FTS5_TOKENIZE_QUERY | FTS5_TOKENIZE_PREFIX : FTS5_TOKENIZE_DOCUMENT;
    const int code = tokenize_(tokenizer_, &tokens, flags, text.data(),
                               static_cast<int>(text.size()), keepToken);
    if (code != SQLITE_OK) throw sqlite::Error(code, "the unicode61 tokenizer failed");
    return tokens;
}

}  // namespace olvar::log
