/*
 * Plays hands in which each player bets against one dealer, who is a player or the house. The
 * steps follow each other through nextStep: start, closeBets, deal, the turns, showCards, settle
 * and start again, while phase_ tells the packet handlers what is allowed. The steps share hands_,
 * kept in playing order with the dealer's hand last; the deal, turn_ and the settlement rely on
 * that order. A stake leaves the balance when it is bet, so settle, voidHand and onStood each have
 * to say where it goes. Players who want to deal wait in queue_, and the dealer changes between
 * hands unless the dealer stands up.
 */
#include "sandbox/game/pokdeng/PokDengTable.h"

#include <algorithm>

#include "protocol/Tables.h"
#include "protocol/messages/Banker.h"
#include "rules/CardPoints.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/Deck.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::pokdeng;
using rules::PokDengHand;

constexpr int kChipGame = 300, kGoldGame = 10300;
// Players are given seats 1 to 7. Seat 0 belongs to the house, or to the player who deals in the
// gold game.
constexpr int kSeats = 8, kHouseSeat = 0;
constexpr int kMostPays = 5;     // a stake may cost its player this many times over
constexpr int kDealerHands = 5;  // a player deals at most this many hands in a row
constexpr int kBetSeconds = 10, kTurnSeconds = 8;
constexpr int kBotsDrawUpTo = 4;  // points; bots and the house stand on more
// The pauses leave the client time for its animations.
constexpr base::Seconds kArrivalPause = 3s, kAllBetPause = 1s, kMovePause = 0.8s, kShowPause = 2.5s;
constexpr base::Seconds kResultPause = 5s, kLongestDeal = 5s, kEachCardDealt = 0.3s, kCardFlies = 0.5s;
constexpr double kQuickestThought = 0.8, kSlowestThought = 2.5;
constexpr int kHouseGoldUid = -1;  // the gold game names the house so when the dealer changes

PokDengHand judged(const std::vector<int>& cards) { return rules::judgePokDeng(cards); }

}  // namespace

PokDengTable::PokDengTable(const TableSetup& setup)
    : Table(setup, {.seats = kSeats - 1, .bots = 4, .firstSeat = kHouseSeat + 1}) {}

// The hands stay in place while the result is shown, so the phase is checked too; otherwise a
// settled stake would still count as being on the table.
std::int64_t PokDengTable::stakeOf(int uid) const {
  const Hand* hand = phase_ == Phase::idle || phase_ == Phase::result ? nullptr : handOf(uid);
  return hand ? hand->stake : 0;
}

std::vector<int> PokDengTable::cardsOf(int uid) const {
  const Hand* hand = phase_ == Phase::idle ? nullptr : handOf(uid);
  return hand ? hand->cards : std::vector<int>{};
}

bool PokDengTable::mayChangeTable(const Player& player) const {
  // A player waiting to deal is kept at the table as well, even with no stake in the hand.
  return !inRound(player) && std::ranges::count(queue_, player.uid()) == 0;
}

bool PokDengTable::inRound(const Player& player) const {
  // The dealer counts as being in the round in every phase, between hands too.
  if (player.uid() == dealerUid_) return true;
  const Hand* hand = phase_ == Phase::idle || phase_ == Phase::result ? nullptr : handOf(player.uid());
  return hand && hand->stake > 0;
}

// The pointer goes into hands_ and does not outlast an insertion or a removal there.
PokDengTable::Hand* PokDengTable::handOf(int uid) {
  const auto found = std::ranges::find(hands_, uid, &Hand::uid);
  return found == hands_.end() ? nullptr : &*found;
}

const PokDengTable::Hand* PokDengTable::handOf(int uid) const { return const_cast<PokDengTable*>(this)->handOf(uid); }

// turn_ is -1 before the first turn and equals the number of hands after the last one; neither
// names a hand.
int PokDengTable::turnUid() const { return turn_ >= 0 && turn_ < std::ssize(hands_) ? hands_[turn_].uid : -1; }

