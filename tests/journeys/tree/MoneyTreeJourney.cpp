/*
 * Plays the money tree popup through a simulated player against a sandbox server, and compares
 * what the screen reads, which commands the server got and what the account holds. A test opens
 * the tree, taps coins, the can or friend rows, waits out the replies and flights, then looks at
 * all three. Requests are counted from a snapshot taken when the hall has settled, so the opening
 * of the tree itself counts as the first. Delays, refusals and odd replies are planted in the
 * server's faults before the tap that meets them. The waits are part of the checks: many land on
 * purpose between a reply and the end of its flight.
 */
#include <gmock/gmock.h>

#include "app/Events.h"
#include "app/MoneyUtil.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "features/tree/MoneyTreePopup.h"
#include "features/tree/TreeCoin.h"
#include "sandbox/web/MoneyTree.h"
#include "support/app/Journey.h"
#include "ui/NumberImage.h"

namespace {

using base::Json;
using sandbox::Reply;
using testing::ElementsAre;

// Signs in a guest and leaves the player in the hall with the tree still closed, so that a test
// can change the account or plant faults before the first tree request goes out.
class MoneyTreeJourney : public support::Journey {
 protected:
  explicit MoneyTreeJourney(const support::WorldOptions& options = {.market = "en"}) : Journey(options) {
    server.web.faults["Config-load"].info = {{"pop", Json::array()}};
    player.signInAsGuest();
    player.wait(1s);
    // Tallies the log by command name. What the hall asked for during sign-in is thus taken off
    // later, and a command it did not send starts from zero.
    for (const auto& entry : server.web.log()) ++before_[entry.name];
  }

  // Returns once the tree is shown and has at least one friend row. Tests that delay the own
  // tree's reply go through the route instead, since this would wait for the very thing they hold
  // back.
  void open(app::Currency currency = app::Currency::chips) {
    qv().routes.openMoneyTree(currency);
    player.waitFor("tree.shown");
    player.waitUntil([this] { return !player.all("tree.friend.row").empty(); });
    player.wait(0.5s);
  }
  // Gathers the coins that friends grew, on whichever tree is shown. Their field is "money" on the
  // gold tree as well. The pointers belong to the scene, so tests ask again after a coin was taken
  // instead of keeping an old list.
  std::vector<tree::TreeCoin*> friendCoins() {
    std::vector<tree::TreeCoin*> coins;
    for (auto* coin : player.all<tree::TreeCoin>()) {
      if (coin->field() == "money" && coin->isWithin(player.waitFor("tree.shown"))) coins.push_back(coin);
    }
    return coins;
  }
  // Finds the coin that is not a friend's by its field, such as "water" or "credit". A missing one
  // ends the test with an exception, so callers can use the reference without a check.
  tree::TreeCoin& special(std::string_view field) {
    for (auto* coin : player.all<tree::TreeCoin>()) {
      if (coin->field() == field && coin->isWithin(player.waitFor("tree.shown"))) return *coin;
    }
    throw std::runtime_error("no such coin");
  }
  // The index is not checked; the tests use 0 to 2, the three bots that are the guest's friends.
  sandbox::Account& bot(int index) { return *server.accounts.bots(sandbox::Market::en)[index]; }
  // Goes to a friend's tree and waits for its comparison cards. Call it from the own tree: cards
  // left from an earlier visit would satisfy the wait before the new tree has come.
  void visit(int uid) {
    player.tap(*player.waitFor(base::fill("tree.friend.%s", uid)).find("tree.friend.row"));
    player.waitFor("tree.vs.cards");
    player.wait(1s);
  }
  // Since the hall settled; it asks for the chip tree's red point itself.
  std::size_t sent(const std::string& command) { return server.web.calls(command).size() - before_[command]; }
  // Needs at least one call of the command in the log, because back() on an empty list is
  // undefined. Unlike sent(), it looks at the whole log, sign-in included.
  Json lastOf(const std::string& command) { return server.web.calls(command).back(); }

