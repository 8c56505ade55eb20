#include "room/RoomController.h"

#include "app/Events.h"
#include "app/MyApp.h"
#include "app/RoomListNoMoneyPopup.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "engine/Services.h"
#include "protocol/messages/SmallSlot.h"
#include "room/RoomScene.h"
#include "room/TableBalance.h"
#include "room/anim/HddjAnim.h"
#include "room/seats/Seats.h"
#include "room/views/CatchUpCover.h"

namespace room {
namespace {

using namespace protocol;

constexpr base::Seconds kEveryFrame = 0s, kTexturePurge = 60s;
constexpr int kMostPumpRuns = 4;

}  // namespace

RoomController::RoomController(RoomScene& scene, Seats& seats, ControllerOptions options)
    : Lifetime(scene.presence()),
      scene_(scene),
      seats_(seats),
      options_(std::move(options)),
      pump_(options_.roundEnd, options_.alsoKept, options_.keepsLastRoundEnd),
      talk_(seats, scene.effects()) {
  auto& bus = qv().bus;
  bus.addListener(app::GameSocket::EVT_PACKET_RECEIVED, *this, [this](const Packet& packet) { pump_.push(packet); });
  bus.addListener(app::GameSocket::EVT_CONNECTED, *this, [this] { pump_.clear(); });
  bus.addListener(options_.roomUpdate, *this, [this] { userinfoUpdate(); });
  bus.addListener(app::events::EVT_GAPLE_ADD_FRIEND, *this, [](const app::events::FriendRequest& request) {
    qv().socket.send(AddFriend{.sendUid = request.fromuid, .toUid = request.touid});
  });
  engine::every(*this, kEveryFrame, [this] { onEnterFrame_(); });
  engine::every(*this, kTexturePurge, [] { qv().textures.purgeUnused(); });
}

void RoomController::onEnterFrame_() {
  if (!scene_.isCurrentPlace()) {
    if (options_.family.dropsPacketsWhileAway) pump_.clear();
    return;
  }
  int runs = 1;
  if (options_.pumpStep > 0s) {
    const base::Seconds now = engine::services().clock.now();
    if (!lastPump_) lastPump_ = now - options_.pumpStep;
    const base::Seconds since = now - *lastPump_;
    // A hair over, so that a step's own rounding does not lose it.
    runs = std::min(static_cast<int>(since / options_.pumpStep + 1e-6), kMostPumpRuns);
    *lastPump_ += runs * options_.pumpStep;
    if (runs == kMostPumpRuns) lastPump_ = now;  // a stalled frame is not made up for
  }
  for (int run = 0; run < runs && scene_.isCurrentPlace(); ++run) pumpOnce();
  scene_.catchUpCover().pace(pump_.hasBacklog());
}

void RoomController::pumpOnce() {
  if (const auto packet = pump_.tick(); packet && !routes.route(*packet)) processShared(*packet);
}

void RoomController::addFlow(Flow& flow) {
  flow.addRoutes(routes);
  flows_.push_back(&flow);
}

void RoomController::processShared(const Packet& packet) {
  if (talk_.process(packet) || refreshBalance(packet)) return;
  using Self = RoomController;
  packet.dispatchTo(*this, &Self::onSitReply, &Self::onOtherSat, &Self::onSelfStood, &Self::onOtherStood,
                    &Self::onPlayerLeft, &Self::onExitReply, &Self::onServerStop, &Self::onChangeTableReply,
                    &Self::onPropThrown);
}

void RoomController::userinfoUpdate() { seats_.updateMyVip(); }

bool RoomController::acceptLogin(int ret, int level) {
  scene_.hideChgTableMask();
  scene_.catchUpCover().loggedIn();
  seats_.reset();
  if (options_.asksSlotConfig) qv().socket.send(smallslot::GetConfig{.uid = ownUid()});
  if (ret != 0) {
    leaveWithTip(loginRefusalText(options_.family, ret));
    return false;
  }
  qv().consts.level = level;
  return true;
}

void RoomController::onSitReply(const SitReply& reply) {
  if (reply.ret != 0) return showSitRefusal(options_.family, reply.ret);
  sit({.uid = ownUid(),
       .seatId = reply.seatId,
       .amount = options_.amount == SeatAmount::stack ? reply.curry : reply.money,
       .info = app::UserInfo::own()});
}

void RoomController::onOtherSat(const SatDown& sat) {
  sit({.uid = sat.uid,
       .seatId = sat.seatId,
       .amount = options_.amount == SeatAmount::stack ? sat.curry : sat.money,
       .info = app::UserInfo::parse(sat.userinfo)});
}

void RoomController::sit(SeatedPlayer player) {
  if (!seats_.canSeat(player)) return;
  const SeatedPlayer* occupant = seats_.findAt(player.seatId);
  // The own seat may be announced twice: by the reply and by the broadcast.
  if (occupant && occupant->uid == player.uid && player.uid == ownUid()) return;
  if (occupant) stand(occupant->uid);
  stand(player.uid);
  player.waiting = true;
  SeatView* view = seats_.sit(player);
  if (!view) return;
  for (Flow* flow : flows_) flow->onSatDown(player.uid, *view);
  onSatDown(player.uid, *view);
}

void RoomController::onSelfStood(const SelfStood& stood) {
  if (stood.ret == 0 || !options_.family.standMayBeRefused)
    standSelf(stood.money, stood.reason, options_.family.standReplyInChips);
}

void RoomController::onOtherStood(const StoodUp& stood) {
  if (stood.uid == ownUid()) return standSelf(stood.money, stood.reason);
  stand(stood.uid);
}

void RoomController::stand(int uid) {
  if (!seats_.standUp(uid)) return;
  for (Flow* flow : flows_) flow->onStoodUp(uid);
  onStoodUp(uid);
}

void RoomController::standSelf(std::int64_t balance, int reason, bool inChips) {
  stand(ownUid());
  if (!inChips) setTableBalance(balance);
  if (inChips && balance >= 0) qv().player.setMoney(balance);
  if (reason != stand_reason::kIdle || options_.tellsIdleStand) showStandReason(options_.family, reason);
}

void RoomController::onPlayerLeft(const PlayerLeft& left) {
  if (left.uid == ownUid() && options_.family.leavesWithOwnDeparture) return enterHall();
  stand(left.uid);
}

void RoomController::onExitReply(const ExitReply& reply) {
  const Family& family = options_.family;
  if (reply.ret == 0) {
    if (family.exitReplyCarriesMoney && reply.money >= 0) qv().player.setMoney(reply.money);
    enterHall();
    return;
  }
  // A refusal holds the player at the table.
  scene_.exitWait().renewLifetime();
  scene_.setLeaving(false);
  if (family.exitRefusal) qv().tips.showTopTip(textOf(*family.exitRefusal));
}

void RoomController::onServerStop(const ServerStop& stop) {
  const std::optional<int> stopNow = options_.family.stopsOnlyWith;
  if (!stopNow) return leaveWithTip(poker::text("DICE", "SERVER_STOP"));
  if (stop.ret == *stopNow) enterHall();
}

void RoomController::onChangeTableReply(const ChangeTableReply& reply) {
  // The server logs the player in at the new table itself, so the mask stays until that reply.
  if (reply.ret == 0) {
    qv().app.tid = reply.tid;
    return;
  }
  scene_.hideChgTableMask();
  if (reply.ret == ChangeTableReply::kTooPoor) {
    ui::show<app::RoomListNoMoneyPopup>(app::RoomListNoMoneyPopup::RoomType);
  } else {
    qv().tips.showTopTip(poker::text("DUMMY", "CHANGE_TABLE_FAIL"));
  }
}

// Props cost chips, in gold rooms too.
void RoomController::onPropThrown(const PropThrown& prop) {
  if (!HddjAnim::isProp(prop.id)) return;
  if (prop.uid == ownUid() && prop.money >= 0) qv().player.setMoney(prop.money);
  if (!seats_.find(prop.uid) || !seats_.find(prop.tuid)) return;
  if (options_.amount == SeatAmount::stack) {
    seats_.updateMoney(prop.uid, prop.curry);
  } else if (!isGoldRoom()) {
    seats_.updateMoney(prop.uid, prop.money);
  }
  talk_.throwProp(prop.uid, prop.tuid, prop.id);
}

bool RoomController::refreshBalance(const Packet& packet) {
  const auto refresh = [this](int uid, const auto& balances) {
    seats_.updateMoney(uid, inTableCurrency(balances.money, balances.gold));
  };
  return packet.dispatch([&](const RefreshMoney& own) { refresh(ownUid(), own); },
                         [&](const RefreshMoneyUid& player) { refresh(player.uid, player); },
                         [&](const FreshMoneyReply& player) { refresh(player.uid, player); },
                         [&](const smallslot::BuyReply& spin) {
                           if (spin.ret == 0 && !isGoldRoom()) seats_.updateMoney(ownUid(), spin.money);
                         });
}

// The timers are the controller's own, since a game may clear the room's pool.
void RoomController::leaveWithTip(std::string text) {
  const base::Seconds tipDelay = options_.family.leaveTipDelay;
  engine::after(*this, tipDelay, [text = std::move(text)] { qv().tips.showTopTip(text); });
  engine::after(*this, tipDelay + options_.family.leaveDelay, [this] { enterHall(); });
}

void RoomController::enterHall() {
  if (scene_.isCurrentPlace()) qv().routes.enterHall();
}

}  // namespace room