// The stake that the player could pay five times over, and that a player who deals could pay with the others.
std::int64_t PokDengTable::mostStakeFor(Account& account) {
  // Example: a balance of 1000 allows 200. If the dealer has 5000 and 900 is already staked, the
  // dealer can cover (5000 - 4500) / 5 = 100 more, so the answer is 100. It can fall below the
  // table's lowest stake, even below zero, so callers compare it with that stake.
  const std::int64_t most = balance(account) / kMostPays;
  const Player* dealer = player(dealerUid_);
  if (!dealer) return most;
  std::int64_t staked = 0;
  for (const Hand& hand : hands_) staked += hand.stake;
  return std::min(most, (balance(dealer->account) - staked * kMostPays) / kMostPays);
}

// --- What a player sees on entering ------------------------------------------------------------------------------

pokdeng::Player PokDengTable::houseRecord() const {
  const std::string userinfo = base::Json{{"nickName", "Dealer"}, {"gender", 2}, {"vip", 0}}.encode();
  return {.uid = kHouse, .seatId = dealerSeat_, .userinfo = userinfo, .uState = kPlaying};
}

pokdeng::Player PokDengTable::recordOf(const Player& player) const {
  pokdeng::Player record{.uid = player.uid(),
                         .seatId = player.seat,
                         .money = balance(player.account),
                         .gold = player.account.gold,
                         .userinfo = player.userinfo,
                         .uState = kSeated};
  if (const Hand* hand = handOf(player.uid()); hand && phase_ != Phase::idle) {
    record.uState = kPlaying;
    record.bet = hand->stake;
    // No player is looked up as -1 here, so the cards are zeros until the hands are shown.
    record.cards = shownCardsOf(*hand, -1);
    record.isShow = phase_ == Phase::showing || phase_ == Phase::result;
    // The type and multiple are filled in only now, since earlier they would give away a hidden
    // hand.
    if (record.isShow) {
      const PokDengHand judgement = judged(hand->cards);
      record.cardType = static_cast<int>(judgement.type);
      record.multiple = judgement.multiple;
      // A pok is made with the first two cards, so a hand that has drawn a third is never marked
      // as one.
      record.isPokDeng = hand->cards.size() == 2 && rules::isPok(judgement.type);
    }
  }
  return record;
}

// Cards stay hidden, as 0, from all but their holder until the hands are shown.
std::vector<int> PokDengTable::shownCardsOf(const Hand& hand, int viewer) const {
  if (hand.uid == viewer || phase_ == Phase::showing || phase_ == Phase::result) return hand.cards;
  // The zeros keep the number of cards, so others can see who has drawn.
  return std::vector<int>(hand.cards.size(), 0);
}

void PokDengTable::sendSnapshot(Player& to) {
  LoginReply reply{.tid = tid(),
                   .level = level().level,
                   .tState = kFinished,
                   .seatId = to.seat,
                   .money = balance(to.account),
                   .gold = to.account.gold,
                   .uState = to.isSeated() ? kSeated : kStanding,
                   .isQueue = std::ranges::count(queue_, to.uid()) > 0,
                   .dSeatId = dealerSeat_,
                   .operSeatId = kNoSeat,
                   .leastBet = static_cast<int>(level().stake)};
  for (const Player* other : seated()) {
    // The player's own data is in the reply itself, so the list holds the others.
    if (other != &to) reply.users.push_back(recordOf(*other));
  }
  // The house is not among the seated players and is added by hand.
  if (dealerUid_ == kHouse) {
    pokdeng::Player house = houseRecord();
    if (const Hand* hand = handOf(kHouse); hand && phase_ != Phase::idle) house.cards = shownCardsOf(*hand, -1);
    reply.users.push_back(house);
  }
  describeHand(reply, to);
  send(to, reply);
  // start() books nothing when the table is deserted, so an arrival at an idle table has to set it
  // going again.
  if (phase_ == Phase::idle) nextStep(kArrivalPause, [this] { start(); });
}

