// The half of the controller that draws a table afresh: from a login reply, or when the table turns.
#include "games/texas/DiceRoomController.h"
#include "games/texas/views/PublicCardManager.h"
#include "room/TableBalance.h"
#include "room/betting/FeltChips.h"

namespace texas {
namespace {

namespace messages = protocol::texas;
using messages::LoginReply;
using room::ownUid;

constexpr base::Seconds kTypeAfterRestore = 0.2s;
constexpr std::size_t kFlopCards = 3;

// Both ends count as running. The test relies on the state numbers rising in the order of the
// streets.
bool isRunning(const LoginReply& reply) {
  return reply.rootstate >= messages::kPreFlop && reply.rootstate <= messages::kRiver;
}

// The fold is tested first, so a player with both flags set counts as folded. A flag with a value
// other than 1 counts as not set.
Status statusOf(int isfold, int isallin) {
  if (isfold == 1) return Status::folded;
  return isallin == 1 ? Status::allIn : Status::playing;
}

}  // namespace

// The order matters. The old hand and board go first, so they are gone even when the login is
// refused. Seats come before the redraw and the turn, which look players up there, and the turn
// and the board are restored only in a running hand.
void DiceRoomController::enterGame(const LoginReply& reply) {
  clearHand();
  ctx_.publicCardManager.reset();
  if (!acceptLogin(reply.ret, reply.level)) return;
  setSmallBlind(reply.smallblind);
  restoreSeats(reply);
  showSeatButton();
  restorePlayers(reply);
  if (isRunning(reply)) hand_.dealer = ctx_.seatManager.rotation().seat(reply.dealer);
  // Draws straight from hand_, so the statuses, the bets and the dealer have to be in it by now.
  redrawHand();

  std::vector<std::int64_t> pots;
  for (const protocol::betting::Pot& pot : reply.pots) pots.push_back(pot.money);
  // Stands before the check for a running hand, so the pots of the reply are handed over between
  // hands too.
  ctx_.feltChips.reconnectPots(pots);
  if (!isRunning(reply)) return;
  restoreTurn(reply);
  restoreBoard(reply);
}

void DiceRoomController::restoreSeats(const LoginReply& reply) {
  std::vector<room::SeatedPlayer> players;
  for (const messages::Player& user : reply.users) {
    // State 0 means waiting only while a hand runs; between hands none of these players is marked.
    const bool waiting = isRunning(reply) && user.state == 0;
    players.push_back({user.uid, user.seatId, user.curry, app::UserInfo::parse(user.userinfo), waiting});
  }
  // The own player is built from the reply's top fields, and only when seated.
  if (reply.seatId != protocol::kNoSeat)
    players.push_back({ownUid(), reply.seatId, reply.curry, app::UserInfo::own(), reply.state != messages::kInHand});
  ctx_.seatManager.restore(players);
}

void DiceRoomController::restorePlayers(const LoginReply& reply) {
  // Statuses are kept by uid but bets by seat. A bet is stored whatever the player's state, while
  // only a player in the hand gets a status.
  const auto restore = [this](int uid, int state, Status status, std::int64_t bet) {
    const auto seat = seatOf(uid);
    if (!seat) return;
    if (state == messages::kInHand) hand_.players[uid] = status;
    if (bet > 0) hand_.bets[*seat] = saneAmount(bet);
  };
  // The own cards come back whenever the reply counts the player in the hand, even if no street is
  // running. The others are restored only during a hand.
  if (reply.state == messages::kInHand) {
    hand_.ownCards = {reply.card1, reply.card2};
    restore(ownUid(), reply.state, statusOf(reply.isfold, reply.isallin), reply.betAll);
  }
  if (!isRunning(reply)) return;
  for (const messages::Player& user : reply.users)
    restore(user.uid, user.state, statusOf(user.isfold, user.isallin), user.betNum);
}

void DiceRoomController::restoreTurn(const LoginReply& reply) {
  const room::SeatedPlayer* actor = ctx_.seatManager.findAt(reply.actionSeatId);
  // With nobody at the acting seat there is no turn to take up, and the flow is not started.
  if (!actor) return;
  betting_.startTurn({actor->uid, reply.actionSeatId, reply.actionTime, reply.actionCallNum, reply.actionMinMoney,
                      reply.actionMaxMoney, reply.actionBetAll, reply.actionPotsMoney});
}

void DiceRoomController::restoreBoard(const LoginReply& reply) {
  if (reply.rootstate < messages::kFlop) return;
  const std::array cards{reply.publicCard1, reply.publicCard2, reply.publicCard3, reply.publicCard4, reply.publicCard5};
  // Each street after the flop adds one card: 3 + 0 at the flop, 3 + 1 on the turn, 3 + 2 on the
  // river, which uses up the array. This needs state numbers that rise by one per street. The
  // river gets no delay, the earlier streets 0.2 seconds.
  dealBoard(0, std::span(cards).first(kFlopCards + reply.rootstate - messages::kFlop), Motion::instant,
            reply.rootstate == messages::kRiver ? 0s : kTypeAfterRestore);
}

// Works from what hand_ already holds, so it serves after a login and also when the table turns
// and no new reply comes.
void DiceRoomController::redrawHand() {
  ctx_.feltChips.redraw(hand_, ctx_.seatManager.rotation());
  for (const auto& [uid, status] : hand_.players) redrawPlayer(uid, status);
}

void DiceRoomController::redrawPlayer(int uid, Status status) {
  SeatView* view = ctx_.seatManager.viewOf(uid);
  if (!view) return;
  const bool folded = status == Status::folded;
  // Set for folded and unfolded players alike, so a mark left from before is also taken away.
  ctx_.seatManager.setWaiting(uid, folded);
  view->showStatus(status);
  // Another player's folded cards are not drawn. The own ones are, and are folded at the end.
  if (folded && !view->isOwn()) return;
  for (std::size_t index = 0; index < hand_.ownCards.size(); ++index)
    view->showHandcard(index, facesOf(uid), Motion::instant);
  if (folded) view->fold();
}

}  // namespace texas
