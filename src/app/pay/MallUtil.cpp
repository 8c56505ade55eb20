/*
 * Orders an item from the server and then sends the player along the route of its pay mode.
 * `createOrder` keeps an `Order` that holds off repeated taps and owns the reply's callbacks; a
 * success leads to `pay`, a refusal to `explainRefusal`. The other requests return their
 * `WebCall`, to which the caller adds what should happen with the reply.
 */
#include "app/pay/MallUtil.h"

#include "app/Const.h"
#include "app/Services.h"
#include "app/Util.h"
#include "app/pay/PayingEdition.h"
#include "app/pay/PurchaseManager.h"
#include "app/player/PlayerManager.h"
#include "base/Url.h"
#include "platform/Clock.h"

namespace app {
namespace {

using base::Json;

// A quick server answers between the two taps of a double tap.
constexpr base::Seconds kDoubleTapSpan = 0.6s;
constexpr engine::Vec2 kOrderSpinnerOffset{60, -60}, kAgencySpinnerOffset{0, -60};
constexpr int kLastOrderFailure = 3, kOverLimit = 4;

void showTip(std::string_view key) { qv().tips.showTopTip(poker::text("MALL", key)); }

// A field that the item lacks is left out, not sent as null.
Json orderParameters(const OrderItem& item) {
  Json param = Json::object();
  const auto add = [&param](std::string_view name, const Json& value) {
    if (!value.isNull()) param.set(name, value);
  };
  add("mode", item.mode);
  add("id", item.id);
  addPayingEdition(param);
  add("type", item.type);
  add("origin", item.origin);
  return param;
}

void pay(const OrderItem& item, const Json& order) {
  const std::string orderId = order["t_id"].asString();
  // Without an order id there is nothing to pay for, so no store or page is opened.
  if (orderId.empty()) return showTip("ORDER_FAILED");

  switch (item.mode.asInt()) {
    case kPayModeStore:
      return qv().purchases.makePurchase(Const::PAY_CHECKOUT, item.id.asString(), orderId);
    case kPayModeIos:
      return qv().purchases.ios.buy(item.id.asString());
    default:
      // The address comes from the reply and is opened only if it is a web address; otherwise
      // nothing happens.
      if (const std::string page = order["url"].asString(); base::isWebUrl(page)) Util::openLink(page);
  }
}

void explainRefusal(int ret, const Json&) {
  // A `ret` of 1, 2 or 3 shows the failure tip and 4 the limit tip. Any other, such as the -1 of a
  // missing `ret`, shows none.
  if (ret >= 1 && ret <= kLastOrderFailure) showTip("ORDER_FAILED");
  if (ret == kOverLimit) showTip("CHECK_LIMIT");
}

WebCall askAbout(std::string_view command, const Json& param) {
  return qv().web.call(command, param).withTimeoutTip(TimeoutTip::once);
}

}  // namespace

// One order's state, and at the same time the owner of its callbacks, so that ending it silences
// them all.
struct MallUtil::Order : base::Lifetime {
  base::Seconds placedAt = qv().clock.now();
  bool answered = false;
};

void MallUtil::createOrder(const OrderItem& item, OrderSpinner spinner) {
  // With an order placed at 10.0 s and answered at 10.2 s, a tap at 10.3 s is ignored and one at
  // 10.7 s places a new order. Without an answer taps are ignored for as long as it takes; since
  // `settled` also runs on failure, a failed order does not block the next.
  if (order_ && (!order_->answered || qv().clock.now() < order_->placedAt + kDoubleTapSpan)) return;
  order_ = std::make_shared<Order>();

  WebCall call = askAbout("Pay-createOrder", orderParameters(item));
  if (spinner == OrderSpinner::centred) {
    call.withSpinner();
  } else {
    call.withSpinner(Spinner::blocking, kOrderSpinnerOffset);
  }
  // The call shares the order, which so outlives this object.
  call.cancelWith(*order_)
      .settled(*order_, [order = order_] { order->answered = true; })
      .then(*order_, [item](const Json& info) { pay(item, info); })
      .refused(*order_, explainRefusal);
}

void MallUtil::cancelRequest() {
  // The call on its way still shares the order, so letting go of the pointer would not stop the
  // callbacks; the lifetime has to be ended explicitly. The emptied pointer lets the next order
  // start at once.
  if (order_) std::exchange(order_, nullptr)->endLifetime();
}

// Sets no spinner, unlike the two requests below; the caller can add one.
WebCall MallUtil::getMode(ProductType type) {
  return askAbout("Pay-getMode", {{"type", static_cast<int>(type)}, {"pid", qv().player.getPid()}});
}

WebCall MallUtil::requestRecord(ProductType type) {
  return askAbout("User-payLog", {{"type", static_cast<int>(type)}}).withSpinner();
}

WebCall MallUtil::getAgency() {
  return askAbout("Agency-user", {{"type", "money"}}).withSpinner(Spinner::blocking, kAgencySpinnerOffset);
}

}  // namespace app
