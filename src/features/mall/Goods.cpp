/*
 * Parses a stock reply and then filters a mall's catalogue by it, as the hidden ids and the
 * remaining counts are both looked up there by item id.
 */
#include "features/mall/Goods.h"

namespace mall {

using base::Json;

Goods::Stock Goods::Stock::from(const Json& info) {
  Stock stock{.counts = info["list"]};
  for (const Json& id : info["hidden"].items()) {
    // An id that gives no number is skipped, so that it hides nothing.
    if (const auto number = id.toInt()) stock.hidden.insert(*number);
  }
  return stock;
}

bool Goods::Stock::hides(int id) const { return hidden.contains(id); }

std::vector<Goods> Goods::onOffer(const Json& list, const Stock& stock) {
  std::vector<Goods> offered;
  for (const Json& record : list.items()) {
    // Counts the items taken, not the records read, so hidden ones use up none of the limit.
    if (offered.size() == kMostRows) break;
    const int id = record["id"].asInt();
    if (stock.hides(id)) continue;
    offered.push_back({.id = id,
                       .cid = record["cid"].asInt(),
                       .way = record["way"].asInt(),
                       .name = record["name"].asString(),
                       .icon = record["icon"].asString(),
                       .num = record["num"].asInt64(),
                       .remain = stock.counts[std::to_string(id)].asInt64(),
                       .telco = record["telco"]});
  }
  return offered;
}

}  // namespace mall
