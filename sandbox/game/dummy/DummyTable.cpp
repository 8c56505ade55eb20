/*
 * Runs a Dummy table as a chain of timed steps, in which each step sets phase_ and schedules the
 * next: count-down, deal, turns with short pauses between them, ending, result, and back to the
 * count-down. Requests from people and the choices of moveForPlayer end in the same private moves.
 * Each move hands the cards to round_, tells the table what came of it, and then leaves it to
 * awaitMove, afterMove or the next step to carry the game on. round_ exists from deal to endGame
 * and can be over for a while before it is reset, so code that needs a running game checks both.
 */
#include "sandbox/game/dummy/DummyTable.h"

#include <algorithm>

#include "protocol/Tables.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/Deck.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::dummy;
using Step = DummyRound::Step;
using Cards = DummyRound::Cards;

constexpr int kChipGame = 500, kGoldGame = 10500;
constexpr int kCountdownSeconds = 5, kTurnSeconds = 20, kResultSeconds = 8;
constexpr int kMostSatOut = 2;  // games in a row that a seated person may let pass unready
constexpr int kUnluckyRate = 2;
// The pauses leave the client time for its animations.
constexpr base::Seconds kArrivalPause = 3s, kDealPause = 3s, kDiscardPause = 0.8s, kKnockPause = 2.5s;

// What a bot or auto play sheds: a card of no meld in the hand that hands nobody a build or a lay-off, else a card
// of no meld, else any; of those the one worth most, then the highest.
int cardToShed(const DummyRound& round) {
  const Cards& hand = round.onTurn().cards;
  const auto table = round.table();
  // A card counts as loose when findMelds puts it in no meld; when each card is in one, this is
  // empty.
  const Cards loose = rules::dummy::countNoSpecialCards(hand, rules::dummy::findMelds(hand));
  Cards safe;
  for (const int card : loose) {
    // Both tests look at the card alone: one against the pile it would join, the other against the
    // melds on the table.
    if (!rules::dummy::judgeSelDangerBuild(round.pile(), {card}) && !rules::dummy::baseSaveCard(table, {card}))
      safe.push_back(card);
  }
  // The whole hand is the last resort, so the range given to max is empty only if the hand is, and
  // max needs at least one element.
  const Cards& from = !safe.empty() ? safe : !loose.empty() ? loose : hand;
  // Pairs compare by points first and by card number on a tie: {10, 5} beats {5, 40}, and {10, 25}
  // beats {10, 12}.
  return std::ranges::max(from, {}, [](int card) { return std::pair{DummyRound::pointsOf(card), card}; });
}

}  // namespace

DummyTable::DummyTable(const TableSetup& setup)
    : TurnTable(setup, {.seats = DummyRound::kSeats, .bots = 3}, kTurnSeconds) {}

// Meant for the time between games: endGame writes the winner over firstUid_, while the deck waits
// for the next deal that goes through. An empty deck means a shuffled one.
void DummyTable::stackNextDeal(int firstUid, std::vector<int> deck) {
  firstUid_ = firstUid;
  stackedDeck_ = std::move(deck);
}

// inRound turns false as soon as the round is over, so during the ending pause a player shows as
// seated or ready again.
int DummyTable::stateOf(const Player& player) const {
  if (inRound(player)) return USER_PLAY;
  return isReady(player.uid()) ? USER_READY : USER_SEAT;
}