void PokDengTable::describeHand(LoginReply& reply, const Player& to) const {
  switch (phase_) {
    case Phase::idle:
      return;
    case Phase::result:
      reply.tState = kWaiting;
      return;
    case Phase::betting:
      reply.tState = kBetting;
      // The next step closes the bets, so this is the time left to bet.
      reply.operTime = secondsToNextStep();
      break;
    default:
      reply.tState = kOperating;
      if (phase_ == Phase::turn) {
        // turn_ is sure to name a hand only during a turn, hence the check of the phase.
        reply.operSeatId = hands_[turn_].seat;
        reply.operTime = secondsToNextStep();
      }
  }
  const Hand* own = handOf(to.uid());
  if (!own) return;
  reply.uState = kPlaying;
  reply.bet = own->stake;
  reply.cards = own->cards;
  // While bets are taken there are no cards to judge yet.
  if (own->cards.empty()) return;
  const PokDengHand judgement = judged(own->cards);
  reply.cardType = static_cast<int>(judgement.type);
  reply.multiple = judgement.multiple;
  reply.isPokDeng = own->cards.size() == 2 && rules::isPok(judgement.type);
  reply.isShow = phase_ == Phase::showing;
}

void PokDengTable::onPacket(Player& from, const Packet& packet) {
  packet.dispatch([&](const Bet& request) { onBet(from, request.bet); },
                  [&](const Oper& request) { onOper(from, request.operType); },
                  [&](const banker::Grab& request) { onGrab(from, request.operType); },
                  [&](const banker::Quit&) { onQuit(from); }, [&](const banker::GetQueue&) { sendQueue(from); });
}

// --- The dealer's seat -----------------------------------------------------------------------------------------

void PokDengTable::rotateDealer() {
  // A player goes on dealing only if all four conditions hold. Otherwise the seat is freed first
  // and then offered to the queue.
  if (dealerUid_ != kHouse) {
    Player* dealer = player(dealerUid_);
    const bool stays =
        dealer && !dealerQuits_ && dealerHands_ < kDealerHands && balance(dealer->account) >= level().deallimit;
    if (stays) return;
    dealerQuits_ = false;
    // Set before standUp, so that onStood treats the player as an ordinary one and does not bring
    // the house back a second time.
    dealerUid_ = kHouse;
    // The one who dealt gives up the seat, and the house or the next in the queue takes over.
    if (dealer) standUp(*dealer, stand_reason::kAsked);
    dealerSeat_ = kHouseSeat;
    dealerHands_ = 0;
    if (queue_.empty()) return houseReturns();
  }
  // promote() may find no seat and leave the house dealing, so the loop goes on until somebody
  // deals or the queue is empty.
  while (!queue_.empty() && dealerUid_ == kHouse) {
    const int next = queue_.front();
    // Taken out before promotion, which may stand the player up and so change the queue itself.
    // Those who have left or can no longer afford to deal are dropped.
    queue_.erase(queue_.begin());
    if (player(next) && balance(player(next)->account) >= level().deallimit) promote(next);
  }
}

void PokDengTable::houseReturns() {
  // The record carries dealerSeat_, so callers set the seat before calling this.
  const pokdeng::Player house = houseRecord();
  broadcast(SatDown{.uid = kHouse, .seatId = dealerSeat_, .userinfo = house.userinfo});
  broadcast(banker::Changed{gameId() == kGoldGame ? kHouseGoldUid : kHouse, dealerSeat_});
}

void PokDengTable::promote(int uid) {
  Player& next = *player(uid);
  const bool gold = gameId() == kGoldGame;
  // In the gold game the dealer sits in the house's seat, so a seated player gives up their own
  // first. Elsewhere a seated player deals from where they sit.
  if (gold && next.isSeated()) standUp(next, stand_reason::kAsked);
  if (!next.isSeated()) {
    // The gold game starts with a seat chosen, so the search below does not run. Otherwise the
    // lowest free seat is taken: with 1 and 2 occupied, seat 3.
    int seat = gold ? kHouseSeat : kNoSeat;
    for (int free = kHouseSeat + 1; free < kSeats && seat == kNoSeat; ++free) {
      if (!playerAt(free)) seat = free;
    }
    if (seat == kNoSeat) return;  // the table is full: the next in the queue may be seated
    const std::int64_t money = balance(next.account);
    send(next, SitReply{0, seat, money, money, next.account.gold});
    this->seat(next, seat);
  }
  dealerUid_ = uid;
  dealerSeat_ = next.seat;
  dealerHands_ = 0;
  broadcast(banker::Changed{uid, dealerSeat_});
}

Account* PokDengTable::dealerToTip() {
  Player* dealer = player(dealerUid_);
  return dealer ? &dealer->account : nullptr;
}

