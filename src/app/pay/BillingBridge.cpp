/*
 * Puts the store's billing calls behind one interface, with the implementation chosen once by
 * device kind. On a phone, calls go by name through the native port, and reports come back through
 * callbacks that are registered when the bridge is built. On a desktop the bridge answers itself
 * and makes its reports from inside the very call that causes them, so a caller must have its own
 * state ready before it calls.
 */
#include "app/pay/BillingBridge.h"

#include "core/Logger.h"
#include "platform/NativeCalls.h"

namespace app {
namespace {

using base::Json;
using platform::DeviceKind;

// Only Android has the billing class: on any other phone each call fails.
class NativeBilling : public BillingBridge {
 public:
  // The callbacks are registered here, before anyone can call `setup`, so that its report finds a
  // receiver. On a phone other than Android each registration ends in `call` with a debug line,
  // and no report ever comes.
  NativeBilling(platform::NativeCalls& calls, const base::Owner& owner, const BillingReports& reports) : calls_(calls) {
    listen("setSetupCompleteCallback", owner, reports.setupComplete);
    listen("setLoadProductsCompleteCallback", owner, reports.loadProductsComplete);
    listen("setPurchaseCompleteCallback", owner, reports.purchaseComplete);
    listen("setDeliveryMethod", owner, reports.delivery);
    listen("setConsumeCompleteCallback", owner, reports.consumeComplete);
  }

  bool isSetupComplete() override { return call("isSetupComplete").value.asBool(); }
  bool isSupported() override { return call("isSupported").value.asBool(); }
  void setup() override { call("setup"); }
  void makePurchase(const std::string& orderId, const std::string& sku, const std::string& uid,
                    const std::string& channel) override {
    call("makePurchase", {{Json(orderId)}, {Json(sku)}, {Json(uid)}, {Json(channel)}});
  }
  // A bridge that gives nothing will report; one that gives false had nothing of the product to consume.
  bool consume(const std::string& sku) override {
    const auto result = call("consume", {{Json(sku)}});
    // The `isBool` test keeps a reply of another type, such as null, from being read as a refusal.
    // Only a failed call or a plain false gives false.
    return result && !(result.value.isBool() && !result.value.asBool());
  }

 private:
  void listen(std::string_view method, const base::Owner& owner, const BillingReports::Report& report) {
    // The callback holds copies of the owner and the report and not the bridge itself, so it does
    // not depend on how long the bridge lives. Once the owner has gone, a report is dropped.
    call(method, {{platform::NativeCallback([owner, report](const Json& text) {
           if (owner.alive()) report(text.asString());
         })}});
  }

  platform::NativeResult call(std::string_view method, platform::NativeArguments arguments = {}) {
    // Lacking Android is expected on other phones, so it is logged for debugging only and comes
    // back in the same form as a failed native call.
    if (calls_.kind() != DeviceKind::Android) {
      logger_.debug(method, "needs Android");
      return {.error = platform::NativeError::MethodNotFound};
    }
    auto result = calls_.call(platform::nativeClass::kBilling, method, std::move(arguments));
    if (!result) logger_.error(method, "failed:", static_cast<int>(result.error), platform::reasonOf(result.error));
    return result;
  }

  platform::NativeCalls& calls_;
  poker::Logger logger_{"InAppBillingPlugin"};
};

// A desktop has no store. It answers for itself, with a purchase that delivers nothing.
class DesktopBilling : public BillingBridge {
 public:
  explicit DesktopBilling(BillingReports reports) : reports_(std::move(reports)) {}

  bool isSetupComplete() override { return true; }
  bool isSupported() override { return true; }
  // Reports before it returns, with the text that the plugin compares with to see that billing is
  // supported.
  void setup() override { reports_.setupComplete("true"); }
  void makePurchase(const std::string&, const std::string&, const std::string&, const std::string&) override {
    // An empty object does not begin with the failure word, so it counts as paid. It then decodes
    // to a receipt without product or signature, which `delivery` drops.
    reports_.purchaseComplete("{}");
  }
  // False makes the plugin forget the receipt at once, as no consume report would follow.
  bool consume(const std::string&) override { return false; }

 private:
  BillingReports reports_;
};

}  // namespace

std::unique_ptr<BillingBridge> makeBillingBridge(platform::NativeCalls& calls, const base::Owner& owner,
                                                 BillingReports reports) {
  // The owner is not needed here: this bridge reports only while one of its own methods is being
  // called.
  if (calls.kind() == DeviceKind::Desktop) return std::make_unique<DesktopBilling>(std::move(reports));
  return std::make_unique<NativeBilling>(calls, owner, reports);
}

}  // namespace app
