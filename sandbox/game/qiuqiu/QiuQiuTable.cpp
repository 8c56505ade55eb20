#include "sandbox/game/qiuqiu/QiuQiuTable.h"

#include <algorithm>
#include <utility>

#include "protocol/Tables.h"
#include "rules/Card.h"
#include "rules/Domino.h"
#include "rules/DominoPairs.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/betting/BotMove.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::betting;
using namespace protocol::qiuqiu;

constexpr int kBots = 4;
constexpr int kTurnSeconds = 15, kMissedTurnsAllowed = 2;
constexpr int kNoTile = -1;  // in the deal of a player who has no part in the hand
constexpr int kUnknownPoints = -1;
constexpr int kLayoutRefused = 1;
constexpr double kQuickestBot = 0.8, kSlowestBot = 2.2, kSlowestArranger = 5;  // seconds

// Pauses for the client's animations.
constexpr base::Seconds kBeforeFirstHand = 3s, kBetweenHands = 3s;
constexpr base::Seconds kAntesFly = 1.1s, kEachPlayerDealt = 0.9s, kEachLastDealt = 0.35s, kCardsLand = 0.8s;
constexpr base::Seconds kBetFlies = 0.6s, kBetsGathered = 1.3s, kAllLaidOut = 0.5s, kHandsShown = 2s;
constexpr base::Seconds kPayoutStarts = 1.5s, kEachPotPaid = 1s;

std::vector<int> fullDeck(Deck deck) {
  std::vector<int> ids;
  if (deck == Deck::dominoes) {
    for (const rules::Domino& tile : rules::fullDominoSet()) ids.push_back(tile.id());
    return ids;
  }
  for (int suit = rules::Card::kDiamond; suit <= rules::Card::kSpade; ++suit) {
    for (int rank = rules::Card::kTwo; rank <= rules::Card::kAce; ++rank) ids.push_back(rules::Card{rank, suit}.byte());
  }
  return ids;
}

void draw(std::vector<int>& from, std::vector<int>& to, std::size_t upTo) {
  for (; to.size() < upTo && !from.empty(); from.erase(from.begin())) to.push_back(from.front());
}

bool sameTiles(std::vector<int> a, std::vector<int> b) {
  std::ranges::sort(a);
  std::ranges::sort(b);
  return a == b;
}

}  // namespace

QiuQiuTable::QiuQiuTable(const TableSetup& setup, Variant variant)
    : Table(setup, {.seats = variant.seats, .bots = kBots, .broadcastsForcedStand = true, .moneyIsChips = true}),
      variant_(variant) {}

void QiuQiuTable::sendSnapshot(Player& to) {
  LoginReply reply{.tid = tid(), .level = level().level, .seatId = to.seat, .maxPlayers = variant_.seats};
  reply.operTime = kTurnSeconds;
  reply.money = moneyOf(to.account);
  reply.carry = to.isSeated() ? balance(to.account) : 0;
  reply.gold = to.account.gold;
  reply.state = to.isSeated() ? kWaiting : kStanding;
  reply.smallbet = level().stake;
  reply.dealer = dealer_;
  for (Player* other : seated()) {
    if (other == &to) continue;
    const Contender* part = contenderOf(*other);
    const int state = !part ? kWaiting : part->folded ? kFolded : kPlaying;
    const auto cards = part ? static_cast<int>(hand_->hands.at(other->seat).size()) : 0;
    reply.users.push_back({other->uid(), other->seat, part && part->folded, part && part->allIn, other->userinfo, "",
                           moneyOf(other->account), balance(other->account), other->account.gold, part ? part->bet : 0,
                           state, cards});
  }
  if (isRunning()) describeHand(to, reply);
  send(to, reply);
  if (!isRunning() || hand_->round != kArranging) return;
  // The layout step runs on, and a returning player must be able to take part in it.
  SwitchStart arranging{secondsToNextStep()};
  for (const Contender& contender : hand_->betting.contenders()) {
    if (!contender.folded)
      arranging.users.push_back({contender.uid(), hand_->laidOut.contains(contender.seat) ? 2 : 1});
  }
  send(to, arranging);
}

