/*
 * Plays a hold'em hand as a chain of timed steps on top of BettingTable, which handles the turns
 * and the payout. dealHand creates hand_, fixes all its cards and posts the blinds; after the hole
 * cards the betting starts. Each finished betting round comes back through nextRound, which opens
 * the next street or, after the river, the showdown. closeHand reports the results and drops
 * hand_, so hand_ is null between hands. Snapshots can be built at any of these moments from hand_
 * and the balances.
 */
#include "sandbox/game/texas/TexasTable.h"

#include <algorithm>
#include <utility>

#include "protocol/Tables.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/Deck.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::betting;
using namespace protocol::texas;

constexpr int kSeats = 9, kBots = 5;
constexpr std::size_t kHoleCards = 2, kFlopCards = 3, kBoardCards = 5;
// Added to a hand's category in the showdown message: a high card travels as 9, a flush as 14, a
// royal flush as 18.
constexpr int kHighCardCode = 9;

// Pauses for the client's animations; after the payout the winner is cheered.
constexpr BettingPace kPace{.betweenHands = 1.5s, .payoutStarts = 2.8s, .eachPotPaid = 0.7s};
constexpr base::Seconds kBlindsFly = 0.6s, kEachCardDealt = 0.08s, kCardsLand = 0.7s;
constexpr base::Seconds kBoardTurned = 1.3s, kHandsShown = 2s;

}  // namespace

// The big blind is worked out from setup because bigBlind() reads level(), which belongs to the
// base still being constructed here.
TexasTable::TexasTable(const TableSetup& setup)
    : BettingTable(setup, {.seats = kSeats, .bots = kBots}, 2 * setup.level.stake, kPace) {}

// Only the receiver's own hole cards go into the reply; of the others it tells the stack, the bet
// and whether they folded or are all in.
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
    reply.card1 = hand_->cards.at(own->seat)[0];
    reply.card2 = hand_->cards.at(own->seat)[1];
  }
  for (Player* other : seated()) {
    if (other == &to) continue;
    const Contender* part = contenderOf(*other);
    const std::int64_t stack = balance(other->account);
    reply.users.push_back({other->uid(), other->seat, part && part->folded, part && part->allIn, other->userinfo, "",
                           stack, stack, other->account.gold, part ? part->bet : 0, part ? kInHand : 0});
  }
  // From the showdown on the street is kEnded, so a snapshot then has that state but no board,
  // pots or dealer.
  if (isRunning()) describeHand(reply);
  send(to, reply);
}

// Needs a hand in progress, since hand_ is read unchecked. Board cards not yet turned keep the
// reply's defaults.
void TexasTable::describeHand(LoginReply& reply) {
  reply.dealer = dealer();
  reply.smallblindseatid = hand_->smallBlindSeat;
  reply.bigblindseatid = hand_->bigBlindSeat;
  reply.pots = pots();
  int* slots[] = {&reply.publicCard1, &reply.publicCard2, &reply.publicCard3, &reply.publicCard4, &reply.publicCard5};
  for (std::size_t slot = 0; slot < hand_->board.size(); ++slot) *slots[slot] = hand_->board[slot];

  reply.actionSeatId = hand_->actor;
  // Nobody is to act while cards are being dealt or turned; the turn's fields then stay at their
  // defaults.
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
  if (const Action* action = packet.as<Action>()) takeAction(from, *action);
}

void TexasTable::dealHand() {
  // Taking the script out of script_ makes it serve this hand alone; the next is left to chance
  // unless arranged again.
  const auto script = std::exchange(script_, std::nullopt);
  // hand_ must exist before shuffle and postBlinds, which both write to it.
  hand_ = std::make_unique<Hand>(Hand{{dealTo(script ? script->dealer : std::nullopt)}});
  if (script) hand_->scriptedMoves = script->moves;
  shuffle(script.value_or(Script{}));
  postBlinds();
  nextStep(kBlindsFly, [this] { dealHoleCards(); });
}

// Scripted cards leave the deck before anything is drawn, so chance cannot deal one of them a
// second time. The script is a copy because looking up an unscripted seat in its map adds an empty
// entry.
void TexasTable::shuffle(Script script) {
  std::vector<int> deck = fullDeck();
  for (const int card : script.board) std::erase(deck, card);
  for (const auto& [seat, cards] : script.hole) {
    for (const int card : cards) std::erase(deck, card);
  }
  random().shuffle(deck);
  for (const Contender& contender : hand_->betting.contenders())
    draw(deck, hand_->cards[contender.seat] = script.hole[contender.seat], kHoleCards);
  // All five board cards are settled now; dealStreet merely moves them from toCome to board.
  draw(deck, hand_->toCome = script.board, kBoardCards);
}

