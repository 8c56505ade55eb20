/*
 * Keeps the list of seated players and makes the seat views agree with it. Fixed views stand for
 * places, so when the table turns, redraw refills them; walking views stand for seats, so turn
 * moves them instead. Sitting, standing up and redraw all run showFreeSeats, because the look of
 * the free views depends on whether the own player sits. Each slot needs its view added before
 * players are seated, as viewAt indexes the view list unchecked.
 */
#include "room/seats/Seats.h"

#include <algorithm>

#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "protocol/messages/Room.h"
#include "room/TableBalance.h"
#include "room/popups/RoomUserInfoPopup.h"
#include "room/views/SeatCircleProgress.h"

namespace room {

Seats::Seats(const base::Owner& room, const SeatsOptions& options)
    : Lifetime(room), rotation_(options.rotation), options_(options) {}

void Seats::addView(SeatView& view) {
  views_.push_back(&view);
  view.setUpTaps([this, &view] { tapSeat(view); }, [this, &view] { tapGift(view); });
}

// The pointer leads into players_, so it holds only until the list next changes.
const SeatedPlayer* Seats::find(int uid) const {
  const auto found = std::ranges::find(players_, uid, &SeatedPlayer::uid);
  return found == players_.end() ? nullptr : &*found;
}

SeatedPlayer* Seats::record(int uid) { return const_cast<SeatedPlayer*>(find(uid)); }

const SeatedPlayer* Seats::findAt(int seatId) const {
  const auto found = std::ranges::find(players_, seatId, &SeatedPlayer::seatId);
  return found == players_.end() ? nullptr : &*found;
}

std::vector<int> Seats::getAllUids() const {
  std::vector<int> uids;
  for (const SeatedPlayer& player : players_) uids.push_back(player.uid);
  return uids;
}

bool Seats::isSelfSeated() const { return find(ownUid()) != nullptr; }

std::int64_t Seats::amountOf(int uid) const {
  const SeatedPlayer* player = find(uid);
  return player ? std::max<std::int64_t>(player->amount, 0) : 0;
}

// A walking view belongs to its slot's seat however the table is turned; a fixed view belongs to a
// place, so the seat's present place decides which one shows it.
int Seats::viewIndexOf(Seat seat) const {
  return walks() ? rotation_.slotOf(seat) : rotation_.indexOf(rotation_.placeOf(seat));
}

SeatView* Seats::viewAt(int seatId) const {
  const auto seat = rotation_.seat(seatId);
  return seat ? views_[viewIndexOf(*seat)] : nullptr;
}

SeatView* Seats::viewOf(int uid) const {
  const SeatedPlayer* player = find(uid);
  return player ? viewAt(player->seatId) : nullptr;
}

// Free seats stay hidden too, since showFreeSeats is not called here; a later restore or pin
// brings them back. The rotation is kept.
void Seats::reset() {
  players_.clear();
  for (SeatView* view : views_) {
    view->standUp();
    view->setVisible(false);
  }
}

void Seats::restore(const std::vector<SeatedPlayer>& players, Motion motion) {
  players_.clear();
  // admit drops impossible entries and lets a later one replace an earlier one with the same uid
  // or seat: uid 7 and then uid 9 at seat 2 leave only 9.
  for (const SeatedPlayer& player : players) admit(player);
  redraw(motion);
}

void Seats::pin(Seat seat, Motion motion) {
  rotation_.pin(seat);
  redraw(motion);
}

bool Seats::canSeat(const SeatedPlayer& player) const { return player.uid > 0 && rotation_.seat(player.seatId); }

SeatView* Seats::sit(const SeatedPlayer& player) {
  if (!canSeat(player)) return nullptr;
  // Both vacate calls must come before admit, because they find the view to empty through the old
  // record. If 7 moves from seat 1 to seat 3, held by 9, the view of 3 is emptied, then that of 1,
  // and only then is 7 recorded at 3.
  if (const SeatedPlayer* occupant = findAt(player.seatId)) vacate(occupant->uid);
  vacate(player.uid);
  admit(player);
  // With fixed views, the own player's arrival may change which seat each view shows, so the whole
  // table is refilled.
  if (player.uid == ownUid() && !walks()) {
    redraw(Motion::instant);
    return viewOf(player.uid);
  }
  // admit has just put this player last in the list.
  viewOf(player.uid)->fill(players_.back());
  showFreeSeats();
  if (player.uid == ownUid()) turn(Motion::animated);
  return viewOf(player.uid);
}

// Keeps uids and seats unique in the list but touches no view; callers empty the views before or
// redraw them after.
void Seats::admit(const SeatedPlayer& player) {
  if (!canSeat(player)) return;
  std::erase_if(players_, [&](const auto& other) { return other.uid == player.uid || other.seatId == player.seatId; });
  players_.push_back(player);
  if (!player.info.gid) askForGift(player.uid);
}

// The answer may come after the player has left; setGift then finds no record and drops it.
void Seats::askForGift(int uid) {
  qv().player.requestUserInfoByField(uid, base::Json::array({"gift"}), *this,
                                     [this, uid](const base::Json& gift) { setGift(uid, gift.asInt()); });
}

bool Seats::standUp(int uid) {
  if (!find(uid)) return false;
  vacate(uid);
  showFreeSeats();
  if (uid == ownUid() && walks()) turn(Motion::animated);
  return true;
}

void Seats::vacate(int uid) {
  // Looked up before the record is erased, since viewOf works through that record.
  SeatView* view = viewOf(uid);
  if (!view) return;
  std::erase_if(players_, [uid](const SeatedPlayer& player) { return player.uid == uid; });
  view->standUp();
}

// If the own player still has a seat, redraw turns the table to it again.
void Seats::turnHome() {
  rotation_.turnBack();
  redraw(Motion::instant);
}

void Seats::redraw(Motion motion) {
  // The order matters: all views are emptied first, since a turn may leave one without a player,
  // and the rotation is set before filling, since it decides which fixed view viewAt returns.
  for (SeatView* view : views_) view->standUp();
  if (const SeatedPlayer* own = find(ownUid())) rotation_.turnTo(Seat{own->seatId});
  for (const SeatedPlayer& player : players_) viewAt(player.seatId)->fill(player);
  showFreeSeats();
  if (walks()) turn(motion);
}

// Turns the table for where the own player sits now, and moves every walking view to its seat's place.
void Seats::turn(Motion motion) {
  const SeatedPlayer* own = find(ownUid());
  own ? rotation_.turnTo(Seat{own->seatId}) : rotation_.turnBack();
  for (int slot = 0; slot < static_cast<int>(views_.size()); ++slot) {
    SeatView& view = *views_[slot];
    const Place place = rotation_.placeOf(rotation_.seatOfSlot(slot));
    // Checked at the end of the walk, because by then the seat may have changed hands or the table
    // turned again.
    const auto arrived = [this, &view] {
      if (view.isOwn() && view.place() == rotation_.ownPlace()) onOwnSeatArrived(view);
    };
    if (motion == Motion::instant) {
      // Standing at once reports no arrival, so onOwnSeatArrived is not called on this path.
      view.standAt(place);
    } else {
      view.walk(rotation_.path(view.place(), place), arrived);
    }
  }
}

void Seats::setHouseAtPinned(bool house) {
  houseAtPinned_ = house;
  showFreeSeats();
}

void Seats::showFreeSeats() {
  const bool seated = isSelfSeated();
  bool invitationLeft = seated && options_.invitesInGold && isGoldRoom();
  for (SeatView* view : views_) {
    const bool free = view->uid() == 0;
    // A free pinned place is the house's, which deals from it.
    const bool house = free && houseAtPinned_ && options_.rotation.pinnedPlace == view->place();
    // The exchange runs only for a free view that is not the house's, so a taken seat does not use
    // up the one invitation. With views taken, free, free, the second gets it and the third does
    // not.
    const bool inviting = free && !house && std::exchange(invitationLeft, false);
    view->setInviting(inviting);
    view->setHouse(house);
    view->setVisible(house || !free || !seated || inviting || !options_.hidesFreeSeats);
  }
}

void Seats::updateMoney(int uid, std::int64_t amount) {
  // Done before the lookup, so the own balance is stored even while the own player has no seat.
  if (uid == ownUid() && options_.amountIsOwnBalance) setTableBalance(amount);
  SeatedPlayer* player = record(uid);
  if (!player) return;
  player->amount = amount;
  viewOf(uid)->setAmount(player->amount);
}

// The record changes along with the view, because redraw fills the views again from the records.
void Seats::setWaiting(int uid, bool waiting) {
  SeatedPlayer* player = record(uid);
  if (!player) return;
  player->waiting = waiting;
  viewOf(uid)->setVeiled(waiting);
}

void Seats::clearWaiting() {
  for (const SeatedPlayer& player : players_) setWaiting(player.uid, false);
}

void Seats::setGift(int uid, int giftId) {
  SeatedPlayer* player = record(uid);
  if (!player) return;
  player->info.gift = giftId;
  viewOf(uid)->setGift(giftId);
}

void Seats::updateMyVip() {
  SeatedPlayer* own = record(ownUid());
  if (!own) return;
  own->info.vip = qv().player.getVip();
  viewOf(own->uid)->setVip(own->info.vip);
}

void Seats::startCount(int uid, base::Seconds time) { startCount(uid, time, time); }

void Seats::startCount(int uid, base::Seconds time, base::Seconds left) {
  // The rings stop before the lookup, so a uid without a seat still ends a running countdown.
  stopAllCount();
  if (SeatView* view = viewOf(uid)) view->ring().startCountDown(time, left);
}

void Seats::stopCount(int uid) {
  if (SeatView* view = viewOf(uid)) view->ring().stopCountDown();
}

void Seats::stopAllCount() {
  for (SeatView* view : views_) view->ring().stopCountDown();
}

void Seats::tapSeat(const SeatView& view) {
  if (view.uid() != 0) {
    ui::show<RoomUserInfoPopup>(view.uid(), options_.card);
    return;
  }
  int seatId = protocol::kNoSeat;
  for (int seat = 0; options_.sitRequest != SitRequest::anySeat && seat < rotation_.seatCount(); ++seat) {
    if (viewAt(seat) == &view) seatId = seat;
  }
  const auto pinned = rotation_.pinned();
  // With seat 0 pinned, a tap there sends kNoSeat, while a tap on seat 3 sends 3.
  if (options_.sitRequest == SitRequest::thatSeatOrAnyFromPinned && pinned && number(*pinned) == seatId)
    seatId = protocol::kNoSeat;
  qv().socket.send(protocol::SitDown{.uid = ownUid(), .seatId = seatId});
}

// The shop asks the table at the moment of a purchase; a table that has gone has nobody seated.
void Seats::tapGift(const SeatView& view) {
  const base::Owner table(*this);
  qv().routes.openGiftShop({.clickUid = view.uid(),
                            .getUids = [this, table] { return table.alive() ? getAllUids() : std::vector<int>(); },
                            .isMSeat = [this, table] { return table.alive() && isSelfSeated(); }});
}

}  // namespace room
