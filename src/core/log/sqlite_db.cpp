// SPDX-License-Identifier: MIT
#include "log/sqlite_db.h"

#include <sqlite3.h>

#include <algorithm>

namespace olvar::sqlite {

namespace {

// The path as an SQLite file URI, its own marks escaped.
std::string fileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (const char c : path) {
        // In a URI, '?' starts the query, '#' the fragment and '%' an escape, so any of them in a
        // path would cut or change the file's name. '#' is 0x23, whose two halves index '2' and
        // '3', so "a#b" becomes "a%23b".
        if (c == '%' || c == '?' || c == '#') {
            static constexpr const char* kHex = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + query;
}

}  // namespace

// Compares the primary code, so an extended one counts too: 267 & 0xff is 11, SQLITE_CORRUPT.
// SessionLog::readEach skips an entry on this answer and rethrows any other error.
bool Error::damaged() const {
    return primary() == SQLITE_CORRUPT || primary() == SQLITE_NOTADB;
}

Database::Database(const std::string& path, Access access) {
    // A connection is used by one thread only: SQLite need not lock it at every call.
    constexpr int kOneThread = SQLITE_OPEN_NOMUTEX;
    int code = SQLITE_OK;
    switch (access) {
        case Access::ReadWrite:
            code =
                sqlite3_open_v2(path.c_str(), &db_,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOneThread, nullptr);
            break;
        case Access::ReadOnly:
            code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY | kOneThread, nullptr);
            break;
        case Access::Immutable:
            // Without SQLITE_OPEN_URI the "?immutable=1" could be taken as part of the file name.
            code = sqlite3_open_v2(fileUri(path, "?immutable=1").c_str(), &db_,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | kOneThread, nullptr);
            break;
    }
    if (code != SQLITE_OK) {
        // A failed open usually still leaves a handle, and the message belongs to it, so it is
        // copied before the close. The close must happen here, because a constructor that throws
        // gets no destructor call.
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error(code, message);
    }
    sqlite3_extended_result_codes(db_, 1);
}

Database::~Database() {
    // The v2 close puts off the real closing while statements are still unfinalized, where the
    // plain one would refuse and leave the connection open.
    sqlite3_close_v2(db_);
}

void Database::fail(int code) const {
    // The message is that of the connection's latest call, so nothing else may be called on it
    // between the failure and this line.
    throw Error(code, sqlite3_errmsg(db_));
}

namespace {

sqlite3_file* mainFile(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK)
        return nullptr;
    // A file object without methods has no open file behind it, and the callers call straight
    // through pMethods.
    return file != nullptr && file->pMethods != nullptr ? file : nullptr;
}

}  // namespace

std::uint64_t Database::fileSize() const {
    sqlite3_file* file = mainFile(db_);
    sqlite3_int64 size = 0;
    // 0 stands for an empty file as well as for a failure; readFile treats both as nothing to
    // read.
    if (file == nullptr || file->pMethods->xFileSize(file, &size) != SQLITE_OK || size < 0)
        return 0;
    return static_cast<std::uint64_t>(size);
}

std::size_t Database::readFile(std::uint64_t offset, unsigned char* bytes,
                               std::size_t count) const {
    sqlite3_file* file = mainFile(db_);
    const std::uint64_t size = fileSize();
    // This check must come before the subtraction below, which is unsigned and would wrap for an
    // offset past the end.
    if (file == nullptr || offset >= size) return 0;
    // A read past the end would be filled with zeros: only what is there is asked for.
    const auto there = static_cast<std::size_t>(std::min<std::uint64_t>(count, size - offset));
    const int code = file->pMethods->xRead(file, bytes, static_cast<int>(there),
                                           static_cast<sqlite3_int64>(offset));
    // A file that shrank since its size was taken gives a short read, which is not SQLITE_OK and
    // counts as 0 bytes.
    return code == SQLITE_OK ? there : 0;
}

bool Database::fileMoved() const {
    int moved = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK)
        return false;
    return moved != 0;
}

