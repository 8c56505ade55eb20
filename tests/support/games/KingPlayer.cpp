/*
 * Plays King through the app's screen and compares the cards and balances shown with the sandbox's
 * table. The uid from the app's player record finds the table on the server, so sitDown() has to
 * come before whatever uses table(). Each move is a tap followed by a wait until the server has
 * ended the turn. Stacked decks are laid out for the number of players seated at that moment, so
 * the table must not fill or empty before the deal.
 */
#include "support/games/KingPlayer.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "room/views/PokerCard.h"
#include "rules/KingHand.h"
#include "support/app/ShownCards.h"
#include "support/games/AtTable.h"

namespace support {
namespace {

using room::PokerCard;

constexpr base::Seconds kNewsTakes = 0.15s, kLongestRound = 300s, kCardsLand = 1s;

}  // namespace

void KingPlayer::sitDown() {
  player_.signInAsGuest();
  if (!player_.sees("tile.king")) player_.tap("tile.more");
  player_.tap("tile.king");
  player_.waitFor("seat.3.amount");
}

// The cards in `own` must be distinct and from the deck: then `rest` fills exactly the places they
// leave. Fewer than five are filled up with shuffled cards.
void KingPlayer::stackDeal(const std::vector<int>& own) {
  constexpr std::size_t kDeck = 52, kHand = 5;
  const std::size_t players = table().seated().size();
  std::vector<int> rest;
  for (int suit = 0; suit < 4; ++suit) {
    for (int value = 2; value <= 14; ++value) {
      if (std::ranges::find(own, suit * 16 + value) == own.end()) rest.push_back(suit * 16 + value);
    }
  }
  base::Random random(5);
  std::vector<int> deck;
  // Shuffles again until none of the others holds a special hand, which could otherwise decide the
  // round before the test gets to its point. The fixed seed makes each run settle on the same
  // deck.
  for (bool plain = false; !plain;) {
    random.shuffle(rest);
    deck.assign(kDeck, 0);
    std::size_t next = 0;
    // Dealt from the back, a card at a time round the table from the dealer.
    for (std::size_t position = 0; position < kDeck; ++position) {
      const std::size_t card = position / players, seat = position % players;
      // With four players, position 9 is the third card (9 / 4 = 2) of seat 1 (9 % 4) and lies at
      // deck[42]. Seat 0 is the dealer, here the own player.
      deck[kDeck - 1 - position] = seat == 0 && card < own.size() ? own[card] : rest[next++];
    }
    plain = true;
    for (std::size_t seat = 1; seat < players; ++seat) {
      std::vector<int> hand;
      // Reads the hand back by the same rule: with four players, seat 1 holds deck[50], 46, 42, 38
      // and 34.
      for (std::size_t card = 0; card < kHand; ++card) hand.push_back(deck[kDeck - 1 - card * players - seat]);
      plain = plain && rules::kingSpecial(hand) == rules::KingSpecial::plain;
    }
  }
  table().stackNextDeal(uid(), deck);
}

sandbox::KingTable& KingPlayer::table() const { return tableOf<sandbox::KingTable>(world_, uid()); }

int KingPlayer::uid() const { return qv().player.getUid(); }

void KingPlayer::waitFor(Phase phase) {
  waitAtTable(
      player_, [&] { return table().phase() == phase; }, kLongestRound, kNewsTakes);
}

void KingPlayer::waitForTurn() {
  waitAtTable(
      player_, [&] { return isOnTurn(); }, kLongestRound, kNewsTakes);
}

std::vector<PokerCard*> KingPlayer::hand() const { return cardsNamed(player_, "mypoker"); }

PokerCard& KingPlayer::card(int byte) const {
  for (PokerCard* card : hand()) {
    if (card->getCard() == byte) return *card;
  }
  throw std::runtime_error(base::fill("The hand shows no card %s", byte));
}

void KingPlayer::drawAndDiscard() {
  // If the card is already drawn, there is no choice left to make and only the discard remains.
  if (table().round()->step() == sandbox::KingRound::Step::choice) {
    player_.tap("king.get");
    player_.waitFor("king.fold", 2s);
  }
  player_.wait(0.4s);  // the suggestion rises
  player_.tap("king.fold");
  // The turn is over only when the server says so; returning earlier would let playUntil() see the
  // old turn and move twice.
  player_.waitUntil([&] { return !isOnTurn(); }, 2s);
}

void KingPlayer::call() {
  player_.tap("king.call");
  player_.waitUntil([&] { return !isOnTurn(); }, 2s);
}

void KingPlayer::pk() {
  player_.tap("king.pk");
  player_.waitUntil([&] { return !isOnTurn(); }, 2s);
}

void KingPlayer::playUntil(const std::function<bool()>& condition) {
  for (;;) {
    player_.waitUntil([&] { return condition() || isOnTurn(); }, kLongestRound);
    // Read before the pause, so a condition that holds only for a moment still ends the loop.
    const bool done = condition();
    player_.wait(kNewsTakes);
    if (done) return;
    drawAndDiscard();
  }
}

void KingPlayer::expectCardsAsOnServer() {
  // Cards still in flight would be compared at the wrong moment, so they get time to land first.
  player_.wait(kCardsLand);
  // The result reveals the hands, which its own checks look at.
  if (table().phase() == Phase::result) return;
  const auto& round = table().round();
  // Without a round, or for a player who is not in it, the hand on screen must be empty.
  const sandbox::KingRound::Hand* own = round ? round->handOf(uid()) : nullptr;
  EXPECT_THAT(bytesOf(hand()), testing::UnorderedElementsAreArray(own ? own->cards : std::vector<int>{}));
  std::vector<int> onTable;
  for (const sandbox::Player* other : table().seated()) {
    const sandbox::KingRound::Hand* held = round ? round->handOf(other->uid()) : nullptr;
    // The own pile belongs to the table as well, so it is added before the own seat is skipped.
    if (held) onTable.insert(onTable.end(), held->pile.begin(), held->pile.end());
    if (other->uid() == uid()) continue;
    // The backs of another player's cards are named by that player's uid, so counting the nodes of
    // that name counts the cards shown.
    EXPECT_EQ(player_.all(base::toText(other->uid())).size(), held ? held->cards.size() : 0) << other->uid();
  }
  EXPECT_THAT(bytesOf(cardsNamed(player_, "poker")), testing::UnorderedElementsAreArray(onTable));
  if (round) {
    EXPECT_EQ(player_.reads("king.deckCount"), base::toText(round->deckLeft()));
  }
}

void KingPlayer::expectBalancesAsOnServer() { support::expectBalancesAsOnServer(player_, table(), uid()); }

std::string KingPlayer::seatPart(int uid, std::string_view part) const { return support::seatPart(player_, uid, part); }

}  // namespace support
