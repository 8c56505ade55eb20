#pragma once

#include <optional>
#include <vector>

namespace qiuqiu {

// Who gets a piece first. `playing` holds the server seats in the hand, in server order.
struct DealingTable {
  std::vector<int> playing;
  std::optional<int> dealer;  // its server seat
  bool dealerSeated = false;  // someone sits there, in the hand or not
};

// The first deal starts at the dealer when the dealer is in the hand, else at the lowest seat. The last piece starts
// at the dealer too; a dealer who has folded passes the start to the next seat in the hand, and an empty dealer's
// seat to the lowest.
std::vector<int> dealOrder(const DealingTable& table, bool lastPiece);

}  // namespace qiuqiu
