/*
 * Keeps the dealer's uid and looks up their seat's place each time the mark is shown, so it can be
 * placed anew once the seats have turned.
 */
#include "room/turns/DealerFlow.h"

#include "room/TableBalance.h"
#include "room/seats/Seats.h"
#include "room/turns/DealerMark.h"

namespace room {

DealerFlow::DealerFlow(Seats& seats, Node& layer, std::function<Vec2(Place)> markAt)
    : seats_(seats), mark_(layer.add<DealerMark>()), markAt_(std::move(markAt)) {}

void DealerFlow::show(int uid) {
  uid_ = uid;
  if (const SeatView* view = seats_.viewOf(uid)) mark_.showBanker(markAt_(view->place()));
}

void DealerFlow::hide() {
  uid_ = 0;
  mark_.hideBanker();
}

void DealerFlow::onSatDown(int uid, SeatView& /*view*/) {
  if (uid != ownUid()) return;
  // Hides the mark directly, since `hide` would also clear the uid that the next line needs.
  mark_.hideBanker();
  show(uid_);
}

}  // namespace room