// Besides telling one viewer the whole state, this starts an idle table: countDown leaves a
// deserted one with no step pending, and the next snapshot sets it going again.
void DummyTable::sendSnapshot(Player& to) {
  // A pause that runs already was told to those at the table.
  if (phase_ == Phase::idle && !hasStepDue()) nextStep(kArrivalPause, [this] { countDown(); });
  const bool playing = round_ && !round_->isOver();
  LoginReply reply{.tState = playing                                               ? kPlaying
                             : phase_ == Phase::idle || phase_ == Phase::countdown ? 0
                                                                                   : 2,
                   .bet = static_cast<int>(level().stake),
                   .isAuto = isOnAutoPlay(to.uid()) ? 1 : 0};
  for (const Player* other : seated()) {
    reply.users.push_back({.uid = other->uid(),
                           .seatId = other->seat,
                           .money = balance(other->account),
                           .gold = other->account.gold,
                           .userinfo = other->userinfo,
                           .uState = stateOf(*other)});
  }
  if (playing) {
    describeGame(reply, to.uid());
  } else {
    reply.remainTime = secondsToNextGame();
  }
  send(to, reply);

  // The viewer missed the broadcast of countDown, so they get the seconds that are left, not the
  // full five.
  if (phase_ == Phase::countdown) send(to, ReadyTime{secondsToNextStep()});
}

void DummyTable::describeGame(LoginReply& reply, int uid) {
  // Needs a round that is not over; sendSnapshot checks this before the call.
  const DummyRound& round = *round_;
  reply.operId = round.onTurn().seat;
  reply.operType = round.step() == Step::draw ? OPER1 : OPER2;
  // Between moves and before the first turn the next turn's start comes soon, with a whole turn.
  reply.operTime = phase_ == Phase::turn ? secondsLeftOfTurn() : kTurnSeconds;
  reply.firstCard = round.firstCard();
  reply.cardsNum = round.stockLeft();
  reply.foldCards = round.pile();
  // Other players' hands go out as a count of cards only. The cards themselves are sent just for
  // the viewer's own hand, and a watcher, who has none, gets no cards.
  for (const DummyRound::Hand& hand : round.hands()) {
    RoundPlayer player{hand.uid, static_cast<int>(hand.cards.size()), hand.score, {}};
    for (const DummyRound::Meld& meld : round.meldsAt(hand.seat)) {
      Meld& sent = player.cardSets.emplace_back();
      for (const DummyRound::Placed& placed : meld) sent.cardSet.push_back({placed.card, placed.owner});
    }
    reply.playUsers.push_back(player);
  }
  if (const DummyRound::Hand* own = round.handOf(uid)) reply.mCards = own->cards;
}

// Between games the pending step leads to the count-down, which ends in the deal; at the end of a game the result
// comes first.
int DummyTable::secondsToNextGame() const {
  // With 3 seconds left of the count-down the answer is 3. With 2 left of the ending pause it is 2
  // + 8 + 5 = 15, and with 6 left of the result it is 6 + 5 = 11.
  const int afterTheStep = phase_ == Phase::countdown ? 0
                           : phase_ == Phase::ending  ? kResultSeconds + kCountdownSeconds
                                                      : kCountdownSeconds;
  return secondsToNextStep() + afterTheStep;
}

// Only those who are ready take part. If seated() gives 7, 8, 9, all ready, and firstUid_ is 9,
// the order becomes 9, 7, 8; if firstUid_ is not among them, the order stays as it was.
std::vector<std::pair<int, int>> DummyTable::turnOrder() {
  std::vector<std::pair<int, int>> order;
  for (const Player* player : seated()) {
    if (ready_.contains(player->uid())) order.emplace_back(player->uid(), player->seat);
  }
  const auto first = std::ranges::find(order, firstUid_, &std::pair<int, int>::first);
  if (first != order.end()) std::ranges::rotate(order, first);
  return order;
}

// The requests for a move need isOnTurn, which holds only in Phase::turn, so one that arrives
// during a pause changes nothing. Draw, lay-off and knock are then dropped without a word, while
// the others are answered with kRefused.
void DummyTable::onPacket(Player& from, const Packet& packet) {
  packet.dispatch([&](const Ready&) { onReady(from); }, [&](const GetCard&) { onDraw(from); },
                  [&](const BuildCard& request) { onBuild(from, request); },
                  [&](const SuitCard& request) { onMeld(from, request); },
                  [&](const SaveCard& request) { onLayOff(from, request); },
                  [&](const FoldCard& request) { onDiscard(from, request); }, [&](const Knock&) { onKnock(from); },
                  [&](const OnceKnock&) { onOnceKnock(from); },
                  [&](const CancelAutoPlay&) { setAutoPlay(from, false); });
}

