/*
 * Runs a hand as a chain of timed steps, each scheduling the next through nextStep. dealHand fills
 * hand_, shuffles and takes the antes; dealFirst and dealLast hand out cards and each open a
 * betting round with passTurn; nextRound then leads on to the last card, the arranging step or the
 * showdown. The cards still to come are fixed at the shuffle and wait in toCome. hand_->round
 * tells which requests are accepted, and hand_ is null between hands, so code reached from a
 * packet or a delayed call checks for a hand first.
 */
#include "sandbox/game/qiuqiu/QiuQiuTable.h"

#include <algorithm>
#include <utility>

#include "protocol/Tables.h"
#include "rules/Domino.h"
#include "rules/DominoPairs.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/Deck.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::betting;
using namespace protocol::qiuqiu;

constexpr int kBots = 4;
constexpr int kNoTile = -1;  // in the deal of a player who has no part in the hand
constexpr int kUnknownPoints = -1;
constexpr int kLayoutRefused = 1;
// Both lie below kArrangeSeconds, so bots confirm before the step runs out.
constexpr double kQuickestArranger = 0.8, kSlowestArranger = 5;  // seconds

// Pauses for the client's animations.
constexpr BettingPace kPace{.betweenHands = 3s, .payoutStarts = 1.5s, .eachPotPaid = 1s};
constexpr base::Seconds kAntesFly = 1.1s, kEachPlayerDealt = 0.9s, kEachLastDealt = 0.35s, kCardsLand = 0.8s;
constexpr base::Seconds kAllLaidOut = 0.5s, kHandsShown = 2s;

std::vector<int> fullDeck(Deck deck) {
  if (deck != Deck::dominoes) return sandbox::fullDeck();
  std::vector<int> ids;
  for (const rules::Domino& tile : rules::fullDominoSet()) ids.push_back(tile.id());
  return ids;
}

// The parameters are copies, so sorting them leaves the caller's layout in its order, which
// carries the pairs.
bool sameTiles(std::vector<int> a, std::vector<int> b) {
  std::ranges::sort(a);
  std::ranges::sort(b);
  return a == b;
}

}  // namespace

QiuQiuTable::QiuQiuTable(const TableSetup& setup, Variant variant)
    : BettingTable(setup, {.seats = variant.seats, .bots = kBots, .moneyIsChips = true}, setup.level.stake, kPace),
      variant_(variant) {}

void QiuQiuTable::sendSnapshot(Player& to) {
  LoginReply reply{.tid = tid(), .level = level().level, .seatId = to.seat, .maxPlayers = variant_.seats};
  reply.operTime = kTurnSeconds;
  reply.money = moneyOf(to.account);
  reply.carry = to.isSeated() ? balance(to.account) : 0;
  reply.gold = to.account.gold;
  reply.state = to.isSeated() ? kWaiting : kStanding;
  reply.smallbet = level().stake;
  reply.dealer = dealer();
  for (Player* other : seated()) {
    if (other == &to) continue;
    const Contender* part = contenderOf(*other);
    const int state = !part ? kWaiting : part->folded ? kFolded : kPlaying;
    // Others' hands are told only as a number of cards; the cards themselves go out in
    // describeHand, to their owner.
    const auto cards = part ? static_cast<int>(hand_->cards.at(other->seat).size()) : 0;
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
    const std::vector<int>& cards = hand_->cards.at(own->seat);
    reply.state = own->folded ? kFolded : kPlaying;
    reply.isFold = own->folded;
    reply.isAllin = own->allIn;
    reply.betNum = own->bet;
    reply.mCards = cards;
    const Judgement judgement = judgementAt(own->seat);
    reply.cardType = judgement.type;
    // The first pair is known from two tiles on, the second only once all four are there; until
    // then the points are told as unknown.
    reply.firstPoints = cards.size() >= 2 ? rules::pairValue(cards[0], cards[1]) : kUnknownPoints;
    reply.lastPoints = cards.size() == 4 ? judgement.second : kUnknownPoints;
  }
  reply.pots = pots();
  if (hand_->round != kFirstRound && hand_->round != kLastRound) return;
  reply.roomstate = hand_->round;
  reply.nextSeatId = hand_->actor;
  // No seat acts while cards are still being dealt, so the turn fields keep their defaults.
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
  packet.dispatch([&](const Action& action) { takeAction(from, action); },
                  [&](const SwitchCard& request) { layOut(from, request.mCards); });
}

int QiuQiuTable::stateOf(const Player& player) const {
  const Contender* part = contenderOf(player);
  return !part ? kWaiting : part->folded ? kFolded : kPlaying;
}

