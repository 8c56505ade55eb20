#include "sandbox/game/texas/TexasTable.h"

#include <algorithm>
#include <utility>

#include "protocol/Tables.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/Deck.h"
#include "sandbox/game/betting/BotMove.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::betting;
using namespace protocol::texas;

constexpr int kSeats = 9, kBots = 5;
constexpr int kTurnSeconds = 15, kMissedTurnsAllowed = 2;
constexpr std::size_t kHoleCards = 2, kFlopCards = 3, kBoardCards = 5;
constexpr int kHighCardCode = 9;
constexpr double kQuickestBot = 0.8, kSlowestBot = 2.2;  // seconds

// Pauses for the client's animations.
constexpr base::Seconds kBeforeFirstHand = 3s, kBetweenHands = 1.5s;
constexpr base::Seconds kBlindsFly = 0.6s, kEachCardDealt = 0.08s, kCardsLand = 0.7s, kBetFlies = 0.6s;
constexpr base::Seconds kBetsGathered = 1.3s, kBoardTurned = 1.3s, kHandsShown = 2s;
constexpr base::Seconds kEachPotPaid = 0.7s, kWinnerCheered = 2.8s;

void draw(std::vector<int>& from, std::vector<int>& to, std::size_t upTo) {
  for (; to.size() < upTo; from.erase(from.begin())) to.push_back(from.front());
}

}  // namespace

TexasTable::TexasTable(const TableSetup& setup)
    : Table(setup, {.seats = kSeats, .bots = kBots, .broadcastsForcedStand = true}) {}

void TexasTable::sendSnapshot(Player& to) {
  LoginReply reply{.seatId = to.seat, .maxNum = kSeats, .level = level().level, .time = kTurnSeconds};
  reply.money = balance(to.account);
  reply.curry = to.isSeated() ? reply.money : 0;
  reply.gold = to.account.gold;
  reply.smallblind = level().stake;
  reply.bigblind = bigBlind();
  reply.rootstate = hand_ ? hand_->street : kWaiting;
  if (const Contender* own = contenderOf(to)) {
    reply.state = kInHand;
    reply.isfold = own->folded;
    reply.isallin = own->allIn;
    reply.betAll = own->bet;
    reply.card1 = hand_->hole.at(own->seat)[0];
    reply.card2 = hand_->hole.at(own->seat)[1];
  }
  for (Player* other : seated()) {
    if (other == &to) continue;
    const Contender* part = contenderOf(*other);
    const std::int64_t stack = balance(other->account);
    reply.users.push_back({other->uid(), other->seat, part && part->folded, part && part->allIn, other->userinfo, "",
                           stack, stack, other->account.gold, part ? part->bet : 0, part ? kInHand : 0});
  }
  if (isRunning()) describeHand(reply);
  send(to, reply);
}

void TexasTable::describeHand(LoginReply& reply) {
  reply.dealer = dealer_;
  reply.smallblindseatid = hand_->smallBlindSeat;
  reply.bigblindseatid = hand_->bigBlindSeat;
  for (const std::int64_t money : hand_->betting.potAmounts())
    reply.pots.push_back({static_cast<int>(reply.pots.size()), money});
  int* slots[] = {&reply.publicCard1, &reply.publicCard2, &reply.publicCard3, &reply.publicCard4, &reply.publicCard5};
  for (std::size_t slot = 0; slot < hand_->board.size(); ++slot) *slots[slot] = hand_->board[slot];

  reply.actionSeatId = hand_->actor;
  if (hand_->actor == kNoSeat) return;
  const Contender& actor = *hand_->betting.at(hand_->actor);
  const Turn turn = hand_->betting.turnOf(actor);
  reply.actionTime = actor.account->isBot() ? kTurnSeconds : secondsToNextStep();
  reply.actionCallNum = turn.call;
  reply.actionMinMoney = turn.raiseMin;
  reply.actionMaxMoney = turn.raiseMax;
  reply.actionBetAll = turn.maxBet;
  reply.actionPotsMoney = turn.potMoney;
}

void TexasTable::onPacket(Player& from, const Packet& packet) {
  const Action* action = packet.as<Action>();
  if (!action) return;
  missedTurns_.erase(from.uid());
  const bool hasTurn = contenderOf(from) && hand_->actor == from.seat;
  if (!hasTurn || !play(*hand_->betting.at(from.seat), {action->ptype, action->money}))
    send(from, ActionReply{ActionReply::kRefused});
}