bool Database::reserveFile(int waitMs) {
    sqlite3_file* file = mainFile(db_);
    if (file == nullptr) return false;
    constexpr int kPauseMs = 10;
    for (int waited = 0;; waited += kPauseMs) {
        // SQLite's locks are climbed in order, SHARED before RESERVED. The wait counts only the
        // pauses: with waitMs 25 there are tries at 0, 10, 20 and 30, and with 0 a single one.
        if (file->pMethods->xLock(file, SQLITE_LOCK_SHARED) == SQLITE_OK &&
            file->pMethods->xLock(file, SQLITE_LOCK_RESERVED) == SQLITE_OK)
            return true;
        if (waited >= waitMs) return false;
        sqlite3_sleep(kPauseMs);
    }
}

void Database::unreserveFile() {
    // Goes down to SHARED and not to none: in write-ahead mode SQLite itself keeps a shared lock
    // on the main file while the connection is open.
    if (sqlite3_file* file = mainFile(db_); file != nullptr)
        file->pMethods->xUnlock(file, SQLITE_LOCK_SHARED);
}

void Database::exec(const char* sql) {
    // Several statements may stand in one string. They run in order up to the first that fails,
    // and outside a transaction the earlier ones keep their effect.
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) fail(code);
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

Statement::Statement(Database& db, std::string_view sql) : db_(db) {
    const int code = sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()),
                                        &statement_, nullptr);
    if (code != SQLITE_OK) db_.fail(code);
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT has SQLite copy the text at once, so a temporary may be passed. A statement
    // that has been stepped must be reset before it is bound again, or the call fails with
    // SQLITE_MISUSE.
    const int code = sqlite3_bind_text64(statement_, index, text.data(), text.size(),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK) db_.fail(code);
    return *this;
}

Statement& Statement::bindBorrowed(int index, std::string_view text) {
    const int code = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC,
                                         SQLITE_UTF8);
    if (code != SQLITE_OK) db_.fail(code);
    return *this;
}

Statement& Statement::bindBlob(int index, std::string_view bytes) {
    const int code =
        sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    if (code != SQLITE_OK) db_.fail(code);
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
    const int code = sqlite3_bind_int64(statement_, index, value);
    if (code != SQLITE_OK) db_.fail(code);
    return *this;
}

Statement& Statement::bindPointer(int index, const void* pointer, const char* type) {
    // SQLite hands the pointer back unchanged; the functions that take it only read.
    const int code =
        sqlite3_bind_pointer(statement_, index, const_cast<void*>(pointer), type, nullptr);
    if (code != SQLITE_OK) db_.fail(code);
    return *this;
}

Statement& Statement::bindNull(int index) {
    const int code = sqlite3_bind_null(statement_, index);
    if (code != SQLITE_OK) db_.fail(code);
    return *this;
}

bool Statement::step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    db_.fail(code);
}

void Statement::reset() {
    // The result is ignored because it only repeats the error of the last step, which step() has
    // already thrown.
    sqlite3_reset(statement_);
}

std::int64_t Statement::integer(int column) const {
    // NULL reads as 0, so max(id) over an empty table gives 0.
    return sqlite3_column_int64(statement_, column);
}

std::string Statement::text(int column) const {
    // The text is fetched before its length: the fetch may convert the value to UTF-8, and the
    // byte count must be that of the converted text. Taking the count also keeps NULs inside the
    // text.
    const auto* bytes = sqlite3_column_text(statement_, column);
    if (bytes == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(bytes),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::string_view Statement::view(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    if (bytes == nullptr) return {};
    return {reinterpret_cast<const char*>(bytes),
            static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

std::string_view Statement::bytes(int column) const {
    const void* bytes = sqlite3_column_blob(statement_, column);
    // A BLOB of no bytes gives a null pointer just as NULL does; isNull tells them apart.
    if (bytes == nullptr) return {};
    return {static_cast<const char*>(bytes),
            static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

Transaction::Transaction(Database& db) : db_(db) {
    // Takes the write lock at the start, so a busy database fails here and not halfway through the
    // work. Transactions do not nest: a second BEGIN on the connection throws.
    db_.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // Calls SQLite directly because exec throws, which a destructor must not do. An error is
    // ignored, as when SQLite has already rolled back by itself.
    if (!done_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    db_.exec("COMMIT");
    // Set only after COMMIT has succeeded; when it throws, the destructor still rolls back.
    done_ = true;
}

}  // namespace olvar::sqlite
