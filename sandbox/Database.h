#pragma once

#include <map>
#include <memory>
#include <string>

struct sqlite3;

namespace sandbox {

// Texts by number in an SQLite file. Every failure throws.
class Database {
 public:
  using Rows = std::map<int, std::string>;

  explicit Database(const std::string& folder);

  const Rows& rows() const { return rows_; }
  // Writes those that have changed, all or none.
  void write(const Rows& rows);

 private:
  void run(const char* sql);
  void check(bool succeeded) const;

  std::shared_ptr<sqlite3> handle_;
  Rows rows_;
};

}  // namespace sandbox
