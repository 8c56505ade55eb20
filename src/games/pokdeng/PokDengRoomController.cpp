#include "games/pokdeng/PokDengRoomController.h"

#include "app/Catalogues.h"
#include "app/Events.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/player/PlayerManager.h"
#include "games/pokdeng/views/BetBar.h"
#include "games/pokdeng/views/DealerManager.h"
#include "protocol/Commands.h"
#include "room/RoomScene.h"
#include "room/TableBalance.h"
#include "room/banker/DealerButton.h"

namespace pokdeng {
namespace {

namespace messages = protocol::pokdeng;
namespace banker = protocol::banker;
using room::DealerState;
using room::ownUid;

constexpr int kChgDealerTip1 = 4, kChgDealerTip2 = 5;
constexpr int kNotBeDealerFailed = 1, kNotBeDealerWhileDealing = 2;

// The server seats the house at seat 0 of the gold table; the chip table names the dealer's seat in every hand.
bool dealerSeatMoves() { return !room::isGoldRoom(); }

}  // namespace

PokDengRoomController::PokDengRoomController(room::RoomScene& scene, const Context& ctx)
    : RoomController(scene, ctx.seats,
                     {.roundEnd = protocol::SVR_POKDENG_BROADCAST_GAME_OVER,
                      // No later hand says who logged in, or who deals.
                      .alsoKept = {protocol::SVR_POKDENG_LOGIN_ROOM, protocol::SVR_POKDENG_BROADCAST_CHG_DEALER},
                      .roomUpdate = app::events::POKDENG_ROOM_UPDATE,
                      .family = room::families::cardRoom()}),
      scene_(scene),
      ctx_(ctx),
      hand_({.seats = ctx.seats,
             .felt = ctx.felt,
             .bar = ctx.bar,
             .effects = ctx.effects,
             .youWin = ctx.youWin,
             .light = ctx.light},
            dealer_) {
  // Every hand names its dealer, so a dealer that the client was told wrongly lasts until the next hand at most. The
  // own player deals only when the server names them: a seat that is theirs only in the client's eyes would hold them
  // at a bank that they could not give up.
  routes.on([this](const messages::Start& start) {
    const int seat = dealerSeatMoves() ? start.dSeatId : dealer_.seat;
    const int uid = std::max(start.uid, 0);
    if (seat == dealer_.seat && uid == dealer_.uid) return;
    const bool dealt = ownDeals();
    setDealer(seat, uid, Motion::instant);
    if (ownDeals() != dealt) ctx_.dealerManager.setGrabState(dealt ? DealerState::free : DealerState::dealing);
  });
  addFlow(hand_.clock());
  addFlow(hand_);
  using Self = PokDengRoomController;
  routes.to(*this, &Self::onLogin, &Self::onDealerChanged, &Self::onGrabReply, &Self::onQueue, &Self::onQuitReply,
            &Self::onTipped);
  routes.watch([this](const protocol::Packet& packet) {
    if (const auto* stood = packet.as<protocol::SelfStood>()) onSelfStood(*stood);
  });
}

bool PokDengRoomController::ownDeals() const {
  const room::SeatedPlayer* own = ctx_.seats.find(ownUid());
  return own && dealer_.uid == own->uid && own->seatId == dealer_.seat;
}

bool PokDengRoomController::isInHand() const { return (hand_.isBet() || ownDeals()) && !hand_.isFinalGame(); }

std::int64_t PokDengRoomController::dealerBalance() const {
  return dealer_.uid > 0 ? ctx_.seats.amountOf(dealer_.uid) : 0;
}

// The level's chips are kept in the user record: without a row for the level the last ones stored stay, and a new
// player has 50, 100, 150 and 200.
void PokDengRoomController::readLevel(int level) {
  dealLimit_ = 0;
  const auto list = app::catalogues::roomList();
  if (!list) return;
  const auto row = list->find(qv().app.gameId, level);
  if (!row) return;
  dealLimit_ = (*row)["deallimit"].asInt64();
  std::vector<std::int64_t> chips;
  for (const base::Json& chip : (*row)["chips"].items()) chips.push_back(chip.asInt64());
  qv().player.setPokDengRoomConfig(std::move(chips));
}

std::int64_t PokDengRoomController::tipAmount() const {
  const auto& chips = qv().player.getPokDengRoomConfig();
  return chips.empty() ? 0 : chips.front();
}

void PokDengRoomController::onLogin(const messages::LoginReply& reply) {
  ctx_.bar.hideAll();
  scene_.setChgBtnVisible(false);
  scene_.setStandUpBtnVisible(false);
  hand_.clearTable();
  if (!acceptLogin(reply.ret, reply.level)) return;
  readLevel(reply.level);
  ctx_.bar.setChips(qv().player.getPokDengRoomConfig());
  hand_.setLeastBet(reply.leastBet);
  ctx_.dealerManager.setLeastBet(reply.leastBet);

  const Motion motion = scene_.takeReentry() ? Motion::instant : Motion::animated;
  // In the gold room `money` is the gold.
  room::setTableBalance(reply.money);
  std::vector<room::SeatedPlayer> players;
  int dealerUid = 0;
  if (reply.seatId >= 0) {
    players.push_back(
        {.uid = ownUid(), .seatId = reply.seatId, .amount = room::tableBalance(), .info = app::UserInfo::own()});
    if (reply.seatId == reply.dSeatId) dealerUid = ownUid();
  }
  for (const messages::Player& player : reply.users) {
    if (player.seatId == reply.dSeatId) dealerUid = player.uid;
    if (player.uid > 0)
      players.push_back({.uid = player.uid,
                         .seatId = player.seatId,
                         .amount = player.money,
                         .info = app::UserInfo::parse(player.userinfo)});
  }
  const int dealerSeat = dealerSeatMoves() ? reply.dSeatId : 0;
  dealer_ = {dealerSeat, dealerUid};
  if (const auto seat = ctx_.seats.rotation().seat(dealerSeat)) ctx_.seats.pin(*seat, Motion::instant);
  ctx_.seats.restore(players, motion);
  setDealer(dealerSeat, dealerUid, Motion::instant);
  hand_.restore(reply);
  ctx_.dealerManager.setGrabState(ownDeals()      ? DealerState::dealing
                                  : reply.isQueue ? DealerState::queued
                                                  : DealerState::free);
}

// Every view is drawn again for the new dealer; the own player who takes the bank walks to the top.
void PokDengRoomController::setDealer(int seat, int uid, Motion motion) {
  const bool moved = seat != dealer_.seat;
  dealer_ = {seat, uid};
  if (moved) {
    if (const auto pinned = ctx_.seats.rotation().seat(seat)) ctx_.seats.pin(*pinned, motion);
  }
  for (SeatView* view : ctx_.seats.views()) view->setDealing(view->uid() > 0 && view->uid() == dealer_.uid);
  ctx_.dealerManager.setHouseDeals(dealer_.uid == 0);
  ctx_.seats.setHouseAtPinned(dealer_.uid == 0);
  ctx_.dealerManager.placeButton(ownDeals());
  showSeatButtons();
  updateHeart();
}

void PokDengRoomController::showSeatButtons() {
  const bool seated = ctx_.seats.isSelfSeated();
  scene_.setChgBtnVisible(!seated);
  scene_.setStandUpBtnVisible(seated && !ownDeals() && !room::isGoldRoom());
}

void PokDengRoomController::updateHeart() {
  ctx_.dealerManager.setHeartVisible(ctx_.seats.isSelfSeated() && dealer_.uid == 0);
}

void PokDengRoomController::onSatDown(int uid, room::SeatView&) {
  if (uid == dealer_.uid) static_cast<SeatView*>(ctx_.seats.viewOf(uid))->setDealing(true);
  if (uid != ownUid()) return;
  ctx_.bar.setChips(qv().player.getPokDengRoomConfig());
  ctx_.dealerManager.setGrabState(DealerState::free);
  showSeatButtons();
  updateHeart();
}

void PokDengRoomController::onStoodUp(int uid) {
  if (uid != ownUid()) return;
  ctx_.dealerManager.setGrabState(DealerState::free);
  showSeatButtons();
  updateHeart();
}

void PokDengRoomController::onSelfStood(const protocol::SelfStood& stood) {
  if (stood.ret != 0) return;
  if (stood.reason == kChgDealerTip1) qv().tips.showTopTip(poker::text("POKDENG", "CHGDEALER_TIP1"));
  if (stood.reason == kChgDealerTip2) qv().tips.showTopTip(poker::text("POKDENG", "CHGDEALER_TIP2"));
}

// The house is uid 0, and -1 in a gold room. A seat that the table does not have leaves the dealer's seat as it was.
// Only a change that puts the dealer's seat under the own player makes them the dealer: the uid alone would hold
// them at a bank that the server does not know they have, and that they could never give up.
void PokDengRoomController::onDealerChanged(const banker::Changed& changed) {
  const int uid = std::max(changed.uid, 0);
  const bool known = changed.seatId >= 0 && ctx_.seats.rotation().seat(changed.seatId);
  const int seat = dealerSeatMoves() && known ? changed.seatId : dealer_.seat;
  const room::SeatedPlayer* own = ctx_.seats.find(ownUid());
  const bool ownTakes = own && uid == own->uid && own->seatId == seat;
  setDealer(seat, uid, ownTakes ? Motion::animated : Motion::instant);
  if (ownTakes) ctx_.dealerManager.setGrabState(DealerState::dealing);
}

void PokDengRoomController::onGrabReply(const banker::GrabReply& reply) {
  ctx_.dealerManager.button().onGrabReply(reply.ret);
}

void PokDengRoomController::onQueue(const banker::Queue& queue) { ctx_.dealerManager.button().showQueue(queue.users); }

void PokDengRoomController::onQuitReply(const banker::QuitReply& reply) {
  if (reply.ret == 0) {
    // Alone with the house there is nobody to hand the bank to, and nothing to say.
    if (ctx_.seats.players().size() > 1) qv().tips.showTopTip(poker::text("POKDENG", "NOT_BE_DEALER_SUCCESS"));
  } else if (reply.ret == kNotBeDealerFailed) {
    qv().tips.showTopTip(poker::text("POKDENG", "NOT_BE_DEALER_FAIL"));
  } else if (reply.ret == kNotBeDealerWhileDealing) {
    qv().tips.showTopTip(poker::text("POKDENG", "NOT_BE_DEALER_DEALERING"));
  }
}

void PokDengRoomController::onTipped(const protocol::Tipped& tipped) {
  if (tipped.ret != 0) return;
  const SeatView* tipper = ctx_.seats.viewOf(tipped.uid);
  if (!tipper) return;
  ctx_.dealerManager.playTip(tipper->pointAt(), tipped.tips);
  if (!room::isGoldRoom()) ctx_.seats.updateMoney(tipped.uid, tipped.money);
}

}  // namespace pokdeng
