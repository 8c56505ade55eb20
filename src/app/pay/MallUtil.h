#pragma once

#include <memory>

#include "app/net/WebApi.h"
#include "app/pay/OrderItem.h"

namespace app {

enum class OrderSpinner { aside, centred };  // only the first blocks touches

// The way to buy anything; each screen that sells holds one. An order is completed along the route of its pay mode,
// also after its screen has gone. Nothing is credited here: the server announces the delivery on the game socket.
class MallUtil {
 public:
  // Does nothing while the previous order is unanswered or only a moment old.
  void createOrder(const OrderItem& item, OrderSpinner spinner = OrderSpinner::aside);
  // Drops the reply to the order that is on its way.
  void cancelRequest();

  static WebCall getMode(ProductType type);
  static WebCall requestRecord(ProductType type);
  static WebCall getAgency();

 private:
  struct Order;
  std::shared_ptr<Order> order_;
};

}  // namespace app