void PokDengTable::onGrab(Player& from, int operType) {
  const auto queued = std::ranges::find(queue_, from.uid());
  // Leaving gets the same answer whether or not the player was queued.
  if (operType == banker::Grab::kLeave) {
    if (queued != queue_.end()) queue_.erase(queued);
    return send(from, banker::GrabReply{banker::GrabReply::kLeft});
  }
  if (from.uid() == dealerUid_) return send(from, banker::GrabReply{kRefused});
  // Checked again when the player's turn to deal comes, as the balance may have changed by then.
  if (balance(from.account) < level().deallimit) return send(from, banker::GrabReply{kRefused});
  // Asking twice does not queue a player twice; it only tells them their place again.
  if (queued == queue_.end()) queue_.push_back(from.uid());
  // Searched anew, because push_back may invalidate the earlier iterator. Places count from 1.
  const auto place = std::ranges::find(queue_, from.uid()) - queue_.begin();
  send(from, banker::GrabReply{0, static_cast<int>(place) + 1});
  // During a hand the player waits; start() rotates the dealer before the next one.
  if (phase_ == Phase::idle && dealerUid_ == kHouse) rotateDealer();
}

void PokDengTable::onQuit(Player& from) {
  if (from.uid() != dealerUid_) return send(from, banker::QuitReply{kRefused});
  // Only a mark, so a hand in play is finished first; between hands it takes effect at once.
  dealerQuits_ = true;
  send(from, banker::QuitReply{});
  if (phase_ == Phase::idle) rotateDealer();
}

void PokDengTable::sendQueue(Player& to) {
  banker::Queue queue;
  // The current dealer heads the list, followed by the waiting players in order.
  if (dealerUid_ == kHouse) {
    queue.users.push_back({kHouse, houseRecord().userinfo, 0});
  } else if (const Player* dealer = player(dealerUid_)) {
    queue.users.push_back({dealerUid_, dealer->userinfo, balance(dealer->account)});
  }
  for (const int uid : queue_) {
    if (const Player* waiting = player(uid)) queue.users.push_back({uid, waiting->userinfo, balance(waiting->account)});
  }
  send(to, queue);
}

void PokDengTable::onStood(Account& account, int) {
  std::erase(queue_, account.uid);
  if (account.uid == dealerUid_) {
    // The dealer went in the middle of a hand: every stake goes back and the house deals again.
    if (phase_ != Phase::idle && phase_ != Phase::result) voidHand();
    // Changed only after voidHand(), which uses this uid to leave the dealer's hand out of the
    // refunds.
    dealerUid_ = kHouse;
    dealerSeat_ = kHouseSeat;
    dealerHands_ = 0;
    dealerQuits_ = false;
    return houseReturns();
  }
  Hand* hand = handOf(account.uid);
  if (!hand || phase_ == Phase::idle || phase_ == Phase::result) return;
  // A stake left on the table is lost to the dealer.
  if (hand->stake > 0 && dealerUid_ != kHouse) balance(player(dealerUid_)->account) += hand->stake;
  // Asked before the hand is removed, since turn_ would then point at another one.
  const bool wasOnTurn = isOnTurn(account.uid);
  const auto index = hand - hands_.data();
  hands_.erase(hands_.begin() + index);
  // nextTurn() adds one before it looks. If the hand at index 2 leaves on its turn, turn_ becomes
  // 1 and the next step begins with the hand that has moved into place 2. If hand 0 leaves during
  // that turn, turn_ becomes 1 and still names the same player.
  if (index < turn_ || wasOnTurn) --turn_;
  // Somebody else's turn, or the pause in progress, runs on with its step already booked.
  if (!wasOnTurn) return;
  // Until the next turn begins nobody has one, which a player who comes meanwhile is told.
  phase_ = Phase::dealing;
  nextStep(kMovePause, [this] { nextTurn(); });
}

// --- A hand ----------------------------------------------------------------------------------------------------

