/*
 * Holds web replies back with server faults and checks what they still do when they arrive late.
 * Three tests go through a shared helper that taps a button, closes the popups and waits until the
 * delayed reply has landed, then look for the tip, balance or counter. The remaining test overlaps
 * two requests for the same record, so that the older one is answered last.
 */
#include "app/Const.h"
#include "app/Routes.h"
#include "journeys/social/SocialJourney.h"
#include "protocol/messages/Room.h"

namespace social_test {
namespace {

// Replies that come after their popup has closed change the record and show their tips, and draw nothing.
class LateRepliesJourney : public SocialJourney {
 protected:
  // The delay is set before the tap so that it already applies when the request goes out. The
  // reply is due after 2 s and the wait lasts 3 s, so it has landed on return, with the popups
  // long closed.
  void closeBeforeTheReply(std::string_view command, std::string_view button) {
    server.web.faults[std::string(command)].delay = 2s;
    player.tap(button);
    player.closePopups();
    player.wait(3s);
  }
};

TEST_F(LateRepliesJourney, AGiftBoughtAtATableIsPaidAndAnnouncedAfterTheShopHasClosed) {
  player.signInAsGuest();
  qv().routes.openGiftShop({.clickUid = account().uid});
  player.wait(1s);
  closeBeforeTheReply("Gift-buy", "gifts.buy");
  expectTip("GIFTMALL", "BUYSUCCESS");
  EXPECT_EQ(qv().player.getMoney(), 50'000 - 500);
  EXPECT_EQ(server.game.received<protocol::CommonBroadcast>().size(), 1u);
}

TEST_F(LateRepliesJourney, ChipsClaimedFromAFriendCountAfterTheFriendsHaveClosed) {
  player.signInAsGuest();
  const int own = account().uid;
  OtherPhone budi(server, "budi phone");
  budi.call("Friend-updateFriendStatus", {{"fid", own}, {"status", 0}});
  tapAndSettle("hall.friends");
  tapAndSettle("friends.inboxTab");
  player.tap("inbox.agree");
  player.wait(1s);
  budi.call("Friend-giveMoney", {{"fid", own}});
  tapAndSettle("friends.listTab");
  tapAndSettle("friends.inboxTab");
  closeBeforeTheReply("Friend-acceptMoney", "inbox.claim");
  player.waitFor("reward.ok");
  // A guest starts with 50,000, and the friend's gift adds 500.
  EXPECT_EQ(qv().player.getMoney(), 50'500);
  EXPECT_EQ(qv().consts.acceptMoney, 0);
}

TEST_F(LateRepliesJourney, AnOwnRecordAskedForEarlierButAnsweredLaterLeavesTheNewerBalances) {
  player.signInAsGuest();
  player.wait(1s);
  server.web.faults["User-info"].delay = 5s;
  qv().player.requestUserInfo();
  player.wait(1s);
  // With the fault gone, the second request is answered without the delay and overtakes the first.
  // The 6 s wait below outlasts the slow reply, which must not overwrite 70,000 and 30.
  server.web.faults.clear();
  account().money = 70'000;
  account().gold = 30;
  qv().player.requestUserInfo();
  player.wait(6s);
  EXPECT_EQ(qv().player.getMoney(), 70'000);
  EXPECT_EQ(qv().player.getGold(), 30);
}

TEST_F(LateRepliesJourney, AFeedbackScreenshotUploadedAfterClosingIsStillSent) {
  player.signInAsGuest();
  tapAndSettle("hall.feedback");
  player.type("feedback.input", "Late");
  player.pressBack();
  closeBeforeTheReply("Feedback-tell", "feedback.submit");
  EXPECT_EQ(callsOf("Feedback-tell"), 1u);
  expectTip("FEEDBACK", "SUBMITSUCCESS");
}

}  // namespace
}  // namespace social_test
