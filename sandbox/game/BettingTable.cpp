/*
 * Drives a betting game's hands as a chain of delayed steps. `startHand` has the game deal,
 * `passTurn` opens a turn, `play` applies a move, `endRound` gathers the bets, and `payOut` and
 * `endHand` settle before the next hand starts. Each step is set by `nextStep`, which replaces the
 * one still pending, so a hand waits for one thing at a time. `hand.actor` is the seat whose turn
 * is open and kNoSeat between turns. A stand-up may cut into this chain through `onStood`.
 */
#include "sandbox/game/BettingTable.h"

#include <algorithm>

#include "sandbox/game/betting/BotMove.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::betting;

constexpr int kMissedTurnsAllowed = 2;
constexpr double kQuickestBot = 0.8, kSlowestBot = 2.2;  // seconds

// Pauses for the client's animations.
constexpr base::Seconds kBeforeFirstHand = 3s, kBetFlies = 0.6s, kBetsGathered = 1.3s;

// Changes a copy before the base class gets it. With this flag `standUp` tells a forced stand-up
// to its own player by the broadcast, without a SelfStood.
Seating broadcastingForcedStands(Seating seating) {
  seating.broadcastsForcedStand = true;
  return seating;
}

}  // namespace

BettingTable::BettingTable(const TableSetup& setup, Seating seating, std::int64_t smallestBet, BettingPace pace)
    : Table(setup, broadcastingForcedStands(seating)), smallestBet_(smallestBet), pace_(pace) {}

Turn BettingTable::turnFor(const Contender& contender) const { return bettingHand()->betting.turnOf(contender); }

bool BettingTable::inRound(const Player& player) const { return contenderOf(player) != nullptr; }

void BettingTable::onOpened() {
  nextStep(kBeforeFirstHand, [this] { startHand(); });
}

// The last one in a hand keeps the pot even so.
void BettingTable::onStood(Account& account, int seat) {
  missedTurns_.erase(account.uid);
  BettingHand* hand = bettingHand();
  // Once the hand is paid, leaving it changes nothing and the pending `endHand` goes on.
  Contender* leaver = hand && !hand->paid ? hand->betting.of(account.uid) : nullptr;
  if (!leaver) return;
  // Counted before the leaver folds, so 1 means that nobody else is left to win.
  const bool decided = !isRunning() || hand->betting.unfolded() == 1;
  // The pots are paid now, since no later word of them would reach a player who leaves.
  if (decided && !leaver->folded) {
    // `endRound` gathers the bets before a payout, so this early one has to as well.
    if (isRunning()) hand->betting.gather();
    return payOut();
  }
  if (!isRunning()) return;
  // `contenderOf` looks the seat up here, so whoever sits down in it next is not taken for a
  // player of this hand.
  hand->cards.erase(leaver->seat);
  if (decided) return;
  leaver->folded = true;
  // No turn is open between turns, so the step already pending carries the hand on.
  if (hand->actor == kNoSeat) return onFoldedOutOfTurn();
  // Someone else's open turn stands, with its time-out, while two or more remain in the hand.
  const bool stillWanted = hand->actor != seat && hand->betting.unfolded() > 1;
  if (!stillWanted) passTurn(seat);
}

void BettingTable::startHand() {
  for (Player* player : seated()) {
    // Two time-outs in a row cost the seat before the next deal. `onStood` then clears the count,
    // so sitting down again starts from 0.
    if (missedTurns_[player->uid()] >= kMissedTurnsAllowed) standUp(*player, stand_reason::kIdle);
  }
  refreshSeats(smallestBet_);
  if (seated().size() < 2) return nextStep(pace_.betweenHands, [this] { startHand(); });
  dealHand();
}

Betting BettingTable::dealTo(std::optional<int> dealer) {
  std::vector<Contender> contenders;
  for (Player* player : seated()) contenders.push_back({&player->account, &balance(player->account), player->seat});
  // The result is kept, so the next hand moves the dealer on from here.
  dealer_ = rotateToDealer(contenders, dealer.value_or(dealer_ + 1));
  return Betting(std::move(contenders), smallestBet_);
}

void BettingTable::takeAction(Player& from, const Action& action) {
  // Any action breaks the row of missed turns, even one that is refused.
  missedTurns_.erase(from.uid());
  BettingHand* hand = bettingHand();
  // `contenderOf` comes first because it also rules out a null `hand`.
  Contender* contender = contenderOf(from) && hand->actor == from.seat ? hand->betting.at(from.seat) : nullptr;
  const std::optional<Move> move = contender ? moveOf(*contender, action) : std::nullopt;
  if (!move || !play(*contender, *move)) send(from, ActionReply{ActionReply::kRefused});
}

