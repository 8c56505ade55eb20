#include "PokDengJourney.h"
#include "app/LeaveRoom.h"
#include "engine/Services.h"
#include "protocol/messages/Banker.h"
#include "protocol/messages/PokDeng.h"
#include "room/banker/DealerButton.h"
#include "room/banker/DealerQueuePopup.h"

namespace pokdeng {
namespace {

using room::DealerState;

class DealerJourney : public PokDengJourney {
 protected:
  room::DealerButton& button() { return dynamic_cast<room::DealerButton&>(player.waitFor("dealer.button")); }
  std::vector<int> grabs() {
    std::vector<int> sent;
    for (const auto& grab : server.game.received<protocol::banker::Grab>()) sent.push_back(grab.operType);
    return sent;
  }
};

TEST_F(DealerJourney, BelowTheLimitTheQueueStaysShutAndSaysWhatItTakes) {
  join();
  ASSERT_EQ(button().state(), DealerState::free);
  player.tap("dealer.button");
  player.waitForTip("You need at least 100k chips to deal");
  EXPECT_FALSE(player.sees(room::DealerQueuePopup::kName));
  EXPECT_THAT(grabs(), IsEmpty());
}

TEST_F(DealerJourney, APlayerQueuesTakesTheBankDealsAndStepsDown) {
  account().money = 400'000;
  join();
  // In the bet window, so that the queue holds the player until the next hand.
  waitForNextHand();
  player.tap("dealer.button");
  player.waitFor("queue.action");
  player.wait(0.5s);
  player.tap("queue.action");
  player.waitUntil([&] { return button().state() == DealerState::queued; });
  EXPECT_THAT(table().queue(), ElementsAre(account().uid));
  player.waitFor("queue.row." + std::to_string(account().uid));
  player.tap("popup.close");

  // At the next hand the player deals from the top, and the others walk round.
  player.waitUntil([&] { return table().dealerUid() == account().uid; }, kHand);
  player.wait(1.5s);
  EXPECT_EQ(viewOf(account().uid).place(), kDealerPlace);
  EXPECT_EQ(button().state(), DealerState::dealing);
  EXPECT_FALSE(player.sees("room.standUp"));
  EXPECT_FALSE(player.sees("room.changeTable"));
  EXPECT_FALSE(player.sees("pokdeng.chip.1"));
  EXPECT_FALSE(player.sees("pokdeng.house"));
  EXPECT_TRUE(player.sees("seat.0.dealer"));

  float highest = 0;
  for (int hand = 0; hand < 2; ++hand) {
    waitForPhase(Phase::result);
    // The dealer's own result rises over the top seat and stays readable.
    for (int step = 0; step < 40; ++step) {
      player.wait(0.1s);
      // Three quarters of its digits stay readable below the top edge.
      for (engine::Node* amount : player.all("effect.amount")) {
        const engine::Rect box = amount->worldBoxWithChildren();
        highest = std::max(highest, box.center().y + box.size.height / 4);
      }
    }
    expectTheServersBalances();
    waitForNextHand();
  }
  EXPECT_GT(highest, 0);
  EXPECT_LE(highest, engine::screen().top());
  // A dealer may not leave the table: the menu asks first and refuses after the answer.
  const std::size_t tips = player.tips().size();
  player.tap("room.menu");
  player.tap("menu.back");
  player.waitFor(app::kLeaveQuestion);
  EXPECT_EQ(player.tips().size(), tips);
  player.tap("popup.ok");
  player.waitForTip("Step down as dealer before you leave");
  EXPECT_EQ(qv().app.name, PokDengRoomScene::kName);

  player.tap("dealer.button");
  player.waitUntil([&] { return table().dealerUid() != account().uid; }, kHand);
  player.wait(1.5s);
  EXPECT_TRUE(player.sees("pokdeng.house"));
  EXPECT_EQ(button().state(), DealerState::free);
  EXPECT_EQ(room::tableBalance(), table().balance(account()));
}

TEST_F(DealerJourney, LeavingTheQueueTurnsTheButtonBack) {
  account().money = 400'000;
  join();
  // In the bet window, so that the queue holds the player until the next hand.
  waitForNextHand();
  player.tap("dealer.button");
  player.waitFor("queue.action");
  player.wait(0.5s);
  player.tap("queue.action");
  player.waitUntil([&] { return button().state() == DealerState::queued; });
  player.tap("queue.action");
  player.waitUntil([&] { return button().state() == DealerState::free; });
  EXPECT_THAT(table().queue(), IsEmpty());
  EXPECT_THAT(grabs(), ElementsAre(protocol::banker::Grab::kJoin, protocol::banker::Grab::kLeave));
}

struct DealerLie {
  int gameId;
  int seatId;  // of the dealer change that names the own player
};

class LyingDealerJourney : public DealerJourney, public testing::WithParamInterface<DealerLie> {};

// Only the own player drawn at the dealer's seat deals: a change that names them at a seat that the table does not
// have, or leaves the dealer's seat under another, makes nobody a dealer who could never step down, and the back key
// still takes them out.
TEST_P(LyingDealerJourney, AChangeThatNamesThePlayerAwayFromTheDealersSeatLeavesThemFreeToGo) {
  join(GetParam().gameId);
  sitDown();
  server.game.send(account().uid, protocol::banker::Changed{.uid = account().uid, .seatId = GetParam().seatId});
  player.wait(1s);
  EXPECT_NE(button().state(), DealerState::dealing);
  player.pressBack();
  if (player.sees(app::kLeaveQuestion)) player.tap("popup.ok");
  player.waitUntil([] { return qv().app.name != PokDengRoomScene::kName; });
}

TEST_F(DealerJourney, AHandWhoseDealersSeatIsTheOwnButNamesNobodyLeavesThePlayerFreeToGo) {
  join();
  sitDown();
  // Just after the server's own start, so that no other comes soon.
  waitForNextHand();
  server.game.send(account().uid, protocol::pokdeng::Start{.dSeatId = seat(), .time = 10});
  player.wait(1s);
  EXPECT_NE(button().state(), DealerState::dealing);
  player.pressBack();
  if (player.sees(app::kLeaveQuestion)) player.tap("popup.ok");
  player.waitUntil([] { return qv().app.name != PokDengRoomScene::kName; });
}

class ForgedDealerJourney : public DealerJourney, public testing::WithParamInterface<int> {};

// A lie that seats the player at the dealer's seat and names them the dealer lasts until the next hand, which names
// the house.
TEST_P(ForgedDealerJourney, TheNextHandNamesTheDealerAndThePlayerIsFreeToGo) {
  join(GetParam());
  sitDown();
  waitForNextHand();
  server.game.send(account().uid, protocol::SitReply{.seatId = 0, .money = account().money});
  server.game.send(account().uid, protocol::banker::Changed{.uid = account().uid, .seatId = 0});
  player.wait(1s);
  ASSERT_EQ(button().state(), DealerState::dealing);
  waitForNextHand();
  EXPECT_NE(button().state(), DealerState::dealing);
  player.pressBack();
  if (player.sees(app::kLeaveQuestion)) player.tap("popup.ok");
  player.waitUntil([] { return qv().app.name != PokDengRoomScene::kName; });
}

INSTANTIATE_TEST_SUITE_P(Lies, ForgedDealerJourney, testing::Values(kChipGame, kChipGame + 10'000));

INSTANTIATE_TEST_SUITE_P(Lies, LyingDealerJourney,
                         testing::Values(DealerLie{kChipGame, 2'147'483'647}, DealerLie{kChipGame, -1},
                                         DealerLie{kChipGame + 10'000, -2'147'483'647 - 1},
                                         DealerLie{kChipGame + 10'000, 0}));

}  // namespace
}  // namespace pokdeng
