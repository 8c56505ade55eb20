#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/Text.h"
#include "core/MarketTable.h"

namespace poker {

// The market's texts. Lists and records, such as the chat phrases, come from getData and getEntry.
class LangUtil : public MarketTable {
 public:
  explicit LangUtil(std::string_view market) : MarketTable(market, "lang.json") {}

  // The values fill {1} to {n}; a %s is left for base::fill. A missing text is reported and gives "".
  std::string getText(std::string_view section, std::string_view key, const auto&... values) const {
    return formatString(lookUp(section, key), values...);
  }

  // A count and its word, as "1 game" or "3 games": the word for exactly one is the key's with "_ONE" after it,
  // where the market has one.
  std::string getCount(std::string_view section, std::string_view key, std::int64_t count) const;

  static std::string formatString(std::string text, const auto&... values) {
    return fillNumbered(std::move(text), std::vector<std::string>{base::toText(values)...});
  }

  // The key paths of the reference that the other table lacks.
  static std::vector<std::string> compareResource(const base::Json& reference, const base::Json& other,
                                                  const std::string& path);

 private:
  std::string lookUp(std::string_view section, std::string_view key) const;
  static std::string fillNumbered(std::string text, std::span<const std::string> values);
};

}  // namespace poker
