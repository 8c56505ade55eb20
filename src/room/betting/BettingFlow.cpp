/*
 * Betting messages change the shared Hand and are then shown through the seats, the felt, the
 * clock and the table. A turn enters at startTurn, which leads to the action bar, an answer laid
 * ready or the pre-action toggles. The accepted own move and everyone's announced moves meet in
 * showMove, which ends the turn and draws the result. The end of a round empties the street's bets
 * before the felt sweeps its chips.
 */
#include "room/betting/BettingFlow.h"

#include "app/Services.h"
#include "room/TableBalance.h"
#include "room/betting/FeltChips.h"
#include "room/betting/OwnPlayer.h"
#include "room/betting/PreAction.h"
#include "room/flows/TurnClock.h"
#include "room/seats/Seats.h"
#include "ui/Audio.h"

namespace room::betting {

namespace messages = protocol::betting;

BettingFlow::BettingFlow(Hand& hand, Seats& seats, FeltChips& felt, TurnClock& clock, BettingTable& table)
    : hand_(hand), seats_(seats), felt_(felt), clock_(clock), table_(table) {}

void BettingFlow::addRoutes(PacketRoutes& routes) {
  routes.to(*this, &BettingFlow::startTurn, &BettingFlow::onActionReply, &BettingFlow::onActed,
            &BettingFlow::onRoundEnd);
}

void BettingFlow::startTurn(const Turn& turn) {
  // The amounts are clamped before they are stored, so the subtraction below works on bounded
  // numbers.
  hand_.turn = saneTurn(turn);
  clock_.start(turn.uid, base::Seconds(turn.time));
  table_.onTurnStarted(turn.uid);
  if (turn.uid == ownUid()) return answerOwnTurn();

  table_.hideActionBar();
  const SeatedPlayer* own = seats_.find(ownUid());
  const std::int64_t stack = ownStack(seats_);
  // With a highest bet of 200 and 50 already in, the toggles are offered at 150. A folded or
  // all-in player has nothing to lay ready.
  if (own && hand_.isPlaying(ownUid()) && stack > 0)
    table_.showPreActions(hand_.turn->maxBet - hand_.betAt(Seat{own->seatId}), stack);
}

void BettingFlow::answerOwnTurn() {
  table_.hidePreActions();
  // The choice is read after the toggles are hidden, so hiding them must not clear it.
  if (const auto move = table_.readyAnswer().answer(hand_.turn->call, ownStack(seats_))) return send(*move);
  showActionBar();
}

void BettingFlow::showActionBar() {
  // A refusal or a redraw may come when the own turn is already over; then nothing opens.
  if (hand_.isTurnOf(ownUid())) table_.showActionBar(*hand_.turn);
}

// A refusal does not end the turn, so the player gets the bar back.
void BettingFlow::onActionReply(const messages::ActionReply& reply) {
  if (reply.ret == 0) return showMove(ownUid(), reply.ptype, reply.betMoney, reply.curry, reply.betAll);
  if (reply.ret == messages::ActionReply::kRefused) qv().tips.showTopTip(poker::text("TEXAS", "BET_FAIL"));
  showActionBar();
}

void BettingFlow::onActed(const messages::Acted& acted) {
  showMove(acted.uid, acted.ptype, acted.betMoney, acted.curry, acted.betAll);
}

void BettingFlow::onRoundEnd(const messages::RoundEnd& end) {
  hand_.bets.clear();
  hand_.turn.reset();
  clock_.stop();
  table_.hideActionBar();
  table_.onTurnsOver();
  felt_.round(end.pots);
}

void BettingFlow::showMove(int uid, int ptype, std::int64_t added, std::int64_t stack, std::int64_t bet) {
  // The turn is reset before the next check, so that the own move also takes the bar away.
  if (hand_.isTurnOf(uid)) hand_.turn.reset();
  // Someone who folds out of turn, by leaving, does not end the own turn.
  if (!hand_.isTurnOf(ownUid())) table_.hideActionBar();
  const SeatedPlayer* player = seats_.find(uid);
  if (!player) return;
  const Seat seat{player->seatId};
  const Place place = seats_.rotation().placeOf(seat);
  const Status status = hand_.players[uid] = statusAfter(ptype, stack);
  table_.showStatus(uid, status);
  if (status == Status::folded) seats_.setWaiting(uid, true);
  if (added > 0) {
    qv().sound.playSound(Audio::QIUQIU_RAISE);
    felt_.bet(place, added, Motion::animated, saneAmount(bet));
  }
  // The bet is the whole of the street and replaces the former one. A move that reports 0 leaves
  // the earlier bet standing.
  if (bet > 0) felt_.updateBetMoney(place, hand_.bets[seat] = saneAmount(bet));
  seats_.updateMoney(uid, stack);
  clock_.endTurnOf(uid);
}

void BettingFlow::endBetting() {
  hand_.turn.reset();
  clock_.stop();
  table_.hideActionBar();
  table_.hidePreActions();
  table_.onTurnsOver();
}

}  // namespace room::betting
