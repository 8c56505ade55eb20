/*
 * Carries each purchase from the store's report to its consumption. A receipt is stored by
 * `delivery`, shown to the server by `payComplete`, handed back to the store by `consume` once it
 * is settled, and forgotten when the consume report arrives. As it stays stored until then, an
 * interruption on the way leaves it to be shown again before the next purchase. `purchasing_`
 * holds back consumption while the store is selling.
 */
#include "app/pay/InAppBillingPlugin.h"

#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/pay/PayingEdition.h"
#include "base/Digest.h"
#include "base/Url.h"
#include "platform/NativeCalls.h"

namespace app {
namespace {

using base::Json;

constexpr std::string_view kFailure = "fail";
// Where the reason begins after the failure word: that word takes 4 characters and 2 more are
// skipped unread, so "fail: canceled" yields "canceled".
constexpr std::size_t kReasonStart = 6;

// In the order of PurchaseResult.
constexpr std::string_view kResultTips[] = {"PURCHASE_SUCCESS_MSG", "PURCHASE_CANCELED_MSG", "PURCHASE_FAILED_MSG"};

PurchaseResult resultOf(std::string_view report) {
  if (!report.starts_with(kFailure)) return PurchaseResult::paid;
  // The size is tested first because `substr` throws when the start lies beyond the end, as it
  // would for a bare "fail".
  const bool canceled = report.size() > kReasonStart && report.substr(kReasonStart) == "canceled";
  return canceled ? PurchaseResult::canceled : PurchaseResult::failed;
}

}  // namespace

// The bridge is built before the members declared after it, so no report may arrive during
// construction; neither bridge makes one then. On a desktop `setupSeen_` starts as true, and
// `supported_` may copy it because it is declared later.
InAppBillingPlugin::InAppBillingPlugin()
    : receipts_(qv().state),
      bridge_(makeBillingBridge(qv().ports.native, *this,
                                {.setupComplete = [this](const auto& text) { onSetupComplete_(text); },
                                 .loadProductsComplete = [this](const auto& text) { onLoadProductsComplete_(text); },
                                 .purchaseComplete = [this](const auto& text) { onPurchaseComplete_(text); },
                                 .delivery = [this](const auto& text) { doDelivery_(text); },
                                 .consumeComplete = [this](const auto&) { onConsumeComplete_(); }})),
      setupSeen_(qv().ports.native.kind() == platform::DeviceKind::Desktop),
      supported_(setupSeen_) {}

void InAppBillingPlugin::startup(BillingCallbacks callbacks) {
  callbacks_ = std::move(callbacks);
  // When setup still has to run, the answer comes later through `onSetupComplete_`, which reaches
  // the same callback by way of `setSupported`.
  if (!setupSeen_ && !bridge_->isSetupComplete()) return bridge_->setup();
  setSupported(bridge_->isSupported());
}

void InAppBillingPlugin::excutePay(const std::string& orderId, const std::string& sku, const std::string& uid,
                                   const std::string& channel) {
  for (const Receipt& receipt : receipts_.all()) payComplete(receipt);
  // Must be set before the call: a desktop bridge reports from inside it, and
  // `onPurchaseComplete_` clears the flag. Set afterwards, it would stay true and hold back every
  // later consumption.
  purchasing_ = true;
  bridge_->makePurchase(orderId, sku, uid, channel);
}

void InAppBillingPlugin::onSetupComplete_(const std::string& text) {
  setupSeen_ = true;
  setSupported(text == "true");
}

void InAppBillingPlugin::onLoadProductsComplete_(const std::string& text) {
  if (text != kFailure) doDelivery_(text);
}

void InAppBillingPlugin::onPurchaseComplete_(const std::string& text) {
  const PurchaseResult result = resultOf(text);
  qv().tips.showTopTip(poker::text("MALL", kResultTips[static_cast<int>(result)]));
  // The new receipt is stored before the waiting ones are consumed, so `hasSuccessor` can see it.
  // An older receipt for the same product is then forgotten and does not consume the new purchase.
  if (result == PurchaseResult::paid) doDelivery_(text);
  // Cleared before the loop, or `consume` would put each receipt straight back into the waiting
  // list.
  purchasing_ = false;
  for (const Receipt& receipt : std::exchange(confirmedMeanwhile_, {})) consume(receipt);
  if (callbacks_.purchaseResult) callbacks_.purchaseResult(result);
}

void InAppBillingPlugin::doDelivery_(const std::string& text) { delivery(Receipt::from(Json::decode(text))); }

void InAppBillingPlugin::onConsumeComplete_() {
  // The front is the earliest consumption still without a report. A report that matches no call is
  // ignored.
  if (consuming_.empty()) return;
  receipts_.forget(consuming_.front());
  consuming_.pop_front();
}

void InAppBillingPlugin::setSupported(bool supported) {
  supported_ = supported;
  if (callbacks_.setup) callbacks_.setup(supported);
}

void InAppBillingPlugin::delivery(const Receipt& receipt) {
  if (receipt.sku.empty() || receipt.signature.empty()) return;
  // Stored before the request goes out, so that a kill in between does not lose the purchase.
  receipts_.keep(receipt);
  payComplete(receipt);
}

void InAppBillingPlugin::payComplete(const Receipt& receipt) {
  // A receipt can come from a delivery and again from the stored list. While its request is on the
  // way, a second one is not sent; `settled` clears the mark whatever the outcome, so a later
  // attempt is possible.
  if (!withServer_.insert(receipt.originalJson).second) return;
  Json param{{"purchase", base::toBase64(receipt.originalJson)}, {"signature", base::encodeURI(receipt.signature)}};
  addPayingEdition(param);
  qv().web.call("Pay-checkOut", param)
      .withSpinner(Spinner::blocking)
      .withTimeoutTip(TimeoutTip::once)
      .settled(*this, [this, receipt] { withServer_.erase(receipt.originalJson); })
      .replied(*this, [this, receipt](const Json& reply) {
        // Any other `ret` leaves the receipt stored, to be shown again.
        if (isSettled(reply)) consume(receipt);
      });
}

void InAppBillingPlugin::consume(const Receipt& receipt) {
  // The store consumes by product, so while it sells one the purchase it is selling could be taken instead.
  if (purchasing_) return confirmedMeanwhile_.push_back(receipt);
  // The store sells a product again only once it is consumed, and consuming it now would take the newer purchase.
  if (receipt.sku.empty() || receipts_.hasSuccessor(receipt)) return receipts_.forget(receipt);
  // With nothing to consume the receipt is spent; were it still owned, the store would deliver it at the next start.
  if (!bridge_->consume(receipt.sku)) return receipts_.forget(receipt);
  consuming_.push_back(receipt);
}

}  // namespace app
