#include "games/hundred/BankFlow.h"

#include <algorithm>

#include "app/Services.h"
#include "base/Text.h"
#include "core/Services.h"
#include "engine/Sprite.h"
#include "games/hundred/Layout.h"
#include "room/TableBalance.h"
#include "room/banker/DealerButton.h"
#include "room/table/HouseBanker.h"
#include "ui/TopTipManager.h"

namespace hundred {
namespace {

using room::ownUid;

constexpr int kQueueFull = 4;
constexpr std::int64_t kTipFaces[] = {10, 100, 1'000, 10'000, 100'000};

}  // namespace

void BankFlow::addRoutes(room::PacketRoutes& routes) {
  routes.watch([this](const protocol::Packet& packet) {
    if (const auto* sat = packet.as<protocol::SatDown>()) watchBankerSeat(*sat);
  });
  routes.to(*this, &BankFlow::onBankerChanged, &BankFlow::onGrabReply, &BankFlow::onQuitReply, &BankFlow::onQueue,
            &BankFlow::onTipped);
}

void BankFlow::onSatDown(int uid, room::SeatView&) {
  if (uid == ownUid() && !table_.model.isOwnBanker(uid)) table_.views.bankButton.setState(room::DealerState::free);
  table_.showBankerPlace();
}

void BankFlow::onStoodUp(int uid) {
  if (uid == ownUid()) {
    table_.views.bankButton.setState(room::DealerState::free);
    if (table_.model.isOwnBanker(uid)) table_.model.changeBanker(kHouse);
  }
  table_.showBankerPlace();
}

void BankFlow::restore(const protocol::hundred::LoginReply& reply) {
  const bool house = std::ranges::any_of(reply.sitPlayers, [](const protocol::hundred::Player& player) {
    return player.seatId == kBankerSeat && player.uid == kHouse;
  });
  table_.views.banker.showHouse(house || reply.dealerUid == kHouse);
  table_.views.bankButton.setState(table_.model.isOwnBanker(ownUid()) ? room::DealerState::dealing
                                   : reply.isQueue == 1               ? room::DealerState::queued
                                                                      : room::DealerState::free);
  table_.showBankerPlace();
}

// The house sits in the banker's seat as uid 0, which no seat view takes: its figure stands there instead.
void BankFlow::watchBankerSeat(const protocol::SatDown& sat) {
  if (sat.seatId != kBankerSeat) return;
  table_.views.banker.showHouse(sat.uid == kHouse);
}

void BankFlow::onBankerChanged(const protocol::banker::Changed& changed) {
  table_.model.changeBanker(changed.uid);
  if (changed.uid == ownUid()) table_.views.bankButton.setState(room::DealerState::dealing);
  table_.showBankerPlace();
  table_.showChips();
}

void BankFlow::onGrabReply(const protocol::banker::GrabReply& reply) {
  if (reply.ret == kQueueFull) return qv().tips.showTopTip(poker::text("HUNDRED", "DQUEUE_NUM_LIMIT"));
  table_.views.bankButton.onGrabReply(reply.ret);
}

void BankFlow::onQuitReply(const protocol::banker::QuitReply& reply) {
  constexpr std::string_view kKeys[] = {"NOT_BE_DEALER_SUCCESS", "NOT_BE_DEALER_FAIL", "NOT_BE_DEALER_DEALERING"};
  if (reply.ret >= 0 && reply.ret < static_cast<int>(std::size(kKeys))) {
    qv().tips.showTopTip(poker::text("POKDENG", kKeys[reply.ret]));
  }
}

void BankFlow::onQueue(const protocol::banker::Queue& queue) { table_.views.bankButton.showQueue(queue.users); }

void BankFlow::onTipped(const protocol::Tipped& tipped) {
  if (tipped.ret != 0) return;
  if (std::ranges::count(kTipFaces, tipped.tips) > 0) {
    table_.views.banker.tipped(table_.placeOf(tipped.uid).value_or(crowdPoint()))
        .add<room::Sprite>({}, base::fill("#hundred_chip_%s.png", tipped.tips));
  }
  if (tipped.uid == ownUid()) return table_.showOwnBalance(tipped.money);
  table_.views.seats.updateMoney(tipped.uid, tipped.money);
}

}  // namespace hundred