bool TexasTable::inRound(const Player& player) const { return contenderOf(player) != nullptr; }

void TexasTable::onOpened() {
  nextStep(kBeforeFirstHand, [this] { startHand(); });
}

// Whoever leaves a hand folds, and what they have bet stays. The last one in it keeps the pot even so.
void TexasTable::onStood(Account& account, int seat) {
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
  hand_->hole.erase(leaver->seat);
  if (decided) return;
  leaver->folded = true;
  if (hand_->actor == kNoSeat) return;
  const bool stillWanted = hand_->actor != seat && hand_->betting.unfolded() > 1;
  if (!stillWanted) passTurn(seat);
}

void TexasTable::startHand() {
  for (Player* player : seated()) {
    if (missedTurns_[player->uid()] >= kMissedTurnsAllowed) standUp(*player, stand_reason::kIdle);
  }
  refreshSeats(bigBlind());
  if (seated().size() < 2) return nextStep(kBetweenHands, [this] { startHand(); });

  const auto script = std::exchange(script_, std::nullopt);
  hand_.emplace(Hand{Betting(moveButton(script ? script->dealer : std::nullopt), bigBlind())});
  if (script) hand_->scriptedMoves = script->moves;
  shuffle(script.value_or(Script{}));
  postBlinds();
  nextStep(kBlindsFly, [this] { dealHoleCards(); });
}

// Gives the seated players from the new dealer's left round to the dealer.
std::vector<Contender> TexasTable::moveButton(std::optional<int> dealer) {
  std::vector<Contender> contenders;
  for (Player* player : seated()) contenders.push_back({&player->account, &balance(player->account), player->seat});
  dealer_ = rotateToDealer(contenders, dealer.value_or(dealer_ + 1));
  return contenders;
}

void TexasTable::shuffle(Script script) {
  std::vector<int> deck = fullDeck();
  for (const int card : script.board) std::erase(deck, card);
  for (const auto& [seat, cards] : script.hole) {
    for (const int card : cards) std::erase(deck, card);
  }
  random().shuffle(deck);
  for (const Contender& contender : hand_->betting.contenders())
    draw(deck, hand_->hole[contender.seat] = script.hole[contender.seat], kHoleCards);
  draw(deck, hand_->toCome = script.board, kBoardCards);
}

void TexasTable::postBlinds() {
  Betting& betting = hand_->betting;
  // Of two players the dealer posts the small blind.
  const bool headsUp = betting.contenders().size() == 2;
  Contender& small = *betting.at(betting.contenders()[headsUp ? 1 : 0].seat);
  Contender& big = *betting.at(betting.contenders()[headsUp ? 0 : 1].seat);
  betting.postBlind(small, level().stake);
  betting.postBlind(big, bigBlind());
  hand_->smallBlindSeat = small.seat;
  hand_->bigBlindSeat = big.seat;

  GameStart start{kPreFlop, dealer_, small.seat, level().stake, big.seat, bigBlind()};
  for (const Contender& each : betting.contenders())
    start.users.push_back({each.uid(), each.seat, *each.stack, *each.stack, each.bet});
  broadcast(start);
}

void TexasTable::dealHoleCards() {
  for (const Player* player : everyone()) {
    const auto cards = contenderOf(*player) ? hand_->hole.at(player->seat) : std::vector{0, 0};
    send(*player, HoleCards{cards[0], cards[1]});
  }
  const auto dealt = static_cast<double>(kHoleCards * hand_->hole.size());
  nextStep(kEachCardDealt * dealt + kCardsLand, [this] { passTurn(hand_->bigBlindSeat); });
}

void TexasTable::passTurn(std::optional<int> after) {
  Contender* next = hand_->betting.nextToAct(after);
  hand_->actor = next ? next->seat : kNoSeat;
  if (!next) return endStreet();
  Turn turn = hand_->betting.turnOf(*next);
  turn.time = kTurnSeconds;
  broadcast(turn);
  if (next->account->isBot()) {
    nextStep(base::Seconds(random().uniform(kQuickestBot, kSlowestBot)), [this, next] { moveForBot(*next); });
  } else {
    nextStep(base::Seconds(kTurnSeconds), [this, next] { timeOut(*next); });
  }
}

void TexasTable::moveForBot(Contender& bot) {
  const Turn turn = hand_->betting.turnOf(bot);
  if (!hand_->scriptedMoves) {
    const double strength = strengthOf(hand_->hole.at(bot.seat), hand_->board);
    if (play(bot, botMove({turn, *bot.stack, bigBlind(), strength}, random()))) return;
  } else if (auto& moves = (*hand_->scriptedMoves)[bot.seat]; !moves.empty()) {
    const Move move = moves.front();
    moves.pop_front();
    if (play(bot, move)) return;
  }
  play(bot, {turn.call > 0 ? kCall : kCheck});
}