void BettingTable::passTurn(std::optional<int> after) {
  BettingHand& hand = *bettingHand();
  Contender* next = hand.betting.nextToAct(after);
  hand.actor = next ? next->seat : kNoSeat;
  if (!next) return endRound();
  Turn turn = turnFor(*next);
  turn.time = kTurnSeconds;
  broadcast(turn);
  if (next->account->isBot()) {
    nextStep(base::Seconds(random().uniform(kQuickestBot, kSlowestBot)), [this, next] { moveForBot(*next); });
  } else {
    // An action in time sets its own next step, which cancels this one.
    nextStep(base::Seconds(kTurnSeconds), [this, next] { timeOut(*next); });
  }
}

void BettingTable::moveForBot(Contender& bot) {
  BettingHand& hand = *bettingHand();
  const Turn turn = hand.betting.turnOf(bot);
  if (!hand.scriptedMoves) {
    if (play(bot, botMove({turn, *bot.stack, smallestBet_, strengthAt(bot.seat)}, random()))) return;
  } else if (auto& moves = (*hand.scriptedMoves)[bot.seat]; !moves.empty()) {
    const Move move = moves.front();
    moves.pop_front();
    if (play(bot, move)) return;
  }
  // Reached when the chosen move was refused or the script has none left for this seat.
  play(bot, {turn.call > 0 ? kCall : kCheck});
}

void BettingTable::timeOut(Contender& idler) {
  ++missedTurns_[idler.uid()];
  // Missing a turn costs the cards only when there is a bet to meet.
  play(idler, {bettingHand()->betting.turnOf(idler).call > 0 ? kFold : kCheck});
}

bool BettingTable::play(Contender& contender, Move move) {
  BettingHand& hand = *bettingHand();
  const auto added = hand.betting.play(contender, move);
  if (!added) return false;
  const Player& actor = *player(contender.uid());
  const std::int64_t money = moneyOf(*contender.account), stack = *contender.stack;
  send(actor, ActionReply{0, move.ptype, *added, money, stack, contender.bet});
  broadcast(Acted{contender.uid(), contender.seat, move.ptype, *added, money, stack, contender.bet}, &actor);
  // Closes the turn while the bet flies, so a second action sent meanwhile is refused.
  hand.actor = kNoSeat;
  nextStep(kBetFlies, [this, seat = contender.seat] { passTurn(seat); });
  return true;
}

void BettingTable::endRound() {
  Betting& betting = bettingHand()->betting;
  const bool chipsFly = betting.gather();
  broadcast(RoundEnd{betting.potAmounts()});
  nextStep(chipsFly ? kBetsGathered : kBetFlies, [this] {
    // Asked when the pause is over, since players may have left during it.
    if (bettingHand()->betting.unfolded() == 1) return payOut();
    nextRound();
  });
}

void BettingTable::payOut() {
  BettingHand& hand = *bettingHand();
  hand.paid = true;
  markEnded();
  const PotsPaid paid = hand.betting.payOut([this](const Contender& first, const Contender& second) {
    const auto order = compareHands(first.seat, second.seat);
    return order > 0 ? 1 : order < 0 ? -1 : 0;
  });
  broadcast(paid);
  // Three pots wait for `payoutStarts` plus three times `eachPotPaid`.
  nextStep(pace_.payoutStarts + pace_.eachPotPaid * static_cast<double>(paid.pots.size()), [this] { endHand(); });
}

void BettingTable::endHand() {
  ++handsPlayed_;
  // Records the net result: won 900 with a total of 300 counts as 600, and won 0 with a total of
  // 100 as -100.
  for (const Contender& contender : bettingHand()->betting.contenders())
    recordRound(*contender.account, contender.won - contender.total);
  closeHand();
  nextStep(pace_.betweenHands, [this] { startHand(); });
}

// Someone who stood up and sat down again has given up their cards and waits for the next hand.
const Contender* BettingTable::contenderOf(const Player& player) const {
  const BettingHand* hand = bettingHand();
  if (!hand || !isRunning() || !hand->cards.contains(player.seat)) return nullptr;
  const auto found = std::ranges::find(hand->betting.contenders(), player.seat, &Contender::seat);
  return found == hand->betting.contenders().end() || found->uid() != player.uid() ? nullptr : &*found;
}

std::vector<Pot> BettingTable::pots() const {
  std::vector<Pot> pots;
  // The size before each push numbers the pots from 0.
  for (const std::int64_t money : bettingHand()->betting.potAmounts())
    pots.push_back({static_cast<int>(pots.size()), money});
  return pots;
}

}  // namespace sandbox
