/*
 * Takes the iOS store's transactions to the server and finishes each one when it is booked. Both
 * `buy` and `resume` hand `requestIospay` to the native side, which calls it with a receipt;
 * `current_` ties the later finish to the receipt reported last.
 */
#include "app/pay/IosPurchase.h"

#include <functional>

#include "app/Services.h"
#include "app/bridge/NativeBridge.h"
#include "app/net/WebApi.h"
#include "app/pay/Receipt.h"
#include "app/player/PlayerManager.h"

namespace app {

void IosPurchase::buy(const std::string& productId) {
  current_.clear();
  qv().native.iosPay(productId, *this, std::bind_front(&IosPurchase::requestIospay, this));
}

void IosPurchase::resume() {
  current_.clear();
  // Registered before the store is asked, so that what it offers finds a receiver.
  qv().native.registerPayDelegate(*this, std::bind_front(&IosPurchase::requestIospay, this));
  qv().native.verifyIosPay();
}

void IosPurchase::requestIospay(const std::string& id, const std::string& receipt) {
  current_ = receipt;
  qv().web.call("Pay-iap", {{"receipt", receipt}, {"id", id}, {"gid", qv().player.getGid()}})
      .withSpinner()
      .withTimeoutTip(TimeoutTip::once)
      .replied(*this, [this, receipt](const base::Json& reply) {
        // Finishing names no transaction, so a late reply would finish a newer one that is not booked yet.
        if (!reply["ret"].isNumber() || !isSettled(reply) || receipt != current_) return;
        // Emptied before finishing, so that a second reply for the same receipt no longer matches
        // and cannot finish another transaction.
        current_.clear();
        qv().native.finishPay();
      });
}

}  // namespace app