void PokDengTable::start() {
  // Idle from the start, so that a dealer stood up by rotateDealer() is not handled as leaving a
  // running hand.
  phase_ = Phase::idle;
  hands_.clear();
  rotateDealer();
  // The lowest stake may cost a player five times its amount, so that is the sum passed on.
  refreshSeats(level().stake * kMostPays);
  // The loop stops here with the phase idle, and the next arrival starts it again.
  if (isDeserted()) return;
  for (Player* seated : seated()) {
    if (seated->uid() != dealerUid_) hands_.push_back({seated->uid(), seated->seat});
  }
  if (hands_.empty()) return nextStep(kArrivalPause, [this] { start(); });
  // The deal goes round from the seat after the dealer's.
  std::ranges::stable_sort(hands_, {}, [&](const Hand& hand) { return (hand.seat - dealerSeat_ + kSeats) % kSeats; });
  // Added after the sort, which would put the dealer first: with the dealer in seat 3, seats 3, 4,
  // 7 and 1 count as 0, 1, 4 and 6.
  hands_.push_back({dealerUid_, dealerSeat_});
  // Lets a bot's delayed bet see that its hand is over.
  ++handNumber_;
  phase_ = Phase::betting;
  broadcast(Start{kBetting, dealerUid_, dealerSeat_, kBetSeconds});
  placeBotBets(handNumber_);
  nextStep(base::Seconds(kBetSeconds), [this] { closeBets(); });
}

void PokDengTable::placeBotBets(int hand) {
  for (const Hand& each : hands_) {
    const Player* bot = player(each.uid);
    if (!bot || !bot->isBot() || each.uid == dealerUid_) continue;
    // Between 0.8 and 5 seconds, so bots bet in the first half of the betting time.
    const auto thought = base::Seconds(random().uniform(kQuickestThought, kBetSeconds / 2.0));
    after(thought, [this, hand, uid = each.uid] {
      Player* bot = player(uid);
      // The hand may have ended or the bot left while it was thinking, so everything is checked
      // again and the bot is looked up by uid.
      if (handNumber_ != hand || phase_ != Phase::betting || !bot) return;
      const auto& chips = level().chips;
      const std::int64_t chosen = chips.empty() ? level().stake : random().pick(chips);
      // Cut to what is allowed, but not below the lowest stake. At a lowest stake of 100, a choice
      // of 500 with 300 allowed becomes 300; with 40 allowed it becomes 100, which onBet refuses.
      onBet(*bot, std::min(chosen, std::max(level().stake, mostStakeFor(bot->account))));
    });
  }
}

void PokDengTable::onBet(Player& from, std::int64_t bet) {
  Hand* hand = handOf(from.uid());
  // A watcher has no hand, the dealer does not bet, and a stake already placed cannot be changed.
  const bool allowed = phase_ == Phase::betting && hand && from.uid() != dealerUid_ && hand->stake == 0 &&
                       bet >= level().stake && bet <= mostStakeFor(from.account);
  if (!allowed) return send(from, BetReply{kRefused});
  acceptBet(from, bet);
  const bool allIn =
      std::ranges::all_of(hands_, [&](const Hand& each) { return each.uid == dealerUid_ || each.stake > 0; });
  // Once everybody has bet, the rest of the betting time is cut to a short pause.
  if (allIn) nextStep(kAllBetPause, [this] { closeBets(); });
}

void PokDengTable::acceptBet(Player& player, std::int64_t bet) {
  // The player must have a hand. The stake leaves the balance now, and a win, a tie or a void hand
  // gives it back.
  handOf(player.uid())->stake = bet;
  std::int64_t& money = balance(player.account);
  money -= bet;
  send(player, BetReply{0, money, bet});
  broadcast(OtherBet{player.uid(), money, bet}, &player);
}

// Who has not bet stakes the least; who cannot is left out of the hand.
void PokDengTable::closeBets() {
  for (Hand& hand : hands_) {
    Player* player = this->player(hand.uid);
    if (hand.uid == dealerUid_ || hand.stake > 0 || !player) continue;
    // Worked out for each player in turn, because every stake accepted uses up some of what the
    // dealer can cover; the earlier hands get what room is left.
    if (mostStakeFor(player->account) >= level().stake) acceptBet(*player, level().stake);
  }
  // The dealer's stake is always 0, so that hand is kept by its uid.
  std::erase_if(hands_, [&](const Hand& hand) { return hand.uid != dealerUid_ && hand.stake == 0; });
  // A hand needs the dealer and at least one player.
  if (hands_.size() < 2) {
    hands_.clear();
    phase_ = Phase::idle;
    return nextStep(kArrivalPause, [this] { start(); });
  }
  deal();
}

