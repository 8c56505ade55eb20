#include "features/shop/mall/CatalogueCache.h"

#include "app/Const.h"
#include "app/Services.h"
#include "app/pay/OrderItem.h"

namespace shop::CatalogueCache {
namespace {

using app::Const;
using base::Json;

std::string keyOf(std::string_view pattern, const PayMode& mode) {
  return base::fill(pattern, std::int64_t{mode.mode} * 100 + mode.type);
}

bool isCatalogue(const Json& reply) { return reply["ret"].toInt() == 0 && reply["info"].isArray(); }

}  // namespace

std::optional<Json> productsOf(const PayMode& mode) {
  if (mode.mode == app::kPayModeStore || mode.time.empty()) return std::nullopt;
  if (qv().state.getString(keyOf(Const::KEY_MALL_VERSION, mode)) != mode.time) return std::nullopt;
  const Json reply = Json::decode(qv().state.getString(keyOf(Const::KEY_MALL_GOOD, mode)));
  return isCatalogue(reply) ? std::optional(reply["info"]) : std::nullopt;
}

void store(const PayMode& mode, const Json& reply) {
  if (!isCatalogue(reply)) return;
  // The version goes last, so that a kill in between cannot pass the old list off as the new one.
  qv().state.putString(keyOf(Const::KEY_MALL_GOOD, mode), reply.encode());
  qv().state.putString(keyOf(Const::KEY_MALL_VERSION, mode), mode.time);
}

}  // namespace shop::CatalogueCache
