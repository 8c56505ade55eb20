// The half of the controller that draws a table afresh: from a login reply, or when the own player sits down.
#include "app/UserInfo.h"
#include "games/qiuqiu/QiuQiuRoomController.h"
#include "games/qiuqiu/views/TableTop.h"
#include "room/RoomScene.h"
#include "room/TableBalance.h"
#include "room/betting/FeltChips.h"

namespace qiuqiu {
namespace {

namespace messages = protocol::qiuqiu;
using messages::LoginReply;
using room::ownUid;
using room::betting::saneAmount;

// A folded player counts too: the seat still holds pieces that must be drawn.
bool isDealtIn(int state) { return state == messages::kPlaying || state == messages::kFolded; }

// Folding outranks the all-in flag, and any flag other than 1 means playing.
Status statusOf(int state, int isAllin) {
  if (state == messages::kFolded) return Status::folded;
  return isAllin == 1 ? Status::allIn : Status::playing;
}

}  // namespace

// The order matters. Seats come first because restorePlayers looks players up there, and hand_
// must be filled before the felt and the pieces are drawn from it. A refused login leaves the
// table cleared with no hand running.
void QiuQiuRoomController::enterGame(const LoginReply& reply) {
  clearHand();
  handOver_ = true;
  if (!acceptLogin(reply.ret, reply.level)) return;
  // The ante is at least 1, even when the reply gives 0.
  const std::int64_t ante = std::max<std::int64_t>(1, saneAmount(reply.smallbet));
  ctx_.table.setAnte(ante);
  ctx_.felt.setUnit(ante);
  restoreSeats(reply);
  showSeatButton();
  restorePlayers(reply);
  // One player dealt in is enough to mean that a hand is running.
  if (!hand_.players.empty()) {
    handOver_ = false;
    hand_.dealer = ctx_.seats.rotation().seat(reply.dealer);
  }
  redrawHand();
  restorePieces(reply);

  std::vector<std::int64_t> pots(variant_.pots.size());
  potTotal_ = 0;
  for (const protocol::betting::Pot& pot : reply.pots) {
    if (pot.money <= 0 || pot.id < 0) continue;
    // Pots beyond those the variant shows are merged into the last: with three shown, ids 2, 3 and
    // 5 all add to pots[2].
    std::int64_t& shown = pots[std::min<std::size_t>(pot.id, pots.size() - 1)];
    shown = room::betting::sum(shown, pot.money);
    potTotal_ = room::betting::sum(potTotal_, pot.money);
  }
  // The total also counts bets not yet gathered: pots of 300 with bets of 50 and 100 make 450.
  for (const auto& [seat, bet] : hand_.bets) potTotal_ = room::betting::sum(potTotal_, bet);
  ctx_.felt.reconnectPots(pots);

  if ((reply.roomstate != 1 && reply.roomstate != 2) || reply.nextSeatId == protocol::kNoSeat) return;
  const room::SeatedPlayer* actor = ctx_.seats.findAt(reply.nextSeatId);
  if (!actor) return;
  // Started last, because the flow works on the same hand, seats and felt that were restored
  // above.
  betting_.startTurn({actor->uid, reply.nextSeatId, reply.actionTime, reply.actionCall, reply.actionMinMoney,
                      reply.actionMaxMoney, reply.actionBetAll, reply.actionPotsMoney});
}

void QiuQiuRoomController::restoreSeats(const LoginReply& reply) {
  std::vector<room::SeatedPlayer> players;
  for (const messages::Player& user : reply.users) {
    players.push_back({user.uid, user.seatId, user.carry, app::UserInfo::parse(user.userinfo)});
  }
  // The reply gives the own seat in fields of its own; without a seat the player just watches.
  if (reply.seatId != protocol::kNoSeat) players.push_back({ownUid(), reply.seatId, reply.carry, app::UserInfo::own()});
  ctx_.seats.restore(players, scene_.takeReentry() ? Motion::instant : Motion::animated);
}

void QiuQiuRoomController::restorePlayers(const LoginReply& reply) {
  // Skips anyone not seated or not dealt in. A bet of 0 leaves no entry in bets, and lastRaise_
  // ends no lower than the largest bet: 200, 400 and 100 give at least 400.
  const auto restore = [this](int uid, int state, int isAllin, std::int64_t bet) {
    const room::SeatedPlayer* player = ctx_.seats.find(uid);
    if (!player || !isDealtIn(state)) return;
    hand_.players[uid] = statusOf(state, isAllin);
    ctx_.seats.setWaiting(uid, state == messages::kFolded);
    if (bet > 0) hand_.bets[room::Seat{player->seatId}] = saneAmount(bet);
    lastRaise_ = std::max(lastRaise_, saneAmount(bet));
  };
  if (reply.seatId != protocol::kNoSeat) restore(ownUid(), reply.state, reply.isAllin, reply.betNum);
  for (const messages::Player& user : reply.users) restore(user.uid, user.state, user.isAllin, user.betNum);
  // Needs a second pass, since whether a hand is running is known only once all players are in.
  // With no hand, nobody is marked as waiting.
  for (const room::SeatedPlayer& player : ctx_.seats.players())
    ctx_.seats.setWaiting(player.uid, !hand_.players.empty() && !hand_.isPlaying(player.uid));
}

// The own pieces as the deal left them, the server's layout with the last; the others' face down.
void QiuQiuRoomController::restorePieces(const LoginReply& reply) {
  const int firstDeal = static_cast<int>(variant_.firstDeal);
  if (SeatView* own = viewOf(ownUid()); own && hand_.isDealtIn(ownUid())) {
    Deal deal{.layout = reply.mCards,
              .firstPoints = reply.firstPoints,
              .lastPoints = reply.lastPoints,
              .cardType = reply.cardType};
    if (variant_.pieces == Pieces::cards) deal.firstPoints = deal.lastPoints = Deal::kUnknown;
    // Never more pieces than a Deal has room for.
    const int held = std::min<int>(static_cast<int>(reply.mCards.size()), Deal{}.tiles.size());
    for (int index = 0; index < held; ++index) deal.tiles[index] = reply.mCards[index];
    // Fewer pieces than the first deal gives are not drawn. The deal is filled beforehand because
    // each slot gets the whole of it. Slots count from 1 and tiles from 0, so three pieces fill
    // tiles 0 to 2 and slots 1 to 3.
    if (held >= firstDeal) {
      for (int slot = 1; slot <= held; ++slot) own->deal(slot, deal);
    }
    if (hand_.players.at(ownUid()) == Status::folded) own->fold();
  }
  for (const messages::Player& user : reply.users) {
    SeatView* view = viewOf(user.uid);
    if (!view || !hand_.isDealtIn(user.uid)) continue;
    view->showBacks(user.cardNum);
    if (hand_.players.at(user.uid) == Status::folded) view->fold();
  }
}

void QiuQiuRoomController::redrawHand() {
  ctx_.felt.redraw(hand_, ctx_.seats.rotation());
  for (const auto& [uid, status] : hand_.players) {
    // A folded player is shown as playing here; when entering a game, restorePieces runs
    // afterwards and folds the view.
    if (SeatView* view = viewOf(uid)) view->showStatus(status == Status::allIn ? status : Status::playing);
  }
}

}  // namespace qiuqiu