void QiuQiuTable::describeHand(const Player& to, LoginReply& reply) {
  if (const Contender* own = contenderOf(to)) {
    const std::vector<int>& cards = hand_->hands.at(own->seat);
    reply.state = own->folded ? kFolded : kPlaying;
    reply.isFold = own->folded;
    reply.isAllin = own->allIn;
    reply.betNum = own->bet;
    reply.mCards = cards;
    const Judgement judgement = judgementAt(own->seat);
    reply.cardType = judgement.type;
    reply.firstPoints = cards.size() >= 2 ? rules::pairValue(cards[0], cards[1]) : kUnknownPoints;
    reply.lastPoints = cards.size() == 4 ? judgement.second : kUnknownPoints;
  }
  for (const std::int64_t money : hand_->betting.potAmounts())
    reply.pots.push_back({static_cast<int>(reply.pots.size()), money});
  if (hand_->round != kFirstRound && hand_->round != kLastRound) return;
  reply.roomstate = hand_->round;
  reply.nextSeatId = hand_->actor;
  if (hand_->actor == kNoSeat) return;
  const Turn turn = turnFor(*hand_->betting.at(hand_->actor));
  reply.actionTime = secondsToNextStep();
  reply.actionCall = turn.call;
  reply.actionMinMoney = turn.raiseMin;
  reply.actionMaxMoney = turn.raiseMax;
  reply.actionBetAll = turn.maxBet;
  reply.actionPotsMoney = turn.potMoney;
}

void QiuQiuTable::onPacket(Player& from, const Packet& packet) {
  packet.dispatch(
      [&](const Action& action) {
        missedTurns_.erase(from.uid());
        const bool hasTurn = contenderOf(from) && hand_->actor == from.seat;
        if (!hasTurn) return send(from, ActionReply{ActionReply::kRefused});
        if (action.ptype == kRaise) return raiseTo(from, action.money);
        if (!play(*hand_->betting.at(from.seat), {action.ptype})) send(from, ActionReply{ActionReply::kRefused});
      },
      [&](const SwitchCard& request) { layOut(from, request.mCards); });
}

bool QiuQiuTable::inRound(const Player& player) const { return contenderOf(player) != nullptr; }

void QiuQiuTable::onOpened() {
  nextStep(kBeforeFirstHand, [this] { startHand(); });
}

// Whoever leaves a hand folds, and what they have bet stays. The last one in it keeps the pot even so.
void QiuQiuTable::onStood(Account& account, int seat) {
  missedTurns_.erase(account.uid);
  Contender* leaver = hand_ && !hand_->paid ? hand_->betting.of(account.uid) : nullptr;
  if (!leaver) return;
  const bool decided = !isRunning() || hand_->betting.unfolded() == 1;
  // The pots are paid now, since no later word of them would reach a player who leaves.
  if (decided && !leaver->folded) {
    if (isRunning()) hand_->betting.gather();
    return payOut();
  }
  if (!isRunning()) return;
  hand_->hands.erase(leaver->seat);
  if (decided) return;
  leaver->folded = true;
  if (hand_->round == kArranging) {
    const bool allLaidOut = std::ranges::all_of(hand_->betting.contenders(), [&](const Contender& contender) {
      return contender.folded || hand_->laidOut.contains(contender.seat);
    });
    if (allLaidOut || hand_->betting.unfolded() == 1) nextStep(kAllLaidOut, [this] { showDown(); });
    return;
  }
  if (hand_->actor == kNoSeat) return;
  const bool stillWanted = hand_->actor != seat && hand_->betting.unfolded() > 1;
  if (!stillWanted) passTurn(seat);
}

int QiuQiuTable::stateOf(const Player& player) const {
  const Contender* part = contenderOf(player);
  return !part ? kWaiting : part->folded ? kFolded : kPlaying;
}

