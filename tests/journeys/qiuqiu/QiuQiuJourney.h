/*
 * Lets a test play at a sandbox server's table and compares what the screen shows with the state
 * that the server holds. followHand takes a hand to its end and calls expectTheServersTable at the
 * turns on the way, which hands the check of the light to expectTheLightOn. The constructor signs
 * the player in as a guest; a test then enters a room, through `me` or by taps, before it uses the
 * table.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "app/GameCatalogue.h"
#include "app/player/PlayerManager.h"
#include "games/qiuqiu/views/SeatView.h"
#include "room/TableBalance.h"
#include "room/seats/AmountPlate.h"
#include "room/table/TableLight.h"
#include "room/views/SeatCircleProgress.h"
#include "support/app/Journey.h"
#include "support/games/QiuQiuSeat.h"

namespace qiuqiu {

using namespace protocol::betting;
using support::QiuQiuSeat;
using testing::ElementsAre;
using testing::IsEmpty;

class QiuQiuJourney : public support::Journey {
 protected:
  explicit QiuQiuJourney(const support::WorldOptions& options = {}) : Journey(options) { player.signInAsGuest(); }

  sandbox::QiuQiuTable& table() { return me.table(); }
  SeatView& ownView() { return dynamic_cast<SeatView&>(me.viewOf(account().uid)); }
  // An absent node gives the empty string, which is also what textOf makes of zero, so a missing
  // plate and a bet of nothing compare equal.
  std::string readsOrNothing(const std::string& name) { return player.sees(name) ? player.reads(name) : ""; }

  std::vector<std::pair<int, std::int64_t>> sent() {
    std::vector<std::pair<int, std::int64_t>> moves;
    for (const Action& action : server.game.received<Action>()) moves.emplace_back(action.ptype, action.money);
    return moves;
  }

  // Stacks, bets, pots, the turn and the own pieces on the screen are those of the server's running hand.
  void expectTheServersTable() {
    // A hand must be running here, since its pointer is dereferenced.
    const auto& hand = *table().hand();
    SCOPED_TRACE(testing::Message() << "hand " << table().handsPlayed() << ", round " << hand.round);
    const int seats = table().gameId() % app::kGoldGameOffset == QiuQiuSeat::kSangong ? 9 : 7;
    const int own = seats == 9 ? 4 : 3;
    for (const sandbox::Contender& contender : hand.betting.contenders()) {
      SCOPED_TRACE(testing::Message() << "seat " << contender.seat);
      // Who has left the table is still in the hand, folded, but has no seat to look at.
      const sandbox::Player* seated = table().playerAt(contender.seat);
      if (!seated || seated->uid() != contender.uid()) {
        EXPECT_TRUE(contender.folded);
        continue;
      }
      const room::SeatView& view = me.viewOf(contender.uid());
      if (me.seat() != protocol::kNoSeat) {
        // Places are seats turned so that the player's own lands on `own`. With seven seats and
        // the player in seat 5, seat 1 shows at (1 - 5 + 3 + 7) % 7 = 6. Adding `seats` keeps the
        // dividend from going negative. A watcher has no seat to turn by and skips this.
        EXPECT_EQ(number(view.place()), (contender.seat - me.seat() + own + seats) % seats);
      }
      EXPECT_EQ(view.plate().shownText(), room::amountText(*contender.stack));
      EXPECT_EQ(readsOrNothing(base::fill("%s.bet.%s", me.part(""), number(view.place()))), textOf(contender.bet));
      EXPECT_EQ(view.find("allIn") != nullptr, contender.allIn);
      EXPECT_EQ(view.ring().isCounting(), contender.seat == hand.actor);
      if (view.isOwn() && hand.cards.contains(contender.seat) && !contender.folded) {
        EXPECT_THAT(ownView().cards(), testing::UnorderedElementsAreArray(hand.cards.at(contender.seat)));
      }
    }
    expectTheLightOn(hand.actor);
    const auto pots = hand.betting.potAmounts();
    // The screen has places for six pots, so further ones are not looked for.
    for (std::size_t pot = 0; pot < std::min<std::size_t>(pots.size(), 6); ++pot)
      EXPECT_EQ(readsOrNothing(base::fill("%s.pot.%s", me.part(""), pot + 1)), textOf(pots[pot]));
    EXPECT_EQ(room::tableBalance(), table().balance(account()));
  }

  // Checks the table at every turn to the end of the hand; `move` is called in each own turn.
  void followHand(const std::function<void()>& move) {
    const int played = table().handsPlayed();
    // Gives kNoSeat without a hand or past the last round, whatever the hand's own actor field
    // holds.
    const auto actor = [&]() -> int {
      const auto* hand = table().hand();
      return hand && hand->round <= sandbox::QiuQiuTable::kLastRound ? hand->actor : protocol::kNoSeat;
    };
    while (true) {
      // The hand may also end while nobody is to act, so a rise of handsPlayed ends the wait too.
      player.waitUntil([&] { return actor() != protocol::kNoSeat || table().handsPlayed() > played; }, 90s);
      if (table().handsPlayed() > played) break;
      player.wait(0.4s);
      expectTheServersTable();
      if (me.hasTurn()) move();
      // The turn has to be over before the next is looked for, or the same one would be checked,
      // and `move` called, twice.
      player.waitUntil([&] { return actor() == protocol::kNoSeat || table().handsPlayed() > played; });
    }
    player.wait(0.5s);
    for (sandbox::Player* seated : table().seated())
      EXPECT_EQ(me.viewOf(seated->uid()).plate().shownText(), room::amountText(table().balance(seated->account)));
    EXPECT_EQ(room::tableBalance(), table().balance(account()));
  }

  // The light from the middle of the table points at the seat to act; between the rounds it is out.
  void expectTheLightOn(int actor) {
    const auto lights = player.all<room::TableLight>();
    ASSERT_EQ(lights.size(), 1u);
    const room::TableLight* found = lights.front();
    const auto* seated = table().playerAt(actor);
    if (actor == protocol::kNoSeat || !seated) {
      if (table().hand()->round > sandbox::QiuQiuTable::kLastRound) {
        EXPECT_FALSE(player.sees(me.part(".light")));
      }
      return;
    }
    ASSERT_TRUE(player.sees(me.part(".light")));
    player.waitUntil([&] { return !found->isSwinging(); });
    const room::SeatView& view = me.viewOf(seated->uid());
    const Variant& variant = table().gameId() % app::kGoldGameOffset == QiuQiuSeat::kSangong ? sangong() : qiuQiu();
    // The own seat's separate spot counts only while its view stands at ownPlace; otherwise the
    // place's entry in `spots` applies.
    const Spot& spot = view.isOwn() && variant.ownSpot && view.place() == variant.ownPlace
                           ? *variant.ownSpot
                           : variant.spots.at(number(view.place()));
    // Angles a full turn apart are the same direction: 359.8 against 0.1 differs by 359.7, which
    // remainder folds to -0.3, within the tolerance.
    EXPECT_NEAR(std::remainder(found->angle() - spot.lightAngle, 360.f), 0, 0.5) << "place " << number(view.place());
    EXPECT_NEAR(found->length(), spot.lightScale, 0.01);
  }

  QiuQiuSeat me{phone, player};

 private:
  static std::string textOf(std::int64_t amount) { return amount > 0 ? room::amountText(amount) : ""; }
};

}  // namespace qiuqiu
