#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Lifetime.h"

namespace platform {
class NativeCalls;
}

namespace app {

// What the store tells the app, each as one text.
struct BillingReports {
  using Report = std::function<void(const std::string&)>;
  Report setupComplete, loadProductsComplete, purchaseComplete, delivery, consumeComplete;
};

// The phone store's billing calls. One that fails is logged and counts as false.
class BillingBridge {
 public:
  virtual ~BillingBridge() = default;

  virtual bool isSetupComplete() = 0;
  virtual bool isSupported() = 0;
  virtual void setup() = 0;
  virtual void makePurchase(const std::string& orderId, const std::string& sku, const std::string& uid,
                            const std::string& channel) = 0;
  // True when a consume report will follow; false also when the store holds nothing of the product.
  virtual bool consume(const std::string& sku) = 0;
};

// The newest bridge gets every report, for as long as the owner lives.
std::unique_ptr<BillingBridge> makeBillingBridge(platform::NativeCalls& calls, const base::Owner& owner,
                                                 BillingReports reports);

}  // namespace app
