#include "platform/desktop/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kBusyTimeoutMs = 1000;  // another client may run on the same folder

// With a write-ahead log a commit survives a kill without waiting for the disk, so a write does not cost a frame.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;";

// A prepared statement over texts that outlive it.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql, std::initializer_list<std::string_view> values) {
    if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK) return;
    int index = 0;
    for (const auto value : values) {
      // A null pointer would bind NULL in place of the empty text.
      sqlite3_bind_text64(statement_, ++index, value.empty() ? "" : value.data(), value.size(), SQLITE_STATIC,
                          SQLITE_UTF8);
    }
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  bool run() { return statement_ && sqlite3_step(statement_) == SQLITE_DONE; }

  std::optional<std::string> firstValue() {
    if (!statement_ || sqlite3_step(statement_) != SQLITE_ROW) return std::nullopt;
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, 0));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, 0)) : std::string();
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// The settings name the player's accounts, so the file is the user's alone; its log files take its mode.
void makePrivate(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return;
  ::fchmod(file, S_IRUSR | S_IWUSR);
  ::close(file);
}

}  // namespace

SqliteStore::SqliteStore(const std::string& path) : database_(nullptr, sqlite3_close) {
  int result = open(path);
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
    database_.reset();
    std::rename(path.c_str(), (path + ".broken").c_str());
    result = open(path);
  }
  if (result != SQLITE_OK) throw std::runtime_error("cannot open " + path + ": " + sqlite3_errstr(result));
}

int SqliteStore::open(const std::string& path) {
  sqlite3* database = nullptr;
  makePrivate(path);
  const int result = sqlite3_open(path.c_str(), &database);
  database_.reset(database);
  if (result != SQLITE_OK) return result;
  sqlite3_busy_timeout(database, kBusyTimeoutMs);
  return sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr);
}

std::optional<std::string> SqliteStore::get(std::string_view key) const {
  return Statement(database_.get(), "SELECT value FROM settings WHERE key = ?", {key}).firstValue();
}

bool SqliteStore::put(std::string_view key, std::string_view value) {
  return Statement(database_.get(), "INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value}).run();
}

bool SqliteStore::erase(std::string_view key) {
  return Statement(database_.get(), "DELETE FROM settings WHERE key = ?", {key}).run();
}

}  // namespace platform
