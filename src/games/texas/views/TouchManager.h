#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/SchedulerPool.h"
#include "games/texas/RoomViewPosition.h"

namespace room {
class BetPlate;
class ChipPile;
}  // namespace room

namespace texas {

// The money on the felt: a bet in front of each place (texas.bet.1 to 9), the pots (texas.pot.1 to 9) and the flights
// between them. It also holds the dealer button.
class TouchManager : public Node {
 public:
  TouchManager();

  void setSmallBlind(std::int64_t smallBlind) { smallBlind_ = smallBlind; }
  void showBanker(Place place);

  // The pile shows what was added last, the plate the whole bet of the street.
  void bet(Place place, std::int64_t added, Motion motion);
  void updateBetMoney(Place place, std::int64_t total);
  void clearBetNode();

  // Sweeps the bets into the pots. Pots beyond the ninth have no place and are not shown.
  void round(std::span<const std::int64_t> pots);
  void reconnectPots(std::span<const std::int64_t> pots);
  // Empties a pot; the whole of `money` flies to each winner.
  void payOut(std::size_t pot, std::int64_t money, std::span<const Place> winners);
  // Clears the felt, the button too, and ends every sweep.
  void hideChips();

 private:
  // The plate and the pile catch up with the amount a moment after a street has ended.
  struct Spot {
    std::int64_t amount = 0;
    room::BetPlate* plate = nullptr;
    Ref<room::ChipPile> pile;
  };

  Spot& betAt(Place place) { return bets_.at(number(place) - 1); }
  void setPots(std::span<const std::int64_t> pots);
  void sweep(const std::vector<Ref<room::ChipPile>>& piles, bool intoOnePot);
  void showPlates();
  void stackPots();
  room::ChipPile& addPotPile(std::size_t pot, std::vector<int> tiers, float step);

  std::array<Spot, UserNum> bets_;
  std::array<Spot, RoomViewPosition::kPots> pots_;
  Sprite& banker_;
  Node& chips_;
  std::int64_t smallBlind_ = 0;
  poker::SchedulerPool sweeps_{*this};
};

}  // namespace texas
