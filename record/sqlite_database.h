#pragma once

// A thin hold on an SQLite connection and its statements: each closes itself,
// and every failure becomes an exception that carries SQLite's own words.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvik {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  // The primary result code: SQLITE_NOTADB, SQLITE_CORRUPT, SQLITE_BUSY, ...
  int code() const { return code_ & 0xff; }

 private:
  int code_;
};

class SqliteDatabase {
 public:
  // Unchanging: strictly read-only, without locks, and blind to any -wal
  // file beside it, so nothing is ever written beside the file either.
  enum class Access { ReadWrite, ReadWriteCreate, Unchanging };

  SqliteDatabase(const std::filesystem::path& file, Access access);
  // A copy of a database file's bytes, held in memory: nothing is read from or
  // written to the disk. SQLite keeps no database in memory in WAL mode, so a
  // file written in WAL mode is read as in rollback mode, as on disk without
  // its -wal file.
  static std::unique_ptr<SqliteDatabase> inMemory(std::string_view bytes);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Runs statements that take no parameters and give no rows.
  void execute(const char* sql);
  // The first column of the first row of a statement without parameters.
  std::int64_t queryNumber(const char* sql);
  std::string queryText(const char* sql);

  // A consistent copy of the whole database, through SQLite's online backup:
  // a writer in another process is neither stopped nor seen half done.
  void copyInto(SqliteDatabase& destination);
  // The database as the bytes of a file; for one held in memory.
  std::string bytes();

  sqlite3* handle() const { return db_; }
  [[noreturn]] void fail(int code) const;

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement(SqliteDatabase& db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1, as in SQLite.
  void bind(int index, std::int64_t value);
  void bind(int index, const std::string& text);
  // Bytes kept as they are, such as a picture's; none is NULL.
  void bindBlob(int index, std::string_view bytes);
  // True while a row is there to read.
  bool step();
  void reset();

  std::int64_t number(int column) const;
  std::string text(int column) const;
  // The bytes of a BLOB column; none for NULL.
  std::string blob(int column) const;

 private:
  SqliteDatabase& db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace zorvik
