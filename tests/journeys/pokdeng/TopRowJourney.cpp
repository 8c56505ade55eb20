/*
 * Measures the layout of a full Pok Deng table in two window sizes, once with the house dealing
 * and once with the player. fillTheTable seats bots, makes the player dealer where the case asks
 * for it and waits for a fresh hand. Forged messages then put large stakes or pok marks on the
 * seats, while the rising amounts come from the table's own settlement. The tests compare world
 * boxes through overlap and inside, and count what they met so that an empty table cannot pass.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "PokDengJourney.h"
#include "app/speaker/SpeakerManager.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "protocol/messages/PokDeng.h"
#include "room/banker/DealerButton.h"
#include "room/table/ChipPile.h"

namespace pokdeng {
namespace {

enum class Dealer { house, player };
// One case of the suite: the window that the world is built with and who deals in it.
struct Table {
  platform::PixelSize window;
  Dealer dealer;
};

// The slack for rounding in every comparison of positions below.
constexpr float kPixel = 0.5f;
// How far an amount rises.
constexpr float kRiseLimit = 30 + kPixel;

// Touching edges do not count.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
  // Both sides of the shared area must exceed the slack: boxes that share a strip 0.4 wide and 50
  // high only touch, while 2 by 50 is an overlap.
  const engine::Rect both = a.intersection(b);
  return both.size.width > kPixel && both.size.height > kPixel;
}

// The inner box may stick out by up to the slack on each side and still count as inside.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.left() >= outer.left() - kPixel && inner.right() <= outer.right() + kPixel &&
         inner.bottom() >= outer.bottom() - kPixel && inner.top() <= outer.top() + kPixel;
}

// The whole table at once: the tallest stake at every place, then a pok at every place, with the loudspeaker's bar
// along the top.
class TopRowJourney : public PokDengJourney, public testing::WithParamInterface<Table> {
 protected:
  TopRowJourney() : PokDengJourney({.window = GetParam().window}) {}

  void fillTheTable() {
    // Well above the 100k chips that dealing takes, so that the queue accepts the player in the
    // cases where they deal.
    account().money = 400'000;
    join();
    player.waitUntil([&] { return table().player(account().uid)->isSeated(); });
    // Seat 0 is left out because it belongs to the dealer. The player is already seated by now, so
    // no bot can take their place.
    for (int seat = 1; seat < kSeats; ++seat) {
      if (!table().playerAt(seat)) table().addBot(seat);
    }
    if (GetParam().dealer == Dealer::player) {
      // Joining the queue early in a hand leaves time to see the own row in it before the next
      // hand hands over the bank.
      waitForNextHand();
      player.tap("dealer.button");
      player.tap("queue.action");
      player.waitFor("queue.row." + std::to_string(account().uid));
      player.tap("popup.close");
      player.waitUntil([&] { return table().dealerUid() == account().uid; }, kHand);
    }
    // Starts the measurements from a new bet window, whichever dealer the case has.
    waitForNextHand();
    player.wait(1s);
  }

  // Six chips, the most a stake shows, and a long balance.
  void stakeEverywhere() {
    // The bots have staked.
    waitForPhase(Phase::dealing);
    // 111'111 is one each of 1, 10, 100, 1'000, 10'000 and 100'000, so this multiple of the least
    // stake makes a pile of six chips. With a least stake of 100 the bet is 11'111'100.
    const std::int64_t least = table().level().stake;
    for (SeatView* view : player.all<SeatView>()) {
      if (view->uid() <= 0 || view->place() == kDealerPlace) continue;
      server.game.send(account().uid,
                       protocol::pokdeng::OtherBet{.uid = view->uid(), .usermoney = 192'900, .bet = 111'111 * least});
    }
    player.wait(1s);
  }

  void showPoksEverywhere() {
    protocol::pokdeng::ShowCards shown;
    for (const sandbox::Player* seated : table().seated()) {
      shown.users.push_back(
          {.uid = seated->uid(), .seatId = seated->seat, .cardType = 10, .multiple = 2, .cards = {0x29, 0x2D}});
    }
    // The house is named by its seat alone, without a uid. When a player deals, the loop above has
    // already added them.
    if (table().dealerUid() == 0) {
      shown.users.push_back({.seatId = table().dealerSeat(), .cardType = 10, .multiple = 2, .cards = {0x39, 0x3D}});
    }
    server.game.send(account().uid, shown);
    player.wait(1s);
  }

  std::vector<engine::Rect> chipsOf(const SeatView& view) {
    std::vector<engine::Rect> chips;
    for (const room::ChipPile* pile : player.all<room::ChipPile>()) {
      // A pile hangs two levels below its seat's view, so its grandparent tells whose chips these
      // are.
      if (pile->parent()->parent() != &view) continue;
      for (const auto& chip : pile->children()) chips.push_back(chip->worldBox());
    }
    return chips;
  }
};

// The stake's plate stands where the table's spots put it, clear of the balance, and the pile below the balance rises
// no further than its edge.
TEST_P(TopRowJourney, EveryStakeLiesClearOfItsSeatsBalance) {
  fillTheTable();
  stakeEverywhere();
  // From the seat: where each place's stake plate begins, its amount's middle line.
  constexpr std::array<Vec2, kSeats> kCoinPosition{
      {{0, -142}, {-33, -104}, {-145, -64}, {-33, 85}, {-31, 98}, {-32, 85}, {81, -62}, {-34, -104}}};
  int staked = 0;
  for (const SeatView* view : player.all<SeatView>()) {
    if (view->uid() <= 0 || view->stake() == 0) continue;
    ++staked;
    const int place = number(view->place());
    const engine::Node& stake = player.waitFor(view->name() + ".stake");
    const engine::Rect box = stake.worldBoxWithChildren();
    const engine::Node* amount = nullptr;
    // The stake node also holds the plate, so the amount is picked out by its type.
    for (const auto& child : stake.children()) {
      if (dynamic_cast<const engine::Label*>(child.get())) amount = child.get();
    }
    ASSERT_NE(amount, nullptr);
    // Another player at place 4 has the stake 17 lower than the own player would: {-31, 98}
    // becomes {-31, 81}. This happens when the player deals, since they then sit at the top.
    const Vec2 point = view->pointAt() + kCoinPosition[place] - Vec2{0, place == 4 && !view->isOwn() ? 17.f : 0};
    // The table gives a point inside the plate: the plate begins 17 to the left of it and the
    // amount 16 to the right. For the own seat at place 4 that is -48 and -15 from the seat.
    EXPECT_NEAR(box.left(), point.x - 17, kPixel) << "place " << place;
    EXPECT_NEAR(amount->worldBox().left(), point.x + 16, kPixel) << "place " << place;
    EXPECT_NEAR(box.center().y, point.y, kPixel) << "place " << place;

    const engine::Rect balance = view->plate().worldBoxWithChildren();
    EXPECT_FALSE(overlap(box, balance)) << "place " << place;
    const auto chips = chipsOf(*view);
    if (!view->isOwn()) {
      EXPECT_EQ(chips.size(), 6u) << "place " << place;
    }
    for (const engine::Rect& chip : chips) EXPECT_FALSE(overlap(chip, balance)) << "place " << place;
  }
  // Everyone seated except the dealer must have been measured, so a stake that failed to appear
  // cannot slip through the skip above.
  EXPECT_EQ(staked, std::ranges::count_if(table().seated(), [&](const sandbox::Player* seated) {
              return seated->uid() != table().dealerUid();
            }));
}

// A pok mark reads whole on the screen, clear of its seat's label, the dealer button and the dealer's tag, and the tag
// clear of the loudspeaker's bar.
TEST_P(TopRowJourney, EveryPokMarkAndTheDealersTagReadWholeAndClearOfTheStakes) {
  fillTheTable();
  qv().speaker.showSpeaker(app::SpeakerLine{"Ann", "Hello everyone"});
  const engine::Rect bar = player.waitFor("speaker.bar").worldBoxWithChildren();
  showPoksEverywhere();
  const engine::Rect screen = engine::screen();
  const bool playerDeals = GetParam().dealer == Dealer::player;
  ASSERT_EQ(player.sees("seat.0.dealer"), playerDeals);
  // Left empty when the house deals, as there is no tag then; each use below is guarded by
  // playerDeals.
  const engine::Rect tag = playerDeals ? player.waitFor("seat.0.dealer").worldBox() : engine::Rect{};
  if (playerDeals) {
    EXPECT_FALSE(overlap(tag, bar));
  }
  const engine::Rect button = player.waitFor("dealer.button").worldBox();
  const std::vector<engine::Node*> stakes = player.all(
      [](const engine::Node& node) { return node.name().ends_with(".stake") && node.name().starts_with("seat."); });
  ASSERT_FALSE(stakes.empty());
  int marks = 0;
  for (const engine::Node* mark : player.all([](const engine::Node& node) {
         return node.name().ends_with(".pok") && node.name().starts_with("seat.");
       })) {
    ++marks;
    const engine::Rect box = mark->worldBox();
    EXPECT_TRUE(inside(box, screen)) << mark->name();
    // Cuts the four characters of ".pok", so that "seat.4.pok" leads to "seat.4.label".
    const std::string seat = mark->name().substr(0, mark->name().size() - 4);
    EXPECT_FALSE(overlap(box, player.waitFor(seat + ".label").worldBoxWithChildren())) << mark->name();
    EXPECT_FALSE(overlap(box, button)) << mark->name();
    for (const engine::Node* stake : stakes) EXPECT_FALSE(overlap(box, stake->worldBoxWithChildren())) << mark->name();
    if (playerDeals) {
      EXPECT_FALSE(overlap(box, tag)) << mark->name();
    }
  }
  // One mark for each view that holds somebody; the house counts as well, its uid being 0.
  EXPECT_EQ(marks,
            std::ranges::count_if(player.all<SeatView>(), [](const SeatView* view) { return view->uid() >= 0; }));
  // The own hand's mark stands at its right end.
  if (!playerDeals) {
    // Only when the house deals is the player at place 4; as dealer their hand lies at the top.
    const engine::Node& own = player.waitFor("seat.4.pok");
    float rightmost = 0;
    for (const room::PokerCard* card : player.all<room::PokerCard>()) {
      if (card->parent() == own.parent()) rightmost = std::max(rightmost, card->worldBox().center().x);
    }
    EXPECT_GE(own.worldBox().center().x, rightmost);
  }
}

// Through the whole rise every seat's win or loss amount reads whole on the screen, clear of the loudspeaker's bar and
// of the balances.
TEST_P(TopRowJourney, EveryRisingAmountReadsWholeOnTheScreenAndClearOfTheBar) {
  fillTheTable();
  qv().speaker.showSpeaker(app::SpeakerLine{"Ann", "Hello everyone"});
  const engine::Rect bar = player.waitFor("speaker.bar").worldBoxWithChildren();
  const engine::Rect screen = engine::screen();
  // The settlement is the table's own, so the wait runs through the rest of the hand until the
  // first amount shows.
  player.waitUntil([&] { return player.sees("effect.amount"); }, kHand);
  std::map<const engine::Node*, engine::Rect> seen;
  // Over the rise's 1.9 s, and a little more.
  for (base::Seconds waited{}; waited < 2.5s; waited += support::TestPorts::kFrame) {
    for (const engine::Node* amount : player.all("effect.amount")) {
      // emplace keeps the first box of each amount and ignores later frames, so the map ends up
      // with where each one was first seen.
      seen.emplace(amount, amount->worldBoxWithChildren());
      const engine::Rect box = amount->worldBoxWithChildren();
      EXPECT_TRUE(inside(box, screen)) << amount->shownText();
      EXPECT_FALSE(overlap(box, bar)) << amount->shownText();
      for (const SeatView* view : player.all<SeatView>()) {
        if (view->uid() < 0) continue;
        EXPECT_FALSE(overlap(box, view->plate().worldBoxWithChildren())) << amount->shownText();
      }
    }
    player.wait(support::TestPorts::kFrame);
  }
  EXPECT_GE(seen.size(), 4u);
  // Each amount first showed at its own seat's start, or up to its rise above it; the top row's among them.
  const auto startsAt = [&](const SeatView& view, const engine::Rect& box) {
    // Horizontally the amount must match its seat's start, while its height may lie anywhere from
    // there to the top of the rise: for a start at y 200, from 199.5 to 230.5.
    const Vec2 start = view.pointAt(view.risingAmountAt());
    return std::abs(box.center().x - start.x) < kPixel && box.center().y >= start.y - kPixel &&
           box.center().y <= start.y + kRiseLimit;
  };
  bool topRow = false;
  const std::vector<SeatView*> views = player.all<SeatView>();
  for (const auto& [amount, box] : seen) {
    const auto owner =
        std::ranges::find_if(views, [&](const SeatView* view) { return view->uid() >= 0 && startsAt(*view, box); });
    ASSERT_NE(owner, views.end()) << amount->shownText() << " at no seat's start";
    const Place place = (*owner)->place();
    // Places 7, 0 and 1 make up the top row, nearest to the loudspeaker's bar, so at least one
    // amount must have risen there for the checks to mean anything.
    topRow = topRow || place == kDealerPlace || place == Place{1} || place == Place{7};
  }
  EXPECT_TRUE(topRow) << "no amount rose at the top row";
}

INSTANTIATE_TEST_SUITE_P(, TopRowJourney,
                         testing::Values(Table{{1280, 720}, Dealer::house}, Table{{1280, 720}, Dealer::player},
                                         Table{{1440, 720}, Dealer::house}, Table{{1440, 720}, Dealer::player}),
                         [](const testing::TestParamInfo<Table>& table) {
                           // Gives each case a distinct name of letters and digits only, as
                           // GoogleTest requires, such as 1280TheHouseDeals.
                           return std::to_string(table.param.window.width) +
                                  (table.param.dealer == Dealer::house ? "TheHouseDeals" : "APlayerDeals");
                         });

}  // namespace
}  // namespace pokdeng
