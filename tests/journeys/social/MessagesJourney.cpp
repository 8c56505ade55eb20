/*
 * Drives the messages popup with its two tabs, notices and mail, and counts the web calls each one
 * makes. Which tab opens first depends on noticePoint: a new guest lands on the notices, while the
 * shared helper clears the field first and so lands on the mail. Faults set before the popup opens
 * make a list empty, late or refused, and the tests then check the tips, the rows and whether the
 * list is asked for again.
 */
#include "app/Const.h"
#include "app/Events.h"
#include "journeys/social/SocialJourney.h"

namespace social_test {
namespace {

class MessagesJourney : public SocialJourney {
 protected:
  // On the messages, the notices having been read.
  void open() {
    player.signInAsGuest();
    // This has to come after signing in and before the tap, or the popup would open on the notices
    // and the mail would not be fetched yet.
    qv().consts.noticePoint = 0;
    tapAndSettle("hall.messages");
  }
};

TEST_F(MessagesJourney, ANewPlayerReadsTheNoticesFirstThenClaimsAReward) {
  player.signInAsGuest();
  EXPECT_TRUE(player.sees("badge.messages"));
  tapAndSettle("hall.messages");
  EXPECT_EQ(qv().consts.noticePoint, 0);
  EXPECT_EQ(callsOf("Msg-notice"), 1u);
  EXPECT_THAT(server.web.calls("Msg-messageByPage"), IsEmpty());
  EXPECT_EQ(player.all("notices.row").size(), 2u);

  tapAndSettle("messages.mailTab");
  EXPECT_EQ(server.web.calls("Msg-messageByPage"), (std::vector<Json>{{{"page", 1}}}));
  EXPECT_EQ(player.all("messages.claim").size(), 2u);
  // Reading the lists is not enough to end the newcomer state. It lasts until both rewards are
  // claimed, as the check after the second claim shows.
  EXPECT_TRUE(qv().consts.isnew);

  player.tap("messages.claim");
  player.waitFor("reward.ok");
  EXPECT_EQ(callsOf("Msg-receiveMessage"), 1u);
  EXPECT_EQ(qv().player.getMoney(), account().money);
  player.tap("reward.ok");
  player.wait(1s);
  player.tap("messages.claim");
  player.waitFor("reward.ok");
  player.tap("reward.ok");
  player.wait(1s);
  EXPECT_FALSE(player.sees("messages.claim"));
  EXPECT_FALSE(qv().consts.isnew);
  player.closePopups();
  EXPECT_FALSE(player.sees("badge.messages"));

  // The popup now opens on the mail because noticePoint is 0, so the notices need a tap. Each list
  // is fetched afresh for a new popup, which takes both counts from 1 to 2.
  tapAndSettle("hall.messages");
  tapAndSettle("messages.noticeTab");
  EXPECT_EQ(callsOf("Msg-notice"), 2u);
  EXPECT_EQ(callsOf("Msg-messageByPage"), 2u);
}

TEST_F(MessagesJourney, AnEmptyFirstPageSaysSoAndAsksNothingFurther) {
  server.web.faults["Msg-messageByPage"].reply = Reply(Json::object());
  open();
  EXPECT_TRUE(player.sees("list.empty"));
  scrollToEnd("messages.list");
  EXPECT_EQ(callsOf("Msg-messageByPage"), 1u);
}

TEST_F(MessagesJourney, ATimedOutFirstPageSaysThereIsNoMessageAndIsAskedForAgain) {
  // The fault applies to one request only, so returning to the tab gets the normal list. A failed
  // page must not count as loaded, or the second call would never be made.
  server.web.faults["Msg-messageByPage"] = {.error = 28, .times = 1};
  open();
  expectTip("HTTP", "TIMEOUT");
  EXPECT_TRUE(player.sees("list.empty"));
  tapAndSettle("messages.noticeTab");
  tapAndSettle("messages.mailTab");
  EXPECT_EQ(callsOf("Msg-messageByPage"), 2u);
  EXPECT_FALSE(player.sees("list.empty"));
}

TEST_F(MessagesJourney, AClaimTellsTheHallOnce) {
  open();
  int updates = 0;
  // The listener is added after the popup has opened, so updates from signing in are not counted.
  qv().bus.addListener(app::events::EVT_USERINFO_UPDATE, qv().lifetime, [&] { ++updates; });
  player.tap("messages.claim");
  player.waitFor("reward.ok");
  EXPECT_EQ(updates, 1);
}

TEST_F(MessagesJourney, AClaimThatComesAfterClosingStillPaysAndCelebrates) {
  open();
  server.web.faults["Msg-receiveMessage"].delay = 2s;
  player.tap("messages.claim");
  player.closePopups();
  player.waitFor("reward.ok");
  EXPECT_EQ(qv().player.getMoney(), account().money);
}

TEST_F(MessagesJourney, ARefusedNoticeListSaysSoAndIsAskedForAgain) {
  server.web.faults["Msg-notice"] = {.reply = Reply::refusal(3), .times = 1};
  player.signInAsGuest();
  tapAndSettle("hall.messages");
  expectTip("HTTP", "TIMEOUT");
  tapAndSettle("messages.mailTab");
  tapAndSettle("messages.noticeTab");
  EXPECT_EQ(callsOf("Msg-notice"), 2u);
  EXPECT_EQ(player.all("notices.row").size(), 2u);
}

}  // namespace
}  // namespace social_test
