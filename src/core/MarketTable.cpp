#include "core/MarketTable.h"

#include <stdexcept>

#include "base/Text.h"
#include "engine/Services.h"
#include "platform/Resources.h"

namespace poker {

MarketTable::MarketTable(std::string_view market, std::string_view file)
    : path_(base::fill("texts/%s/%s", market, file)) {
  reload();
}

void MarketTable::reload() {
  auto table = base::Json::decode(engine::services().ports.resources.read(path_).value_or(""));
  if (table.isNull()) return engine::services().reportMissing("file " + path_);
  table_ = std::move(table);
}

const base::Json& MarketTable::getData(std::string_view section) const {
  if (section.empty()) throw std::invalid_argument("must set key");
  return table_[section];
}

const base::Json& MarketTable::getEntry(std::string_view section, std::string_view key) const {
  if (section.empty() || key.empty()) throw std::invalid_argument("must set prime key and secondary key");
  return table_[section][key];
}

}  // namespace poker
