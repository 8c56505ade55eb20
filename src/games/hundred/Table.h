#pragma once

#include <cstdint>
#include <optional>

#include "games/hundred/TableModel.h"
#include "room/seats/PlacedSeat.h"
#include "room/seats/Seats.h"

namespace room {
class BettingClock;
class DealerButton;
class HouseBanker;
class RoomScene;
class WaitNotice;
}  // namespace room

namespace hundred {

class ChipBar;
class Heaps;
class PotButton;
class RegionLayer;
class TableChips;

using room::Vec2;
using Seats = room::SeatsOf<room::PlacedSeat>;

struct Views {
  RegionLayer& regions;
  TableChips& chips;
  Heaps& heaps;
  ChipBar& bar;
  room::PlacedSeat& ownFigure;
  PotButton& pot;
  room::HouseBanker& banker;
  room::BettingClock& clock;
  room::WaitNotice& waiting;
  room::DealerButton& bankButton;
  room::Node& overlays;
  Seats& seats;
};

// The table's model and its views, and what draws the one on the other. The controller and its flows share it.
struct Table {
  Table(room::RoomScene& scene, const Views& views) : scene(scene), views(views) {}

  // A bet flies from its owner's place, or lies on the region at once.
  void showBet(int regionId, int uid, std::int64_t amount, bool animated) const;
  // The own and the total stake of every region.
  void showTexts() const;
  void showChips() const;
  void showOwnBalance(std::int64_t balance);
  // The regions un-greyed, their stake texts hidden and the own results of the last round forgotten.
  void resetRegionArea();
  // The banker's seat shows a player, or stands empty under the house's figure; the own banker has no chip bar.
  void showBankerPlace() const;
  // Where a player's chips start and end: the own figure, a seat, or the crowd for the players without one.
  std::optional<Vec2> placeOf(int uid) const;

  room::RoomScene& scene;
  Views views;
  TableModel model;
};

}  // namespace hundred