void QiuQiuTable::startHand() {
  for (Player* player : seated()) {
    if (missedTurns_[player->uid()] >= kMissedTurnsAllowed) standUp(*player, stand_reason::kIdle);
  }
  refreshSeats(level().stake);
  if (seated().size() < 2) return nextStep(kBetweenHands, [this] { startHand(); });

  const auto script = std::exchange(script_, std::nullopt);
  hand_.emplace(Hand{Betting(moveDealer(script ? script->dealer : std::nullopt), level().stake)});
  if (script) hand_->scriptedMoves = script->moves;
  shuffle(script.value_or(Script{}));
  takeAntes();
  nextStep(kAntesFly, [this] { dealFirst(); });
}

// Gives the seated players from the new dealer's left round to the dealer.
std::vector<Contender> QiuQiuTable::moveDealer(std::optional<int> dealer) {
  std::vector<Contender> contenders;
  for (Player* player : seated()) contenders.push_back({&player->account, &balance(player->account), player->seat});
  dealer_ = rotateToDealer(contenders, dealer.value_or(dealer_ + 1));
  return contenders;
}

void QiuQiuTable::shuffle(Script script) {
  std::vector<int> deck = fullDeck(variant_.deck);
  for (const auto& [seat, cards] : script.hands) {
    for (const int card : cards) std::erase(deck, card);
  }
  random().shuffle(deck);
  for (const Contender& contender : hand_->betting.contenders()) {
    std::vector<int> cards = script.hands[contender.seat];
    draw(deck, cards, variant_.firstDeal + 1);
    hand_->hands[contender.seat].assign(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(variant_.firstDeal));
    hand_->toCome[contender.seat].assign(cards.begin() + static_cast<std::ptrdiff_t>(variant_.firstDeal), cards.end());
  }
}

// Every ante goes straight into the pots, so that the betting starts from nothing.
void QiuQiuTable::takeAntes() {
  Betting& betting = hand_->betting;
  GameStart start{kPlaying, dealer_};
  for (const Contender& each : betting.contenders()) {
    betting.postBlind(*betting.at(each.seat), level().stake);
    start.users.push_back({each.uid(), each.seat, moneyOf(*each.account), *each.stack, each.total});
  }
  betting.gather();
  broadcast(start);
}

void QiuQiuTable::dealFirst() {
  for (const Player* player : everyone()) {
    const Contender* part = contenderOf(*player);
    if (!part) {
      send(*player, DealCard{kNoTile, kNoTile, kNoTile, kUnknownPoints, kUnknownPoints});
      continue;
    }
    const auto& cards = hand_->hands.at(part->seat);
    const int third = cards.size() > 2 ? cards[2] : kNoTile;
    const int first = variant_.deck == Deck::dominoes ? rules::pairValue(cards[0], cards[1]) : kUnknownPoints;
    send(*player, DealCard{cards[0], cards[1], third, first, kUnknownPoints, judgementAt(part->seat).type});
  }
  const auto players = static_cast<double>(hand_->hands.size());
  nextStep(kEachPlayerDealt * players, [this] { passTurn(std::nullopt); });
}

void QiuQiuTable::dealLast() {
  hand_->round = kLastRound;
  for (const Contender& contender : hand_->betting.contenders()) {
    if (contender.folded) continue;
    auto& cards = hand_->hands.at(contender.seat);
    cards.insert(cards.end(), hand_->toCome[contender.seat].begin(), hand_->toCome[contender.seat].end());
    if (variant_.arranges) cards = bestLayout(cards);
  }
  for (const Player* player : everyone()) {
    const Contender* part = contenderOf(*player);
    if (!part || part->folded) {
      send(*player, LastCard{{}, kUnknownPoints, kUnknownPoints, 0, kNoTile});
      continue;
    }
    const Judgement judgement = judgementAt(part->seat);
    const bool tiles = variant_.deck == Deck::dominoes;
    send(*player,
         LastCard{hand_->hands.at(part->seat), tiles ? judgement.first : kUnknownPoints,
                  tiles ? judgement.second : kUnknownPoints, judgement.type, hand_->toCome.at(part->seat).at(0)});
  }
  const auto players = static_cast<double>(hand_->betting.unfolded());
  nextStep(kEachLastDealt * players + kCardsLand, [this] { passTurn(std::nullopt); });
}

