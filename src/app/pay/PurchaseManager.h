#pragma once

#include <map>
#include <optional>

#include "app/pay/InAppBillingPlugin.h"
#include "app/pay/IosPurchase.h"

namespace app {

// The phones' stores (qv().purchases): the billing plugins by their id, and the iOS purchase.
class PurchaseManager {
 public:
  static constexpr int CHECKOUT = 2;

  // Replaces the plugin of that id.
  void initPayPlugin(int pluginId);
  // Without an id, starts every plugin.
  void setup(std::optional<int> pluginId = {}, const BillingCallbacks& callbacks = {});
  void makePurchase(int pluginId, const std::string& sku, const std::string& orderId);

  IosPurchase ios;

 private:
  std::map<int, std::unique_ptr<InAppBillingPlugin>> plugins_;
};

}  // namespace app