void TexasTable::timeOut(Contender& idler) {
  ++missedTurns_[idler.uid()];
  play(idler, {hand_->betting.turnOf(idler).call > 0 ? kFold : kCheck});
}

bool TexasTable::play(Contender& contender, Move move) {
  const auto added = hand_->betting.play(contender, move);
  if (!added) return false;
  const Player& actor = *player(contender.uid());
  const std::int64_t stack = *contender.stack;
  send(actor, ActionReply{0, move.ptype, *added, stack, stack, contender.bet});
  broadcast(Acted{contender.uid(), contender.seat, move.ptype, *added, stack, stack, contender.bet}, &actor);
  hand_->actor = kNoSeat;
  nextStep(kBetFlies, [this, seat = contender.seat] { passTurn(seat); });
  return true;
}

void TexasTable::endStreet() {
  const bool chipsFly = hand_->betting.gather();
  broadcast(RoundEnd{hand_->betting.potAmounts()});
  nextStep(chipsFly ? kBetsGathered : kBetFlies, [this] {
    if (hand_->betting.unfolded() == 1) return payOut();
    hand_->street == kRiver ? showDown() : dealStreet();
  });
}

void TexasTable::dealStreet() {
  std::vector<int>& board = hand_->board;
  draw(hand_->toCome, board, std::max(board.size() + 1, kFlopCards));
  switch (++hand_->street) {
    case kFlop:
      broadcast(Flop{board[0], board[1], board[2]});
      break;
    case kTurn:
      broadcast(TurnCard{board.back()});
      break;
    default:
      broadcast(RiverCard{board.back()});
  }
  nextStep(kBoardTurned, [this] { passTurn(std::nullopt); });
}

void TexasTable::showDown() {
  hand_->street = kEnded;
  Showdown showdown;
  HandValue best;
  for (const Contender& contender : hand_->betting.contenders()) {
    if (!contender.folded) best = std::max(best, valueAt(contender.seat));
  }
  for (const Contender& contender : hand_->betting.contenders()) {
    if (contender.folded) continue;
    const auto& hole = hand_->hole.at(contender.seat);
    const HandValue value = valueAt(contender.seat);
    showdown.users.push_back(
        {contender.uid(), contender.seat, hole[0], hole[1], 1, kHighCardCode + value.category, value == best});
  }
  broadcast(showdown);
  nextStep(kHandsShown, [this] { payOut(); });
}

void TexasTable::payOut() {
  hand_->paid = true;
  hand_->street = kEnded;
  const PotsPaid paid = hand_->betting.payOut([this](const Contender& first, const Contender& second) {
    const auto order = valueAt(first.seat) <=> valueAt(second.seat);
    return order > 0 ? 1 : order < 0 ? -1 : 0;
  });
  broadcast(paid);
  nextStep(kEachPotPaid * static_cast<double>(paid.pots.size()) + kWinnerCheered, [this] { endHand(); });
}

void TexasTable::endHand() {
  ++handsPlayed_;
  for (const Contender& contender : hand_->betting.contenders())
    recordRound(*contender.account, contender.won - contender.total);
  for (Player* player : everyone()) {
    const Contender* part = hand_->betting.of(player->uid());
    const std::int64_t money = balance(player->account);
    send(*player, End{handsPlayed_, money, player->isSeated() ? money : 0, part ? part->won - part->total : 0});
  }
  hand_.reset();
  nextStep(kBetweenHands, [this] { startHand(); });
}

// Someone who stood up and sat down again has given up their cards and waits for the next hand.
const Contender* TexasTable::contenderOf(const Player& player) const {
  if (!isRunning() || !hand_->hole.contains(player.seat)) return nullptr;
  return &*std::ranges::find(hand_->betting.contenders(), player.seat, &Contender::seat);
}

HandValue TexasTable::valueAt(int seat) const {
  std::vector<int> cards = hand_->board;
  for (const int card : hand_->hole.at(seat)) cards.push_back(card);
  return valueOf(cards);
}

void addTexas(Sandbox& sandbox) { sandbox.tables.addGame<TexasTable>({400, 10400}, TEXAS_SOCKET_PROTOCOL()); }

}  // namespace sandbox