void QiuQiuTable::dealHand() {
  // Taking the script out of script_ makes it serve one hand only; the next one is dealt by chance
  // again.
  const auto script = std::exchange(script_, std::nullopt);
  // The hand must exist before shuffle and takeAntes, which both go through its contenders.
  hand_ = std::make_unique<Hand>(Hand{{dealTo(script ? script->dealer : std::nullopt)}});
  if (script) hand_->scriptedMoves = script->moves;
  shuffle(script.value_or(Script{}));
  takeAntes();
  nextStep(kAntesFly, [this] { dealFirst(); });
}

void QiuQiuTable::shuffle(Script script) {
  std::vector<int> deck = fullDeck(variant_.deck);
  for (const auto& [seat, cards] : script.hands) {
    // Scripted cards leave the deck before anyone draws, otherwise a seat dealt by chance could
    // receive a second copy of one.
    for (const int card : cards) std::erase(deck, card);
  }
  random().shuffle(deck);
  for (const Contender& contender : hand_->betting.contenders()) {
    // A seat the script leaves out gets an empty list here, so its whole hand comes from the deck.
    std::vector<int> cards = script.hands[contender.seat];
    draw(deck, cards, variant_.firstDeal + 1);
    // The hand splits at firstDeal. In QiuQiu cards 0 to 2 are dealt now and card 3 waits in
    // toCome; in Sangong cards 0 and 1 are dealt and card 2 waits.
    hand_->cards[contender.seat].assign(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(variant_.firstDeal));
    hand_->toCome[contender.seat].assign(cards.begin() + static_cast<std::ptrdiff_t>(variant_.firstDeal), cards.end());
  }
}

// Every ante goes straight into the pots, so that the betting starts from nothing.
void QiuQiuTable::takeAntes() {
  Betting& betting = hand_->betting;
  GameStart start{kPlaying, dealer()};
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
    const auto& cards = hand_->cards.at(part->seat);
    // Sangong deals two cards first, so its third place is told as empty.
    const int third = cards.size() > 2 ? cards[2] : kNoTile;
    const int first = variant_.deck == Deck::dominoes ? rules::pairValue(cards[0], cards[1]) : kUnknownPoints;
    // The type is still 0 here, since both judges give none to a hand that is not whole.
    send(*player, DealCard{cards[0], cards[1], third, first, kUnknownPoints, judgementAt(part->seat).type});
  }
  const auto players = static_cast<double>(hand_->cards.size());
  // The pause grows with the hands dealt: four players take 4 * 0.9 = 3.6 seconds before the first
  // turn.
  nextStep(kEachPlayerDealt * players, [this] { passTurn(std::nullopt); });
}

void QiuQiuTable::dealLast() {
  hand_->round = kLastRound;
  for (const Contender& contender : hand_->betting.contenders()) {
    // A folded hand stays as first dealt, and its last card is never shown to the player.
    if (contender.folded) continue;
    auto& cards = hand_->cards.at(contender.seat);
    cards.insert(cards.end(), hand_->toCome[contender.seat].begin(), hand_->toCome[contender.seat].end());
    // This overwrites the dealt order with the proposed layout, which from here on is the hand
    // that judgementAt reads.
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
    // The new tile is sent separately from toCome because bestLayout may have moved it anywhere in
    // the hand.
    send(*player,
         LastCard{hand_->cards.at(part->seat), tiles ? judgement.first : kUnknownPoints,
                  tiles ? judgement.second : kUnknownPoints, judgement.type, hand_->toCome.at(part->seat).at(0)});
  }
  const auto players = static_cast<double>(hand_->betting.unfolded());
  // With three players still in, the wait is 3 * 0.35 + 0.8 = 1.85 seconds.
  nextStep(kEachLastDealt * players + kCardsLand, [this] { passTurn(std::nullopt); });
}

// A raise's money is the bet it makes in this round; the betting counts what it adds.
std::optional<Move> QiuQiuTable::moveOf(const Contender& contender, const Action& action) const {
  if (action.ptype != kRaise) return Move{action.ptype};
  // A player who has bet 200 in this round and asks for 500 adds 300. Asking for 200 or less adds
  // nothing and is no move.
  const std::int64_t added = action.money - contender.bet;
  if (added <= 0) return std::nullopt;
  return Move{kRaise, added};
}

void QiuQiuTable::nextRound() {
  if (hand_->round == kFirstRound) return dealLast();
  variant_.arranges ? startArranging() : showDown();
}

void QiuQiuTable::startArranging() {
  hand_->round = kArranging;
  SwitchStart start{kArrangeSeconds};
  for (const Contender& contender : hand_->betting.contenders()) {
    if (contender.folded) continue;
    start.users.push_back({contender.uid(), Arranger::kArranging});
    if (!contender.account->isBot()) continue;
    // A bot keeps the layout it was dealt.
    const auto delay = base::Seconds(random().uniform(kQuickestArranger, kSlowestArranger));
    // The call may come after the hand has ended or another has begun. It therefore keeps the uid
    // and the hand's number instead of a reference to the contender, and looks the bot up again.
    after(delay, [this, uid = contender.uid(), hand = handsPlayed()] {
      if (!hand_ || handsPlayed() != hand || hand_->round != kArranging) return;
      if (const Contender* bot = hand_->betting.of(uid); bot && !bot->folded) confirm(*bot);
    });
  }
  broadcast(start);
  // A player who sends no layout keeps the one proposed with the last tile.
  nextStep(base::Seconds(kArrangeSeconds), [this] { showDown(); });
}

