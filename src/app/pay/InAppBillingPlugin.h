#pragma once

#include <deque>
#include <set>

#include "app/pay/BillingBridge.h"
#include "app/pay/ReceiptStore.h"

namespace app {

enum class PurchaseResult { paid, canceled, failed };

struct BillingCallbacks {
  std::function<void(bool supported)> setup;
  std::function<void(PurchaseResult)> purchaseResult;
};

// Buys in the Android store and settles each purchase: the receipt is stored, shown to the server, consumed in the
// store once the server has booked it, and only then forgotten.
class InAppBillingPlugin : base::Lifetime {
 public:
  InAppBillingPlugin();

  void startup(BillingCallbacks callbacks);
  bool canMakePurchases() { return bridge_->isSetupComplete() && supported_; }
  // First shows the server the receipts that are still stored.
  void excutePay(const std::string& orderId, const std::string& sku, const std::string& uid,
                 const std::string& channel);

 private:
  void onSetupComplete_(const std::string& text);
  void onLoadProductsComplete_(const std::string& text);
  void onPurchaseComplete_(const std::string& text);
  void doDelivery_(const std::string& text);
  void onConsumeComplete_();

  void setSupported(bool supported);
  void delivery(const Receipt& receipt);
  void payComplete(const Receipt& receipt);
  void consume(const Receipt& receipt);

  ReceiptStore receipts_;
  std::unique_ptr<BillingBridge> bridge_;
  BillingCallbacks callbacks_;
  bool setupSeen_, supported_;
  std::set<std::string> withServer_;
  // Between a purchase and its report, receipts that the server confirms wait here to be consumed.
  bool purchasing_ = false;
  std::vector<Receipt> confirmedMeanwhile_;
  // A consume report does not say what was consumed; reports come in the order of the calls.
  std::deque<Receipt> consuming_;
};

}  // namespace app