void DummyTable::onStood(Account& account, int) {
  forgetAutoPlay(account.uid);
  ready_.erase(account.uid);
  satOut_.erase(account.uid);
  // Once the round is over its result stands, and endGame finds the accounts by uid, so a player
  // who stands up during the ending pause is still settled.
  if (!round_ || round_->isOver() || !round_->handOf(account.uid)) return;
  // Read before the forfeit, which changes the round that isOnTurn looks at.
  const bool wasOnTurn = isOnTurn(account.uid);
  round_->forfeit(account.uid);
  if (round_->isOver()) {
    phase_ = Phase::ending;
    return nextStep(kDiscardPause, [this] { endGame(); });
  }
  // Only a leaver whose own turn is running needs a new step. In a pause beginTurn is pending
  // already and asks the round who is on turn when it runs; in another player's turn that turn
  // simply goes on.
  if (wasOnTurn) {
    phase_ = Phase::betweenMoves;
    nextStep(kDiscardPause, [this] { beginTurn(); });
  }
}

void DummyTable::countDown() {
  // Stays idle if the table proves deserted below, which is what lets sendSnapshot start it again.
  phase_ = Phase::idle;
  // Walks a copy, because the loop erases from satOut_, and standing a player up erases there too
  // through onStood.
  for (auto [uid, games] : std::map(satOut_)) {
    if (games < kMostSatOut) continue;
    satOut_.erase(uid);
    if (Player* idle = player(uid)) standUp(*idle, stand_reason::kIdle);
  }
  refreshSeats(level().least_take);
  if (isDeserted()) return;
  for (const Player* bot : seated()) {
    // A bot is announced only when newly inserted. When deal falls back to the count-down ready_
    // is not cleared, so the bots in it are not announced twice.
    if (bot->isBot() && ready_.insert(bot->uid()).second) broadcast(PlayerReady{bot->uid()});
  }
  phase_ = Phase::countdown;
  broadcast(ReadyTime{kCountdownSeconds});
  nextStep(base::Seconds(kCountdownSeconds), [this] { deal(); });
}

void DummyTable::deal() {
  const auto order = turnOrder();
  // Comes before the sat-out count and the stacked deck are touched: a deal that fails for want of
  // players costs nobody a missed game and keeps the deck for later.
  if (order.size() < 2) return countDown();
  // Counts a game let pass by a seated person. The count goes 1, then 2, and at 2 the next
  // countDown stands them up, unless onReady has erased it meanwhile.
  for (const Player* sitter : seated()) {
    if (!sitter->isBot() && !ready_.contains(sitter->uid())) ++satOut_[sitter->uid()];
  }
  // The exchange empties stackedDeck_, so a stacked deck serves one deal only.
  auto deck = std::exchange(stackedDeck_, {});
  if (deck.empty()) random().shuffle(deck = fullDeck());
  round_.emplace(order, std::move(deck));
  // Readiness counts for one game. It is cleared only now, since turnOrder and the sat-out count
  // above still read it.
  ready_.clear();
  for (Player* watcher : everyone()) {
    // Each person is sent only their own cards; a watcher has no hand and gets an empty list.
    const DummyRound::Hand* hand = round_->handOf(watcher->uid());
    send(*watcher, GameStart{round_->firstCard(), round_->stockLeft(), hand ? hand->cards : Cards{}});
  }
  phase_ = Phase::dealing;
  nextStep(kDealPause, [this] { beginTurn(); });
}

void DummyTable::beginTurn() {
  if (round_->isOver()) return endGame();
  // Moves are accepted from here on, since isOnTurn is false in the other phases.
  phase_ = Phase::turn;
  const DummyRound::Hand& hand = round_->onTurn();
  broadcast(Turn{hand.uid, hand.seat, kTurnSeconds});
  awaitMove();
}