  // Calls per command up to the end of the constructor. sent() reads it with operator[], which
  // adds a zero for an unknown command, so sent() cannot be const.
  std::map<std::string, std::size_t> before_;
};

TEST_F(MoneyTreeJourney, TheOwnTreeShowsItsBalanceCoinsLevelAndWhereTheCoinsCameFrom) {
  // Set before opening, so that the tree's first replies already carry it.
  account().money = 5'432;
  open();
  for (const char* command : {"NewMoneyTree-basicInfo", "NewMoneyTree-friendRank", "NewMoneyTree-ownTreeInfo"}) {
    ASSERT_EQ(sent(command), 1u) << command;
    EXPECT_EQ(lastOf(command)["type"].asString(), "money") << command;
  }
  EXPECT_EQ(player.reads("tree.balance"), "5432");
  EXPECT_EQ(qv().player.getMoney(), 5'432);
  // The sandbox derives a tree's level from the uid, which gives 1 to 3. A uid of 7 has level 1 +
  // 7 % 3 = 2 and so reads "Lv.2" and "0/200".
  const int level = 1 + account().uid % 3;
  EXPECT_EQ(player.reads("tree.level"), base::fill("Lv.%s", level));
  EXPECT_EQ(player.reads("tree.exp"), base::fill("0/%s", 100 * level));
  EXPECT_TRUE(player.sees(base::fill("tree.trunk.%s", tree::trunkStage(level))));
  // Each of the three bot friends has grown one coin, worth 200 for each level of the grower's tree.
  ASSERT_EQ(friendCoins().size(), 3u);
  for (auto* coin : friendCoins()) {
    EXPECT_TRUE(coin->isEnabled());
    // The level that counts is the grower's, not the owner's: a grower with uid 8 has level 3, and
    // its coin is worth 600.
    EXPECT_EQ(coin->money(), 200 * (1 + server.accounts.at(coin->uid()).uid % 3));
  }
  EXPECT_EQ(special("water").face(), "0/5");
  EXPECT_FALSE(special("water").isEnabled());
  EXPECT_TRUE(player.sees("tree.dynamics.none"));
  EXPECT_TRUE(player.seesText(poker::text("MONEYTREE", "PRODUCE")));
  EXPECT_TRUE(player.sees("tree.can.dot"));
  // Three friends and the player's own row.
  EXPECT_EQ(player.all("tree.friend.row").size(), 4u);
  EXPECT_TRUE(player.sees("tree.guide"));
  // The guide goes away by itself; nothing is tapped in between.
  player.wait(5.5s);
  EXPECT_FALSE(player.sees("tree.guide"));
}

// Enters by the hall's own buttons instead of open(), because the badge and the way in are what is
// checked here.
TEST_F(MoneyTreeJourney, TheHallOpensTheMarkedTreeAndTheLuckyNumbers) {
  // The bots' coins wait on the own tree.
  EXPECT_TRUE(player.sees("badge.moneyTree"));
  player.tap("hall.moneyTree");
  player.waitFor("tree.shown");
  player.tap("tree.back");
  player.wait(1s);
  player.tap("hall.luckyNumber");
  player.waitFor("BigSurprisePopup");
}

TEST_F(MoneyTreeJourney, CollectingAFriendCoinCreditsTheServersAmountAndReloadsAfterTheFlight) {
  open();
  const std::int64_t before = account().money;
  // Amount and grower are read before the tap, since the coin leaves the tree once it is
  // collected.
  tree::TreeCoin& coin = *friendCoins()[0];
  const std::int64_t worth = coin.money();
  const int grower = coin.uid();
  player.tap(coin);
  player.wait(0.5s);
  const Json collected = lastOf("NewMoneyTree-giveOwnTree");
  EXPECT_EQ(collected["field"].asString(), "money");
  // The request names the coin by grower and amount together.
  EXPECT_EQ(collected["moneyinfo"], (Json{{"money", worth}, {"uid", grower}}));
  EXPECT_EQ(account().money, before + worth);
  EXPECT_FALSE(player.sees("tree.cover"));
  EXPECT_EQ(friendCoins().size(), 2u);
  // A second coin can be taken while the first one's coins still fly.
  player.tap(*friendCoins()[0]);
  player.wait(0.5s);
  EXPECT_EQ(sent("NewMoneyTree-giveOwnTree"), 2u);
  // Still the one request from the opening: two replies have come, but neither flight has ended.
  EXPECT_EQ(sent("NewMoneyTree-basicInfo"), 1u);
  // The reloads come when each flight has ended, some 2.8 s after its reply.
  player.wait(1.4s);
  // About 2.4 s after the first tap, so just short of the first flight's end.
  EXPECT_EQ(sent("NewMoneyTree-basicInfo"), 1u);
  // One request from the opening and one for each of the two flights make 3. The flights were
  // started half a second apart, so the limit has to leave room for the later one.
  player.waitUntil([this] { return sent("NewMoneyTree-basicInfo") == 3; }, 2s);
  EXPECT_EQ(sent("NewMoneyTree-ownTreeInfo"), 3u);
  EXPECT_EQ(sent("NewMoneyTree-friendRank"), 3u);
}

// The tree's own balance and the hall's header are one total: the hall shows the collected coin when the tree closes.
TEST_F(MoneyTreeJourney, TheHallShowsTheTotalThatACollectedCoinBrought) {
  account().money = 5'432;  // shown in full, so that any coin changes the text
  open();
  const std::int64_t before = account().money;
  const std::size_t asked = sent("NewMoneyTree-basicInfo");
  player.tap(*friendCoins()[0]);
  // A new basic info request marks the end of the flight. The balance on the screen changes only
  // with its reply, hence the second wait.
  player.waitUntil([this, asked] { return sent("NewMoneyTree-basicInfo") > asked; }, 10s);
  player.waitUntil([this] { return player.reads("tree.balance") == app::MoneyUtil::splitMoney(account().money); });
  // Without this the last comparison could pass with a total that had not changed at all.
  ASSERT_GT(account().money, before);
  player.tap("tree.back");
  // The hall is read after the popup has gone, so the text is what the closed tree left behind.
  player.waitUntil([] { return !qv().popups.isTopLevelPop(); });
  EXPECT_EQ(player.reads("hall.chips"), app::MoneyUtil::splitMoney(account().money));
}

TEST_F(MoneyTreeJourney, TheOwnRowOfTheFriendListShowsTheTotalThatACollectedCoinBrought) {
  account().money = 5'432;  // shown in full, so that any coin changes the text
  open();
  const std::string ownRow = base::fill("tree.friend.%s", account().uid);
  ASSERT_THAT(player.reads(ownRow), testing::HasSubstr("5432"));
  player.tap(*friendCoins()[0]);
  player.wait(0.5s);
  // The invitation opens over the tree while the coins still fly. Flight and reload have to run on
  // beneath it.
  player.tap("tree.invite");
  player.wait(4s);
  const std::string total = app::MoneyUtil::splitMoney(account().money);
  // Makes sure that the reload has landed, so that a stale row below cannot be blamed on a wait
  // that was too short.
  ASSERT_EQ(player.reads("tree.balance"), total);
  EXPECT_THAT(player.reads(ownRow), testing::HasSubstr(total));
}

TEST_F(MoneyTreeJourney, TheServerPaysWhatTheCoinHoldsWhateverTheClientSays) {
  open();
  tree::TreeCoin& coin = *friendCoins()[0];
  const std::int64_t worth = coin.money(), before = account().money;
  // Only the client's copy of the coin is changed. The account must still grow by the amount that
  // was read before.
  coin.setMoney(99'999'999);
  player.tap(coin);
  player.wait(0.5s);
  EXPECT_EQ(account().money, before + worth);
  // The coin is gone: taking it again is refused, and the own tree is asked for again.
  server.web.faults["NewMoneyTree-giveOwnTree"].reply = Reply::refusal(5);
  const std::size_t trees = sent("NewMoneyTree-ownTreeInfo");
  player.tap(*friendCoins()[0]);
  player.wait(0.5s);
  // The refusal asks for the tree at once, with no flight before it. The first coin's own reload
  // is not due yet, about one second after its tap, and so does not disturb the count.
  EXPECT_EQ(sent("NewMoneyTree-ownTreeInfo"), trees + 1);
  EXPECT_FALSE(player.sees("tree.cover"));
}

TEST_F(MoneyTreeJourney, AFriendsTreeComesWithTheComparisonAndACoinCanBeStolenOnce) {
  open();
  const sandbox::Account& friendOne = bot(0);
  visit(friendOne.uid);
  EXPECT_TRUE(player.sees("tree.home"));
  EXPECT_FALSE(player.sees("tree.ownInfo"));
  EXPECT_FALSE(player.sees("tree.ticker"));
  EXPECT_EQ(lastOf("NewMoneyTree-otherTreeInfo")["frienduid"].asInt(), friendOne.uid);
  // The other two bots and the player grew coins on this tree; the player's own may not be stolen.
  auto coins = friendCoins();
  ASSERT_EQ(coins.size(), 3u);
  // Checks each coin while sorting: it is enabled exactly when somebody other than the player grew
  // it. The two that are left can be stolen from.
  std::erase_if(coins, [this](tree::TreeCoin* coin) {
    EXPECT_EQ(coin->isEnabled(), coin->uid() != account().uid);
    return !coin->isEnabled();
  });
  ASSERT_EQ(coins.size(), 2u);
  tree::TreeCoin& coin = *coins[0];
  EXPECT_TRUE(coin.isEnabled());
  EXPECT_FALSE(special("water").isEnabled());
  const std::int64_t worth = coin.money(), before = account().money;
  player.tap(coin);
  player.wait(0.6s);
  // A steal takes a fifth in whole numbers. From a coin of 400 the thief gets 80, and its face
  // then reads 320.
  const std::int64_t taken = worth / 5;
  EXPECT_EQ(account().money, before + taken);
  EXPECT_EQ(coin.face(), std::to_string(worth - taken));
  EXPECT_FALSE(coin.find("tree.coin.steal"));
  // The coin stays enabled although its steal mark is gone, which is what lets the second tap
  // below reach the server.
  EXPECT_TRUE(coin.isEnabled());
  player.wait(3s);
  // One request for the visit and one when the stolen coins have landed.
  EXPECT_EQ(sent("NewMoneyTree-otherTreeInfo"), 2u);
  EXPECT_THAT(player.reads("tree.vs.me"), testing::HasSubstr(std::to_string(taken)));
  // A second steal of the same coin is refused, and the tree is asked for again.
  player.tap(coin);
  player.wait(0.5s);
  EXPECT_EQ(sent("NewMoneyTree-giveOtherTree"), 2u);
  EXPECT_EQ(account().money, before + taken);
  // The refused steal adds the third request within half a second, as no flight is waited for.
  EXPECT_EQ(sent("NewMoneyTree-otherTreeInfo"), 3u);

  player.tap("tree.home");
  player.wait(1s);
  EXPECT_TRUE(player.sees("tree.ownInfo"));
  EXPECT_FALSE(player.sees("tree.home"));
  // Going home shows the own tree without asking the server for it again.
  EXPECT_EQ(sent("NewMoneyTree-ownTreeInfo"), 1u);
}

TEST_F(MoneyTreeJourney, WateringGivesExperienceOnceADayAndFillsTheWaterCoin) {
  open();
  const int level = 1 + account().uid % 3;
  player.tap("tree.can");
  player.wait(0.2s);
  EXPECT_EQ(sent("NewMoneyTree-ownWaterTree"), 1u);
  // The dot goes as soon as the watering is sent, while the can is still being shown.
  EXPECT_FALSE(player.sees("tree.can.dot"));
  EXPECT_TRUE(player.sees("tree.watering.can"));
  player.wait(2.7s);
  EXPECT_FALSE(player.sees("tree.watering.can"));
  // One watering gives 20, so a tree of level 2 reads "20/200".
  EXPECT_EQ(player.reads("tree.exp"), base::fill("20/%s", 100 * level));
  // The bar fills by the share of the level's experience, a fifth at the most here.
  const engine::Node& bar = player.waitFor("tree.levelBar");
  // 20 of 100 is a fifth at level 1; at levels 2 and 3 the share is a tenth or less, so the bound
  // holds whichever uid the guest has.
  EXPECT_LE(bar.find("fill")->width(), bar.width() / 5);
  EXPECT_EQ(special("water").face(), "1/5");
  EXPECT_EQ(sent("NewMoneyTree-basicInfo"), 2u);
  player.tap("tree.can");
  player.waitForTip(poker::text("MONEYTREE", "COME_TOMORROW"));
  // The count stays at 1: the client itself turns the second tap down with the tip and sends
  // nothing.
  EXPECT_EQ(sent("NewMoneyTree-ownWaterTree"), 1u);

  // Friends water too: the fifth watering of the day fills the water coin, which the owner then collects.
  const sandbox::Account& friendOne = bot(0);
  visit(friendOne.uid);
  player.tap("tree.can");
  player.wait(3s);
  EXPECT_EQ(server.web.calls("NewMoneyTree-otherWaterTree").back()["frienduid"].asInt(), friendOne.uid);
  EXPECT_THAT(player.reads("tree.vs.me"), testing::HasSubstr(poker::text("MONEYTREE", "YOU_WATER_HIM") + "1"));
  // With fewer than five waterings the coin stays closed on the friend's tree too.
  EXPECT_FALSE(special("water").isEnabled());
}

TEST_F(MoneyTreeJourney, ASwitchOfTreeDropsTheWateringAndTheFlightAndLiftsTheCover) {
  open();
  const std::string exp = player.reads("tree.exp");
  player.tap("tree.can");
  player.wait(1s);
  // The switch comes one second into the watering, whose can would otherwise be seen for up to
  // about three.
  visit(bot(0).uid);
  EXPECT_FALSE(player.sees("tree.watering.can"));
  player.wait(3s);
  // The friend's water coin is untouched: the own tree's watering must not be drawn on the tree
  // that took its place.
  EXPECT_EQ(special("water").face(), "0/5");

  // A friend coin's flight, then a switch: the cover is down and the reloads of the flight never come.
  player.tap("tree.home");
  player.wait(1s);
  // Taken after the way home, so that requests caused by the watering above are not counted.
  const std::size_t infos = sent("NewMoneyTree-basicInfo");
  player.tap(*friendCoins()[0]);
  player.wait(0.5s);
  visit(bot(1).uid);
  EXPECT_FALSE(player.sees("tree.flying"));
  EXPECT_FALSE(player.sees("tree.cover"));
  player.wait(3s);
  EXPECT_EQ(sent("NewMoneyTree-basicInfo"), infos);

  // While a steal is on its way the cover keeps the player from switching trees.
  server.web.faults["NewMoneyTree-giveOtherTree"].delay = 2s;
  const std::size_t visits = sent("NewMoneyTree-otherTreeInfo");
  tree::TreeCoin* stealable = nullptr;
  // Takes the last enabled coin. The player's own coin on this tree is disabled and would not send
  // a steal.
  for (auto* coin : friendCoins()) {
    if (coin->isEnabled()) stealable = coin;
  }
  ASSERT_TRUE(stealable);
  player.tap(*stealable);
  player.wait(0.1s);
  EXPECT_TRUE(player.sees("tree.cover"));
  EXPECT_FALSE(player.canTap("tree.home"));
  player.wait(2.5s);
  // The reply has come after 2 s, but its flight is still going, so the tree has not been asked
  // for again.
  EXPECT_EQ(sent("NewMoneyTree-otherTreeInfo"), visits);
  player.wait(3s);
  // The flight is over by now, some 5.6 s after the tap: 2 s of delay and about 2.8 s of flying.
  // The cover is lifted and the one reload has gone out.
  EXPECT_FALSE(player.sees("tree.cover"));
  EXPECT_EQ(sent("NewMoneyTree-otherTreeInfo"), visits + 1);
}

TEST_F(MoneyTreeJourney, AFriendsTreeLandingDuringACoinsFlightOrBeforeAWateringsReplyTakesNothingOfThem) {
  open();
  // The credit coin's cover waits for its flight; a friend's tree asked for just before lands during it.
  server.web.faults["NewMoneyTree-otherTreeInfo"].delay = 1s;
  const std::size_t infos = sent("NewMoneyTree-basicInfo");
  // Taps the row directly, since visit() would wait for the cards and leave no time for the coin.
  player.tap(*player.waitFor(base::fill("tree.friend.%s", bot(0).uid)).find("tree.friend.row"));
  player.tap(special("credit"));
  player.wait(0.5s);
  EXPECT_TRUE(player.sees("tree.flying"));
  EXPECT_TRUE(player.sees("tree.cover"));
  player.waitFor("tree.vs.cards");
  EXPECT_FALSE(player.sees("tree.flying"));
  EXPECT_FALSE(player.sees("tree.cover"));
  player.wait(3s);
  // The dropped flight takes its reload with it, even after the time it would have needed.
  EXPECT_EQ(sent("NewMoneyTree-basicInfo"), infos);
  EXPECT_TRUE(player.canTap("tree.home"));

  // Back home, the own tree is watered while a friend's tree is on its way; the watering's reply comes after it.
  player.tap("tree.home");
  player.wait(1s);
  server.web.faults["NewMoneyTree-otherTreeInfo"].delay = 0.3s;
  // The friend's tree lands after 0.3 s and the watering's reply after 1 s, so the reply finds
  // another tree on the screen.
  server.web.faults["NewMoneyTree-ownWaterTree"].delay = 1s;
  player.tap(*player.waitFor(base::fill("tree.friend.%s", bot(1).uid)).find("tree.friend.row"));
  player.tap("tree.can");
  player.waitFor("tree.vs.cards");
  player.wait(0.5s);
  // Read in the gap between the two replies, when the friend's tree is shown and the watering is
  // still unanswered. The same texts must stand after it.
  const std::string theirs = player.reads("tree.exp"), theirWater = special("water").face();
  player.wait(3.5s);
  EXPECT_EQ(sent("NewMoneyTree-ownWaterTree"), 1u);
  EXPECT_FALSE(player.sees("tree.watering.can"));
  EXPECT_FALSE(player.sees("tree.expGain"));
  EXPECT_EQ(player.reads("tree.exp"), theirs);
  EXPECT_EQ(special("water").face(), theirWater);
}

TEST_F(MoneyTreeJourney, RepliesOfTheWrongShapeOrOrderAreIgnored) {
  // A friend's tree before the own tree, and one without its comparison, are not shown.
  server.web.faults["NewMoneyTree-ownTreeInfo"].delay = 3s;
  qv().routes.openMoneyTree(app::Currency::chips);
  player.waitUntil([this] { return !player.all("tree.friend.row").empty(); });
  player.tap(*player.waitFor(base::fill("tree.friend.%s", bot(0).uid)).find("tree.friend.row"));
  player.wait(1s);
  EXPECT_FALSE(player.sees("tree.shown"));
  player.wait(3s);
  EXPECT_TRUE(player.sees("tree.ownInfo"));
  // The reply is otherwise a normal one; its comparison is an empty list. The tree must stay the
  // own one.
  server.web.faults["NewMoneyTree-otherTreeInfo"].info = {{"vsInfo", Json::array()}};
  player.tap(*player.waitFor(base::fill("tree.friend.%s", bot(1).uid)).find("tree.friend.row"));
  player.wait(1s);
  EXPECT_FALSE(player.sees("tree.vs.cards"));
  EXPECT_FALSE(player.sees("tree.home"));

  // A basic info without the total leaves the balance as it was.
  const std::string balance = player.reads("tree.balance");
  // The coin is still paid on the server, but the reload after its flight brings no total. The
  // text has to stay, and the player's money must not fall to zero.
  server.web.faults["NewMoneyTree-basicInfo"].reply = Reply(Json{{"redPoint", 1}});
  player.tap(*friendCoins()[0]);
  player.wait(3.5s);
  EXPECT_EQ(player.reads("tree.balance"), balance);
  EXPECT_GT(qv().player.getMoney(), 0);

  server.web.faults["NewMoneyTree-otherTreeInfo"].reply = Reply::refusal(9);
  player.tap(*player.waitFor(base::fill("tree.friend.%s", bot(1).uid)).find("tree.friend.row"));
  // A refused visit is told to the player by a tip.
  player.waitForTip(poker::text("MONEYTREE", "NEED_UPDATE"));
}

TEST_F(MoneyTreeJourney, TheGoldTreeHasNoCanAndDrawsGoldAmountsWithTheirSuffix) {
  // Amounts are shown divided by a hundred: 1'250'000 is 12,500 and reads "12.5k", and a bot's 250
  // reads "2.5".
  account().gold = 1'250'000;
  for (int i = 0; i < 3; ++i) bot(i).gold = 250;
  open(app::Currency::gold);
  EXPECT_EQ(lastOf("NewMoneyTree-basicInfo")["type"].asString(), "gold");
  EXPECT_EQ(qv().player.getGold(), 1'250'000);
  EXPECT_EQ(player.reads("tree.balance"), "12.5k");
  EXPECT_FALSE(player.sees("tree.can"));
  EXPECT_FALSE(player.sees("tree.coin.water"));
  EXPECT_EQ(player.reads(base::fill("tree.friend.%s", bot(0).uid)).find("2.5") != std::string::npos, true);
  const auto coins = friendCoins();
  ASSERT_FALSE(coins.empty());
  // Gold is kept in hundredths: a coin of 50 for each level of the grower.
  auto* face = coins[0]->find("tree.coin.face");
  EXPECT_EQ(face->children()[0]->shownText(), coins[0]->face());
  // A coin outside the tree, because the grown ones are too small for the suffix: at level 3 a
  // coin holds 150, which is 1.5.
  tree::TreeCoin probe(tree::TreeKind::of(app::Currency::gold), {});
  probe.setFace(tree::TreeKind::of(app::Currency::gold).shown(1'250'000));
  EXPECT_EQ(probe.find("tree.coin.face")->children()[0]->shownText(), "12.5k");
  // A friend's gold tree has its way home too.
  visit(bot(0).uid);
  player.tap("tree.home");
  player.wait(1s);
  EXPECT_TRUE(player.sees("tree.ownInfo"));
  EXPECT_FALSE(player.sees("tree.home"));
}

TEST_F(MoneyTreeJourney, ACoinPaidForWhileItStillFliesReachesTheBalanceWhenTheTreeClosesOrSwitches) {
  // The two ways to lose a flight, one after the other on the same account. The second round opens
  // the tree anew.
  for (const bool closes : {true, false}) {
    SCOPED_TRACE(closes ? "closed" : "switched");
    open();
    player.tap(*friendCoins()[0]);
    // Coins that fly mean that the reply has come and the server has paid; only the balance's
    // reload is still to follow.
    player.waitUntil([this] { return player.sees("tree.flying"); });
    if (closes) {
      player.tap("tree.back");
    } else {
      visit(bot(0).uid);
    }
    player.wait(3s);
    // Leaving the tree stops the flight, so the client's total must get there without the flight's
    // end.
    EXPECT_EQ(qv().player.getMoney(), account().money);
    if (!closes) player.tap("tree.back");
    player.waitUntil([] { return !qv().popups.isTopLevelPop(); });
  }
}

TEST_F(MoneyTreeJourney, ACoinWhoseReplyComesAfterItsTreeHasGoneStillReachesTheBalance) {
  enum class Gone { closed, switched };
  // Each case takes the tree away between the coin's request and its reply.
  const struct {
    const char* name;
    bool steal;
    Gone gone;
  } cases[] = {{"collected, then closed", false, Gone::closed},
               {"stolen, then closed", true, Gone::closed},
               {"collected, as a friend's tree lands", false, Gone::switched}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    if (c.steal) visit(bot(0).uid);
    const char* command = c.steal ? "NewMoneyTree-giveOtherTree" : "NewMoneyTree-giveOwnTree";
    server.web.faults[command].delay = 2s;
    tree::TreeCoin* coin = nullptr;
    for (auto* candidate : friendCoins()) {
      // On a friend's tree the player's own coin is disabled, so a steal needs this choice; on the
      // own tree any coin will do.
      if (candidate->isEnabled()) coin = candidate;
    }
    ASSERT_TRUE(coin);
    // The friend's tree has to be asked for before the coin is tapped, as the cover then keeps the
    // rows out of reach. It lands after 0.5 s, well ahead of the coin's reply at 2 s.
    if (c.gone == Gone::switched) {
      server.web.faults["NewMoneyTree-otherTreeInfo"].delay = 0.5s;
      player.tap(*player.waitFor(base::fill("tree.friend.%s", bot(1).uid)).find("tree.friend.row"));
    }
    const std::int64_t before = account().money;
    player.tap(*coin);
    if (c.gone == Gone::closed) {
      player.wait(0.5s);
      player.tap("tree.back");
    }
    player.wait(4s);
    // Proves that the server did pay; otherwise equal totals would say nothing about the late
    // reply.
    ASSERT_GT(account().money, before);
    EXPECT_EQ(qv().player.getMoney(), account().money);
    // A delay would stay in force for the following cases. This also drops the fault that the
    // fixture set for "Config-load".
    server.web.faults.clear();
    if (c.gone == Gone::switched) player.tap("tree.back");
    player.waitUntil([] { return !qv().popups.isTopLevelPop(); });
  }
}

TEST_F(MoneyTreeJourney, AClosingThatDropsTheBalanceAfterALandedCoinStillBringsTheBalanceToTheHall) {
  open();
  const std::int64_t before = account().money;
  const std::size_t asked = sent("NewMoneyTree-basicInfo");
  // Planted after the opening, whose own basic info must come at normal speed.
  server.web.faults["NewMoneyTree-basicInfo"].delay = 2s;
  player.tap(*friendCoins()[0]);
  // The request has gone out, so the coin has landed, but its reply is 2 s away. The tree closes
  // in that gap.
  player.waitUntil([this, asked] { return sent("NewMoneyTree-basicInfo") > asked; }, 10s);
  player.tap("tree.back");
  player.wait(3s);
  ASSERT_GT(account().money, before);
  EXPECT_EQ(qv().player.getMoney(), account().money);
}

TEST_F(MoneyTreeJourney, ClosingAsksTheHallForTheRedPointOnceAndDropsLateReplies) {
  int pulls = 0;
  qv().bus.addListener(app::events::PULL_MONEY_TREE_REDPOINT, qv().lifetime, [&pulls] { ++pulls; });
  server.web.faults["NewMoneyTree-ownTreeInfo"].delay = 2s;
  // The tree is closed after one second, before its own reply at 2 s. The wait that follows runs
  // past that reply, which must not bring the popup back.
  qv().routes.openMoneyTree(app::Currency::chips);
  player.wait(1s);
  player.tap("tree.back");
  player.wait(3s);
  EXPECT_EQ(pulls, 1);
  EXPECT_FALSE(player.sees("MoneyTreePopup"));
}

// On a phone that draws its own sheets, the invitation opens the share sheet with the app's title and its text, in
// the phone's language; its copy takes the text, and its cancel leaves the clipboard as it was.
struct TreeShareSheetJourney : MoneyTreeJourney {
  // The market sets the phone's language, which is why the copy button reads "Salin" below.
  TreeShareSheetJourney() : MoneyTreeJourney({.market = "id", .phoneSheets = true}) {}
};

TEST_F(TreeShareSheetJourney, TheInvitationOpensThePhonesShareSheet) {
  open();
  player.tap("tree.invite");
  player.waitFor("invite.code");
  player.wait(1s);
  const std::string code = sandbox::treeInviteCode(account());
  // A reference to the handset's own clipboard, so each later read sees what the taps have put
  // there.
  std::string& clipboard = phone.handset().handset().clipboard;
  clipboard = "before";
  // The copy comes last: the first two ways out must find and leave "before", and the checks after
  // the loop need the copied text.
  for (const char* way : {"share.cancel", "share.shade", "share.action"}) {
    SCOPED_TRACE(way);
    player.tap("invite.share");
    ASSERT_TRUE(player.sees("share.sheet"));
    EXPECT_EQ(player.reads("share.title"), "Parlor");
    EXPECT_EQ(player.reads("share.action"), "Salin");
    EXPECT_THAT(player.reads("share.text"), testing::HasSubstr(code));
    player.tap(way);
    player.wait(0.5s);
    EXPECT_FALSE(player.sees("share.sheet"));
    // The string_view makes this compare the characters instead of two pointers.
    if (way != std::string_view("share.action")) {
      EXPECT_EQ(clipboard, "before");
    }
  }
  EXPECT_THAT(clipboard, testing::HasSubstr(code));
  // The clipboard holds the whole invitation text, not the bare code that the copy button of the
  // popup gives.
  EXPECT_NE(clipboard, code);
}

TEST_F(MoneyTreeJourney, TheInviteCodeIsShownCopiedSharedAndAFriendsCodeBoundOnce) {
  open();
  player.tap("tree.invite");
  player.waitFor("invite.code");
  player.wait(6s);
  const std::string code = sandbox::treeInviteCode(account());
  EXPECT_EQ(player.reads("invite.code"), code);
  EXPECT_EQ(player.reads("invite.status"), poker::text("MONEYTREE", "BIND"));
  player.tap("invite.copy");
  EXPECT_EQ(phone.handset().handset().clipboard, code);
  player.tap("invite.share");
  player.wait(1s);
  // Without the phone's sheets the share goes out as a native call, and its values must carry the
  // code.
  ASSERT_EQ(phone.nativeCalls().callsOf("socialShare").size(), 1u);
  EXPECT_THAT(phone.nativeCalls().callsOf("socialShare")[0].values().encode(), testing::HasSubstr(code));

  player.type("invite.input", "XXXXXX");
  player.tap("invite.bind");
  player.waitForTip(poker::text("MONEYTREE", "CODE_NOT_EXIST"));

  // Added after sign-in, so this account is not among the friends until its code is bound.
  sandbox::Account& inviter = server.accounts.add("inviter");
  inviter.name = "Inviter";
  const std::size_t ranks = sent("NewMoneyTree-friendRank");
  player.type("invite.input", sandbox::treeInviteCode(inviter));
  player.tap("invite.bind");
  player.wait(1s);
  EXPECT_EQ(player.reads("invite.status"), poker::text("MONEYTREE", "BINDED"));
  EXPECT_EQ(player.reads("invite.binded.name"), "Inviter");
  EXPECT_FALSE(player.sees("invite.bind"));
  // Binding makes a new friend, so the list is asked for once more and shows the inviter's row
  // when the popup closes.
  EXPECT_EQ(sent("NewMoneyTree-friendRank"), ranks + 1);
  player.pressBack();
  player.wait(1s);
  EXPECT_TRUE(player.sees(base::fill("tree.friend.%s", inviter.uid)));
  player.closePopups();
  // Opened afresh, the invitation shows the bound state from the server's answer, which makes the
  // second "friendInvited" call.
  qv().routes.openMoneyTreeInvite(app::Currency::chips);
  player.waitFor("invite.binded");
  EXPECT_EQ(server.web.calls("NewMoneyTree-friendInvited").size(), 2u);
}

TEST_F(MoneyTreeJourney, TheCodeInputAndTheBindButtonStayInTheLeftColumn) {
  for (const app::Currency currency : {app::Currency::chips, app::Currency::gold}) {
    SCOPED_TRACE(currency == app::Currency::gold ? "gold" : "chips");
    // The second round must not find the first currency's popup, whose nodes have the same names.
    player.closePopups();
    qv().routes.openMoneyTreeInvite(currency);
    player.waitUntil([this] { return player.sees("invite.bind"); });
    // The panel is measured with its children, so its left edge is that of all it draws. From left
    // to right the order must be input, button, picture, with no overlap.
    const engine::Rect panel = player.waitFor("MoneyTreeInvitePopup").worldBoxWithChildren(),
                       input = player.waitFor("invite.input").worldBox(),
                       bind = player.waitFor("invite.bind").worldBox(),
                       picture = player.waitFor("invite.explanation").worldBox();
    EXPECT_LT(panel.left(), input.left());
    EXPECT_LT(input.right(), bind.left());
    EXPECT_LT(bind.right(), picture.left());
  }
}

}  // namespace
