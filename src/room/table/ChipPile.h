#pragma once

#include <vector>

#include "base/Time.h"
#include "room/Types.h"

namespace room {

struct ChipTimes;

// Chips on a table, or coins in a gold room, stacked up from its position. Points are its parent's. The room must
// hold kSheet.
class ChipPile : public Node {
 public:
  static constexpr std::string_view kSheet = "roomchip.sheet";

  struct Shape {
    float step = 5, tallest = 50;
  };

  // The tiers come from rules/ChipSplit.h, bottom first.
  ChipPile(std::vector<int> tiers, Shape shape);

  // The chips come from a point, each a little slower than the one below.
  void flyFrom(Vec2 from);
  // Both send the chips away and remove the pile. A sweep's flights grow from `firstFlight`; it gives its whole time.
  base::Seconds sweepTo(Vec2 to, base::Seconds firstFlight);
  void pourTo(Vec2 to);

 private:
  // The chip flies as the `inFlight`-th of its flight.
  void send(std::size_t chip, Vec2 to, const ChipTimes& times, std::size_t inFlight);

  std::vector<int> tiers_;
  std::vector<Sprite*> chips_;
};

}  // namespace room
