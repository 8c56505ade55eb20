#pragma once

#include <string>

#include "base/Lifetime.h"

namespace app {

// Buys in the iOS store and settles its transactions. The store keeps a transaction open, and offers it again, until
// it is finished; that happens only once the server has booked its receipt. It outlives the screen that sold.
class IosPurchase : base::Lifetime {
 public:
  void buy(const std::string& productId);
  // Has the store offer what is still open.
  void resume();

 private:
  void requestIospay(const std::string& id, const std::string& receipt);

  // The receipt of the transaction that finishing would finish. Empty from the moment the store may turn to another
  // one until it reports which; one that is left unfinished for that is offered again.
  std::string current_;
};

}  // namespace app
