#pragma once

#include <optional>

namespace room {

// A seat as the server numbers it, from 0. SeatRotation::seat makes one from a packet's number.
enum class Seat : int {};
// A position on the screen, as the game's own tables number it.
enum class Place : int {};

constexpr int number(Seat seat) { return static_cast<int>(seat); }
constexpr int number(Place place) { return static_cast<int>(place); }

// Turns the table so that the own seat is always at the same place.
class SeatRotation {
 public:
  struct Options {
    int seats = 0;
    Place firstPlace{1}, ownPlace{};
    int* rememberedOffset = nullptr;  // where the turn is kept from room to room, if it is
  };

  explicit SeatRotation(const Options& options);

  int seatCount() const { return options_.seats; }
  // Nothing for a number that is no seat of this table.
  std::optional<Seat> seat(int seatId) const;
  Place placeOf(Seat seat) const;
  Seat seatAt(Place place) const;
  // From 0, for indexing a game's tables of positions.
  int indexOf(Place place) const;

  void turnTo(Seat own);
  // To where a seat's number is its place's.
  void turnBack();

 private:
  void setOffset(int offset);

  Options options_;
  int offset_;
};

}  // namespace room
