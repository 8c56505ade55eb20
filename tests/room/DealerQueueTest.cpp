/*
 * Follows a player's wish to deal from the reply code of a grab to the button and the popup that
 * show the resulting state. The first test calls plain functions; the others work real widgets as
 * a signed-in player, opening the popup directly or through a button. A state or list given to the
 * button passes on to the popup it opened, so the last test drives the button and reads the popup.
 * Amounts are written according to the current game id, which has to be set before the popup
 * opens.
 */
#include "app/SignedIn.h"
#include "room/banker/DealerButton.h"
#include "room/banker/DealerQueuePopup.h"
#include "ui/PopupManager.h"

namespace room {
namespace {

using protocol::banker::Candidate;

TEST(DealerState, TheGrabAnswerSetsTheButtonAndSaysWhyItWasRefused) {
  // An empty state means that the reply says nothing about the button's state. Replies 1 and 2
  // both give a tip about money, but only 2 also carries a state, free; 4 yields no state, no tip
  // and no reload.
  const struct {
    int ret;
    std::optional<DealerState> state;
    std::string_view tip;
    bool reloads;
  } cases[] = {{0, DealerState::queued, "", true},
               {3, DealerState::free, "", true},
               {1, std::nullopt, "LEAK_MONEY_FOR_REQUEST", false},
               {2, DealerState::free, "LEAK_MONEY_FOR_RESPONSE", false},
               {4, std::nullopt, "", false}};
  for (const auto& [ret, state, tip, reloads] : cases) {
    const GrabOutcome outcome = grabOutcome(ret);
    EXPECT_EQ(outcome.state, state) << ret;
    EXPECT_EQ(outcome.tipKey, tip) << ret;
    EXPECT_EQ(outcome.reloadsQueue, reloads) << ret;
  }
  // The hidden state has no picture, so the result is an optional that must be tested before use.
  EXPECT_FALSE(dealerButtonPicture(DealerState::hidden));
  EXPECT_EQ(dealerButtonPicture(DealerState::dealing), Res::PokDeng_leave_dealer);
}

class DealerQueueTest : public app::SignedIn {
 protected:
  // Removes earlier popups first, so that a second call in one test reads the new popup and not
  // the former one. The returned reference is good only until the next call.
  DealerQueuePopup& open(DealerState state, std::int64_t limit) {
    qv().popups.removeAllPopup();
    DealerQueuePopup& popup = ui::show<DealerQueuePopup>(state, limit);
    player.wait(0.5s);
    return popup;
  }
  // A candidate carries its user info as encoded JSON text, not as separate fields.
  std::string userinfo(std::string_view name, int gender) {
    return base::Json{{"nickName", name}, {"gender", gender}, {"icon", ""}}.encode();
  }
};

TEST_F(DealerQueueTest, ShowsTheLimitInTheTablesCurrency) {
  qv().app.gameId = 300;
  open(DealerState::free, 500'000);
  EXPECT_EQ(player.reads("queue.tip"), base::fill(poker::text("POKDENG", "BEDEALER_TIPS"), "500k"));
  // This game takes the other tip and counts in hundredths: 50'000 / 100 is shown as 500, while
  // game 300 shows 500'000 as 500k.
  qv().app.gameId = 10300;
  open(DealerState::free, 50'000);
  EXPECT_EQ(player.reads("queue.tip"), base::fill(poker::text("POKDENG", "BEDEALER_TIPS2"), "500"));
}

TEST_F(DealerQueueTest, ListsTheDealerFirstAndThenThePlacesInTheQueue) {
  qv().app.gameId = 300;
  DealerQueuePopup& popup = open(DealerState::free, 1'000);
  // The first entry is the dealer, and uid 0 there is shown as the system's dealer. The others are
  // numbered from 1 in the order given; 25'500 is shortened to 25.5k, but 9'000 keeps all its
  // digits.
  popup.showQueue({{0, "", 0}, {account().uid, userinfo("Me", 2), 25'500}, {77, userinfo("Somchai", 1), 9'000}});
  player.wait(0.2s);
  EXPECT_TRUE(player.sees("queue.dealer"));
  EXPECT_TRUE(player.sees("queue.row.0"));
  EXPECT_EQ(player.reads("queue.list"), poker::text("POKDENG", "SYSTEM_DEALER") + " 1 Me 25.5k 2 Somchai 9000");

  // An empty list keeps the rows.
  popup.showQueue({});
  player.wait(0.2s);
  EXPECT_TRUE(player.sees("queue.row.77"));
}

TEST_F(DealerQueueTest, TheButtonFollowsTheStateAndTheHiddenStateCloses) {
  DealerQueuePopup& popup = open(DealerState::queued, 1'000);
  EXPECT_EQ(player.reads("queue.action"), poker::text("POKDENG", "CANCEL_BE_DEALER"));
  popup.setState(DealerState::dealing);
  EXPECT_EQ(player.reads("queue.action"), poker::text("POKDENG", "REQUEST_NOT_BE_DEALER"));
  popup.setState(DealerState::hidden);
  player.wait(0.5s);
  EXPECT_FALSE(player.sees(DealerQueuePopup::kName));
}

TEST_F(DealerQueueTest, TheButtonOpensTheQueueOnlyForWhoHasTheLimit) {
  qv().app.gameId = 300;
  // The limit comes from a callback, and the button stays out of sight until it is given a state.
  auto& button = qv().director.runningScene()->add<DealerButton>({.at = {640, 600}, .name = "dealer.button"},
                                                                 [] { return std::int64_t{500'000}; });
  EXPECT_FALSE(player.sees("dealer.button"));
  button.setState(DealerState::free);
  // One chip below the limit brings the tip instead of the popup. Exactly 500'000, further down,
  // is enough.
  qv().player.setMoney(499'999);
  player.tap("dealer.button");
  player.waitForTip(base::fill(poker::text("POKDENG", "LIMIT_DEALER_TIPS"), "500k"));
  EXPECT_FALSE(player.sees(DealerQueuePopup::kName));

  qv().player.setMoney(500'000);
  player.tap("dealer.button");
  player.wait(0.5s);
  ASSERT_TRUE(player.sees(DealerQueuePopup::kName));
  // Joined: the button and the popup offer to leave; the list reaches the open popup.
  button.onGrabReply(0);
  EXPECT_EQ(button.state(), DealerState::queued);
  EXPECT_EQ(player.reads("queue.action"), poker::text("POKDENG", "CANCEL_BE_DEALER"));
  button.showQueue({{0, "", 0}, {account().uid, userinfo("Me", 1), 500'000}});
  player.wait(0.2s);
  EXPECT_TRUE(player.sees("queue.row." + std::to_string(account().uid)));

  // Refused for money while queued: out of the queue, with the tip.
  button.onGrabReply(2);
  EXPECT_EQ(button.state(), DealerState::free);
  player.waitForTip(poker::text("POKDENG", "LEAK_MONEY_FOR_RESPONSE"));

  // A closed popup hears nothing more.
  player.tap("popup.close");
  player.wait(0.5s);
  // The button itself still accepts a state and a list after the popup has gone; neither may bring
  // the popup back.
  button.setState(DealerState::dealing);
  button.showQueue({{0, "", 0}});
  EXPECT_FALSE(player.sees(DealerQueuePopup::kName));
}

}  // namespace
}  // namespace room
