/*
 * Compares the Texas table on the screen with the sandbox server's own hand, for the journeys that
 * derive from the fixture. `followHand` drives the rest: at each turn it calls
 * `expectTheServersTable`, which goes through the contenders with `expectSeat`, and once the hand
 * is over it ends with `expectAClearTable`. The server's state is the measure throughout, so no
 * expected amounts are kept here.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/player/PlayerManager.h"
#include "engine/Sprite.h"
#include "room/TableBalance.h"
#include "room/seats/AmountPlate.h"
#include "room/views/SeatCircleProgress.h"
#include "support/app/Journey.h"
#include "support/games/TexasSeat.h"

namespace texas {

using namespace protocol::betting;
using support::cardBytes;
using support::TexasSeat;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

class TexasJourney : public support::Journey {
 protected:
  explicit TexasJourney(const support::WorldOptions& options = {}) : Journey(options) { player.signInAsGuest(); }

  sandbox::TexasTable& table() { return me.table(); }
  room::SeatView& ownView() { return me.viewOf(account().uid); }
  // An absent label reads as an empty text, the same that `textOf` gives for zero, so one
  // comparison covers both.
  std::string readsOrNothing(const std::string& name) { return player.sees(name) ? player.reads(name) : ""; }
  int heard(std::string_view sound) { return std::ranges::count(phone.ports.audio.played(), sound); }

  std::vector<std::pair<int, std::int64_t>> sent() {
    std::vector<std::pair<int, std::int64_t>> moves;
    for (const Action& action : server.game.received<Action>()) moves.emplace_back(action.ptype, action.money);
    return moves;
  }

  std::vector<int> highlighted() {
    std::vector<int> bytes;
    for (const engine::Sprite* cover : player.all<engine::Sprite>()) {
      // The overlay lies two levels below its card. The cast to a reference throws if that nesting
      // changes, rather than passing over the card.
      if (cover->picture().name().ends_with("poker_light_overlay.png"))
        bytes.push_back(dynamic_cast<room::PokerCard&>(*cover->parent()->parent()).getCard());
    }
    return bytes;
  }

  // Stacks, bets, cards, marks, pots and board on the screen are those of the server's running hand.
  void expectTheServersTable() {
    // Needs a running hand, as the pointer is dereferenced unchecked.
    const auto& hand = *table().hand();
    SCOPED_TRACE(testing::Message() << "hand " << table().handsPlayed() << ", street " << hand.street);
    for (const sandbox::Contender& contender : hand.betting.contenders()) {
      if (hand.cards.contains(contender.seat)) expectSeat(contender, hand);
    }
    const auto pots = hand.betting.potAmounts();
    // Goes through nine labels and not just the server's pots, so a label left over from earlier
    // is caught: with two pots, the third to ninth must read empty.
    for (std::size_t pot = 0; pot < 9; ++pot)
      EXPECT_EQ(readsOrNothing(base::fill("texas.pot.%s", pot + 1)), textOf(pot < pots.size() ? pots[pot] : 0));
    EXPECT_EQ(me.board(), hand.board);
    EXPECT_EQ(room::tableBalance(), table().balance(account()));

    const engine::Vec2 button = player.waitFor("texas.button").position();
    EXPECT_LT((button - me.viewOf(hand.betting.contenders().back().uid()).position()).length(), 135);
  }

  // Checks the table at every turn to the end of the hand; `move` is called in each own turn.
  void followHand(const std::function<void()>& move) {
    const int played = table().handsPlayed();
    // Between hands there may be no hand at all, which counts as nobody acting.
    const auto actor = [&] { return table().hand() ? table().hand()->actor : protocol::kNoSeat; };
    while (true) {
      player.waitUntil([&] { return actor() != protocol::kNoSeat || table().handsPlayed() > played; }, 60s);
      if (table().handsPlayed() > played) break;
      player.wait(0.4s);
      expectTheServersTable();
      if (me.hasTurn()) move();
      // Waits for the turn to end, so that the same turn is not compared twice. In an own turn,
      // `move` should therefore act.
      player.waitUntil([&] { return actor() == protocol::kNoSeat; });
    }
    player.wait(0.5s);
    expectAClearTable();
  }

  void expectAClearTable() {
    for (sandbox::Player* seated : table().seated())
      EXPECT_EQ(me.viewOf(seated->uid()).plate().shownText(), room::amountText(table().balance(seated->account)));
    EXPECT_EQ(room::tableBalance(), table().balance(account()));
    EXPECT_THAT(player.all<room::PokerCard>(), IsEmpty());
    EXPECT_TRUE(player.waitFor("texas.chips").children().empty());
    for (const char* name : {"texas.pot.1", "texas.button", "texas.banner", "texas.handType", "texas.preCall", "allIn"})
      EXPECT_FALSE(player.sees(name)) << name;
  }

  TexasSeat me{phone, player};

 private:
  static std::string textOf(std::int64_t amount) { return amount > 0 ? room::amountText(amount) : ""; }

  void expectSeat(const sandbox::Contender& contender, const sandbox::TexasTable::Hand& hand) {
    SCOPED_TRACE(testing::Message() << "seat " << contender.seat);
    const room::SeatView& view = me.viewOf(contender.uid());
    // A watcher has no seat to count places from, so the place is checked for a seated player
    // alone.
    if (me.seat() != protocol::kNoSeat) {
      // The own seat gets place 5: 13 % 9 + 1. The next seat gets 14 % 9 + 1 = 6. Adding 13 keeps
      // the sum positive even for the lowest difference, -8, which also gives 6.
      EXPECT_EQ(number(view.place()), (contender.seat - me.seat() + 13) % 9 + 1);
    }
    EXPECT_EQ(view.plate().shownText(), room::amountText(*contender.stack));
    EXPECT_EQ(readsOrNothing(base::fill("texas.bet.%s", number(view.place()))), textOf(contender.bet));
    EXPECT_EQ(view.find("allIn") != nullptr, contender.allIn);
    EXPECT_EQ(view.ring().isCounting(), contender.seat == hand.actor);
    // Own cards are compared by value and stay after a fold. Another player's are two zeros, face
    // down, or none once folded.
    EXPECT_EQ(me.cardsWithin(view),
              view.isOwn() ? hand.cards.at(contender.seat) : std::vector<int>(contender.folded ? 0 : 2));
  }
};

}  // namespace texas