void TexasTable::postBlinds() {
  Betting& betting = hand_->betting;
  // Of two players the dealer posts the small blind.
  const bool headsUp = betting.contenders().size() == 2;
  // The contenders are listed from the seat after the dealer. With the dealer at 8 and seats 2, 5
  // and 8 in play, 2 posts the small blind and 5 the big one; with only 2 and 5 and the dealer at
  // 5, 5 posts the small blind and 2 the big one.
  Contender& small = *betting.at(betting.contenders()[headsUp ? 1 : 0].seat);
  Contender& big = *betting.at(betting.contenders()[headsUp ? 0 : 1].seat);
  betting.postBlind(small, level().stake);
  betting.postBlind(big, bigBlind());
  hand_->smallBlindSeat = small.seat;
  hand_->bigBlindSeat = big.seat;

  // Built after both blinds are posted, so the stacks and bets it lists already include them.
  GameStart start{kPreFlop, dealer(), small.seat, level().stake, big.seat, bigBlind()};
  for (const Contender& each : betting.contenders())
    start.users.push_back({each.uid(), each.seat, *each.stack, *each.stack, each.bet});
  broadcast(start);
}

void TexasTable::dealHoleCards() {
  for (const Player* player : everyone()) {
    // Everyone at the table gets the message, but those without a part in the hand see two zeros
    // instead of cards.
    const auto cards = contenderOf(*player) ? hand_->cards.at(player->seat) : std::vector{0, 0};
    send(*player, HoleCards{cards[0], cards[1]});
  }
  // The pause grows with the number of hands: six contenders get 12 cards, so 0.96 s of dealing
  // plus 0.7 s to land. Betting then passes on from the big blind.
  const auto dealt = static_cast<double>(kHoleCards * hand_->cards.size());
  nextStep(kEachCardDealt * dealt + kCardsLand, [this] { passTurn(hand_->bigBlindSeat); });
}

void TexasTable::nextRound() { hand_->street == kRiver ? showDown() : dealStreet(); }

void TexasTable::dealStreet() {
  std::vector<int>& board = hand_->board;
  // The last argument is the size the board should reach: from 0 cards it is 3, then 4, then 5.
  draw(hand_->toCome, board, std::max(board.size() + 1, kFlopCards));
  // Counting up works only while the values for pre-flop, flop, turn and river follow one another
  // without a gap.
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
  // Set first, so that isRunning() is already false during the pause before the payout.
  hand_->street = kEnded;
  Showdown showdown;
  // The best hand must be known before any entry is built, hence two passes. Equal best hands are
  // all marked. The mark compares all hands not folded, and says nothing about who wins which side
  // pot.
  HandValue best;
  for (const Contender& contender : hand_->betting.contenders()) {
    if (!contender.folded) best = std::max(best, valueAt(contender.seat));
  }
  for (const Contender& contender : hand_->betting.contenders()) {
    if (contender.folded) continue;
    const auto& hole = hand_->cards.at(contender.seat);
    const HandValue value = valueAt(contender.seat);
    showdown.users.push_back(
        {contender.uid(), contender.seat, hole[0], hole[1], 1, kHighCardCode + value.category, value == best});
  }
  broadcast(showdown);
  nextStep(kHandsShown, [this] { payOut(); });
}

// Equal values make the two hands equivalent, since suits never break a tie.
std::weak_ordering TexasTable::compareHands(int seat, int otherSeat) const {
  return valueAt(seat) <=> valueAt(otherSeat);
}

// Judges by the board turned so far; the cards waiting in toCome stay out of a bot's opinion.
double TexasTable::strengthAt(int seat) const { return strengthOf(hand_->cards.at(seat), hand_->board); }

void TexasTable::closeHand() {
  for (Player* player : everyone()) {
    const Contender* part = hand_->betting.of(player->uid());
    const std::int64_t money = balance(player->account);
    // The last figure is the net result: 300 put in and 700 won gives 400, a lost 300 gives -300,
    // and someone who took no part gets 0.
    send(*player, End{handsPlayed(), money, player->isSeated() ? money : 0, part ? part->won - part->total : 0});
  }
  // Comes last, because the contenders read above live in the hand.
  hand_.reset();
}

HandValue TexasTable::valueAt(int seat) const {
  std::vector<int> cards = hand_->board;
  for (const int card : hand_->cards.at(seat)) cards.push_back(card);
  return valueOf(cards);
}

void addTexas(Sandbox& sandbox) { sandbox.tables.addGame<TexasTable>({400, 10400}, TEXAS_SOCKET_PROTOCOL()); }

}  // namespace sandbox
