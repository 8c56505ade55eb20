#pragma once

#include <vector>

#include "room/popups/CardOptions.h"
#include "room/seats/SeatView.h"

namespace room {

// What a tap on a free seat asks the server for; at a table with a pinned place, that place may ask for any seat.
enum class SitRequest { thatSeat, anySeat, thatSeatOrAnyFromPinned };

// Fixed views stay at their places and are refilled when the table turns; views that walk keep their slot's seat and
// walk round the table to their new places, and walk home when the own player stands up.
enum class SeatViews { refilled, walking };

struct SeatsOptions {
  SeatRotation::Options rotation;
  SeatViews views = SeatViews::refilled;
  SitRequest sitRequest = SitRequest::thatSeat;
  bool amountIsOwnBalance = true;  // the own seat's amount is also stored in the user record
  bool invitesInGold = true;       // a gold room's first free seat offers a seated player an invitation
  bool hidesFreeSeats = true;      // from a seated player
  CardOptions card;                // of the player card that a tap on a player opens
};

// Who sits where, kept in step with the seat views. A watcher sees the free seats; a seated player does not, unless
// the table always shows them.
// An operation on a uid without a seat does nothing. Games use SeatsOf.
class Seats : public base::Lifetime {
 public:
  Seats(const base::Owner& room, const SeatsOptions& options);
  virtual ~Seats() = default;

  const SeatRotation& rotation() const { return rotation_; }
  const std::vector<SeatedPlayer>& players() const { return players_; }  // in the order they came
  const SeatedPlayer* find(int uid) const;
  const SeatedPlayer* findAt(int seatId) const;
  std::vector<int> getAllUids() const;
  bool isSelfSeated() const;
  std::int64_t amountOf(int uid) const;  // 0 without a seat
  SeatView* viewOf(int uid) const;
  SeatView* viewAt(int seatId) const;  // free or not; null for a number that is no seat

  // Empties and hides every seat.
  void reset();
  // The whole table from a login reply, the own player included when seated. Walking views walk to their places
  // unless told to stand there at once (after a reconnection or a change of table).
  void restore(const std::vector<SeatedPlayer>& players, Motion motion = Motion::animated);
  // Turns the table back to the server's own numbering and draws it again, for a table that shows a player who has
  // stood up every seat at its server seat (Dummy); the other tables stay turned.
  void turnHome();
  // Sets the pinned seat apart (a new dealer) and draws the table again.
  void pin(Seat seat, Motion motion);
  // Whether the house deals from the pinned place while no player holds it; if not, it is a free seat like any other.
  void setHouseAtPinned(bool house);
  bool canSeat(const SeatedPlayer& player) const;
  // Takes the player from any other seat, and the seat from any other player. Null for an impossible uid or seat.
  SeatView* sit(const SeatedPlayer& player);
  // False when they had no seat.
  bool standUp(int uid);

  void updateMoney(int uid, std::int64_t amount);
  void setWaiting(int uid, bool waiting);
  void clearWaiting();
  void setGift(int uid, int giftId);
  void updateMyVip();

  // Stops every other ring.
  void startCount(int uid, base::Seconds time);
  // A turn of `time` of which `left` remains.
  void startCount(int uid, base::Seconds time, base::Seconds left);
  void stopCount(int uid);
  void stopAllCount();

 protected:
  // One for each slot, slot 0 first.
  void addView(SeatView& view);
  // The own player's view has walked to the own place, or stood there already.
  virtual void onOwnSeatArrived(SeatView&) {}

  SeatRotation rotation_;

 private:
  bool walks() const { return options_.views == SeatViews::walking; }
  int viewIndexOf(Seat seat) const;
  SeatedPlayer* record(int uid);
  void admit(const SeatedPlayer& player);
  void vacate(int uid);
  void askForGift(int uid);
  void redraw(Motion motion);
  void turn(Motion motion);
  void showFreeSeats();
  void tapSeat(const SeatView& view);
  void tapGift(const SeatView& view);

  SeatsOptions options_;
  std::vector<SeatedPlayer> players_;
  std::vector<SeatView*> views_;
  bool houseAtPinned_ = true;
};

// The seats of a game whose views are of its own class, which is made from its slot's Place and sets its own position
// (a walking view from positionAt). Whatever follows the options is handed to every view after its Place.
template <class View>
class SeatsOf : public Seats {
 public:
  template <class... Args>
  SeatsOf(Node& layer, const SeatsOptions& options, const Args&... viewArgs) : Seats(layer, options) {
    for (int index = 0; index < options.rotation.seats; ++index) {
      views_.push_back(&layer.add<View>({.visible = false}, rotation_.placeAt(index), viewArgs...));
      addView(*views_.back());
    }
  }

  const std::vector<View*>& views() const { return views_; }
  View* viewOf(int uid) const { return static_cast<View*>(Seats::viewOf(uid)); }
  View* viewAt(int seatId) const { return static_cast<View*>(Seats::viewAt(seatId)); }
  // The view of the seat that stands at the place, or walks to it.
  View& view(Place place) const { return *viewAt(number(rotation_.seatAt(place))); }

 private:
  std::vector<View*> views_;
};

}  // namespace room
