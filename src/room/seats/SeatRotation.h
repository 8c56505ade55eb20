#pragma once

#include <optional>
#include <vector>

namespace room {

// A seat as the server numbers it, from 0. SeatRotation::seat makes one from a packet's number.
enum class Seat : int {};
// A position on the screen, as the game's own tables number it.
enum class Place : int {};

constexpr int number(Seat seat) { return static_cast<int>(seat); }
constexpr int number(Place place) { return static_cast<int>(place); }

// Turns the table so that the own seat is always at the same place. The seats keep their order on a ring of places
// that runs clockwise from the first; unturned, the ring's first seat stands at the home place (wrapped onto the ring).
// A table with a pinned place sets one seat apart there (a dealer's, which may move from seat to seat); the ring then
// runs over the others, and the own player at the pinned seat turns nothing.
//
// A slot numbers where a seat stands with the table unturned: the pinned place is slot 0, the ring follows it. A fixed
// view belongs to a slot's place and is refilled; a walking view belongs to a slot's seat and moves.
class SeatRotation {
 public:
  struct Options {
    int seats = 0;
    Place firstPlace{1}, ownPlace{};
    Place homePlace{};  // by default a seat's number is its place's
    std::optional<Place> pinnedPlace;
    int* rememberedOffset = nullptr;  // where the turn is kept from room to room, if it is
    bool turns = true;                // false: every seat stays at its home place, the own one too
  };

  explicit SeatRotation(const Options& options);

  int seatCount() const { return options_.seats; }
  Place ownPlace() const { return options_.ownPlace; }
  // Nothing for a number that is no seat of this table.
  std::optional<Seat> seat(int seatId) const;
  Place placeOf(Seat seat) const;
  Seat seatAt(Place place) const;
  // From 0, for indexing a game's tables of positions: the slot of a place.
  int indexOf(Place place) const;
  Place placeAt(int index) const;
  int slotOf(Seat seat) const { return indexOf(homeOf(seat)); }
  Seat seatOfSlot(int slot) const;

  std::optional<Seat> pinned() const { return pinned_; }
  // Only at a table with a pinned place; the ring is reckoned anew, so the table is turned again after it.
  void pin(Seat seat);
  void turnTo(Seat own);
  // To where every seat stands at its slot.
  void turnBack();

  // The places a seat passes on its way, the shorter way round (clockwise on a tie), ending at `to`; empty when they
  // are the same. To or from the pinned place it goes straight.
  std::vector<Place> path(Place from, Place to) const;

 private:
  int ringSize() const { return options_.seats - ringStart(); }
  int ringStart() const { return options_.pinnedPlace ? 1 : 0; }
  bool isPinned(Seat seat) const { return pinned_ == seat; }
  bool isPinnedPlace(Place place) const { return options_.pinnedPlace == place; }
  int onRing(Seat seat) const;
  Seat seatOnRing(int position) const;
  Place onRingFrom(int first, Seat seat) const;
  Place homeOf(Seat seat) const;
  void setOffset(int offset);

  Options options_;
  std::optional<Seat> pinned_;
  int offset_;  // where the ring's first seat stands, unwrapped
};

}  // namespace room