void DummyTable::onReady(Player& from) {
  // Only a round still running refuses: during the ending pause and the result a player may
  // already get ready for the next game.
  if (!from.isSeated() || inRound(from)) return send(from, ReadyReply{kRefused});
  satOut_.erase(from.uid());
  send(from, ReadyReply{});
  // A repeated request is answered again but not announced again.
  if (ready_.insert(from.uid()).second) broadcast(PlayerReady{from.uid()});
}

void DummyTable::onDraw(Player& from) {
  if (isOnTurn(from.uid()) && round_->step() == Step::draw) draw();
}

void DummyTable::onBuild(Player& from, const BuildCard& request) {
  // build tells the whole table before it returns, so on success the sender hears the broadcast
  // first and the reply after it. The same goes for onMeld and onDiscard.
  const bool built = isOnTurn(from.uid()) && build(request.mCards, request.middleCards);
  send(from, BuildCardReply{built ? 0 : kRefused});
}

void DummyTable::onMeld(Player& from, const SuitCard& request) {
  const bool melded = isOnTurn(from.uid()) && meld(request.mCards);
  send(from, SuitCardReply{melded ? 0 : kRefused});
}

void DummyTable::onLayOff(Player& from, const SaveCard& request) {
  if (isOnTurn(from.uid())) layOff(request.card);
}

void DummyTable::onDiscard(Player& from, const FoldCard& request) {
  const bool discarded = isOnTurn(from.uid()) && discard(request.card);
  send(from, FoldCardReply{discarded ? 0 : kRefused});
}

void DummyTable::onKnock(Player& from) {
  // A knock gives up the last card, so it needs exactly one in hand and the draw or build already
  // done.
  if (isOnTurn(from.uid()) && round_->step() == Step::discard && round_->onTurn().cards.size() == 1) knock();
}

void DummyTable::onOnceKnock(Player& from) {
  const bool may = isOnTurn(from.uid()) && round_->mayOnceKnock() &&
                   DummyRound::wayOut(round_->table(), round_->onTurn().cards, round_->onTurn().seat);
  // Unlike the other replies this one goes out before the move, ahead of the broadcasts of each
  // meld and lay-off in onceKnock.
  send(from, OnceKnockReply{may ? 0 : kRefused});
  if (may) onceKnock();
}

// Bots and auto play go out at once when they can, build what the pile offers, else draw; then meld and lay off all
// they can, one move at a time, and knock with the last card or shed one.
void DummyTable::moveForPlayer() {
  // Makes one move per call. A build, meld or lay-off that the round refuses returns false, and
  // the next choice is tried, down to the draw or the discard.
  const DummyRound& round = *round_;
  const DummyRound::Hand& hand = round.onTurn();
  const auto table = round.table();
  if (round.step() == Step::draw) {
    if (round.mayOnceKnock()) return onceKnock();
    if (const auto proposal = rules::dummy::canBuildCard(round.pile(), hand.cards)) {
      if (build(proposal->hand, proposal->pile)) return;
    }
    return draw();
  }
  // Must come before the melds and lay-offs, as the last card is kept for the knock.
  if (hand.cards.size() == 1) return knock();
  if (const auto cards = rules::dummy::canSuitCards(table, hand.cards, hand.seat); cards && meld(*cards)) return;
  if (const auto layOff = rules::dummy::canSaveCard(table, hand.cards, hand.seat); layOff && this->layOff(layOff->card))
    return;
  discard(cardToShed(round));
}

