/*
 * Plays Dummy through the app's screen and compares what is shown with the sandbox's table. The
 * own uid comes from the app's player record and leads to the server's table, so whatever uses
 * table() needs sitDown() first and throws without a seat. Moves are picked from the server's
 * state, made by taps, and followed by a wait until the server has taken them. A short pause then
 * lets the news reach the screen before it is read.
 */
#include "support/games/DummyPlayer.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "app/player/PlayerManager.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/Sprite.h"
#include "room/views/PokerCard.h"
#include "rules/DummyMelds.h"
#include "support/app/ShownCards.h"
#include "support/games/AtTable.h"

namespace support {
namespace {

using room::PokerCard;

constexpr base::Seconds kNewsTakes = 0.15s, kLongestGame = 600s, kCardsLand = 1s;

}  // namespace

void DummyPlayer::sitDown() {
  player_.signInAsGuest();
  if (!player_.sees("tile.dummy")) player_.tap("tile.more");
  player_.tap("tile.dummy");
  // The tile leads either to a lobby or straight to a seat. Waiting for either one keeps the next
  // line from tapping a button that never comes.
  player_.waitUntil([&] { return player_.canTap("lobby.quick") || player_.sees("seat.2.amount"); }, 10s);
  if (!player_.sees("seat.2.amount")) player_.tap("lobby.quick");
  player_.waitFor("seat.2.amount");
}

// Builds the deck in the order in which it is dealt and reverses it at the end, since the table
// deals from the back. The cards in `hands`, `firstCard` and `stock` must all differ, because
// nothing here removes a card that is named twice.
void DummyPlayer::stackDeal(int first, const std::map<int, Cards>& hands, int firstCard, const Cards& stock) {
  std::vector<int> order;
  for (const sandbox::Player* seated : table().seated()) order.push_back(seated->uid());
  // Turns the seat order so that `first` is dealt first: seats 5, 7, 9 with first 7 become 7, 9,
  // 5.
  std::ranges::rotate(order, std::ranges::find(order, first));
  Cards used{firstCard};
  used.insert(used.end(), stock.begin(), stock.end());
  for (const auto& [uid, cards] : hands) used.insert(used.end(), cards.begin(), cards.end());
  Cards rest;
  for (int suit = 0; suit < 4; ++suit) {
    // A card is suit * 16 + value, with values from 2 to 14, so suit 1 runs from 18 to 30.
    for (int value = 2; value <= 14; ++value) {
      if (std::ranges::find(used, suit * 16 + value) == used.end()) rest.push_back(suit * 16 + value);
    }
  }
  // The fixed seed gives the unnamed cards the same order in each run, so a failing game can be
  // repeated.
  base::Random random(7);
  random.shuffle(rest);
  // From the back of the deck: a card at a time round the table, the first card, then the stock.
  Cards dealt;
  const int size = rules::dummy::handSize(static_cast<int>(order.size()));
  for (int round = 0; round < size; ++round) {
    for (const int uid : order) {
      const auto given = hands.find(uid);
      // A hand may be shorter than the hand size and is then filled up from the rest. It must not
      // be longer: the surplus counts as used and would be missing from the deck.
      const bool has = given != hands.end() && round < static_cast<int>(given->second.size());
      if (has) {
        dealt.push_back(given->second[static_cast<std::size_t>(round)]);
      } else {
        dealt.push_back(rest.back());
        rest.pop_back();
      }
    }
  }
  dealt.push_back(firstCard);
  dealt.insert(dealt.end(), stock.begin(), stock.end());
  // What is left follows the wished stock, so the deck still holds the full set when the stock
  // runs on.
  dealt.insert(dealt.end(), rest.begin(), rest.end());
  std::ranges::reverse(dealt);
  table().stackNextDeal(first, dealt);
}

int DummyPlayer::playerBefore() const {
  std::vector<int> order;
  for (const sandbox::Player* seated : table().seated()) order.push_back(seated->uid());
  const auto own = std::ranges::find(order, uid());
  // The first in seat order wraps round to the last: in 5, 7, 9 the player before 5 is 9.
  return own == order.begin() ? order.back() : *(own - 1);
}

sandbox::DummyTable& DummyPlayer::table() const { return tableOf<sandbox::DummyTable>(world_, uid()); }

int DummyPlayer::uid() const { return qv().player.getUid(); }

void DummyPlayer::waitFor(Phase phase) {
  waitAtTable(
      player_, [&] { return table().phase() == phase; }, kLongestGame, kNewsTakes);
}

void DummyPlayer::waitForTurn() {
  waitAtTable(
      player_, [&] { return isOnTurn(); }, kLongestGame, kNewsTakes);
}

void DummyPlayer::readyAndWaitForDeal() {
  player_.waitFor("dummy.ready", 30s);
  player_.tap("dummy.ready");
  // The table is asked, not the button, so the wait for the deal starts only once the server knows
  // that the player is ready.
  player_.waitUntil([&] { return table().isReady(uid()); }, 2s);
  waitFor(Phase::dealing);
  player_.wait(kCardsLand);
}

std::vector<PokerCard*> DummyPlayer::hand() const { return cardsNamed(player_, "dummy.hand"); }

DummyPlayer::Cards DummyPlayer::handBytes() const { return bytesOf(hand()); }

DummyPlayer::Cards DummyPlayer::chosenBytes() const {
  constexpr float kHandLine = 45, kRaisedAbove = 10;
  Cards chosen;
  for (const PokerCard* card : hand()) {
    // Cards at rest stand at about 45, so only those above 55 count as raised; the margin leaves
    // out small offsets.
    if (card->y() > kHandLine + kRaisedAbove) chosen.push_back(card->getCard());
  }
  return chosen;
}

DummyPlayer::Cards DummyPlayer::pileBytes() const { return bytesOf(cardsNamed(player_, "dummy.pile")); }

DummyPlayer::Cards DummyPlayer::meldBytesAt(int view) const {
  return bytesOf(cardsNamed(player_, base::fill("dummy.meld.%s", view)));
}

PokerCard& DummyPlayer::card(int byte) const {
  for (PokerCard* card : hand()) {
    if (card->getCard() == byte) return *card;
  }
  throw std::runtime_error(base::fill("The hand shows no card %s", byte));
}

void DummyPlayer::tapCard(int byte) {
  player_.tap(card(byte).getFrontSprite());
  player_.wait(kNewsTakes);
}

void DummyPlayer::tapPileCard(int byte) {
  for (PokerCard* card : cardsNamed(player_, "dummy.pile")) {
    if (card->getCard() != byte) continue;
    player_.tap(card->getFrontSprite());
    player_.wait(kNewsTakes);
    return;
  }
  throw std::runtime_error(base::fill("The pile shows no card %s", byte));
}

// Needs the own turn. It may start at either step, so a card already drawn by the test is not
// drawn again.
void DummyPlayer::drawAndDiscard() {
  if (round().step() == sandbox::DummyRound::Step::draw) {
    player_.waitFor("dummy.draw", 2s);
    player_.tap("dummy.draw");
    player_.waitUntil([&] { return round().step() == sandbox::DummyRound::Step::discard; }, 2s);
    player_.wait(0.3s);
  }
  // Looked up after the draw, so that the new card can be discarded too.
  const sandbox::DummyRound::Hand* own = round().handOf(uid());
  if (own->cards.size() == 1) {
    player_.tap("dummy.knock");
    player_.waitUntil([&] { return !isOnTurn(); }, 3s);
    return;
  }
  // The cheapest card that hands nobody a build.
  Cards held = own->cards;
  std::ranges::sort(held, {}, &sandbox::DummyRound::pointsOf);
  // Stays the choice if every card would hand somebody a build, as a discard has to be made
  // anyway.
  int shed = held.front();
  for (const int card : held) {
    if (!rules::dummy::judgeSelDangerBuild(round().pile(), {card})) {
      shed = card;
      break;
    }
  }
  tapCard(shed);
  player_.tap("dummy.discard");
  player_.waitUntil([&] { return !isOnTurn(); }, 3s);
}

void DummyPlayer::playUntil(const std::function<bool()>& condition) {
  for (;;) {
    player_.waitUntil([&] { return condition() || isOnTurn(); }, kLongestGame);
    // Read before the pause, so a condition that holds only briefly still ends the loop. It also
    // wins over the turn: when both hold, no move is made.
    const bool done = condition();
    player_.wait(kNewsTakes);
    if (done) return;
    drawAndDiscard();
  }
}

int DummyPlayer::viewOf(int seat) const {
  // The seat in the running round comes first, then the seat at the table; -1 stands for a player
  // who has neither.
  const sandbox::DummyRound::Hand* own = table().round() ? round().handOf(uid()) : nullptr;
  const sandbox::Player* me = table().player(uid());
  const int ownSeat = own ? own->seat : me ? me->seat : -1;
  return rules::dummy::getFixSeatId(seat, ownSeat);
}

void DummyPlayer::expectTableAsOnServer() {
  player_.wait(kCardsLand);
  const auto& game = table().round();
  // Without a running game there is nothing to compare, so the check passes.
  if (!game || game->isOver()) return;
  const sandbox::DummyRound::Hand* own = game->handOf(uid());
  EXPECT_THAT(handBytes(), testing::UnorderedElementsAreArray(own ? own->cards : Cards{}));
  // The pile has to match in order, while the hand and the melds may be arranged differently on
  // screen.
  EXPECT_EQ(pileBytes(), game->pile());
  for (int seat = 0; seat < sandbox::DummyRound::kSeats; ++seat) {
    Cards melded;
    for (const auto& meld : game->meldsAt(seat)) {
      for (const auto& placed : meld) melded.push_back(placed.card);
    }
    EXPECT_THAT(meldBytesAt(viewOf(seat)), testing::UnorderedElementsAreArray(melded)) << "seat " << seat;
  }
  EXPECT_EQ(player_.reads("dummy.stock"), base::toText(game->stockLeft()));
  for (const sandbox::DummyRound::Hand& hand : game->hands()) {
    // The round keeps the hand of a player who has left the table, but no seat shows them any more
    // and seatPart() would throw.
    if (table().player(hand.uid)) {
      EXPECT_EQ(player_.reads(seatPart(hand.uid, "score")), base::toText(hand.score)) << hand.uid;
    }
  }
}

void DummyPlayer::expectBalancesAsOnServer() { support::expectBalancesAsOnServer(player_, table(), uid()); }

std::string DummyPlayer::seatPart(int uid, std::string_view part) const {
  return support::seatPart(player_, uid, part);
}

}  // namespace support
