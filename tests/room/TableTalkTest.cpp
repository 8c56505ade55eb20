/*
 * Plays server messages into a table where the player sits with others, and watches the effects of
 * chat, faces, props, gifts and friend requests. The tests ask who may cause an effect and when
 * its result counts. Chat, faces and gifts from people without a seat change nothing, and a gift
 * is booked to its receiver on landing, not when the message arrives.
 */
#include "engine/Sprite.h"
#include "room/BareTable.h"
#include "room/anim/AnimManager.h"
#include "room/anim/HddjAnim.h"
#include "room/popups/AddFriendPopup.h"
#include "ui/Audio.h"

namespace room {
namespace {

using namespace protocol;
using base::Json;
using testing::Contains;
using testing::ElementsAre;

class TalkAtATable : public BareTable {
 protected:
  static constexpr int kRose = 7;

  TalkAtATable() {
    // Stored before the table is entered; it makes 7 the one known gift, so that 8 can serve as an
    // unknown one.
    qv().state.putString(app::Const::KEY_GIFT_INFO, R"({"7": {"img": "avatar/3.png"}})");
    enterTable();
    sitDown();
  }

  // The broadcast carries its sender twice, in the envelope and in the JSON. The two are separate
  // parameters here so that a test can make them disagree, which voids the gift.
  static CommonBroadcast gift(int sender, int claimedSender, Json receivers, int giftId = kRose) {
    return {sender, Json{{"msgType", 1}, {"from", claimedSender}, {"to", receivers}, {"giftId", giftId}}.encode()};
  }

