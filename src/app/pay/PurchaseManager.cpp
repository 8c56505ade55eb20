/*
 * Keeps the billing plugins by id and passes each purchase to the one named, adding the player's
 * uid and the app id.
 */
#include "app/pay/PurchaseManager.h"

#include "app/Const.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"

namespace app {

void PurchaseManager::initPayPlugin(int pluginId) {
  // Any other id is ignored, and a purchase through it later finds no plugin and does nothing.
  if (pluginId == CHECKOUT) plugins_[pluginId] = std::make_unique<InAppBillingPlugin>();
}

void PurchaseManager::setup(std::optional<int> pluginId, const BillingCallbacks& callbacks) {
  for (const auto& [id, plugin] : plugins_) {
    if (!pluginId || id == pluginId) plugin->startup(callbacks);
  }
}

void PurchaseManager::makePurchase(int pluginId, const std::string& sku, const std::string& orderId) {
  const auto found = plugins_.find(pluginId);
  if (found == plugins_.end()) return;
  InAppBillingPlugin& plugin = *found->second;
  // Checked before the plugin is told to buy, so that its purchasing state is not set for a store
  // that cannot sell.
  if (!plugin.canMakePurchases()) return qv().tips.showTopTip(poker::text("MALL", "PURCHASE_FAILED_MSG"));
  plugin.excutePay(orderId, sku, std::to_string(qv().player.getUid()), qv().consts.appid);
}

}  // namespace app
