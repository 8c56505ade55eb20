#pragma once

// The three numberings of a Pok Deng table. The server numbers its eight seats 0 to 7. A slot is the index of a seat
// view: slot 0 is always the dealer's. A place is where a view stands: 0 at the top for the dealer, then clockwise
// from the upper right to the upper left, with the own seat at place 4 whenever the own player sits and does not deal.
// -1 stands for no seat in all three, and no mapping gives any number outside -1 to 7.
namespace rules {

struct PokDengSeatMap {
  static constexpr int kSeats = 8, kOwnPlace = 4, kNone = -1;

  // In the chip game the dealer deals from whichever seat the server names; in the gold game always from seat 0.
  bool gold = false;
  int dealerSeat = 0;
  int ownSeat = kNone;

  int serverSeatOf(int slot) const;
  int slotOf(int seat) const;
  int placeOf(int seat) const;

 private:
  // 1-based, among the seats without the dealer's; 0 for a seat that is not among them.
  int positionOf(int seat) const;
};

}  // namespace rules