void QiuQiuTable::passTurn(std::optional<int> after) {
  Contender* next = hand_->betting.nextToAct(after);
  hand_->actor = next ? next->seat : kNoSeat;
  if (!next) return endRound();
  Turn turn = turnFor(*next);
  turn.time = kTurnSeconds;
  broadcast(turn);
  if (next->account->isBot()) {
    nextStep(base::Seconds(random().uniform(kQuickestBot, kSlowestBot)), [this, next] { moveForBot(*next); });
  } else {
    nextStep(base::Seconds(kTurnSeconds), [this, next] { timeOut(*next); });
  }
}

void QiuQiuTable::moveForBot(Contender& bot) {
  const Turn turn = hand_->betting.turnOf(bot);
  if (!hand_->scriptedMoves) {
    const double strength = strengthOf(variant_.deck, hand_->hands.at(bot.seat));
    if (play(bot, botMove({turn, *bot.stack, level().stake, strength}, random()))) return;
  } else if (auto& moves = (*hand_->scriptedMoves)[bot.seat]; !moves.empty()) {
    const Move move = moves.front();
    moves.pop_front();
    if (play(bot, move)) return;
  }
  play(bot, {turn.call > 0 ? kCall : kCheck});
}

void QiuQiuTable::timeOut(Contender& idler) {
  ++missedTurns_[idler.uid()];
  play(idler, {hand_->betting.turnOf(idler).call > 0 ? kFold : kCheck});
}

// A raise's money is the bet it makes in this round; the betting counts what it adds.
void QiuQiuTable::raiseTo(Player& from, std::int64_t total) {
  Contender& contender = *hand_->betting.at(from.seat);
  const std::int64_t added = total - contender.bet;
  if (added <= 0 || !play(contender, {kRaise, added})) send(from, ActionReply{ActionReply::kRefused});
}

bool QiuQiuTable::play(Contender& contender, Move move) {
  const auto added = hand_->betting.play(contender, move);
  if (!added) return false;
  const Player& actor = *player(contender.uid());
  const std::int64_t chips = moneyOf(*contender.account), stack = *contender.stack;
  send(actor, ActionReply{0, move.ptype, *added, chips, stack, contender.bet});
  broadcast(Acted{contender.uid(), contender.seat, move.ptype, *added, chips, stack, contender.bet}, &actor);
  hand_->actor = kNoSeat;
  nextStep(kBetFlies, [this, seat = contender.seat] { passTurn(seat); });
  return true;
}

void QiuQiuTable::endRound() {
  const bool chipsFly = hand_->betting.gather();
  broadcast(RoundEnd{hand_->betting.potAmounts()});
  nextStep(chipsFly ? kBetsGathered : kBetFlies, [this] {
    if (hand_->betting.unfolded() == 1) return payOut();
    if (hand_->round == kFirstRound) return dealLast();
    variant_.arranges ? startArranging() : showDown();
  });
}

void QiuQiuTable::startArranging() {
  hand_->round = kArranging;
  SwitchStart start{kArrangeSeconds};
  for (const Contender& contender : hand_->betting.contenders()) {
    if (contender.folded) continue;
    start.users.push_back({contender.uid(), Arranger::kArranging});
    if (!contender.account->isBot()) continue;
    // A bot keeps the layout it was dealt.
    const auto delay = base::Seconds(random().uniform(kQuickestBot, kSlowestArranger));
    after(delay, [this, uid = contender.uid(), hand = handsPlayed_] {
      if (!hand_ || handsPlayed_ != hand || hand_->round != kArranging) return;
      if (const Contender* bot = hand_->betting.of(uid); bot && !bot->folded) confirm(*bot);
    });
  }
  broadcast(start);
  // A player who sends no layout keeps the one proposed with the last tile.
  nextStep(base::Seconds(kArrangeSeconds), [this] { showDown(); });
}

