/*
 * Checks the popups of a room: the player card, the friend request, the invitation list and the
 * sharing of a win. A test scripts the web replies and sets shared state such as the game id,
 * opens the popup, and then reads its widgets or the requests that the server recorded. The order
 * matters, because a popup shows what it finds when it opens. The recorded requests add up over a
 * test, so the later counts include earlier popups.
 */
#include "app/SignedIn.h"
#include "room/popups/AddFriendPopup.h"
#include "room/popups/GameSharePopup.h"
#include "room/popups/InviteFriendToPlayPop.h"
#include "room/popups/RoomUserInfoPopup.h"
#include "ui/ListView.h"

namespace room {
namespace {

using base::Json;

class RoomPopupsTest : public app::SignedIn {
 protected:
  void answer(const std::string& command, Json info) { server.web.faults[command] = {.reply = std::move(info)}; }

  // Removes earlier popups first, so that the names read afterwards belong to the new one. The
  // returned reference is good only until the next call.
  template <class Popup>
  Popup& open(auto... arguments) {
    qv().popups.removeAllPopup();
    Popup& popup = ui::show<Popup>(arguments...);
    player.wait(0.5s);
    return popup;
  }
};

TEST_F(RoomPopupsTest, TheCardOffersTheFriendButtonThatFits) {
  // An empty button name matches neither button in the loop, so both must be absent. That holds
  // for a Facebook friend, for status 2, for a reply without a status and for the player's own
  // card. The status may come as text or as a number.
  const struct {
    int uid;
    Json info;
    std::string button;
  } cases[] = {
      {7, {{"friend", "0"}}, "card.addFriend"},
      {7, {{"friend", 1}}, "card.removeFriend"},
      {7, {{"friend", 1}, {"fbFriend", 1}}, ""},
      {7, {{"friend", 2}}, ""},
      {7, {{"name", "Sari"}}, ""},
      {account().uid, {{"friend", 0}}, ""},
  };
  for (const auto& [uid, info, button] : cases) {
    answer("User-info", info);
    open<RoomUserInfoPopup>(uid);
    for (const char* name : {"card.addFriend", "card.removeFriend"}) {
      EXPECT_EQ(player.sees(name), button == name) << info.encode();
    }
  }
}

TEST_F(RoomPopupsTest, TheCardShowsThisGamesRecordAndGoldOnlyWhereItCounts) {
  answer("User-info", Json::decode(R"({"money": 15500, "gold": 250, "exp": 10, "icon": "NULL",
                                       "poker": {"10400": {"win": 2147483647, "lose": "2", "maxwin": 20000}}})"));
  qv().consts.isGoldShow = 1;
  qv().app.gameId = 10400;
  open<RoomUserInfoPopup>(7);
  EXPECT_EQ(player.reads("card.chips"), "15.5k");
  EXPECT_EQ(player.reads("card.gold"), "2.5");
  EXPECT_EQ(player.reads("card.level"), "LV.2");
  // 2147483647 wins and 2 losses make 2147483649, one more than 32 bits signed can hold by two, so
  // the sum needs a wider type. The losses come as text.
  EXPECT_EQ(player.reads("card.games"), "2147483649");
  EXPECT_EQ(player.reads("card.mostWon"), "20k");

  // The reply has no record for this game, so the count is 0, and the gold is hidden although
  // isGoldShow is still 1.
  qv().app.gameId = 400;
  open<RoomUserInfoPopup>(7);
  EXPECT_FALSE(player.sees("card.gold"));
  EXPECT_EQ(player.reads("card.games"), "0");

  server.web.faults["User-info"] = {.reply = sandbox::Reply::refusal(1)};
  open<RoomUserInfoPopup>(7);
  player.waitForTip(poker::text("COMMON", "REQUEST_DATA_FAIL"));
  // A refused request costs the card its data but not its use: the props can still be tapped.
  EXPECT_TRUE(player.canTap("card.prop.1"));
}

TEST_F(RoomPopupsTest, OnlyACardSentAwayByAutoPlayIsRemembered) {
  int closed = 0;
  // Ends the subscription with the test. Being declared after the counter, it is destroyed first,
  // so the listener never outlives what it refers to.
  const base::Lifetime listener;
  qv().bus.addListener(EVT_PLAYER_CARD_CLOSED, listener, [&] { ++closed; });
  // Closing by moveTop() sends no event, while hide() does.
  open<RoomUserInfoPopup>(7).moveTop();
  player.wait(0.5s);
  EXPECT_FALSE(qv().popups.isTopLevelPop());
  EXPECT_EQ(closed, 0);

  open<RoomUserInfoPopup>(7).hide();
  EXPECT_EQ(closed, 1);
}

TEST_F(RoomPopupsTest, AFriendRequestShowsTheNameAsItIsAndMayGoUnanswered) {
  open<AddFriendPopup>("[color=FF0000]", 7);
  EXPECT_EQ(player.reads("request.text"), "[color=FF0000] wants to be your friend");
  // The request goes away by itself, and silence is not reported to the server as a refusal.
  player.wait(5.6s);
  EXPECT_FALSE(qv().popups.isTopLevelPop());
  EXPECT_TRUE(server.web.calls("Friend-updateFriendStatus").empty());

  // The delay leaves time to see that agreeing shows no spinner while the reply is under way.
  server.web.faults["Friend-updateFriendStatus"] = {.reply = sandbox::Reply::refusal(2), .delay = 1s};
  open<AddFriendPopup>("Sari", 7);
  player.tap("request.agree");
  EXPECT_FALSE(qv().loading.isVisible());
  player.waitForTip(poker::text("FRIEND", "FRIEND_LIMIT_OTHER"));
  open<AddFriendPopup>("Budi", 8);
  player.tap("request.refuse");
  player.wait(0.2s);
  EXPECT_EQ(server.web.calls("Friend-updateFriendStatus"),
            (std::vector<Json>{{{"fid", 7}, {"status", 1}}, {{"fid", 8}, {"status", 2}}}));
}

TEST_F(RoomPopupsTest, UpToFiftyCanBeInvitedAndTheirTicksOutlastScrolling) {
  Json people = Json::array(), expected = Json::array();
  // Sixty are offered but fifty is the most. The first tap on the button for all ticks 1 to 50 and
  // the second clears them, so sending then only gives a tip.
  for (int uid = 1; uid <= 60; ++uid) people.push({{"uid", uid}});
  for (int uid = 2; uid <= 49; ++uid) expected.push(uid);
  answer("Goldroom-getPushPeople", people);
  open<InviteFriendToPlayPop>();
  player.tap("invite.all");
  player.wait(0.2s);
  player.tap("invite.all");
  player.tap("invite.send");
  player.waitForTip(poker::text("INVITEPLAY", "NO_SELECT"));

  player.tap("invite.all");
  player.tap("invite.player.1");
  player.all<ui::ListView>().front()->jumpToEnd();
  // This tap has to remove a tick that was set while the row was out of view. Had the tick been
  // lost, the tap would set it and 50 would be sent; expected holds only 2 to 49.
  player.tap("invite.player.50");
  player.tap("invite.send");
  player.wait(0.5s);
  EXPECT_EQ(server.web.calls("Goldroom-push").at(0)["fids"], expected);
  EXPECT_TRUE(player.canTap("invite.send")) << "the server refuses a player who is at no table";

  // A reply that is no list is treated as an empty one.
  answer("Goldroom-getPushPeople", "nobody");
  open<InviteFriendToPlayPop>();
  EXPECT_TRUE(player.sees("invite.nobody"));
}

TEST_F(RoomPopupsTest, SharingAWinEarnsItsPointsOnceThePostIsMade) {
  phone.script().sharing = platform::Answer::Fail;
  open<GameSharePopup>(125'000);
  EXPECT_EQ(player.reads("share.amount"), "125k");
  EXPECT_EQ(player.reads("share.points"), "+10");
  player.tap("share.post");
  player.waitForTip(poker::text("GAMESHARE", "SHARE_FAILED"));
  // The points are requested only after the post has succeeded, so a failed one leaves no call
  // here.
  EXPECT_TRUE(server.web.calls("Share-reward").empty());

  phone.script().sharing = platform::Answer::Accept;
  player.tap("share.post");
  player.waitFor("reward.points");
  EXPECT_EQ(qv().player.getPoints(), 10);

  open<GameSharePopup>(125'000);
  // The points were earned by the previous post, so this one offers none.
  EXPECT_FALSE(player.sees("share.points"));
  player.tap("share.post");
  player.waitUntil([] { return !qv().popups.isTopLevelPop(); });
  // All three posts made this call, the failed one included, but only one was rewarded.
  EXPECT_EQ(server.web.calls("Share-winMoneyShare").size(), 3u);
  EXPECT_EQ(server.web.calls("Share-reward").size(), 1u);
}

}  // namespace
}  // namespace room
