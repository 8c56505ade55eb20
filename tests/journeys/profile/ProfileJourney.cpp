/*
 * Plays through the profile popup: chips sent to another player, statistics, gold, VIP and gift,
 * and changes of name and gender. Each journey prepares the sandbox account, the client's player
 * or a server fault, opens the profile from the hall, and compares the screen with the calls that
 * reached the server. Statistics come with the "User-info" reply, so the account's records are set
 * before the profile opens. Edits go out as "User-update" calls, and a failed one leaves the old
 * name in place.
 */
#include "ProfileJourney.h"

#include "app/Const.h"
#include "app/Events.h"
#include "app/Routes.h"
#include "ui/Res.h"

namespace profile_test {
namespace {

using testing::HasSubstr;

class NamingJourney : public ProfileJourney {
 protected:
  // The back button ends the edit; there is no confirm button to tap. Callers check the tip or the
  // sent call afterwards.
  void rename(std::string_view name) {
    player.type("profile.name", name);
    player.pressBack();
    player.wait(0.3s);
  }
};

TEST_F(ProfileJourney, ANewPlayerSendsChipsToAnotherPlayer) {
  sandbox::Account& other = server.accounts.add("another phone");
  openAsGuest();
  EXPECT_EQ(player.reads("profile.id"), base::fill("ID:%s", account().uid));
  EXPECT_EQ(player.reads("profile.chips"), "50,000");
  EXPECT_TRUE(player.sees("profile.noGames"));

  player.tap("profile.transfer");
  EXPECT_FALSE(player.sees("profile.id"));
  tapAndSettle("transfer.choose");
  player.type("choose.id", std::to_string(other.uid));
  tapAndSettle("choose.find");
  tapAndSettle("choose.ok");
  // The amount counts thousands: 10 takes the player from 50,000 to 40,000 chips, while the other
  // account ends at 9,500 rather than 10,000.
  player.type("transfer.amount", "10");
  tapAndSettle("transfer.ok");
  tapAndSettle("confirm.ok");

  EXPECT_EQ(other.money, 9'500);
  reopen();
  EXPECT_EQ(player.reads("profile.chips"), "40,000");
}

TEST_F(ProfileJourney, TheStatisticsListTheMarketsGamesThatHaveARecord) {
  server.tables.listedGames.insert({500, 600, 1300});
  player.signInAsGuest();
  // The first two numbers add up to the rounds and the third is the biggest win: game 700 has 12 +
  // 8 = 20 rounds and 15,500, shown as 15.5k. All five records count in the totals, 0 + 2 + 20 + 1
  // + 2 = 25 rounds, though the list has rows for 700 and 400 alone.
  account().poker = {{400, {}}, {500, {1, 1, 5}}, {700, {12, 8, 15'500}}, {800, {1, 0, 9}}, {1300, {2, 0, 7}}};
  // The rows follow this order, not that of the records, so 700 precedes 400. An id given as text,
  // like "400", is matched as well.
  qv().player.setGameList(
      Json::decode(R"([{"gameid":700},{"gameid":1300},{"gameid":600},{"gameid":500},{"gameid":"400"}])"));
  tapAndSettle("hall.avatar");

  EXPECT_EQ(server.web.calls("User-info").back(), (Json{{"other_uid", account().uid}}));
  EXPECT_EQ(player.reads("profile.games"), "5 games");
  EXPECT_EQ(player.reads("profile.rounds"), "25");
  EXPECT_EQ(player.reads("profile.mostWon"), "15.5k");
  EXPECT_EQ(player.reads("profile.mostChips"), "50k");
  EXPECT_EQ(player.reads("profile.list"), "Gaple Rounds: 20 Biggest win: 15.5k Texas Hold'em Rounds: 0 Biggest win: 0");
  EXPECT_FALSE(player.sees("profile.noGames"));
}

TEST_F(ProfileJourney, RoundsOfAGameWithoutARowStillCountAsARecord) {
  player.signInAsGuest();
  account().poker = {{1300, {2, 1, 700}}};
  qv().player.setGameList(Json::decode(R"([{"gameid":1300},{"gameid":500}])"));
  tapAndSettle("hall.avatar");

  EXPECT_EQ(player.reads("profile.games"), "1 game");
  EXPECT_EQ(player.reads("profile.rounds"), "3");
  EXPECT_EQ(player.reads("profile.list"), "");
  // The note about having no games depends on the records, not on the rows: 2 + 1 = 3 rounds are
  // enough to hide it while the list is empty.
  EXPECT_FALSE(player.sees("profile.noGames"));
}

TEST_F(ProfileJourney, GoldVipAndGiftShowOnlyWhenThePlayerHasThem) {
  openAsGuest();
  EXPECT_EQ(player.reads("profile.gold"), "50");
  EXPECT_FALSE(player.sees("profile.vip"));
  qv().consts.isGoldShow = 0;
  qv().player.setVip(99);
  reopen();
  EXPECT_FALSE(player.sees("profile.gold"));
  EXPECT_TRUE(player.sees("profile.vip"));

  int wanted = 0;
  // Stands in for the gift shop. The id is set before the event is pushed, so a listener reads the
  // new gift.
  qv().routes.openGiftShop.set([&](const app::GiftShopRequest&) {
    qv().player.setGiftId(wanted);
    qv().bus.pushEvent(app::events::EVT_WEARGIFT);
  });
  // Gifts 404 and 0 show the plain icon and 3 a picture of its own; 0 comes last to show that the
  // plain icon returns after a real picture.
  for (const auto& [gift, plain] : {std::pair{404, true}, {3, false}, {0, true}}) {
    wanted = gift;
    tapAndSettle("profile.gift");
    EXPECT_EQ(pictureOf("profile.giftPicture") == Res::gift_icon, plain) << gift;
  }
}

TEST_F(NamingJourney, ANewNameIsSentAsTypedAndShowsEverywhere) {
  openAsGuest();
  const std::string first = account().name;
  player.tap("profile.edit");
  EXPECT_EQ(qv().director.focus(), &player.waitFor("profile.name"));
  rename("  ");
  expectTip("USERINFO", "INPUTERROR_EMPTY");
  // Seven Thai letters are 21 bytes in UTF-8 and are refused, while the 20 Latin letters below are
  // accepted, so the length is not counted in letters.
  rename("กขคงจฉช");
  expectTip("USERINFO", "INPUTERROR_LENGTH");
  EXPECT_EQ(player.reads("profile.name"), first);
  // Without the outer spaces this is the current name, so nothing is sent, just as for the two
  // refused names.
  rename(" " + first + " ");
  EXPECT_THAT(server.web.calls("User-update"), IsEmpty());

  rename("abcdefghijklmnopqrst");
  rename(" Sari ");
  // The server receives the spaces around " Sari " as typed; the hall shows the name without them.
  EXPECT_THAT(server.web.calls("User-update"),
              ElementsAre(changeOf("name", "abcdefghijklmnopqrst"), changeOf("name", " Sari ")));
  EXPECT_EQ(player.reads("hall.name"), "Sari");

  player.closePopups();
  tapAndSettle("rooms.gaple");
  tapAndSettle("mini.avatar");
  // The reply comes after the popups have closed, so the name at the table has to change without
  // the profile's help.
  server.web.faults["User-update"].delay = 3s;
  rename("Budi");
  player.closePopups();
  player.waitUntil([this] { return player.reads("mini.name") == "Budi"; });
}

TEST_F(ProfileJourney, TheBadgeTogglesTheGenderAndTheDefaultPicture) {
  player.signInAsGuest();
  // Fixes the starting point: the first tap sends 0 and shows the woman, the second sends 1 and
  // shows the man.
  qv().player.setGender(1);
  tapAndSettle("hall.avatar");
  tapAndSettle("profile.gender");
  EXPECT_EQ(pictureOf("profile.avatar"), Res::Common_default_woman);
  EXPECT_EQ(pictureOf("profile.genderSign"), Res::common_female_icon);
  tapAndSettle("profile.gender");
  EXPECT_EQ(pictureOf("profile.avatar"), Res::Common_default_man);
  EXPECT_THAT(server.web.calls("User-update"), ElementsAre(changeOf("gender", 0), changeOf("gender", 1)));
}

TEST_F(ProfileJourney, ASocialPlayerCanOnlyFetchTheAvatarAgain) {
  player.tap("login.social");
  player.waitFor("hall.avatar");
  player.signInAsGuest();
  tapAndSettle("hall.avatar");
  EXPECT_EQ(player.reads("profile.name"), account().name);
  EXPECT_FALSE(player.canTap("profile.name") || player.canTap("profile.gender") || player.sees("profile.camera"));

  const std::string address = "/img/" + account().icon;
  // Counted just before the tap, since showing the avatar may have downloaded it already.
  const auto downloads = server.web.calls(address).size();
  tapAndSettle("profile.refresh");
  EXPECT_EQ(server.web.calls(address).size(), downloads + 1);
  EXPECT_THAT(pictureOf("profile.avatar"), HasSubstr("headpics"));
}

TEST_F(NamingJourney, BadRepliesChangeNothing) {
  server.web.faults["User-info"].reply = Reply::refusal(1);
  openAsGuest();
  expectTip("COMMON", "REQUEST_DATA_FAIL");
  EXPECT_EQ(player.reads("profile.rounds"), "");

  // Fields of the wrong type and an extreme number must not spoil the rest. Game 400 has
  // 2147483647 + 2147483647 = 4294967294 rounds, more than a signed 32-bit integer holds.
  server.web.faults["User-info"].reply = Reply(Json::decode(
      R"({"gameNum": [], "maxwin": -9223372036854775808, "poker": {"700": 3, "400": {"win": 2147483647, "lose": 2147483647}}})"));
  reopen();
  EXPECT_THAT(player.reads("profile.list"), HasSubstr("4294967294"));

  const std::string name = account().name;
  // The flag says whether a tip is due: a refusal and a lost request bring one, while HTML and an
  // empty reply pass silently. The name stays the same in all four.
  const std::pair<WebFault, bool> cases[] = {{{.reply = Reply::refusal(1)}, true},
                                             {{.error = 28}, true},
                                             {{.body = "<html>"}, false},
                                             {{.reply = Reply()}, false}};
  for (const auto& [fault, tip] : cases) {
    server.web.faults["User-update"] = fault;
    rename("Sari");
    if (tip) expectTip("HTTP", "TIMEOUT");
    EXPECT_FALSE(player.sees("tip.text") || qv().loading.isVisible());
    EXPECT_EQ(qv().player.getName(), name);
    EXPECT_EQ(player.reads("profile.name"), name);
  }
}

}  // namespace
}  // namespace profile_test