  static int giftOf(int uid) { return seats().find(uid)->info.gift; }
};

TEST_F(TalkAtATable, OnlySeatedPlayersAreHeardAndTheirWordsFade) {
  arrives(Chat{kWatcher, "psst"});
  arrives(Face{kWatcher, "3"});
  // Numbers outside the range of faces, a word, and twenty digits that no 64-bit integer holds.
  for (const char* noFace : {"0", "21", "x", "99999999999999999999"}) arrives(Face{kSari, noFace});
  EXPECT_FALSE(player.sees("effect.chat") || player.sees("effect.face"));

  arrives(Chat{kSari, "Good\nluck"});
  arrives(Face{kSari, "12"});
  EXPECT_EQ(player.reads("effect.chat"), "Good luck");
  EXPECT_THAT(qv().player.getChatHistory(), ElementsAre("Good\nluck"));
  player.wait(2.9s);
  EXPECT_TRUE(player.sees("effect.face"));
  player.wait(0.2s);
  EXPECT_FALSE(player.sees("effect.face"));
  EXPECT_TRUE(player.sees("effect.chat"));
  player.wait(2s);
  EXPECT_FALSE(player.sees("effect.chat"));
}

TEST_F(TalkAtATable, APropCostsItsSenderAndHitsItsTarget) {
  // Prop 7 is refused as a whole: its money of 1 is not taken over either. In the next throw money
  // is the balance left, not the price.
  arrives(PropThrown{.uid = self(), .tuid = kSari, .money = 1, .id = 7});
  EXPECT_EQ(player.reads("seat.3.amount"), "5000");

  arrives(PropThrown{.uid = self(), .tuid = kSari, .money = 4960, .id = 6});
  EXPECT_EQ(player.reads("seat.3.amount"), "4960");
  EXPECT_EQ(qv().player.getMoney(), 4960);
  EXPECT_EQ(player.waitFor("effect.hit", 1.2s).position(), seats().viewOf(kSari)->position());
  EXPECT_THAT(phone.ports.audio.played(), Contains(Audio::hddjSounds(6)));
  player.wait(1.2s);
  EXPECT_FALSE(player.sees("effect.hit") || player.sees("effect.prop"));
}

TEST_F(TalkAtATable, TheLeastRecentlyThrownPropIsUnloadedButStillPlays) {
  auto& thrower = table().add<HddjAnim>();
  int hits = 0;
  // Four props stay loaded. After 1 to 5 these are 2, 3, 4, 5; throwing 2 again makes it the
  // latest, so 6 pushes out 3. All seven throws still report their hit.
  for (const int id : {1, 2, 3, 4, 5, 2, 6}) thrower.playHddj({}, {100, 100}, id, [&hits] { ++hits; });
  EXPECT_THAT(thrower.loadedHddjIds(), ElementsAre(4, 5, 2, 6));
  player.wait(2.3s);
  EXPECT_EQ(hits, 7);
}

TEST_F(TalkAtATable, AGiftFliesOnceToEachReceiverAndTheTableLearnsOfTheOwn) {
  // The sender gets no flight, the repeated uid counts once, the uid written as a string is
  // understood, and the watcher has no seat to fly to: two flights remain.
  arrives(gift(kSari, kSari, Json::array({kSari, self(), self(), std::to_string(kBudi), kWatcher})));
  EXPECT_EQ(giftOf(kSari), kRose);
  player.waitFor("effect.gift");
  EXPECT_EQ(player.all("effect.gift").size(), 2u);
  EXPECT_EQ(giftOf(kBudi), 0);

  player.wait(0.7s);
  EXPECT_EQ(giftOf(kBudi), kRose);
  EXPECT_EQ(qv().player.getGiftId(), kRose);
  const auto updates = server.game.received<UpdateUserInfo>();
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(Json::decode(updates[0].userinfo)["gift"].asInt(), kRose);
}

TEST_F(TalkAtATable, AForgedOrMalformedGiftChangesNothing) {
  const Json toSelf = Json::array({self()});
  for (const CommonBroadcast& bad :
       {gift(kBudi, self(), toSelf), gift(kBudi, kSari, toSelf), gift(kWatcher, kWatcher, toSelf),
        gift(kSari, kSari, self()), gift(kSari, kSari, toSelf, 8), gift(self(), self(), toSelf, -1),
        CommonBroadcast{kSari, "{"}, CommonBroadcast{kSari, "[1]"}}) {
    arrives(bad);
    // An accepted gift would count only on landing, so the check has to wait for that long.
    player.wait(1s);
    EXPECT_EQ(qv().player.getGiftId(), 0) << bad.msg;
  }
}

TEST_F(TalkAtATable, AGiftPictureThatComesAfterLeavingFliesNowhere) {
  server.web.faults["/img/avatar/3.png"].delay = 1s;
  arrives(gift(kSari, kSari, Json::array({self()})));
  qv().routes.enterHall();
  player.wait(1.2s);
  EXPECT_FALSE(player.sees("effect.gift"));
  player.wait(1s);
  EXPECT_EQ(qv().player.getGiftId(), 0);
}

TEST_F(TalkAtATable, AFriendRequestIsMailedAndOnlyItsReceiverIsAsked) {
  qv().bus.pushEvent(app::events::EVT_GAPLE_ADD_FRIEND, {self(), kBudi});
  arrives(AddFriend{kSari, kBudi});
  arrives(AddFriend{kWatcher, self()});
  EXPECT_EQ(player.all("effect.mail").size(), 1u);
  // Neither a request between two others nor one from a person without a seat opens the popup.
  EXPECT_FALSE(qv().popups.isTopLevelPop());

  arrives(AddFriend{kSari, self()});
  EXPECT_TRUE(qv().popups.find<AddFriendPopup>());
  EXPECT_EQ(server.game.received<AddFriend>().at(0).toUid, kBudi);
}

TEST_F(TalkAtATable, RisingAmountsKeepTheirSigns) {
  AnimManager& effects = table().effects();
  effects.playGapleAddMoneyResult(AnimManager::kResultWinDigits, 10000, {});
  effects.playGapleAddMoneyResult(AnimManager::kResultLoseDigits, -250, {});
  // This amount exceeds 32 bits, so it must stay 64-bit on its way. This call and the next shorten
  // their numbers; the two above write them out.
  effects.playAddMoney(2'500'000'000, {});
  effects.playGapleAddMoney(-15500, {});
  std::vector<std::string> shown;
  for (const Node* amount : player.all("effect.amount")) shown.push_back(amount->shownText());
  EXPECT_THAT(shown, ElementsAre("+10000", "-250", "+2.5b", "-15.5k"));
  player.wait(1.9s);
  EXPECT_FALSE(player.sees("effect.amount"));
}

}  // namespace
}  // namespace room
