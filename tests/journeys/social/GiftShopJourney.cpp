/*
 * Buys and wears gifts from the player's profile and from the shop as a table opens it. The table
 * tests call the route directly with a request that names the tapped player and supplies the
 * seated uids and whether one sits, so no real table is needed. Each purchase is followed from the
 * web call to the balance, and to the broadcast that tells others of the gift.
 */
#include "app/Events.h"
#include "app/Routes.h"
#include "journeys/social/SocialJourney.h"
#include "protocol/messages/Room.h"

namespace social_test {
namespace {

class GiftShopJourney : public SocialJourney {
 protected:
  // Signs in as well, so a test that opens the shop a second time for the same session has to call
  // the route itself.
  void openAtATable(const app::GiftShopRequest& request) {
    player.signInAsGuest();
    qv().routes.openGiftShop(request);
    player.wait(1s);
  }

  // Broadcasts carry their content as JSON text inside the message, so it is decoded here for
  // comparison.
  std::vector<Json> broadcasts() {
    std::vector<Json> sent;
    for (const auto& message : server.game.received<protocol::CommonBroadcast>())
      sent.push_back(Json::decode(message.msg));
    return sent;
  }
};

TEST_F(GiftShopJourney, FromTheProfileAGiftIsBoughtForOneselfAndWorn) {
  player.signInAsGuest();
  tapAndSettle("hall.avatar");
  tapAndSettle("profile.gift");
  // The profile offers no gift for everyone, as there is no table to send it to.
  EXPECT_FALSE(player.sees("gifts.sendToAll"));
  EXPECT_EQ(player.all("gift.selected").size(), 1u);
  tapAndSettle("gift.cell.1");
  player.tap("gifts.buy");
  expectTip("GIFTMALL", "BUYSUCCESS");
  // The cell numbered 1 holds the gift with id 2, and the buyer is the sole receiver. Its price of
  // 800 leaves 49,200.
  EXPECT_EQ(server.web.calls("Gift-buy").back(), (Json{{"giftid", 2}, {"fids", Json::array({account().uid})}}));
  EXPECT_EQ(qv().player.getMoney(), 50'000 - 800);
  EXPECT_EQ(qv().player.getGiftId(), 2);
  // Buying from the profile tells nobody, whereas putting the gift on further below does send a
  // broadcast.
  EXPECT_THAT(broadcasts(), IsEmpty());
  player.wait(1s);
  EXPECT_FALSE(player.sees("GiftMallPopup"));
  EXPECT_TRUE(player.sees("profile.giftPicture"));
  EXPECT_EQ(player.reads("profile.chips"), "49,200");

  tapAndSettle("profile.gift");
  tapAndSettle("gifts.myTab");
  EXPECT_FALSE(player.sees("gifts.none"));
  player.tap("gifts.wear");
  expectTip("GIFTMALL", "WEARSUCCESS");
  EXPECT_EQ(broadcasts().back(),
            (Json{{"msgType", 1}, {"from", account().uid}, {"to", Json::array({account().uid})}, {"giftId", 2}}));
}

TEST_F(GiftShopJourney, GiftPicturesLieBelowAnImageHostThatEndsWithoutASlash) {
  player.signInAsGuest();
  std::string base = server.imgUrl();
  // Removes the slash at the end, so the pictures' addresses are right only if the shop puts one
  // in before the folder.
  base.pop_back();
  qv().player.setImgUrl(base);
  tapAndSettle("hall.avatar");
  tapAndSettle("profile.gift");
  std::vector<std::string> pictures;
  for (const platform::HttpRequest& request : phone.ports.http.requests()) {
    if (request.url.find("gift") != std::string::npos && request.url.ends_with(".png")) pictures.push_back(request.url);
  }
  // This check also proves that some picture was requested; the one after it would pass on an
  // empty list.
  EXPECT_THAT(pictures, testing::Contains(base + "/gift/1.png"));
  EXPECT_THAT(pictures, testing::Each(testing::StartsWith(base + "/gift/")));
}

TEST_F(GiftShopJourney, AtATableAGiftGoesToTheTappedPlayerOrToEveryoneSeated) {
  sandbox::Account& other = someoneElse();
  std::vector<int> seated{other.uid};
  // The list is captured by reference, so the uid added later is seen by the callback of the
  // second request.
  openAtATable({.clickUid = other.uid, .getUids = [&] { return seated; }});
  player.tap("gifts.buy");
  expectTip("GIFTMALL", "BUYSUCCESS");
  EXPECT_EQ(server.web.calls("Gift-buy").back()["fids"], Json::array({other.uid}));
  EXPECT_EQ(broadcasts().back()["to"], Json::array({other.uid}));
  EXPECT_EQ(other.gift, 1);

  seated.push_back(account().uid);
  qv().routes.openGiftShop({.clickUid = other.uid, .getUids = [&] { return seated; }});
  player.wait(1s);
  player.tap("gifts.sendToAll");
  expectTip("GIFTMALL", "BUYSUCCESS");
  EXPECT_EQ(server.web.calls("Gift-buy").back()["fids"], Json::array({other.uid, account().uid}));
  // One gift for the tapped player and then one for each of the two seated, at 500 apiece: 50,000
  // - 1,500 = 48,500.
  EXPECT_EQ(qv().player.getMoney(), 50'000 - 3 * 500);
}

TEST_F(GiftShopJourney, APlayerWhoStandsIsToldSoAndNothingIsBought) {
  for (const char* button : {"gifts.buy", "gifts.sendToAll"}) {
    // The tapped player is seated but the buyer is not. Either button must then end in the tip and
    // a closed popup without a purchase call.
    openAtATable({.clickUid = 7, .getUids = [] { return std::vector<int>{7}; }, .isMSeat = [] { return false; }});
    player.tap(button);
    expectTip("GIFTMALL", "STAND_BUY");
    player.wait(1s);
    EXPECT_FALSE(player.sees("GiftMallPopup"));
  }
  EXPECT_THAT(server.web.calls("Gift-buy"), IsEmpty());
}

TEST_F(GiftShopJourney, ARefusedPurchaseKeepsThePopupAndAnEmptyCollectionSaysSo) {
  openAtATable({});
  tapAndSettle("gifts.myTab");
  EXPECT_TRUE(player.sees("gifts.none"));
  EXPECT_FALSE(player.sees("gifts.wear"));
  tapAndSettle("gifts.shopTab");
  server.web.faults["Gift-buy"] = {.reply = Reply(Json::object()), .times = 1};
  // The reply has to be set by the line before, since this one reaches into it to change the
  // return code.
  server.web.faults["Gift-buy"].reply->ret = 2;
  player.tap("gifts.buy");
  expectTip("GIFTMALL", "BUYFAILED");
  EXPECT_TRUE(player.sees("GiftMallPopup"));
  server.web.faults["Gift-buy"] = {.reply = Reply(Json::object()), .times = 1};
  player.tap("gifts.buy");
  expectTip("GIFTMALL", "BUYSUCCESS");
  // The prepared reply is an empty object and names no new balance, so the success leaves the
  // 50,000 as they were.
  EXPECT_EQ(qv().player.getMoney(), 50'000);
}

}  // namespace
}  // namespace social_test
