#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "games/pokdeng/Types.h"
#include "room/banker/DealerState.h"

namespace room {
class AnimManager;
class DealerButton;
class DealerFigure;
class DealerTips;
}  // namespace room

namespace pokdeng {

// The dealer's side of the table: the house's figure while the house deals, the dealer button with its queue, the
// heart that tips the house, the least bet on the felt and the tips that fly to the dealer. Its parts are
// pokdeng.house, dealer.button, pokdeng.heart and pokdeng.leastBet; the scene lays the button over the seats.
class DealerManager : public Node {
 public:
  // The balance a dealer needs, in the table's currency.
  DealerManager(room::AnimManager& effects, std::function<std::int64_t()> dealLimit,
                std::function<std::int64_t()> tipAmount);

  room::DealerButton& button() const { return button_; }
  void setGrabState(room::DealerState state);
  // The house deals: its figure shows, and a seated player may tip it.
  void setHouseDeals(bool houseDeals);
  void setHeartVisible(bool visible);
  void setLeastBet(std::int64_t leastBet);
  // Moves the button beside a player who deals, or back beside the house.
  void placeButton(bool ownDeals);
  // A tip flies from a seat, or from the corner, to the dealer's place.
  void playTip(std::optional<Vec2> from, std::int64_t amount);

 private:
  void tip() const;

  std::function<std::int64_t()> tipAmount_;
  room::DealerFigure& figure_;
  room::DealerButton& button_;
  Node& heart_;
  Label& leastBet_;
  room::DealerTips& tips_;
};

}  // namespace pokdeng