void QiuQiuTable::layOut(Player& from, const std::vector<int>& layout) {
  const Contender* own = contenderOf(from);
  const bool allowed = own && !own->folded && hand_->round == kArranging && !hand_->laidOut.contains(own->seat) &&
                       layout.size() == hand_->hands.at(own->seat).size() &&
                       sameTiles(layout, hand_->hands.at(own->seat));
  if (!allowed) return send(from, SwitchCardReply{kLayoutRefused});
  hand_->hands.at(own->seat) = layout;
  const Judgement judgement = judgementAt(own->seat);
  send(from, SwitchCardReply{0, judgement.first, judgement.second, judgement.type});
  confirm(*own);
}

void QiuQiuTable::confirm(const Contender& contender) {
  hand_->laidOut.insert(contender.seat);
  broadcast(Switched{contender.uid()}, player(contender.uid()));
  const bool allLaidOut = std::ranges::all_of(hand_->betting.contenders(), [&](const Contender& each) {
    return each.folded || hand_->laidOut.contains(each.seat);
  });
  if (allLaidOut) nextStep(kAllLaidOut, [this] { showDown(); });
}

// Everyone still in shows.
void QiuQiuTable::showDown() {
  hand_->round = kEnded;
  if (hand_->betting.unfolded() == 1) return payOut();
  Showdown showdown;
  for (const Contender& contender : hand_->betting.contenders()) {
    if (contender.folded) continue;
    const Judgement judgement = judgementAt(contender.seat);
    const bool tiles = variant_.deck == Deck::dominoes;
    showdown.users.push_back({contender.uid(), contender.seat, hand_->hands.at(contender.seat),
                              tiles ? judgement.first : 0, tiles ? judgement.second : 0, judgement.type, 1});
  }
  broadcast(showdown);
  nextStep(kHandsShown, [this] { payOut(); });
}

void QiuQiuTable::payOut() {
  hand_->paid = true;
  hand_->round = kEnded;
  const PotsPaid paid = hand_->betting.payOut([this](const Contender& first, const Contender& second) {
    const auto order = judgementAt(first.seat) <=> judgementAt(second.seat);
    return order > 0 ? 1 : order < 0 ? -1 : 0;
  });
  broadcast(paid);
  nextStep(kPayoutStarts + kEachPotPaid * static_cast<double>(paid.pots.size()), [this] { endHand(); });
}

void QiuQiuTable::endHand() {
  ++handsPlayed_;
  End end;
  for (const Contender& contender : hand_->betting.contenders()) {
    const std::int64_t won = contender.won - contender.total;
    recordRound(*contender.account, won);
    end.users.push_back({contender.uid(), moneyOf(*contender.account), *contender.stack, won});
  }
  broadcast(end);
  hand_.reset();
  nextStep(kBetweenHands, [this] { startHand(); });
}

// Someone who stood up and sat down again has given up their hand and waits for the next.
const Contender* QiuQiuTable::contenderOf(const Player& player) const {
  if (!isRunning() || !hand_->hands.contains(player.seat)) return nullptr;
  const auto found = std::ranges::find(hand_->betting.contenders(), player.seat, &Contender::seat);
  return found == hand_->betting.contenders().end() || found->uid() != player.uid() ? nullptr : &*found;
}

Judgement QiuQiuTable::judgementAt(int seat) const {
  const std::vector<int>& cards = hand_->hands.at(seat);
  return variant_.arranges ? judgeTiles(cards) : judgeCards(cards);
}

// The raise is told as the bet it would make in this round.
Turn QiuQiuTable::turnFor(const Contender& contender) const {
  Turn turn = hand_->betting.turnOf(contender);
  if (turn.raiseMax > 0) {
    turn.raiseMin += contender.bet;
    turn.raiseMax += contender.bet;
  }
  return turn;
}

void addQiuQiu(Sandbox& sandbox) {
  sandbox.tables.addGame<QiuQiuTable>({800, 10800}, QIUQIU_SOCKET_PROTOCOL());
  sandbox.tables.addGame<SangongTable>({1000, 11000}, SANGONG_SOCKET_PROTOCOL());
}

}  // namespace sandbox
