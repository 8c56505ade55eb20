/*
 * Opens the player card through its route and checks what it shows for different records, openers
 * and games, and what its buttons send. Most tests prepare a second account or a forced User-info
 * reply, open the card, and read its named nodes. The friend buttons are followed through to the
 * web call, the tip and the bus event, including when the card closes before the reply.
 */
#include "app/Const.h"
#include "app/Events.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "engine/Sprite.h"
#include "journeys/social/SocialJourney.h"
#include "ui/HeaderNode.h"
#include "ui/Res.h"

namespace social_test {
namespace {

class PlayerCardJourney : public SocialJourney {
 protected:
  // The avatar is inert unless the caller asks otherwise, so tests that leave the argument out
  // also get a card without the enlarge control.
  void openCard(int uid, app::CardAvatar avatar = app::CardAvatar::inert) {
    qv().routes.openPlayerCard(uid, avatar);
    player.wait(1s);
  }
};

TEST_F(PlayerCardJourney, TheCardShowsThePlayersRecordAndLevel) {
  player.signInAsGuest();
  sandbox::Account& other = someoneElse("Budi");
  other.money = 1'250'000, other.point = 320, other.exp = 15, other.gender = 1;
  // One entry makes the card read "1 game", and its first two numbers, 12 and 8, add up to the 20
  // rounds shown.
  other.poker = {{700, {12, 8, 15'500}}};
  openCard(other.uid);

  // Only the latest call is examined, as User-info may have been asked for before the card was
  // opened.
  const Json asked = server.web.calls("User-info").back();
  EXPECT_EQ(asked["other_uid"].asInt(), other.uid);
  EXPECT_EQ(asked["field"].size(), 17u);
  EXPECT_EQ(player.reads("card.id"), "ID:" + std::to_string(other.uid));
  EXPECT_EQ(player.reads("card.name"), "Budi");
  EXPECT_EQ(player.reads("card.chips"), "1.2m");
  EXPECT_EQ(player.reads("card.points"), "320");
  EXPECT_EQ(player.reads("card.level"), "LV.2");
  EXPECT_EQ(player.reads("card.games"), "1 game");
  EXPECT_EQ(player.reads("card.rounds"), "20");
  EXPECT_FALSE(player.sees("card.gold"));
  EXPECT_FALSE(player.sees("card.enlarge"));
  EXPECT_TRUE(player.sees("card.addFriend"));
}

TEST_F(PlayerCardJourney, AnAvatarOpensTheLargePictureOnlyWhenTheOpenerAskedForIt) {
  player.signInAsGuest();
  const sandbox::Account& other = someoneElse();
  openCard(other.uid, app::CardAvatar::enlarges);
  player.tap("card.enlarge");
  player.waitFor("header.picture");
  // A tap on the picture itself must leave it open. The later tap near the corner closes it, and
  // only it, so the card beneath is still there.
  player.tap("header.picture");
  player.wait(0.5s);
  EXPECT_TRUE(player.sees("UserHeader"));
  player.tapAt({40, 40});
  player.wait(0.5s);
  EXPECT_FALSE(player.sees("UserHeader"));
  EXPECT_TRUE(player.sees("PlayerCard"));
}

TEST_F(PlayerCardJourney, ASocialPlayersPictureComesOnlyFromAPublicHost) {
  player.signInAsGuest();
  const sandbox::Account& other = someoneElse();
  // These hosts are not public, each written in a different way: a link-local address, loopback in
  // octal, loopback in shortened IPv6, loopback with percent escapes, and a .local name with a
  // trailing dot. Comparing the plain text of the host would miss several of them.
  const std::string hostile[] = {"http://169.254.169.254/latest/meta-data/", "http://0177.0.0.1:8080/admin",
                                 "http://[::0:1]:8080/admin", "http://%31%32%37.0.0.1:8080/admin",
                                 "http://printer.local./a.png"};
  const std::string open = "https://pics.example.com/budi.png";
  for (const std::string& icon : hostile) {
    server.web.faults["User-info"].info = {{"lid", 1}, {"icon", icon}, {"gender", 1}};
    openCard(other.uid);
    auto& avatar = dynamic_cast<ui::HeaderNode&>(player.waitFor("card.avatar"));
    // Gender 1 selects the man's default picture, which stands in when the icon is turned down.
    EXPECT_EQ(avatar.getBgSprite().picture().name(), Res::Common_default_man) << icon;
    player.closePopups();
  }
  server.web.faults["User-info"].info = {{"lid", 1}, {"icon", open}};
  openCard(other.uid);

  // The default picture alone would not prove that nothing was fetched, so the phone's recorded
  // requests are searched too. Finding the public address among them shows that the record does
  // catch picture downloads.
  std::vector<std::string> fetched;
  for (const platform::HttpRequest& request : phone.ports.http.requests()) fetched.push_back(request.url);
  EXPECT_THAT(fetched, testing::Contains(open));
  for (const std::string& icon : hostile) EXPECT_THAT(fetched, testing::Not(testing::Contains(icon)));
}

TEST_F(PlayerCardJourney, AskingAndRemovingAFriendSayHowItWentEvenAfterTheCardHasClosed) {
  player.signInAsGuest();
  const sandbox::Account& bot = *server.accounts.bots(account().market()).front();
  openCard(bot.uid);
  player.tap("card.addFriend");
  expectTip("FRIEND", "ADD_FRIEND_SUCCESS");
  EXPECT_FALSE(player.sees("card.addFriend"));
  // Status 0 is what the add button sends. The whole parameter object is compared, so an extra or
  // missing key would fail as well.
  EXPECT_EQ(server.web.calls("Friend-updateFriendStatus").back(),
            (Json{{"gameid", 0}, {"fid", bot.uid}, {"status", 0}}));

  player.closePopups();
  openCard(bot.uid);
  int deleted = 0;
  qv().bus.addListener(app::events::EVT_DELETE_FRIEND, qv().lifetime, [&] { ++deleted; });
  server.web.faults["Friend-updateFriendStatus"].delay = 2s;
  player.tap("card.removeFriend");
  // The button goes at once, while the reply is still 2 s away, so it cannot be tapped twice. The
  // tip and the single event come later, after the card has closed.
  EXPECT_FALSE(player.sees("card.removeFriend"));
  player.closePopups();
  expectTip("FRIEND", "REMOVE_FRIEND_SUCCESS");
  EXPECT_EQ(deleted, 1);
}

TEST_F(PlayerCardJourney, GoldShowsOnlyInAGoldGameBeyondTheGoldLobby) {
  player.signInAsGuest();
  const sandbox::Account& other = someoneElse();
  qv().consts.isGoldShow = 1;
  // Id 10000 is the edge: gold stays hidden there and shows at 10400, while 0 and 700 lie below
  // it. isGoldShow is on throughout, so the game id alone decides.
  for (const auto& [gameId, shown] : {std::pair{0, false}, {700, false}, {10000, false}, {10400, true}}) {
    qv().app.gameId = gameId;
    openCard(other.uid);
    EXPECT_EQ(player.sees("card.gold"), shown) << gameId;
    player.closePopups();
  }
}

TEST_F(PlayerCardJourney, ACardWithoutAnIdAsksNobodyForFriendship) {
  player.signInAsGuest();
  // The reply has no uid. The button is still offered, but tapping it must not fall back on the
  // 12345 the card was opened with.
  server.web.faults["User-info"].reply = Reply(Json{{"name", "Nobody"}, {"friend", 0}});
  openCard(12345);
  player.tap("card.addFriend");
  player.wait(1s);
  EXPECT_THAT(server.web.calls("Friend-updateFriendStatus"), IsEmpty());
}

TEST_F(PlayerCardJourney, ARefusedOrEmptyReplyOpensNoCard) {
  player.signInAsGuest();
  server.web.faults["User-info"].reply = Reply::refusal(5);
  openCard(12345);
  expectTip("COMMON", "REQUEST_DATA_FAIL");
  server.web.faults["User-info"].reply = Reply(Json());
  openCard(12345);
  // No popup is closed between the two attempts, so this one check covers both the refused reply
  // and the null one.
  EXPECT_FALSE(player.sees("PlayerCard"));
}

}  // namespace
}  // namespace social_test
