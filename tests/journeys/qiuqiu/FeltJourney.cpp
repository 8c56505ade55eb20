#include <algorithm>

#include "QiuQiuJourney.h"
#include "engine/Label.h"

namespace qiuqiu {
namespace {

// The bets' plates and the dealer's button on a full table of either kind.
class TheFelt : public QiuQiuJourney, public testing::WithParamInterface<int> {
 protected:
  const Variant& variant() const { return GetParam() == QiuQiuSeat::kSangong ? sangong() : qiuQiu(); }
  std::string plate(Place place) { return base::fill("%s.bet.%s", me.part(""), number(place)); }

  // The server seat at a place while the player sits.
  int seatAt(Place place) {
    return (number(place) - number(variant().ownPlace) + me.seat() + variant().seats) % variant().seats;
  }

  void waitForPlate(Place place) {
    player.waitUntil([&] { return player.sees(plate(place)); }, me.kLongHand);
  }

  // The least raise, in the player's next turn.
  void raise() {
    me.waitForTurn();
    player.tap(me.part(".raise"));
    player.tap("raise.5");
    waitForPlate(variant().ownPlace);
  }

  // Every plate on the felt starts at its pile: the foot of a pile lies inside it.
  void expectEachPlateAtItsPile() {
    const auto& piles = player.waitFor(me.part(".chips")).children();
    for (int place = 0; place < variant().seats; ++place) {
      const std::string name = plate(Place{place});
      if (!player.sees(name)) continue;
      const Rect box = player.waitFor(name).worldBoxWithChildren();
      EXPECT_TRUE(std::ranges::any_of(piles, [&](const auto& pile) { return box.contains(pile->toWorld({})); }))
          << name << " at " << box.left() << ", " << box.bottom();
    }
  }
};

// The own seat stands apart from its place at QiuQiu, and its bet with it; the felt is built before the login seats
// the player.
TEST_P(TheFelt, EachBetsPlateStartsAtItsPileWhereverThePlayerSits) {
  me.join(GetParam());
  raise();
  expectEachPlateAtItsPile();

  player.tap("room.standUp");
  if (player.sees("popup.ok")) player.tap("popup.ok");
  player.waitFor("room.changeTable");
  // Watching, each place shows its own server seat.
  const int there = number(variant().ownPlace);
  if (!table().playerAt(there)) table().addBot(there);
  table().arrangeNextHand({.moves = {{there, {{kRaise, 400}}}}});
  waitForPlate(variant().ownPlace);
  expectEachPlateAtItsPile();

  player.wait(3s);  // the seats have walked back to their places
  int free = 0;
  while (table().playerAt(free)) ++free;
  player.tap(base::fill("seat.%s.tap", free));
  player.waitFor("room.standUp");
  raise();
  expectEachPlateAtItsPile();
}

// The button beside the top left seat lies over the plates, and clear of the amount on its bet's plate.
TEST_P(TheFelt, TheDealersButtonLiesOverThePlatesAndClearOfTheirAmounts) {
  me.join(GetParam());
  const Place topLeft{variant().seats - 1};
  const int dealer = seatAt(topLeft);
  if (!table().playerAt(dealer)) table().addBot(dealer);
  table().arrangeNextHand({.dealer = dealer, .moves = {{dealer, {{kRaise, 4'000}}}}});
  waitForPlate(topLeft);
  const std::string button = me.part(".button");
  ASSERT_TRUE(player.sees(button));
  ASSERT_EQ(player.reads(plate(topLeft)), "4000");
  const auto amounts = player.all([&](const engine::Node& node) {
    return dynamic_cast<const engine::Label*>(&node) && node.parent() && node.parent()->name() == plate(topLeft);
  });
  ASSERT_EQ(amounts.size(), 1u);
  EXPECT_FALSE(player.waitFor(button).worldBox().intersects(amounts.front()->worldBox()));

  std::vector<std::string> drawn;
  for (const engine::Node* node :
       player.all([&](const engine::Node& node) { return node.name() == button || node.name() == plate(topLeft); }))
    drawn.push_back(node->name());
  EXPECT_THAT(drawn, ElementsAre(plate(topLeft), button)) << "in drawing order";
}

INSTANTIATE_TEST_SUITE_P(QiuQiuAndSangong, TheFelt, testing::Values(QiuQiuSeat::kQiuQiu, QiuQiuSeat::kSangong));

}  // namespace
}  // namespace qiuqiu
