/*
 * Holds balance updates in one timer pool per uid, so that erasing a player's pool cancels
 * whatever is still waiting for them and leaves the others alone.
 */
#include "room/turns/DelayedBalances.h"

#include "protocol/Packet.h"
#include "protocol/messages/Connection.h"
#include "protocol/messages/Room.h"
#include "protocol/messages/SmallSlot.h"
#include "room/TableBalance.h"
#include "room/seats/Seats.h"

namespace room {

void DelayedBalances::showAfter(base::Seconds delay, int uid, std::int64_t amount) {
  if (uid != ownUid() && !seats_.find(uid)) return;
  // A second balance for the same uid joins the existing pool rather than replacing it, so both
  // are shown, each after its own delay.
  waiting_.try_emplace(uid, seats_).first->second.delayCall(delay, [this, uid, amount] {
    seats_.updateMoney(uid, amount);
  });
}

void DelayedBalances::dropThoseOvertakenBy(const protocol::Packet& packet) {
  using namespace protocol;
  packet.dispatch(
      [this](const RefreshMoney&) { drop(ownUid()); }, [this](const RefreshMoneyUid& news) { drop(news.uid); },
      [this](const FreshMoneyReply& news) { drop(news.uid); }, [this](const SatDown& sat) { drop(sat.uid); },
      [this](const SitReply& sat) {
        // A refused request leaves the waiting balance to be shown.
        if (sat.ret == 0) drop(ownUid());
      },
      [this](const SelfStood& stood) {
        if (stood.money >= 0) drop(ownUid());
      },
      [this](const PropThrown& prop) {
        if (seats_.find(prop.tuid)) drop(prop.uid);
      },
      [this](const smallslot::BuyReply& spin) {
        if (spin.ret == 0) drop(ownUid());
      });
}

}  // namespace room