void DummyTable::draw() {
  const DummyRound::Hand& hand = round_->onTurn();
  // Both callers have checked that the step is draw.
  const int card = *round_->draw();
  // Only the one who drew learns the card; the others get 0 in its place, with the new size of the
  // hand and of the stock.
  for (Player* listener : everyone()) {
    send(*listener, Drew{hand.uid, hand.seat, round_->stockLeft(), listener->uid() == hand.uid ? card : 0,
                         static_cast<int>(hand.cards.size()), kTurnSeconds});
  }
  // Draw and build announce a whole turn's time and begin a new wait. Meld and lay-off announce
  // the seconds left, as a person's clock runs on through them.
  awaitMove();
}

bool DummyTable::build(const Cards& fromHand, const Cards& fromPile) {
  const auto built = round_->build(fromHand, fromPile);
  if (!built) return false;
  const DummyRound::Hand& hand = round_->onTurn();
  broadcast(Built{hand.uid, hand.seat, built->intoHand, built->meld, built->score, static_cast<int>(hand.cards.size()),
                  kTurnSeconds});
  announceFlowers();
  awaitMove();
  return true;
}

bool DummyTable::meld(const Cards& cards) {
  const auto score = round_->meld(cards);
  if (!score) return false;
  const DummyRound::Hand& hand = round_->onTurn();
  Cards melded;
  // The round puts the new meld last at the seat, so the table is told the cards as the round
  // holds them, not as the request listed them.
  for (const DummyRound::Placed& placed : round_->meldsAt(hand.seat).back()) melded.push_back(placed.card);
  broadcast(Melded{hand.uid, melded, static_cast<int>(hand.cards.size()), *score, secondsToNextStep()});
  afterMove();
  return true;
}

bool DummyTable::layOff(int card) {
  // The meld that takes the card may lie before another player, so the answer names its owner's
  // uid and seat, and these go out next to those of the mover.
  const auto laid = round_->layOff(card);
  if (!laid) return false;
  const DummyRound::Hand& hand = round_->onTurn();
  broadcast(LaidOff{hand.uid, hand.seat, card, laid->toUid, laid->toSeat, laid->whichSuit, laid->score,
                    static_cast<int>(hand.cards.size()), secondsToNextStep()});
  afterMove();
  return true;
}

bool DummyTable::discard(int card) {
  const DummyRound::Hand& hand = round_->onTurn();
  // Copied before the discard: hand refers to whoever is on turn, and the discard passes the turn
  // on. For the same reason the count below is looked up by uid.
  const int uid = hand.uid, seat = hand.seat;
  if (!round_->discard(card)) return false;
  broadcast(Discarded{uid, seat, card, static_cast<int>(round_->handOf(uid)->cards.size())});
  // Here nobody has gone out, so the end is announced as a knock with uid 0 and no seat.
  if (round_->isOver()) {
    // The stock is empty.
    broadcast(Knocked{0, kNoSeat, 0});
    announceFlowers();
    phase_ = Phase::ending;
    nextStep(kKnockPause, [this] { endGame(); });
    return true;
  }
  // Keeps the next player from moving until beginTurn has announced the turn.
  phase_ = Phase::betweenMoves;
  nextStep(kDiscardPause, [this] { beginTurn(); });
  return true;
}

void DummyTable::knock() {
  round_->knock();
  afterMove();
}

void DummyTable::onceKnock() {
  const DummyRound::Hand& hand = round_->onTurn();
  // Worked out before the first move, since each meld and lay-off changes the hand and the table
  // the plan is based on.
  const auto plan = DummyRound::wayOut(round_->table(), hand.cards, hand.seat);
  round_->beginOnceKnock();
  // Going through meld and layOff shows the client each part of the plan as an ordinary move. The
  // last afterMove then announces the knock.
  for (const Cards& cards : plan->melds) meld(cards);
  for (const int card : plan->layOffs) layOff(card);
  round_->goOut();
  afterMove();
}

void DummyTable::announceFlowers() {
  for (const DummyRound::FlowerCard& flower : round_->takeFlowers()) {
    // A flower can belong to a player who has stood up since; it is still announced, without a
    // seat.
    const Player* holder = player(flower.uid);
    broadcast(FlowerCard{flower.uid, holder ? holder->seat : kNoSeat, flower.code, flower.score});
  }
}

