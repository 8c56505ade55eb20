#pragma once

#include <cstdint>
#include <optional>

#include "base/Json.h"

namespace app {

// What a reply granted: for each balance the amount added and the server's new total.
struct Reward {
  struct Change {
    std::int64_t added = 0;
    std::optional<std::int64_t> total;  // a reply without one leaves the balance alone
  };

  // From money, addMoney, point, addPoint, gold and addGold.
  static Reward from(const base::Json& info) {
    return {{info["addMoney"].asInt64(), info["money"].toInt64()},
            {info["addPoint"].asInt64(), info["point"].toInt64()},
            {info["addGold"].asInt64(), info["gold"].toInt64()}};
  }

  Change money, points, gold;
};

}  // namespace app
