#pragma once

#include <vector>

#include "protocol/messages/Hundred.h"

namespace hundred {

// What the banker pays on a region to one receiver: a seated player, the own player or the crowd.
struct Payout {
  int regionId = 0, uid = 0;
  std::int64_t amount = 0;

  bool operator==(const Payout&) const = default;
};

// The banker's payouts of a game over, in the order they fly: each seated winner's by region, then per region the
// crowd's share (what all won there less the seated and the own results) and the own result of a player without a
// seat. Only amounts above 0 are paid.
std::vector<Payout> payoutsOf(const protocol::hundred::GameOver& over, int ownUid);

}  // namespace hundred