// The deck must not be empty. A hand takes two cards and at most one more, so eight hands use 24
// at most.
int PokDengTable::drawCard() {
  const int card = deck_.front();
  deck_.erase(deck_.begin());
  return card;
}

void PokDengTable::deal() {
  deck_ = fullDeck();
  auto stacked = std::exchange(stacked_, {});
  // Stacked cards are removed before the shuffle and put back in front, so they are dealt first
  // and no card appears twice.
  for (const int card : stacked) std::erase(deck_, card);
  random().shuffle(deck_);
  deck_.insert(deck_.begin(), stacked.begin(), stacked.end());
  // One card each, then a second round: with three hands, the first gets cards 1 and 4 of the deck
  // and the dealer 3 and 6.
  for (int round = 0; round < 2; ++round) {
    for (Hand& hand : hands_) hand.cards.push_back(drawCard());
  }
  phase_ = Phase::dealing;
  for (Player* each : everyone()) {
    const Hand* own = handOf(each->uid());
    // Watchers get only the seat where the deal begins; players get their own two cards as well.
    HandCard dealt{.fromSeatId = hands_.front().seat};
    if (own) {
      const PokDengHand judgement = judged(own->cards);
      dealt = {hands_.front().seat, own->cards[0], own->cards[1], static_cast<int>(judgement.type), judgement.multiple};
    }
    send(*each, dealt);
  }
  const auto cardsInFlight = static_cast<double>(2 * hands_.size() - 1);
  // Three hands have five cards in flight: 0.3 x 5 + 0.5 + 0.8 = 2.8 seconds. Eight hands would
  // take 5.8 and are held to 5.
  const base::Seconds pause = std::min(kLongestDeal, kEachCardDealt * cardsInFlight + kCardFlies + kMovePause);
  // A dealer's pok ends the hand at once.
  if (rules::isPok(judged(hands_.back().cards).type)) return nextStep(pause, [this] { showCards(); });
  // nextTurn() moves on before it looks, so this makes it begin with the first hand.
  turn_ = -1;
  nextStep(pause, [this] { nextTurn(); });
}

// A player with a pok has no turn.
void PokDengTable::nextTurn() {
  // The search goes on from the last turn, and the dealer's hand comes last. When no hand is left
  // to play, the cards are shown.
  for (++turn_; turn_ < std::ssize(hands_); ++turn_) {
    if (!rules::isPok(judged(hands_[turn_].cards).type)) return beginTurn(hands_[turn_]);
  }
  showCards();
}

void PokDengTable::beginTurn(Hand& hand) {
  phase_ = Phase::turn;
  broadcast(Turn{hand.seat, kTurnSeconds});
  const Player* mover = player(hand.uid);
  // The house has no player behind it, so it moves by the same rule as the bots.
  if (!mover || mover->isBot()) {
    const auto thought = base::Seconds(random().uniform(kQuickestThought, kSlowestThought));
    return nextStep(thought, [this] {
      // Four points draw and five stay. The hand is looked up when the time is up, as hands_ may
      // have changed during the wait.
      move(hands_[turn_], rules::cardPoints(hands_[turn_].cards) <= kBotsDrawUpTo ? kDraw : kStay);
    });
  }
  // A player who does nothing in time stays.
  nextStep(base::Seconds(kTurnSeconds), [this] { move(hands_[turn_], kStay); });
}

void PokDengTable::onOper(Player& from, int operType) {
  if (!isOnTurn(from.uid()) || (operType != kDraw && operType != kStay)) return send(from, OperReply{kRefused});
  move(hands_[turn_], operType);
}

void PokDengTable::move(Hand& hand, int operType) {
  OperReply reply{.operType = operType};
  if (operType == kDraw) {
    hand.cards.push_back(reply.card = drawCard());
    const PokDengHand judgement = judged(hand.cards);
    reply.cardType = static_cast<int>(judgement.type);
    reply.multiple = judgement.multiple;
  }
  hand.hasMoved = true;
  const Player* mover = player(hand.uid);
  // The drawn card and its judgement go only to the one who moved; the others hear just what kind
  // of move it was.
  if (mover) send(*mover, reply);
  broadcast(OtherOper{.uid = hand.uid, .operType = operType}, mover);
  // Nobody has a turn during the pause, so one move is all a turn allows.
  phase_ = Phase::dealing;
  nextStep(kMovePause, [this] { nextTurn(); });
}

