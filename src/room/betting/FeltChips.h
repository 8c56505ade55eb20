#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/SchedulerPool.h"
#include "room/Types.h"
#include "room/betting/Hand.h"
#include "room/seats/SeatRotation.h"
#include "room/table/BetPlate.h"
#include "room/table/PotView.h"

namespace room {
class ChipPile;
}

namespace room::betting {

// Where the money of a betting table lies and how it moves. Places count from the first; pots from 0.
struct FeltLayout {
  std::string name;  // its parts are <name>.bet.<place>, <name>.pot.<n from 1>, <name>.button and <name>.chips
  Place firstPlace{1};
  int places = 0;
  std::size_t pots = 0;
  std::function<Vec2(Place)> seat, bet, banker;  // on the scene
  std::function<Vec2(std::size_t)> pot;
  std::string_view bankerArt;
  std::function<bool(Place)> betsFlat = [](Place) { return false; };  // where a tall pile would hide the stack
};

struct FeltLook {
  float pileBesideBet = 8, pileBesidePot = 48, chipStep = 5, flatChipStep = 1.5f;
  Vec2 betPlateAt{28, 2}, sweptTo{-48, -10};
  // A street's bets are swept beside the first pot, or beside the pot that was filled last.
  bool sweepsIntoLastPot = false;
  // A gold room shows an amount as one to five coins by its size, rather than a coin for each chip.
  bool coinsByAmount = false;
  // A bet's pile shows the place's whole bet of the street rather than what was added last.
  bool pilesWholeBet = false;
  // A pot restored or paid out is piled as a bet is, rather than in the pots' own chip values.
  bool potsPiledAsBets = false;
  BetPlate::Options betPlate{.size = {110, 30}, .textLeft = -12};
  PotLook pot{};
  std::vector<int> potChipValues{1, 5, 15, 25};  // in betting units
  int mostRestored = 4, mostPaid = 8;            // chips of one value
  base::Seconds sweepStarts = 0.55s, platesChange = 0.6s, potsRestacked = 0.5s;
  base::Seconds sweepIntoOnePot = 0.225s, sweepIntoSeveral = 0.15s;
};

// The money on the felt: a bet in front of each place, the pots and the flights between them. It also holds the
// dealer button.
class FeltChips : public Node {
 public:
  explicit FeltChips(FeltLayout layout, FeltLook look = {});

  // The unit in which chips are split: the small blind, or the table's least bet.
  void setUnit(std::int64_t unit) { unit_ = unit; }
  void showBanker(Place place);

  // The pile shows what was added last, or the whole bet of the street, `total`, where the look says so; the plate
  // shows the whole bet.
  void bet(Place place, std::int64_t added, Motion motion, std::int64_t total = 0);
  void updateBetMoney(Place place, std::int64_t total);
  void clearBetNode();
  // The street's bets and the dealer's button as the hand holds them, at once, as after a login or a change of the
  // own seat: the plates stand where the places' bets now lie.
  void redraw(const Hand& hand, const SeatRotation& rotation);

  // Sweeps the bets into the pots. Pots beyond the last place for one are not shown.
  void round(std::span<const std::int64_t> pots);
  void reconnectPots(std::span<const std::int64_t> pots);
  // Empties a pot; the whole of `money` flies to each winner.
  void payOut(std::size_t pot, std::int64_t money, std::span<const Place> winners);
  // Clears the felt, the button too, and ends every sweep.
  void hideChips();

 private:
  // The plate and the pile catch up with the amount a moment after a street has ended.
  template <class Plate>
  struct Spot {
    std::int64_t amount = 0;
    Plate* plate = nullptr;
    Ref<ChipPile> pile;
  };

  Spot<BetPlate>& betAt(Place place) { return bets_.at(number(place) - number(layout_.firstPlace)); }
  void setPots(std::span<const std::int64_t> pots);
  void sweep(const std::vector<Ref<ChipPile>>& piles, bool intoOnePot, std::size_t into);
  // A bet's or a swept pot's pile, and the chips of a pot restored or paid out.
  std::vector<int> pileOf(std::int64_t amount) const;
  std::vector<int> potChips(std::int64_t amount, int mostOfAValue) const;
  bool coinsByAmount() const;
  std::vector<int> coinsOf(std::int64_t amount) const;
  void placePlates();
  void showPlates();
  void stackPots();
  ChipPile& addPotPile(std::size_t pot, std::vector<int> tiers, float step);

  FeltLayout layout_;
  FeltLook look_;
  std::vector<Spot<BetPlate>> bets_;
  std::vector<Spot<PotView>> pots_;
  Sprite& banker_;
  Node& chips_;
  std::int64_t unit_ = 0;
  std::size_t lastFilled_ = 0;
  poker::SchedulerPool sweeps_{*this};
};

}  // namespace room::betting
