/*
 * Draws the model on the views and answers where a player's chips start or land. The methods read
 * the shared model afresh at each call, so callers change the model first and draw afterwards.
 */
#include "games/hundred/Table.h"

#include "games/hundred/Layout.h"
#include "games/hundred/views/ChipBar.h"
#include "games/hundred/views/RegionLayer.h"
#include "games/hundred/views/TableChips.h"
#include "room/TableBalance.h"

namespace hundred {

using room::ownUid;

void Table::showBet(int regionId, int uid, std::int64_t amount, bool animated) const {
  if (amount <= 0) return;
  Vec2 from = fromCentre({});
  // An own bet starts at the selected chip, not at the own figure that placeOf() would give. A uid
  // without a place starts at the screen's centre.
  if (uid == ownUid()) {
    from = views.bar.selectedPoint();
  } else if (const auto place = placeOf(uid)) {
    from = *place;
  }
  views.chips.place(regionId, uid, amount, from, model.chips(),
                    animated ? TableChips::Motion::animated : TableChips::Motion::still);
}

void Table::showTexts() const {
  for (int region = 1; region <= kRegions; ++region) {
    views.regions.showOwn(region, model.ownOn(region));
    views.regions.showTotal(region, model.totalOn(region));
  }
}

void Table::showChips() const { views.bar.show(model.chipChoice()); }

void Table::resetRegionArea() {
  views.regions.reset();
  model.forgetOwnResult();
}

// The balance is held in four places, the model, the room, the seat and the own figure, and they
// are set together here so that they agree.
void Table::showOwnBalance(std::int64_t balance) {
  model.setOwnBalance(balance);
  room::setTableBalance(balance);
  views.seats.updateMoney(ownUid(), balance);
  views.ownFigure.setAmount(balance);
}

void Table::showBankerPlace() const {
  room::SeatView* bankerSeat = views.seats.viewAt(kBankerSeat);
  if (bankerSeat) bankerSeat->setVisible(bankerSeat->uid() != 0);
  const bool banks = model.isOwnBanker(ownUid());
  views.bar.setVisible(!banks);
  views.ownFigure.setVisible(!banks);
}

std::optional<Vec2> Table::placeOf(int uid) const {
  // The own uid is tested before the seats, so a seated own player's chips also go to the own
  // figure.
  if (uid == ownUid()) return views.ownFigure.pointAt();
  if (uid == kCrowdUid) return crowdPoint();
  if (const room::SeatView* seat = views.seats.viewOf(uid)) return seat->pointAt();
  return std::nullopt;
}

}  // namespace hundred
