/*
 * Plays rounds of a card game as a chain of timed steps: count down, deal, turns, result, then
 * count down again. Each step sets phase_ and books the next one with nextStep, so the callbacks
 * carry the flow while phase_ decides which packets are accepted. Player packets and automatic
 * moves meet in the same draw, discard and pk methods, which change round_ first and then tell the
 * clients. Every end of a round goes through endRound, which settles, reports and then drops
 * round_. Chips a round moves go through pay, which keeps changes_ in step with the balances.
 */
#include "sandbox/game/king/KingTable.h"

#include <algorithm>
#include <map>

#include "protocol/Tables.h"
#include "rules/Card.h"
#include "rules/KingHand.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/Deck.h"

namespace sandbox {
namespace {

using namespace protocol;
using king::Result;
using Step = KingRound::Step;

constexpr int kGameId = 900;
constexpr int kCountdownSeconds = 5, kTurnSeconds = 15;
constexpr int kSpecialRate = 2;  // a special hand is paid twice the stake
constexpr int kBotPkPoints = 8;  // a bot asks for a PK at this many points or fewer
constexpr double kBotCallChance = 0.5;
// The pauses leave the client time for its animations.
constexpr base::Seconds kArrivalPause = 3s, kDealPause = 3s, kDiscardPause = 0.8s, kCallPause = 2.5s;
constexpr base::Seconds kKnockPause = 1s, kResultPause = 7s;

int rankOf(int card) { return rules::Card::fromByte(card).rank; }

// The hand with no cards, else the one with the fewest points; of equals the first in turn order.
int knockWinner(const KingRound& round) {
  const auto& hands = round.hands();
  // The hands must not be empty. For equal points min keeps the first it meets, which is how turn
  // order breaks a tie.
  return std::ranges::min(hands, {}, [](const KingRound::Hand& hand) { return rules::kingPoints(hand.cards); }).uid;
}

// Whether the player's hand counts fewer points than every other hand of the round.
bool holdsFewestPoints(const KingRound& round, int uid) {
  // The player must still be in the round, as the lookup is not checked. A tie is not enough: 6
  // points against 9 and 6 gives false.
  const int points = rules::kingPoints(round.handOf(uid)->cards);
  return std::ranges::all_of(round.hands(), [&](const KingRound::Hand& hand) {
    return hand.uid == uid || rules::kingPoints(hand.cards) > points;
  });
}

// The best special hand, of equals the one with fewer points, then the first in turn order; 0 for none.
int specialWinner(const KingRound& round) {
  int winner = 0;
  // Pairs compare by the special first and then by the points, negated so that fewer rank higher:
  // (2, -12) beats (2, -20).
  std::pair<int, int> best{};  // the special, the negated points
  for (const KingRound::Hand& hand : round.hands()) {
    const int special = static_cast<int>(rules::kingSpecial(hand.cards));
    const std::pair<int, int> rank{special, -rules::kingPoints(hand.cards)};
    if (special != 0 && (winner == 0 || rank > best)) std::tie(winner, best) = std::pair{hand.uid, rank};
  }
  return winner;
}

}  // namespace

KingTable::KingTable(const TableSetup& setup) : TurnTable(setup, {.seats = 5, .bots = 3}, kTurnSeconds) {}

// The dealer is set at once, while the deck waits for the next deal, which uses it up. An empty
// deck leaves that deal shuffled.
void KingTable::stackNextDeal(int dealerUid, std::vector<int> deck) {
  setDealer(dealerUid);
  stackedDeck_ = std::move(deck);
}

void KingTable::sendSnapshot(Player& to) {
  LoginReply reply{.tid = tid(), .level = level().level, .bet = static_cast<int>(level().stake)};
  for (const Player* other : seated()) {
    reply.users.push_back({.uid = other->uid(),
                           .seatId = other->seat,
                           .money = balance(other->account),
                           .gold = other->account.gold,
                           .userinfo = other->userinfo,
                           .state = inRound(*other) ? king::kPlaying : 0});
  }
  if (round_) describeRound(reply, to.uid());
  send(to, reply);

  // A client that logs in takes auto play to be off.
  autoPlayOffOnLogin(to);
  // The table stays idle while nobody plays, so an arrival is what sets the loop going.
  if (phase_ == Phase::idle) nextStep(kArrivalPause, [this] { countDown(); });
  if (phase_ == Phase::countdown) send(to, ReadyTime{secondsToNextStep()});
}

// round_ must be set. Other players' hands are given as a card count and a pile; the cards
// themselves go only to their holder.
void KingTable::describeRound(LoginReply& reply, int uid) {
  reply.tstatus = king::kPlaying;
  // The dealer may have stood up or left since the deal; dealerId then keeps its default.
  if (const Player* dealer = player(round_->dealer()); dealer && dealer->isSeated()) reply.dealerId = dealer->seat;
  if (const KingRound::Hand* own = round_->handOf(uid)) reply.cards = own->cards;
  reply.actionSeatId = player(round_->onTurn().uid)->seat;
  // Outside a turn no turn clock runs, so the full length of a turn is given.
  reply.time = phase_ == Phase::turn ? secondsLeftOfTurn() : kTurnSeconds;
  reply.cardNum = round_->deckLeft();
  reply.actiontype = round_->step() == Step::choice ? king::kChoiceTurn : king::kDiscardTurn;
  reply.canOut = round_->mayCall();
  for (const KingRound::Hand& hand : round_->hands()) {
    reply.playerUsers.push_back({hand.uid, player(hand.uid)->seat, static_cast<int>(hand.cards.size()), hand.pile});
  }
}

void KingTable::onPacket(Player& from, const Packet& packet) {
  packet.dispatch([&](const king::GetCard&) { onDraw(from); },
                  [&](const king::OutCard& request) { onOutCard(from, request); }, [&](const king::Pk&) { onPk(from); },
                  [&](const CancelAutoPlay&) { setAutoPlay(from, false); });
}

void KingTable::onStood(Account& account, int) {
  forgetAutoPlay(account.uid);
  heardFrom(account.uid);
  if (!round_ || !round_->handOf(account.uid)) return;
  // Read before the forfeit, after which the player has no hand and somebody else is on turn.
  const bool wasOnTurn = isOnTurn(account.uid);
  round_->forfeit(account.uid);
  // endRound goes over the hands still in the round, so the last player left collects from nobody,
  // and the one who left is not in the result.
  if (round_->hands().size() == 1) return endRound(Result::kKnock, round_->hands().front().uid);
  if (wasOnTurn) goOnAfter(kDiscardPause);
}

void KingTable::countDown() {
  // If the countdown does not start, the table is left idle and the next arrival tries again.
  phase_ = Phase::idle;
  if (countDownTo(kCountdownSeconds, [this] { deal(); })) phase_ = Phase::countdown;
}

void KingTable::deal() {
  refreshSeats(level().stake);
  // The exchange empties stackedDeck_, so a stacked deck serves one deal.
  auto deck = std::exchange(stackedDeck_, {});
  if (deck.empty()) random().shuffle(deck = fullDeck());
  round_.emplace(turnOrderFromDealer(), std::move(deck));
  changes_.clear();

  const Player& dealer = *player(dealerUid());
  king::Start start{.dealerUid = dealerUid(), .seatId = dealer.seat, .bet = static_cast<int>(level().stake)};
  for (const KingRound::Hand& hand : round_->hands()) markIdle(hand.uid);
  for (Player* player : everyone()) {
    const KingRound::Hand* hand = round_->handOf(player->uid());
    // One message is reused for everybody, so both fields are set anew each time; otherwise a
    // watcher would get the cards of the player before.
    start.cards = hand ? hand->cards : std::vector<int>{};
    start.cardType = hand ? static_cast<int>(rules::kingSpecial(hand->cards)) : 0;
    send(*player, start);
  }
  phase_ = Phase::dealing;
  nextStep(kDealPause, [this] {
    // Looked for after the pause, so a player who leaves during it no longer counts.
    const int special = specialWinner(*round_);
    special != 0 ? endRound(Result::kSpecialHand, special) : beginTurn();
  });
}

void KingTable::beginTurn() {
  // A choice turn may end in a draw, which needs a card in the deck, so an empty deck ends the
  // round before the turn begins.
  if (round_->deckLeft() == 0) return endRound(Result::kKnock, knockWinner(*round_));
  phase_ = Phase::turn;
  broadcast(king::Turn{round_->onTurn().uid, kTurnSeconds, king::kChoiceTurn, round_->mayCall()});
  awaitMove();
}

void KingTable::onDraw(Player& from) {
  if (!isOnTurn(from.uid()) || round_->step() != Step::choice) return send(from, king::GetCardReply{kNotOnTurn});
  heardFrom(from.uid());
  draw();
}

void KingTable::onOutCard(Player& from, const king::OutCard& request) {
  if (!isOnTurn(from.uid())) return send(from, king::OutCardReply{kNotOnTurn});
  // The same packet serves both moves: on a choice turn the cards are a call, after a draw a plain
  // discard.
  const bool call = round_->step() == Step::choice;
  if (round_->check(request.mCards, call) != KingRound::Refusal::none) {
    return send(from, king::OutCardReply{kNotAllowed});
  }
  heardFrom(from.uid());
  // The sender hears of the acceptance before the broadcast about the cards.
  send(from, king::OutCardReply{});
  discard(request.mCards);
}

void KingTable::onPk(Player& from) {
  if (!isOnTurn(from.uid())) return send(from, king::PkReply{kNotOnTurn});
  if (!round_->mayPk()) return send(from, king::PkReply{kNotAllowed});
  heardFrom(from.uid());
  send(from, king::PkReply{});
  pk();
}

// Bots ask for a PK on a low hand and call half the time they can; a player on auto play always calls when they can.
// Else they draw and shed the heaviest rank.
void KingTable::moveForPlayer() {
  // This refers into the round, so each branch returns straight after the move that changes it.
  const KingRound::Hand& hand = round_->onTurn();
  if (round_->step() == Step::discard) return discard(*rules::kingSuggestedDiscard(hand.cards));
  if (player(hand.uid)->isBot() && round_->mayPk() && rules::kingPoints(hand.cards) <= kBotPkPoints) return pk();
  if (round_->mayCall() && (!player(hand.uid)->isBot() || random().chance(kBotCallChance))) {
    std::vector<int> cards;
    // One card gives the rank, as a discard never mixes ranks. If two sevens were discarded, a
    // hand of 7, 7, 9 and 3 calls with both its sevens.
    const int rank = rankOf(round_->lastDiscard().front());
    for (const int card : hand.cards) {
      if (rankOf(card) == rank) cards.push_back(card);
    }
    return discard(cards);
  }
  draw();
}

void KingTable::draw() {
  const int uid = round_->onTurn().uid;
  const int card = round_->draw();
  const int held = static_cast<int>(round_->onTurn().cards.size());
  send(*player(uid), king::GetCardReply{.nexttype = king::kDiscardTurn,
                                        .card = card,
                                        .pokernum = round_->deckLeft(),
                                        .handcardnum = held,
                                        .time = kTurnSeconds});
  // The others learn only the counts; the card goes to the player who drew it.
  broadcast(king::Drew{uid, round_->deckLeft(), held, kTurnSeconds}, player(uid));
  awaitMove();
}

void KingTable::discard(const std::vector<int>& cards) {
  // These three are read before the discard, which hands on the turn and makes this player the
  // last discarder.
  const int uid = round_->onTurn().uid;
  const bool call = round_->step() == Step::choice;
  const int called = round_->lastDiscarder();
  round_->discard(cards);
  const int left = static_cast<int>(round_->handOf(uid)->cards.size());
  broadcast(king::Discarded{uid, call, left, cards});
  phase_ = Phase::betweenTurns;
  if (call) {
    Account& caller = player(uid)->account;
    Account& payer = player(called)->account;
    // The fee may fall short of the stake: at a stake of 100 a payer with 60 pays 60, and the
    // message says 60 and -60.
    const std::int64_t fee = pay(payer, caller, level().stake);
    broadcast(king::CallPaid{uid, balance(caller), fee, called, balance(payer), -fee});
    // Counted after the called cards have left the hand.
    if (holdsFewestPoints(*round_, uid)) {
      // A caller who leaves meanwhile forfeits the win, and play goes on.
      return nextStep(kCallPause, [this, uid, called] {
        round_->handOf(uid) ? endRound(Result::kCallWin, uid, called) : beginTurn();
      });
    }
    return goOnAfter(kCallPause);
  }
  // The winner is picked after the pause, from the hands still in the round by then.
  if (left == 0) return nextStep(kKnockPause, [this] { endRound(Result::kKnock, knockWinner(*round_)); });
  goOnAfter(kDiscardPause);
}

void KingTable::pk() {
  const int asker = round_->onTurn().uid;
  // A tie loses. The asker is passed as the winner either way, and the type turns the payments
  // round.
  endRound(holdsFewestPoints(*round_, asker) ? Result::kPkWon : Result::kPkLost, asker);
}

void KingTable::goOnAfter(base::Seconds pause) {
  // Nobody is on turn between turns, so moves sent during the pause are refused.
  phase_ = Phase::betweenTurns;
  nextStep(pause, [this] { beginTurn(); });
}

// Who wins is paid by each other player of the round: the stake, twice that for a special hand. A lost PK pays each
// other player the stake instead. The calls of the round were paid when they were made.
void KingTable::endRound(int type, int winner, int called) {
  const std::int64_t stake = level().stake;
  Account& asker = sandbox().accounts.at(winner);
  for (const KingRound::Hand& hand : round_->hands()) {
    if (hand.uid == winner) continue;
    Account& other = sandbox().accounts.at(hand.uid);
    if (type == Result::kPkLost) {
      // The asker pays in turn order until the chips run out: with 250 at a stake of 100, three
      // others get 100, 100 and 50.
      pay(asker, other, stake);
    } else {
      pay(other, asker, type == Result::kSpecialHand ? stake * kSpecialRate : stake);
    }
  }
  // A second loop, because the balances are final only when every payment has been made.
  Result result{.type = type, .calluid = called};
  for (const KingRound::Hand& hand : round_->hands()) {
    Account& account = sandbox().accounts.at(hand.uid);
    // This includes the calls: 100 won by a call and 100 lost at the end make 0.
    const std::int64_t change = changes_[hand.uid];
    const int gained = recordRound(account, change);
    const Account::Record& record = account.poker[gameId()];
    const int special = type == Result::kSpecialHand ? static_cast<int>(rules::kingSpecial(hand.cards)) : 0;
    result.users.push_back({hand.uid, account.exp, record.lose, record.win, gained, balance(account), account.gold,
                            std::max<std::int64_t>(change, 0), change, hand.cards, special});
  }
  // The winner deals next; after a lost PK, the one after the asker.
  const auto& hands = round_->hands();
  const auto at = std::ranges::find(hands, winner, &KingRound::Hand::uid);
  const bool next = type == Result::kPkLost && at != hands.end();
  // With four hands, a lost PK by the third makes the fourth deal, and one by the fourth wraps
  // round to the first.
  setDealer(next ? hands[static_cast<std::size_t>(at - hands.begin() + 1) % hands.size()].uid : winner);
  // Done after the last use of hands, which refers into the round. From here nobody counts as
  // being in a round.
  round_.reset();
  phase_ = Phase::result;
  lastResult_ = result;
  broadcast(result);
  nextStep(kResultPause, [this] { countDown(); });
}

std::int64_t KingTable::pay(Account& from, Account& to, std::int64_t amount) {
  // Both sides move by the same amount, so the changes of a round add up to zero.
  const std::int64_t paid = std::min(amount, balance(from));
  balance(from) -= paid;
  balance(to) += paid;
  changes_[from.uid] -= paid;
  changes_[to.uid] += paid;
  return paid;
}

void addKing(Sandbox& sandbox) { sandbox.tables.addGame<KingTable>({kGameId}, KING_SOCKET_PROTOCOL()); }

}  // namespace sandbox
