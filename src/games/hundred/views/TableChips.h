#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "base/Time.h"
#include "games/hundred/Payouts.h"
#include "room/Types.h"

namespace hundred {

using room::Vec2;

// The chips on the regions and the settlement's three flights: the banker takes the chips of the regions he won,
// pays the winners onto their regions, and every chip goes home. Amounts are in the wire's units. Add it at the
// scene's origin.
class TableChips : public room::Node {
 public:
  enum class Motion { animated, still };
  using PlaceOf = std::function<std::optional<Vec2>(int uid)>;
  static constexpr base::Seconds kPaysAfter = 0.7s, kHomeAfter = 0.6s, kClearedAfter = 0.8s;

  // `values` are the room's chips, lowest first.
  void place(int regionId, int uid, std::int64_t amount, Vec2 from, std::span<const std::int64_t> values,
             Motion motion);
  // The flights; then the table is empty. `won` holds regions 1 to 4.
  void settle(const std::array<bool, 4>& won, const std::vector<Payout>& payouts, std::span<const std::int64_t> values,
              const PlaceOf& placeOf);
  std::size_t chipCount() const;
  void clear();

 private:
  room::Node& addChip(std::int64_t value, int regionId, int uid, Node& layer);
  void pay(const std::vector<Payout>& payouts, std::span<const std::int64_t> values);
  void sendHome(const PlaceOf& placeOf);

  room::Node& onTable_ = add();
  room::Node& paid_ = add();
};

}  // namespace hundred
