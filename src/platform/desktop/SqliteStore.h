#pragma once

#include <memory>

#include "platform/KeyValueStore.h"

struct sqlite3;

namespace platform {

// Settings in one SQLite file; every write is a transaction of its own.
class SqliteStore final : public KeyValueStore {
 public:
  // A file that is no database any more is set aside as "<path>.broken". Throws when none can be opened.
  explicit SqliteStore(const std::string& path);

  std::optional<std::string> get(std::string_view key) const override;
  bool put(std::string_view key, std::string_view value) override;
  bool erase(std::string_view key) override;

 private:
  int open(const std::string& path);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace platform
