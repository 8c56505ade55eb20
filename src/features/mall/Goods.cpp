#include "features/mall/Goods.h"

#include <algorithm>
#include <ranges>

namespace mall {

using base::Json;

std::vector<Goods> Goods::onOffer(const Json& list, const Json& stockReply) {
  std::vector<Goods> offered;
  const auto hidden = stockReply["hidden"].items() | std::views::take(kMostRows);
  for (const Json& record : list.items() | std::views::take(kMostRows)) {
    const int id = record["id"].asInt();
    const auto isThis = [id](const Json& hidden) { return hidden.toInt() == id; };
    if (std::ranges::any_of(hidden, isThis)) continue;
    offered.push_back({.id = id,
                       .cid = record["cid"].asInt(),
                       .way = record["way"].asInt(),
                       .name = record["name"].asString(),
                       .icon = record["icon"].asString(),
                       .num = record["num"].asInt64(),
                       .remain = stockReply["list"][std::to_string(id)].asInt64(),
                       .telco = record["telco"]});
  }
  return offered;
}

}  // namespace mall
