#pragma once

#include "core/MarketTable.h"

namespace poker {

// The layout numbers and switches that differ between markets.
class StyleUtil : public MarketTable {
 public:
  explicit StyleUtil(std::string_view market) : MarketTable(market, "style.json") {}

  // Null when missing, which reads as off or as the reader's fallback: getAttr("SignPop", "TITLEY").asInt(-40).
  const base::Json& getAttr(std::string_view section, std::string_view key) const { return getEntry(section, key); }
};

}  // namespace poker
