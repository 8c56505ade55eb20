/*
 * Splits what the banker pays in a round into single payments, first those to the seated winners
 * and then, heap by heap, those to the crowd and to an own player without a seat.
 */
#include "games/hundred/Payouts.h"

#include <array>

#include "base/Saturating.h"
#include "games/hundred/TableModel.h"

namespace hundred {

std::vector<Payout> payoutsOf(const protocol::hundred::GameOver& over, int ownUid) {
  std::vector<Payout> payouts;
  RegionAmounts seated{};
  for (const auto& user : over.users) {
    for (int region = 1; region <= kRegions; ++region) {
      const std::int64_t delta = user.deltaRegion[region - 1];
      // Losses are added too, so the sum is the seated players' net. With results of 300 and -100,
      // a heap's 500 and an own 50, the crowd gets 500 - 200 - 50 = 250.
      seated[region - 1] = base::saturatingAdd(seated[region - 1], delta);
      if (delta > 0) payouts.push_back({region, user.uid, delta});
    }
  }
  const bool standing = over.isNoSeatPlayer == 1 && over.own;
  for (const auto& heap : over.dealCardInfo) {
    if (heap.regionId < 1 || heap.regionId > kRegions) continue;
    const std::int64_t own = standing ? over.own->deltaRegion[heap.regionId - 1] : 0;
    const std::int64_t crowd =
        base::saturatingSub(base::saturatingSub(heap.regionDeltaMoney, seated[heap.regionId - 1]), own);
    if (crowd > 0) payouts.push_back({heap.regionId, kCrowdUid, crowd});
    if (own > 0) payouts.push_back({heap.regionId, ownUid, own});
  }
  return payouts;
}

}  // namespace hundred