void DummyTable::afterMove() {
  if (!round_->isOver()) {
    announceFlowers();
    const int uid = round_->onTurn().uid;
    // A bot or auto play needs a new wait to get its next move. A person gets none, so melding
    // does not lengthen the turn.
    if (player(uid)->isBot() || isOnAutoPlay(uid)) awaitMove();
    return;
  }
  const DummyRound::Hand& hand = round_->onTurn();
  broadcast(Knocked{hand.uid, hand.seat, round_->knockScore()});
  announceFlowers();
  phase_ = Phase::ending;
  nextStep(kKnockPause, [this] { endGame(); });
}

// The penalties of the end, then the money: the best score is paid the stake by each other player, times the knock's
// multiple, and twice that by an unlucky one.
void DummyTable::endGame() {
  // Must come before the flowers are announced, as the penalties of the end can bring more of
  // them.
  auto outcomes = round_->finish();
  announceFlowers();
  // The sort is stable, so among equal totals the one finish lists first is the winner, and the
  // others pay like any loser.
  std::ranges::stable_sort(outcomes, std::greater{}, &DummyRound::Outcome::total);
  std::map<int, std::int64_t> changes;
  Account& winner = sandbox().accounts.at(outcomes.front().uid);
  for (const DummyRound::Outcome& outcome : outcomes) {
    if (outcome.uid == winner.uid) continue;
    const bool unlucky = std::ranges::count(outcome.flowers, DummyRound::D_UNLUCK) > 0;
    // With a stake of 100 and a multiple of 2 a player owes 200, or 400 if unlucky.
    const std::int64_t due = level().stake * round_->multiple() * (unlucky ? kUnluckyRate : 1);
    const std::int64_t paid = pay(sandbox().accounts.at(outcome.uid), winner, due);
    changes[outcome.uid] -= paid;
    changes[winner.uid] += paid;
  }
  GameOver over{.nextGameTime = kResultSeconds + kCountdownSeconds};
  WinTimes streaks;
  // A second pass, because the winner's balance and change are final only after everybody has
  // paid.
  for (const DummyRound::Outcome& outcome : outcomes) {
    Account& account = sandbox().accounts.at(outcome.uid);
    recordRound(account, changes[outcome.uid]);
    over.users.push_back({outcome.uid, outcome.seat, outcome.total(), balance(account), changes[outcome.uid],
                          outcome.melded, outcome.suitScores, outcome.held, outcome.handScores, outcome.flowers,
                          outcome.flowerScores});
    // A winner with 2 wins in a row gets 3, and the others fall back to 0. A uid not seen before
    // starts from 0.
    winTimes_[outcome.uid] = outcome.uid == winner.uid ? winTimes_[outcome.uid] + 1 : 0;
    streaks.users.push_back({outcome.uid, winTimes_[outcome.uid]});
  }
  // The winner begins the next game if ready for it; turnOrder ignores them otherwise.
  firstUid_ = winner.uid;
  round_.reset();
  // Auto play ends with the game, as the client's cover does.
  clearAutoPlay();
  phase_ = Phase::result;
  broadcast(over);
  broadcast(streaks);
  nextStep(base::Seconds(kResultSeconds), [this] { countDown(); });
}

// Pays no more than the payer has, so a balance does not go below zero: of 400 due from a balance
// of 250, 250 is moved and returned, and the caller records that sum.
std::int64_t DummyTable::pay(Account& from, Account& to, std::int64_t amount) {
  const std::int64_t paid = std::min(amount, balance(from));
  balance(from) -= paid;
  balance(to) += paid;
  return paid;
}

void addDummy(Sandbox& sandbox) { sandbox.tables.addGame<DummyTable>({kChipGame, kGoldGame}, DUMMY_SOCKET_PROTOCOL()); }

}  // namespace sandbox
