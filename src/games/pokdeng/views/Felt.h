#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/SchedulerPool.h"
#include "games/pokdeng/Types.h"

namespace room {
class BetPlate;
}

namespace pokdeng {

// What flies over the table: the cards of the deal, and the stakes at a settlement, first into the middle and then
// out to the winners. It lies over the seats. Its parts are pokdeng.felt and pokdeng.pot.
class Felt : public Node {
 public:
  struct Stake {
    Vec2 from;
    std::int64_t amount = 0;
  };
  using Payout = Stake;  // to where it goes

  Felt();

  // A card back flies from the deck after the wait and lands as `landed` draws it.
  // A card back flies from the deck, growing to `scale` and turning to `turn` degrees on its way.
  void deal(Vec2 to, float scale, float turn, base::Seconds wait, std::function<void()> landed);
  // The stakes fly in and the total shows; a moment later the payouts fly out, and `paid` is called when the last has
  // landed. A phase without chips goes straight on.
  void settle(const std::vector<Stake>& stakes, const std::vector<Payout>& payouts, std::int64_t unit,
              std::function<void()> paid);
  // Ends every flight, and hides the pot.
  void clear();

 private:
  void payOut(const std::vector<Payout>& payouts, std::int64_t unit, std::function<void()> paid);
  std::vector<int> pileOf(std::int64_t amount, std::int64_t unit) const;

  Node& flights_;
  room::BetPlate& pot_;
  poker::SchedulerPool timers_{*this};
};

}  // namespace pokdeng
