/*
 * Sends exchanges and ties the two prize forms to them. Each order function picks the success tip,
 * wraps goods id, method and tip in a submission, and passes that to its form as the callback,
 * which turns the form's fields into a request.
 */
#include "features/mall/prize/PrizeExchange.h"

#include "app/Services.h"
#include "features/mall/prize/AddressPopup.h"
#include "features/mall/prize/ExchangePhoneCardPopup.h"

namespace mall {
namespace {

using base::Json;

enum Refusal { kDailyLimit = 4, kTotalLimit = 5, kSoldOut = 7 };

// Codes 4 and 5 share one text, 7 has its own, and other codes get the general failure.
std::string refusalText(int ret, const Json&) {
  if (ret == kDailyLimit || ret == kTotalLimit) return poker::text("POINTSMALL", "EXCHANGE_TOO_MANY");
  return poker::text("POINTSMALL", ret == kSoldOut ? "GOODS_NOT_ENOUGH" : "CODEFAIL");
}

// Captures by value, since the closure runs after the order function has returned; the method is a
// std::string for that reason.
std::function<void(const Json&)> submission(int goodsId, std::string method, std::string successTip) {
  return [=](const Json& fields) {
    requestExchange(goodsId, fields, method).apply([successTip](const Json&) { qv().tips.showTopTip(successTip); });
  };
}

}  // namespace

app::WebCall requestExchange(int goodsId, const Json& fields, std::string_view method) {
  return qv()
      .web.call("Pointshop-exchange", {{"id", goodsId}, {"field", fields}, {"method", method}})
      .withSpinner()
      .withTimeoutTip()
      .withRefusalTip(refusalText);
}

void orderPhoneCard(const app::PhoneCardPrize& prize) {
  const std::string tip = prize.successTip.value_or(poker::text("FEEDBACK", "SUBMITSUCCESS"));
  ui::show<ExchangePhoneCardPopup>(prize, submission(prize.goodsId, prize.method, tip));
}

void orderDelivery(const app::AddressPrize& prize) {
  const std::string tip = prize.successTip.value_or(poker::text("ACTIVITY", "WRITE_SUCCESS"));
  ui::show<AddressPopup>(submission(prize.goodsId, prize.method, tip));
}

}  // namespace mall
