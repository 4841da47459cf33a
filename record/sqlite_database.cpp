/*
 * Wraps SQLite's C interface: opens connections, runs SQL, copies whole databases between
 * connections or to and from bytes, and throws SqliteError on failing result codes. A statement
 * borrows its connection and must be destroyed first, because sqlite3_close refuses to close while
 * one is open. Its use runs from bind to step, with columns read while step has returned true.
 * Connections are opened without SQLite's mutex, so a connection and its statements belong to one
 * thread at a time.
 */
#include "record/sqlite_database.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace zorvik {
namespace {

// A file as an SQLite URI that opens it immutable: every byte of the path
// but the plainest is written as %XX, so no name can add a parameter.
std::string unchangingUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  // Unsigned, because isalnum is undefined for negative characters and %02X would print a negative
  // one with more than two digits. "a b?.db" becomes "file:a%20b%3F.db?immutable=1".
  for (const unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Access access) {
  int flags = SQLITE_OPEN_READWRITE;
  std::string name = file.string();
  if (access == Access::ReadWriteCreate) flags |= SQLITE_OPEN_CREATE;
  if (access == Access::Unchanging) {
    // Assigned rather than added: read-only and read-write exclude each other.
    flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    name = unchangingUri(file);
  }
  const int code = sqlite3_open_v2(name.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) {
    // A failed open usually still gives a handle, which holds the message and must be closed; it
    // is null when SQLite could not allocate one. The destructor does not run after a throwing
    // constructor, so the closing happens here, once the message is copied.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqliteError(code, message);
  }
  // Errors then carry the detailed code, which SqliteError::code() cuts to its low byte: 517,
  // SQLITE_BUSY_SNAPSHOT, becomes 5, SQLITE_BUSY.
  sqlite3_extended_result_codes(db_, 1);
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

std::unique_ptr<SqliteDatabase> SqliteDatabase::inMemory(std::string_view bytes) {
  auto db = std::make_unique<SqliteDatabase>(":memory:", Access::ReadWriteCreate);
  // An empty file is an empty database, as the new one already is.
  if (bytes.empty()) return db;
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  // Must come from SQLite's allocator, since SQLite releases it with sqlite3_free.
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
  if (!copy) throw SqliteError(SQLITE_NOMEM, sqlite3_errstr(SQLITE_NOMEM));
  std::memcpy(copy, bytes.data(), bytes.size());
  // The header's write and read versions, 2 for WAL mode, at bytes 18 and 19.
  for (std::size_t at : {18, 19}) {
    if (bytes.size() > at && copy[at] == 2) copy[at] = 1;
  }
  // SQLite owns the copy from here on, and frees it even when this fails.
  const int code =
      sqlite3_deserialize(db->db_, "main", copy, size, size,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
  if (code != SQLITE_OK) db->fail(code);
  return db;
}

void SqliteDatabase::copyInto(SqliteDatabase& destination) {
  sqlite3_backup* backup = sqlite3_backup_init(destination.db_, "main", db_, "main");
  // The backup functions leave their errors on the destination connection, so its message is the
  // one to report.
  if (!backup) destination.fail(sqlite3_errcode(destination.db_));
  sqlite3_backup_step(backup, -1);
  const int code = sqlite3_backup_finish(backup);
  if (code != SQLITE_OK) destination.fail(code);
}

std::string SqliteDatabase::bytes() {
  sqlite3_int64 size = 0;
  unsigned char* copy = sqlite3_serialize(db_, "main", &size, 0);
  if (!copy) throw SqliteError(SQLITE_NOMEM, sqlite3_errstr(SQLITE_NOMEM));
  // Built with an explicit size, because a database file contains zero bytes.
  std::string bytes(reinterpret_cast<const char*>(copy), static_cast<std::size_t>(size));
  sqlite3_free(copy);
  return bytes;
}

// The message is that of the connection's latest call, so call this before using the connection
// again.
void SqliteDatabase::fail(int code) const { throw SqliteError(code, sqlite3_errmsg(db_)); }

void SqliteDatabase::execute(const char* sql) {
  // Runs several statements separated by semicolons and stops at the first error; earlier ones
  // stay done unless a transaction is rolled back.
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) fail(code);
}

std::int64_t SqliteDatabase::queryNumber(const char* sql) {
  SqliteStatement statement(*this, sql);
  // No row and a NULL both give 0.
  return statement.step() ? statement.number(0) : 0;
}

std::string SqliteDatabase::queryText(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
  if (code != SQLITE_OK) fail(code);
  std::string text;
  code = sqlite3_step(statement);
  if (code == SQLITE_ROW) {
    const unsigned char* column = sqlite3_column_text(statement, 0);
    if (column) text = reinterpret_cast<const char*>(column);
  }
  // Finalized before fail() can throw, so the statement is not leaked. The text was copied out
  // first, as its memory ends here.
  sqlite3_finalize(statement);
  if (code != SQLITE_ROW && code != SQLITE_DONE) fail(code);
  return text;
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, const char* sql) : db_(db) {
  const int code = sqlite3_prepare_v2(db.handle(), sql, -1, &statement_, nullptr);
  // A failed prepare leaves a null statement, so there is nothing to finalize.
  if (code != SQLITE_OK) db.fail(code);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::bind(int index, std::int64_t value) {
  const int code = sqlite3_bind_int64(statement_, index, value);
  if (code != SQLITE_OK) db_.fail(code);
}

void SqliteStatement::bind(int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string may be gone before step().
  // Binding again after a step needs reset() first.
  const int code = sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                     SQLITE_TRANSIENT);
  if (code != SQLITE_OK) db_.fail(code);
}

void SqliteStatement::bindBlob(int index, std::string_view bytes) {
  // Matches blob(), which reads NULL back as an empty string.
  const int code = bytes.empty()
                       ? sqlite3_bind_null(statement_, index)
                       : sqlite3_bind_blob(statement_, index, bytes.data(),
                                           static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) db_.fail(code);
}

bool SqliteStatement::step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // Takes the message before the reset touches the connection.
  const SqliteError error(code, sqlite3_errmsg(db_.handle()));
  sqlite3_reset(statement_);
  throw error;
}

void SqliteStatement::reset() {
  sqlite3_reset(statement_);
  // sqlite3_reset alone keeps the old values; clearing makes a parameter left unbound NULL instead
  // of the previous run's value.
  sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::number(int column) const {
  // Columns count from 0, unlike parameters. NULL reads as 0.
  return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::text(int column) const {
  // Fetched before the byte count, since this call may convert the value to UTF-8 and change its
  // length.
  const unsigned char* text = sqlite3_column_text(statement_, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::string SqliteStatement::blob(int column) const {
  const void* bytes = sqlite3_column_blob(statement_, column);
  // SQLite gives null for a zero-length BLOB as well as for NULL.
  if (!bytes) return {};
  return std::string(static_cast<const char*>(bytes),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

}  // namespace zorvik
