/*
 * Mirrors one SQLite table in a map. The constructor opens or creates the file and loads every
 * row, and write() compares new rows with the mirror so that only changed ones reach the disk.
 * SQLite's result codes go through check(), which turns a failure into an exception with the
 * library's own message.
 */
#include "sandbox/Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace sandbox {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// A failed prepare leaves a null statement. Stepping that gives an error code, so the caller's
// check of the step catches it.
Statement prepare(sqlite3* handle, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

}  // namespace

Database::Database(const std::string& folder) {
  std::filesystem::create_directories(folder);
  sqlite3* handle = nullptr;
  const int opened = sqlite3_open((folder + "/sandbox.sqlite").c_str(), &handle);
  // SQLite usually gives a handle even when opening fails. Taking it before the check lets it
  // supply the message and still be closed.
  handle_.reset(handle, sqlite3_close);
  check(opened == SQLITE_OK);
  run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS records (id INTEGER PRIMARY KEY, json TEXT NOT NULL)");

  const Statement select = prepare(handle, "SELECT id, json FROM records");
  int step = SQLITE_OK;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    // The text belongs to SQLite and is gone after the next step, so it is copied into the map at
    // once.
    rows_[sqlite3_column_int(select.get(), 0)] = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
  }
  check(step == SQLITE_DONE);
}

void Database::write(const Rows& rows) {
  if (rows == rows_) return;
  run("BEGIN");
  for (const auto& [id, json] : rows) {
    if (rows_[id] == json) continue;
    const Statement replace = prepare(handle_.get(), "REPLACE INTO records VALUES (?, ?)");
    sqlite3_bind_int(replace.get(), 1, id);
    // SQLITE_STATIC makes SQLite use the text without a copy. It lives in `rows`, which outlasts
    // the statement.
    sqlite3_bind_text(replace.get(), 2, json.c_str(), -1, SQLITE_STATIC);
    check(sqlite3_step(replace.get()) == SQLITE_DONE);
  }
  run("COMMIT");
  // Only after the commit, so that the mirror takes on the new rows once they are in the file.
  rows_ = rows;
}

void Database::run(const char* sql) { check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK); }

void Database::check(bool succeeded) const {
  if (!succeeded) throw std::runtime_error(std::string("account store: ") + sqlite3_errmsg(handle_.get()));
}

}  // namespace sandbox