void QiuQiuTable::layOut(Player& from, const std::vector<int>& layout) {
  const Contender* own = contenderOf(from);
  // own is tested first because the later conditions read through it. The tiles must be the very
  // ones held, so a request can reorder a hand but not change it, and a seat that has confirmed
  // cannot lay out again. A Sangong table never enters kArranging and so refuses each such
  // request.
  const bool allowed = own && !own->folded && hand_->round == kArranging && !hand_->laidOut.contains(own->seat) &&
                       layout.size() == hand_->cards.at(own->seat).size() &&
                       sameTiles(layout, hand_->cards.at(own->seat));
  if (!allowed) return send(from, SwitchCardReply{kLayoutRefused});
  // The layout is stored before it is judged, so the reply describes the new pairs.
  hand_->cards.at(own->seat) = layout;
  const Judgement judgement = judgementAt(own->seat);
  send(from, SwitchCardReply{0, judgement.first, judgement.second, judgement.type});
  confirm(*own);
}

void QiuQiuTable::confirm(const Contender& contender) {
  // The seat is entered before allLaidOut is asked, so the last player to confirm brings on the
  // showdown.
  hand_->laidOut.insert(contender.seat);
  broadcast(Switched{contender.uid()}, player(contender.uid()));
  if (allLaidOut()) nextStep(kAllLaidOut, [this] { showDown(); });
}

bool QiuQiuTable::allLaidOut() const {
  return std::ranges::all_of(hand_->betting.contenders(), [&](const Contender& contender) {
    // Folded players never confirm, so they count as done; otherwise one of them would hold the
    // table until the time runs out.
    return contender.folded || hand_->laidOut.contains(contender.seat);
  });
}

// A leaver's layout is no longer awaited.
void QiuQiuTable::onFoldedOutOfTurn() {
  if (hand_->round != kArranging) return;
  // A single player left has nobody to compare with, so the step ends even if that player has not
  // confirmed.
  if (allLaidOut() || hand_->betting.unfolded() == 1) nextStep(kAllLaidOut, [this] { showDown(); });
}

// Everyone still in shows.
void QiuQiuTable::showDown() {
  // From here isRunning is false, while hand_ stays in place until closeHand because the payout
  // still needs the cards and bets.
  hand_->round = kEnded;
  // The last player in wins without showing any cards.
  if (hand_->betting.unfolded() == 1) return payOut();
  Showdown showdown;
  for (const Contender& contender : hand_->betting.contenders()) {
    if (contender.folded) continue;
    const Judgement judgement = judgementAt(contender.seat);
    const bool tiles = variant_.deck == Deck::dominoes;
    showdown.users.push_back({contender.uid(), contender.seat, hand_->cards.at(contender.seat),
                              tiles ? judgement.first : 0, tiles ? judgement.second : 0, judgement.type, 1});
  }
  broadcast(showdown);
  nextStep(kHandsShown, [this] { payOut(); });
}

std::weak_ordering QiuQiuTable::compareHands(int seat, int otherSeat) const {
  // The hands tie only when type and both values are equal. Without a type, pairs of 8 and 5 beat
  // 8 and 3, and lose to 9 and 0.
  return judgementAt(seat) <=> judgementAt(otherSeat);
}

double QiuQiuTable::strengthAt(int seat) const { return strengthOf(variant_.deck, hand_->cards.at(seat)); }

void QiuQiuTable::closeHand() {
  End end;
  for (const Contender& contender : hand_->betting.contenders())
    end.users.push_back(
        {contender.uid(), moneyOf(*contender.account), *contender.stack, contender.won - contender.total});
  broadcast(end);
  // The message must be complete before this, as the contenders go with the hand.
  hand_.reset();
}

Judgement QiuQiuTable::judgementAt(int seat) const {
  const std::vector<int>& cards = hand_->cards.at(seat);
  // Tiles are judged in the layout as it stands, not in the best one, so a player's own poorer
  // layout counts at the showdown.
  return variant_.arranges ? judgeTiles(cards) : judgeCards(cards);
}

// The raise is told as the bet it would make in this round.
Turn QiuQiuTable::turnFor(const Contender& contender) const {
  Turn turn = hand_->betting.turnOf(contender);
  // A maximum of 0 means that no raise is possible and must stay 0. Otherwise the amounts shift by
  // the bet already made: with 200 bet, adding 300 to 1000 is told as 500 to 1200, and moveOf
  // subtracts the 200 again.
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
