// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace olvar::sqlite {

// A failed SQLite call: the result code and SQLite's own message.
class Error : public std::runtime_error {
  public:
    Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }
    // The primary result code (SQLITE_FULL, SQLITE_CORRUPT, ...), without the extended bits.
    int primary() const { return code_ & 0xff; }
    // Whether the file is damaged or no database at all (SQLITE_CORRUPT, SQLITE_NOTADB).
    bool damaged() const;

  private:
    int code_;
};

// How a connection may use its file.
enum class Access {
    ReadWrite,  // created when missing
    ReadOnly,   // never created, written or given a write-ahead log's side files
    // Read-only on a file that nothing writes meanwhile: for a folder this user cannot write,
    // where even reading a write-ahead log file would need a side file made.
    Immutable,
};

// One connection, closed when it goes; used by one thread at a time.
class Database {
  public:
    explicit Database(const std::string& path, Access access = Access::ReadWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(const char* sql);
    std::int64_t lastInsertId() const;
    sqlite3* handle() const { return db_; }
    [[noreturn]] void fail(int code) const;

    // The main file as it lies on disk, through the connection's own file handle: opening and
    // closing a handle of one's own on it would drop the locks SQLite holds on the file, which
    // belong to the process and not to a handle.
    std::uint64_t fileSize() const;
    // Up to count bytes from offset on; gives how many there were (0 when reading failed).
    std::size_t readFile(std::uint64_t offset, unsigned char* bytes, std::size_t count) const;
    // Whether the file the connection has open is no longer at the path it was opened by
    // (renamed or removed since); false where the system cannot tell.
    bool fileMoved() const;
    // The file's RESERVED lock, taken directly: in write-ahead mode no connection takes it, so
    // it keeps programs from setting one file aside at once. Waits up to waitMs; false when it
    // could not be had. The shared lock it takes with it stays until the connection closes.
    bool reserveFile(int waitMs);
    void unreserveFile();

  private:
    sqlite3* db_ = nullptr;
};

// One prepared statement, finalized when it goes.
class Statement {
  public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as in SQL.
    Statement& bind(int index, std::string_view text);
    // Without a copy: the text must stay until the statement has been stepped or reset.
    Statement& bindBorrowed(int index, std::string_view text);
    // The bytes as a BLOB, compared byte by byte whatever their encoding.
    Statement& bindBlob(int index, std::string_view bytes);
    Statement& bind(int index, std::int64_t value);
    Statement& bindNull(int index);
    // A pointer for an application's SQL function to take back by its type; it must stay until
    // the statement has been stepped or reset.
    Statement& bindPointer(int index, const void* pointer, const char* type);
    // True while a row is there; false at the end.
    bool step();
    // To step again; the bindings stay until bound anew.
    void reset();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    // The same without a copy, valid until the next step or reset.
    std::string_view view(int column) const;
    // A BLOB's bytes as they are, valid until the next step or reset: no text made of them.
    std::string_view bytes(int column) const;
    bool isNull(int column) const;

  private:
    Database& db_;
    sqlite3_stmt* statement_ = nullptr;
};

// BEGIN IMMEDIATE ... COMMIT; rolled back when left without commit.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Database& db_;
    bool done_ = false;
};

}  // namespace olvar::sqlite
