#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"

namespace poker {

// One of a market's data files, read as sections of keyed entries.
class MarketTable {
 public:
  // Reads the file again, as is needed after a patch. A file that cannot be read leaves the table as it was.
  void reload();

  // Null when missing. These throw for an empty section or key.
  const base::Json& getData(std::string_view section) const;
  const base::Json& getEntry(std::string_view section, std::string_view key) const;
  bool hasKey(std::string_view section, std::string_view key) const { return !getEntry(section, key).isNull(); }

  const base::Json& table() const { return table_; }

 protected:
  MarketTable(std::string_view market, std::string_view file);

 private:
  std::string path_;
  base::Json table_;
};

}  // namespace poker
