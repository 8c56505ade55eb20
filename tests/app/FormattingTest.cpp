/*
 * Checks the texts and addresses the app derives from raw values: money, gold, names, experience
 * and pictures. Most money, name and level cases call functions that need no running app. The gold
 * case launches a world per market because its result depends on the market and the current game
 * id. The address cases use a signed-in player, since the image host is read from the player and
 * has to be set before an address is asked for.
 */
#include "app/MoneyUtil.h"
#include "app/NameUtil.h"
#include "app/SignedIn.h"
#include "app/UserInfo.h"
#include "app/Util.h"
#include "app/player/PlayerLevel.h"
#include "app/views/Avatar.h"
#include "base/Url.h"

namespace app {
namespace {

using namespace MoneyUtil;

TEST(Money, IsAbbreviatedAndGrouped) {
  // The unit changes slightly before the round number: 999400 is still 999.4k, but 999600 is
  // already 1.0m. Trillions are the last unit, so larger amounts are grouped with commas instead,
  // and a negative amount is not abbreviated.
  const std::pair<std::int64_t, const char*> cases[] = {
      {999, "999"},      {1000, "1k"},        {1234, "1.2k"},       {999400, "999.4k"},    {999600, "1.0m"},
      {2500000, "2.5m"}, {999700000, "1.0b"}, {1234567890, "1.2b"}, {5000000000000, "5t"}, {1234000000000000, "1,234t"},
      {-5000, "-5000"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(splitCoinFormat(amount), text);
  EXPECT_EQ(splitMoney(9999), "9999");
  EXPECT_EQ(splitMoney(15500), "15.5k");
  EXPECT_EQ(splitMoneyFormat(1234), "1.234k");
  EXPECT_EQ(splitMoneyFormat2(2500000), "2.5M");
  EXPECT_EQ(splitMoneyForThree(-123456), "-123,456");
  // The true flag marks an amount in hundredths: 123450 is 1,234.50, shown without its last zero.
  EXPECT_EQ(splitMoneyForThree({123450, true}), "1,234.5");
  // The smallest 64-bit value has no positive counterpart, so its digits cannot be had by simply
  // negating it.
  EXPECT_EQ(splitMoneyForThree({INT64_MIN, true}), "-92,233,720,368,547,758.08");
}

TEST(Money, GoldIsDividedInGoldGamesButNeverInIndonesia) {
  for (const auto& [market, inGoldGame] : {std::pair{"th", "0.05"}, {"id", "5"}}) {
    support::World phone({.market = market});
    phone.launch();
    EXPECT_EQ(formatGold(5).text(), "5");
    EXPECT_EQ(formatGold(5, GoldForm::always).text(), inGoldGame);
    // A gold game's id makes the default form divide as GoldForm::always does; in the "id" market
    // neither divides.
    qv().app.gameId = 10400;
    EXPECT_EQ(formatGold(5).text(), inGoldGame);
  }
}

TEST(Names, AreCutByWidthAndNeverInsideACharacter) {
  // The dots count towards the width: thirteen letters become nine plus three dots to fit twelve.
  EXPECT_EQ(NameUtil::getShortName("abcdefghijkl", 12), "abcdefghijkl");
  EXPECT_EQ(NameUtil::getShortName("abcdefghijklm", 12), "abcdefghi...");
  // An é counts for more than one, or seven of them would fit into twelve.
  EXPECT_EQ(NameUtil::getShortName("ééééééé", 12), "ééééé...");
  // The stray first byte begins no valid character and is dropped.
  EXPECT_EQ(NameUtil::getShortName("\xE0ＡＢＣＤ", 7), "ＡＢ...");
}

TEST(Names, OfOtherPlayersAreOneLineAndTheirPicturesNoLongerThanAnyAddress) {
  const std::string name = "ก\n" + std::string(100, 'n');
  // The prefix is 18 bytes long, so this address has exactly the permitted length. One byte more
  // and the picture is dropped whole, because a shortened address would name something else.
  const std::string icon = "https://a.example/" + std::string(UserInfo::kMostIconBytes - 18, 'p');
  const UserInfo user = UserInfo::from({{"nickName", name}, {"icon", icon}});
  EXPECT_EQ(user.nickName, "ก " + std::string(UserInfo::kMostNameCharacters - 2, 'n'));
  EXPECT_EQ(user.icon, icon);
  EXPECT_EQ(UserInfo::from({{"icon", icon + "p"}}).icon, "");
}

TEST(Levels, FollowTheExperienceTable) {
  // Level 1 runs from 0 to 10 experience, so 9 is 0.9 of the way and 10 starts level 2. Below zero
  // counts as the start, and level 60 stays at full progress far beyond its threshold.
  const std::tuple<std::int64_t, int, double> cases[] = {
      {-1, 1, 0}, {9, 1, 0.9}, {10, 2, 0}, {645000, 60, 0}, {9000000, 60, 1}};
  for (const auto& [exp, level, progress] : cases) {
    EXPECT_EQ(PlayerLevel::of(exp).level, level) << exp;
    EXPECT_DOUBLE_EQ(PlayerLevel::of(exp).progress, progress) << exp;
  }
}

using Addresses = SignedIn;

TEST_F(Addresses, AnIconIsJoinedToTheImageHostUnlessItIsAWebAddress) {
  qv().player.setImgUrl("http://img/");
  EXPECT_EQ(Util::getIconUrl("a.png"), "http://img/a.png");
  EXPECT_EQ(Util::getIconUrl("https://else/a.png"), "https://else/a.png");
  qv().player.setImgUrl("http://127.0.0.1:81");
  // The joining slash keeps the @ inside the path; without it the image host would become a user
  // part and the icon would name the host.
  EXPECT_EQ(Util::getIconUrl("@169.254.169.254/a.png"), "http://127.0.0.1:81/@169.254.169.254/a.png");
  EXPECT_EQ(Util::getIconUrl("http://127.0.0.1:81/up/7.png"), "http://127.0.0.1:81/up/7.png");
  // Another player's picture may not send the table to a private host, nor hide a host in a user part.
  EXPECT_EQ(Util::getIconUrl("http://127.0.0.1:82/a.png"), "");
  EXPECT_EQ(Util::getIconUrl("http://192.168.0.1/a.png"), "");
  // The backslash keeps this from counting as a web address, so it is joined as a path.
  EXPECT_EQ(Util::getIconUrl("https://a\\@evil/"), "http://127.0.0.1:81/https://a\\@evil/");
  // 0177 is octal for 127, another spelling of the loopback host.
  EXPECT_EQ(Util::getIconUrl("http://0177.0.0.1:81/a.png"), "");
}

TEST_F(Addresses, ASocialPlayersPictureFollowsTheRuleOfEveryPlayersPicture) {
  qv().player.setImgUrl("http://127.0.0.1:81");
  const auto social = [](std::string_view icon) { return Avatar::addressOf(icon, 1, Avatar::IconRule::socialIfLid1); };
  EXPECT_EQ(social("https://pics.example.com/a.png"), "https://pics.example.com/a.png");
  EXPECT_EQ(social("http://127.0.0.1:81/up/7.png"), "http://127.0.0.1:81/up/7.png");
  // Two of these spell loopback differently: [::0:1] is ::1, and %31%32%37 is 127 percent-encoded.
  for (const char* hostile : {"http://127.0.0.1:8080/admin", "http://169.254.169.254/latest/meta-data/",
                              "http://[::0:1]/", "http://%31%32%37.0.0.1/", "file:///etc/passwd"}) {
    EXPECT_EQ(social(hostile), "") << hostile;
  }
}

TEST_F(Addresses, AGuestsIconStaysBelowTheImageHost) {
  qv().player.setImgUrl("http://img.example.com");
  for (const char* icon : {".evil.com/a.png", ":8080/a.png", "@evil.com/a.png", "/a.png"}) {
    // Joined without a slash, these icons would lengthen the host name, change its port or turn it
    // into a user part, so only the origin is compared.
    EXPECT_EQ(base::originOf(Avatar::addressOf(icon, 2, Avatar::IconRule::socialIfLid1)), "http://img.example.com")
        << icon;
  }
  EXPECT_EQ(Avatar::addressOf("head/7.png", 2, Avatar::IconRule::socialIfLid1), "http://img.example.com/head/7.png");
  // An image host that is no web address makes a host of the icon's own first part: there is no picture then.
  qv().player.setImgUrl("http://");
  for (const char* icon : {"%2e%2e/%2e%2e/admin", "//evil.example/a.png", "evil.example/a.png"}) {
    EXPECT_EQ(Avatar::addressOf(icon, 2, Avatar::IconRule::socialIfLid1), "") << icon;
    EXPECT_EQ(Util::getIconUrl(icon), "") << icon;
  }
}

TEST_F(Addresses, OnlyWebAndStoreLinksAreOpened) {
  for (const char* link :
       {"https://a/b", "market://details?id=x", "file:///etc/passwd", "--help", "market://a b", ""}) {
    Util::openLink(link);
  }
  EXPECT_THAT(phone.ports.opener.opened, testing::ElementsAre("https://a/b", "market://details?id=x"));
}

}  // namespace
}  // namespace app
