#pragma once

#include <array>
#include <functional>

#include "base/Time.h"
#include "protocol/messages/Hundred.h"
#include "room/Types.h"

namespace hundred {

using room::Vec2;

// The five heaps of a game over: dealt face down, regions 1 to 4 first and the banker last, then turned banker first,
// each with its card type or points, its odds badge and the own result on its region. Add it at the scene's origin.
class Heaps : public room::Node {
 public:
  static constexpr base::Seconds kDealt = 1.4s;       // the banker's last card lands
  static constexpr base::Seconds kLastTurned = 4.2s;  // after the deal: region 4 turns
  struct Hooks {
    // A region's heap has turned: `won` says whether it beat the banker.
    std::function<void(int regionId, bool won)> turned;
    // The own result on a region; 0 shows nothing.
    std::function<std::int64_t(int regionId)> ownResult;
  };

  explicit Heaps(Hooks hooks);

  // Deals the packet's heaps; the turn follows by itself. Heaps that are not five, or regions out of order, are
  // shown as the packet has them.
  void deal(const std::vector<protocol::hundred::Heap>& heaps);
  // The heaps turned at once, as a login or the next start finds them.
  void clear();
  bool isTurned(int regionId) const;

 private:
  void turn(std::size_t entry);
  void showResult(std::size_t entry);

  Hooks hooks_;
  std::vector<protocol::hundred::Heap> heaps_;
  std::vector<std::array<room::Node*, 3>> cards_;
  std::array<bool, 5> turned_{};
};

}  // namespace hundred
