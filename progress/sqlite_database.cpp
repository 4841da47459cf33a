/*
 * Wraps a SQLite connection and its prepared statements, releasing the handles in destructors and
 * throwing SqliteError when opening, preparing, binding or stepping fails. A statement goes back
 * to its database for error texts, so the database must outlive it. A statement is bound, stepped
 * until it returns false, and reset before it is bound again.
 */
#include "progress/sqlite_database.h"

namespace zorvik {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Access access) {
  // Without SQLITE_OPEN_CREATE a missing file is an error, not a new database. SQLITE_OPEN_NOMUTEX
  // means two threads must not use the connection at once.
  const int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE
                                                : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int code = sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) {
    // A failed open usually still leaves a handle. Its message is copied before the close, which
    // is needed here because the destructor does not run when the constructor throws.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqliteError(code, message);
  }
  sqlite3_extended_result_codes(db_, 1);
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::fail(int code) const { throw SqliteError(code, sqlite3_errmsg(db_)); }

void SqliteDatabase::execute(const char* sql) {
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) fail(code);
}

std::int64_t SqliteDatabase::queryNumber(const char* sql) {
  SqliteStatement statement(*this, sql);
  // No row gives 0, just as a NULL column does.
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
    // Copied before the finalize, which frees the column's memory.
    if (column) text = reinterpret_cast<const char*>(column);
  }
  sqlite3_finalize(statement);
  if (code != SQLITE_ROW && code != SQLITE_DONE) fail(code);
  return text;
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, const char* sql) : db_(db) {
  const int code = sqlite3_prepare_v2(db.handle(), sql, -1, &statement_, nullptr);
  if (code != SQLITE_OK) db.fail(code);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::bind(int index, std::int64_t value) {
  const int code = sqlite3_bind_int64(statement_, index, value);
  if (code != SQLITE_OK) db_.fail(code);
}

void SqliteStatement::bind(int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string need not outlive the
  // call.
  const int code = sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                     SQLITE_TRANSIENT);
  if (code != SQLITE_OK) db_.fail(code);
}

bool SqliteStatement::step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  const SqliteError error(code, sqlite3_errmsg(db_.handle()));
  sqlite3_reset(statement_);
  throw error;
}

void SqliteStatement::reset() {
  // A reset alone keeps the bound values; clearing them makes a parameter that is not bound again
  // NULL.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::number(int column) const {
  return sqlite3_column_int64(statement_, column);
}

}  // namespace zorvik