void PokDengTable::showCards() {
  // From this phase on shownCardsOf() stops hiding the cards, for those who come in now as well.
  phase_ = Phase::showing;
  ShowCards shown;
  for (const Hand& hand : hands_) {
    const PokDengHand judgement = judged(hand.cards);
    shown.users.push_back({hand.uid, hand.seat, static_cast<int>(judgement.type), judgement.multiple, hand.cards});
  }
  broadcast(shown);
  nextStep(kShowPause, [this] { settle(); });
}

// Each player against the dealer: the winner is paid the stake times the multiple of the winning hand.
void PokDengTable::settle() {
  const Hand& dealerHand = hands_.back();
  const PokDengHand dealer = judged(dealerHand.cards);
  // Null when the house deals; the hands are then settled without anybody's balance on the other
  // side.
  Player* dealerPlayer = player(dealerUid_);
  std::int64_t dealerChange = 0;
  GameOver over;
  for (const Hand& hand : hands_) {
    if (hand.uid == dealerUid_) continue;
    Player* each = player(hand.uid);
    if (!each) continue;
    std::int64_t& money = balance(each->account);
    const PokDengHand own = judged(hand.cards);
    const int outcome = rules::comparePokDeng(own, dealer);
    std::int64_t change = 0;
    if (outcome > 0) {
      // The stake was taken when it was bet, so it comes back along with the win: a stake of 100
      // at a multiple of 2 adds 300, a change of 200.
      change = hand.stake * own.multiple;
      money += hand.stake + change;
    } else if (outcome < 0) {
      // The stake is already gone, so only the rest is taken, as far as the balance reaches. A
      // stake of 100 against a multiple of 3 costs 200 more; a player with 150 left pays that, a
      // change of -250.
      const std::int64_t more = std::min(money, hand.stake * (dealer.multiple - 1));
      money -= more;
      change = -(hand.stake + more);
    } else {
      money += hand.stake;
    }
    // The dealer gains what the players really paid, not what the multiple asked for.
    dealerChange -= change;
    const int gained = recordRound(each->account, change);
    const Account::Record& record = each->account.poker[gameId()];
    over.users.push_back(
        {hand.uid, hand.seat, each->account.exp, record.win, record.lose, gained, money, each->account.gold, change});
  }
  Outcome house{.uid = dealerUid_, .seatId = dealerHand.seat, .chgmoney = dealerChange};
  if (dealerPlayer) {
    std::int64_t& money = balance(dealerPlayer->account);
    // Added in one sum, after every player has been settled.
    money += dealerChange;
    house.chgexp = recordRound(dealerPlayer->account, dealerChange);
    house.exp = dealerPlayer->account.exp;
    house.usermoney = money;
    house.gold = dealerPlayer->account.gold;
  }
  over.users.push_back(house);
  // rotateDealer() compares this with the limit. A void hand does not count.
  ++dealerHands_;
  phase_ = Phase::result;
  broadcast(over);
  nextStep(kResultPause, [this] { start(); });
}

// Every stake goes back; the table hears of a hand that nobody won.
void PokDengTable::voidHand() {
  GameOver over;
  for (const Hand& hand : hands_) {
    Player* each = player(hand.uid);
    // The dealer staked nothing and has nothing to get back.
    if (!each || hand.uid == dealerUid_) continue;
    balance(each->account) += hand.stake;
    over.users.push_back(
        {.uid = hand.uid, .seatId = hand.seat, .usermoney = balance(each->account), .gold = each->account.gold});
  }
  // Cleared once the stakes are back, so no later step can settle them again.
  hands_.clear();
  phase_ = Phase::result;
  broadcast(over);
  nextStep(kResultPause, [this] { start(); });
}

void addPokDeng(Sandbox& sandbox) {
  // One class serves both games; gameId() tells them apart where the dealer's seat and the house's
  // uid differ.
  sandbox.tables.addGame<PokDengTable>({kChipGame, kGoldGame}, POKDENG_SOCKET_PROTOCOL());
}

}  // namespace sandbox
