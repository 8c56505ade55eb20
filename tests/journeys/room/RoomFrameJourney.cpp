/*
 * Plays a hold'em table against the sandbox server and checks what surrounds the cards: leaving,
 * faces, props, gifts, buying chips and coming back after a long absence. A test joins through the
 * seat helper, acts through the player's taps, then compares what the screen shows with what the
 * server received or holds. Since requests, replies and effects take frames to arrive, expected
 * results are waited for, while a result that must not come gets a fixed wait before the check.
 */
#include "app/Const.h"
#include "app/Routes.h"
#include "app/player/PlayerManager.h"
#include "room/TableBalance.h"
#include "room/seats/AmountPlate.h"
#include "room/views/CatchUpCover.h"
#include "support/app/Journey.h"
#include "support/games/AtTable.h"
#include "support/games/TexasSeat.h"

namespace {

using base::Json;

// What every table offers, tried at a hold'em table.
class RoomFrameJourney : public support::Journey {
 protected:
  RoomFrameJourney() { player.signInAsGuest(); }

  room::SeatView& ownSeat() { return me.viewOf(account().uid); }
  room::SeatView& neighbour() { return me.viewOf(me.bot(0).uid()); }

  // Tells whether a node of that name lies less than 20 units from the seat's point. Many nodes
  // may carry the name at once, so one near the seat is enough; with none showing the answer is
  // false.
  bool showsAt(std::string_view effect, const room::SeatView& seat) {
    return std::ranges::any_of(player.all(effect), [&](const engine::Node* node) {
      return (node->position() - seat.pointAt()).length() < 20;
    });
  }

  support::TexasSeat me{phone, player};
};

TEST_F(RoomFrameJourney, TheMenuAsksAPlayerInAHandBeforeLeaving) {
  me.join();
  me.waitForTurn();
  player.tap("room.menu");
  player.tap("menu.back");
  player.tapText(poker::text("COMMON", "CANCEL"));
  // Gives a request to leave the time to reach the server; checked at once, the empty list would
  // prove nothing.
  player.wait(1s);
  EXPECT_TRUE(server.game.received<protocol::ExitRoom>().empty());

  player.tap("room.menu");
  player.tap("menu.back");
  player.tapText(poker::text("COMMON", "OK"));
  player.waitUntil([] { return !qv().app.isInRoom(); });
  // The app leaves its room scene on its own account, so the server's side of the leaving is
  // waited for separately.
  player.waitUntil([&] { return !server.tables.of(account().uid); });
}

TEST_F(RoomFrameJourney, AFaceAndAPropGoRoundByTheServer) {
  me.join();
  player.tap("room.face");
  player.tap("face.3");
  player.waitUntil([&] { return showsAt("effect.face", ownSeat()); }, 1s);

  me.waitForTurn();
  // Taken before the throw, because the plate is expected to show this balance less the fee.
  const std::int64_t before = room::tableBalance();
  player.tap(neighbour().name() + ".tap");
  player.tap("card.prop.2");
  player.waitUntil([&] { return showsAt("effect.hit", neighbour()); }, 2s);
  EXPECT_EQ(ownSeat().plate().shownText(), room::amountText(before - qv().consts.PRO_FEE));
}

TEST_F(RoomFrameJourney, ANeighboursGiftIsWornAndToldToTheServer) {
  me.join();
  const int giver = neighbour().uid();
  // The gift travels as encoded JSON inside a general broadcast, and its receivers are a list even
  // when there is one.
  const Json gift{{"msgType", 1}, {"from", giver}, {"to", Json::array({account().uid})}, {"giftId", 7}};
  server.game.send(account().uid, protocol::CommonBroadcast{giver, gift.encode()});

  player.waitFor("effect.gift");
  player.waitUntil([&] { return !server.game.received<protocol::UpdateUserInfo>().empty(); }, 2s);
  EXPECT_EQ(qv().player.getGiftId(), 7);
}

TEST_F(RoomFrameJourney, AGiftBoughtAtANeighboursSeatComesBackFromTheServerToHisSeat) {
  me.join();
  const int receiver = neighbour().uid();
  player.tap(neighbour().name() + ".gift");
  player.tap("gifts.buy");
  player.waitForTip(poker::text("GIFTMALL", "BUYSUCCESS"), 8s);
  EXPECT_EQ(server.web.calls("Gift-buy").back()["fids"], Json::array({receiver}));
  player.waitFor("effect.gift");
}

// Chips bought at the table are no win of the visit: back in the hall nothing offers to share them.
TEST_F(RoomFrameJourney, ChipsBoughtDuringAVisitAreNotSharedAsAWin) {
  std::vector<std::int64_t> offered;
  // Stands in for the share popup and records each win offered, so an offer made at any moment of
  // the visit is caught.
  qv().routes.openGameShare.set([&](std::int64_t winMoney) { offered.push_back(winMoney); });
  qv().consts.gameShareTimes = 1;
  qv().consts.isShowGradeWin = false;
  me.join();
  const std::int64_t before = account().money;
  player.tap("room.shop");
  player.waitFor("shop.goods");
  player.wait(0.5s);
  player.tap("goods.chips_1.buy");
  player.waitForTip(poker::text("MALL", "BUY_SUCCESS"));
  player.waitUntil([&] { return qv().player.getMoney() > before; });
  player.pressBack();
  support::leaveByTheMenu(player);
  // Without a real gain in money the empty list below would say nothing about bought chips.
  ASSERT_GT(qv().player.getMoney(), before);
  EXPECT_THAT(offered, testing::IsEmpty());
}

// The table left behind is never shown again: a cover stands over it until what came meanwhile has been played.
TEST_F(RoomFrameJourney, AfterALongAbsenceTheSeatsAreThoseOfTheServerOnceTheCoverLifts) {
  me.join();
  phone.goToBackground();
  phone.returnAfter(240s);
  EXPECT_TRUE(player.sees("room.catchUp"));
  EXPECT_FALSE(player.canTap("room.menu"));
  player.waitUntil([&] { return !player.sees("room.catchUp"); }, room::CatchUpCover::kPatience);
  // At least two hands must have gone by, or the seats might match merely because nothing had
  // happened.
  ASSERT_GE(me.table().handsPlayed(), 2);

  std::vector<int> shown, seated;
  for (const room::SeatView* view : player.all<room::SeatView>()) {
    // A view with uid 0 has no player and has no counterpart in the server's list.
    if (view->uid() != 0) shown.push_back(view->uid());
  }
  for (const sandbox::Player* each : me.table().seated()) seated.push_back(each->uid());
  EXPECT_THAT(shown, testing::UnorderedElementsAreArray(seated));
  EXPECT_TRUE(player.canTap("room.menu"));
}

}  // namespace
