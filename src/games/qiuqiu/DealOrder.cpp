/*
 * Picks the seat that gets a piece first and rotates the seats in the hand to begin there.
 */
#include "games/qiuqiu/DealOrder.h"

#include <algorithm>

namespace qiuqiu {

std::vector<int> dealOrder(const DealingTable& table, bool lastPiece) {
  std::vector<int> order = table.playing;
  if (!table.dealer) return order;
  const int dealer = *table.dealer;
  auto first = std::ranges::find(order, dealer);
  if (first == order.end() && lastPiece && table.dealerSeated) {
    // Needs ascending seats: with 1, 3 and 6 playing and dealer 4 folded, the order becomes 6, 1,
    // 3.
    first = std::ranges::find_if(order, [dealer](int seat) { return seat > dealer; });
    if (first == order.end()) first = order.begin();
  }
  if (first != order.end()) std::ranges::rotate(order, first);
  return order;
}

}  // namespace qiuqiu
