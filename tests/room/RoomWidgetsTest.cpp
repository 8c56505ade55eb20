/*
 * Drives the room's widgets one at a time on the running scene, without a table behind them. Each
 * test adds a widget, gives it orders, lets time pass and reads what the player would see: which
 * sprite is shown, its picture, colour or place. Several checks sit on both sides of the moment a
 * change is due, so the waits are tied to the widgets' own durations.
 */
#include "app/SignedIn.h"
#include "app/views/Avatar.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "room/table/YouWin.h"
#include "room/views/DominoView.h"
#include "room/views/PokerCard.h"
#include "room/views/SeatCircleProgress.h"
#include "room/views/SelfMiniInfoView.h"

namespace room {
namespace {

class RoomWidgets : public app::SignedIn {
 protected:
  static Node& stage() { return *qv().director.runningScene(); }

  engine::Sheet cards_{"pokers.sheet"};
};

TEST_F(RoomWidgets, ACardFlipsFromItsBackAndAChangeOfMindStopsTheFlip) {
  auto& card = stage().add<PokerCard>();
  const Sprite &face = card.getFrontSprite(), &back = card.getBackSprite();
  EXPECT_FALSE(face.isShown() || back.isShown());

  card.setCard(0x3D).showFront().flip();
  // isBack() already answers for the side the flip ends on, while the back is still the one drawn.
  EXPECT_FALSE(card.isBack());
  EXPECT_TRUE(back.isShown() && !face.isShown());
  player.wait(0.35s);
  EXPECT_TRUE(face.isShown() && !back.isShown());
  EXPECT_FLOAT_EQ(face.worldBox().size.width, PokerCard::kWidth);

  card.flip().showBack();
  player.wait(0.35s);
  EXPECT_TRUE(back.isShown() && !face.isShown());

  // None of these is taken as a card, so the picture of the last good one stays: 0x3D is 61, hence
  // #card_61.png.
  for (const int noCard : {0, 0x0F, 0x21, 0x42, -3}) card.setCard(noCard);
  EXPECT_EQ(face.picture(), Picture("#card_61.png"));
}

TEST_F(RoomWidgets, ACardsCoversAndJitterLeaveNothingBehind) {
  auto& card = stage().add<PokerCard>();
  const Sprite& face = card.showFront().getFrontSprite();
  // Each cover is asked for twice, but one hideDark() and one removeDark() below must empty the
  // face again, so a repeat may not stack a second child.
  card.showDark().showDark().addDark().addDark().shake().showKingAnim();
  bool moved = false;
  phone.onFrame = [&] {
    moved |= face.position() != Vec2{};
    EXPECT_LE(face.position().length(), 1.5f);
  };
  player.wait(0.8s);
  // The callback refers to locals of this test, so it has to go before they do.
  phone.onFrame = {};
  EXPECT_TRUE(moved);

  card.stopShake().hideDark();
  card.removeDark();
  EXPECT_EQ(face.position(), Vec2{});
  EXPECT_TRUE(face.children().empty());
}

TEST_F(RoomWidgets, TheRingChangesColourAndCallsBackByTheWallClock) {
  auto& ring = stage().add<SeatCircleProgress>();
  int clicks = 0, shakes = 0, finishes = 0;
  ring.setClickTableCallback([&] { ++clicks; });
  ring.setShakeCallback([&] { ++shakes; });
  ring.setFinishCallback([&] { ++finishes; });

  ring.startCountDown(0s);
  player.wait(1s);
  EXPECT_EQ(finishes, 0);

  // Checked at 3.2 s (first colour), 4.9 s (second, no click yet), 7.4 s (about 30 clicks, no
  // shake) and 8.7 s (third, shaking).
  ring.startCountDown(10s);
  player.wait(3.2s);
  EXPECT_EQ(ring.color(), (Color{75, 253, 85}));
  player.wait(1.7s);
  EXPECT_EQ(ring.color(), (Color{255, 235, 30}));
  EXPECT_EQ(clicks, 0);
  player.wait(2.5s);
  EXPECT_NEAR(clicks, 30, 1);
  EXPECT_EQ(shakes, 0);
  player.wait(1.3s);
  EXPECT_EQ(ring.color(), (Color{254, 61, 41}));
  EXPECT_GT(shakes, 0);

  // 8.7 s and 5 s make 13.7 s, well past the end at 10 s; the finish must still be reported just
  // once.
  phone.step(5s);
  player.wait(1s);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(ring.isCounting());
  EXPECT_EQ(ring.color(), (Color{75, 253, 85}));
}

TEST_F(RoomWidgets, ADominoFlipsToItsFaceAndComesToRestAfterAShake) {
  const engine::Sheet tiles(DominoView::kSheet);
  auto& tile = stage().add<DominoView>({}, rules::Domino{5, 2});
  const Node &back = *tile.children()[0], &face = *tile.children()[1];
  EXPECT_FALSE(face.isShown() || back.isShown());

  tile.addDark().flip();
  player.wait(0.2s);
  EXPECT_TRUE(back.isShown() && !face.isShown());
  player.wait(0.15s);
  EXPECT_TRUE(face.isShown() && !back.isShown() && tile.darked());

  const Rect atRest = face.worldBox();
  EXPECT_EQ(atRest.size, Size(60, 120));
  tile.shake();
  // Waits until the shake has displaced the tile; without that the last check would hold even if
  // nothing had moved.
  player.waitUntil([&] { return face.worldBox() != atRest; });
  tile.stopShake();
  player.wait(0.1s);
  EXPECT_EQ(face.worldBox(), atRest);
}

TEST_F(RoomWidgets, AnAvatarDropsThePictureOfItsLastOccupant) {
  qv().player.setImgUrl(server.imgUrl());
  auto& avatar = stage().add<app::Avatar>({}, 100);
  const auto shown = [&] { return avatar.getBgSprite().picture().name(); };
  // The first picture comes after 1 s, when the avatar already shows someone else; the 2 s wait
  // lets it arrive and prove that it is dropped.
  server.web.faults["/img/avatar/1.png"].delay = 1s;
  avatar.show("avatar/1.png", 0);
  avatar.show("null", app::UserRecord::SEX_BOY);
  player.wait(2s);
  EXPECT_EQ(shown(), Res::Common_default_man);
  EXPECT_TRUE(server.web.calls("/img/null").empty());

  avatar.show("avatar/2.png", app::UserRecord::SEX_BOY);
  player.wait(1s);
  EXPECT_NE(shown(), Res::Common_default_man);
}

TEST_F(RoomWidgets, ASeatsAvatarShowsNoStandInFaceWhileItsPictureComes) {
  qv().player.setImgUrl(server.imgUrl());
  auto& avatar = stage().add<app::Avatar>({}, 100).waits(app::Avatar::Waiting::blank);
  const engine::Sprite& picture = avatar.getBgSprite();
  server.web.faults["/img/avatar/1.png"].delay = 1s;
  avatar.show("avatar/1.png", app::UserRecord::SEX_BOY);
  EXPECT_FALSE(picture.isShown());
  player.wait(2s);
  EXPECT_TRUE(picture.isShown());
  EXPECT_NE(picture.picture().name(), Res::Common_default_man);

  // A failed load ends the blank wait with the default face; "null" has nothing to wait for, so
  // the sprite is visible at once.
  server.web.faults["/img/avatar/9.png"] = {.status = 404};
  avatar.show("avatar/9.png", app::UserRecord::SEX_BOY);
  player.wait(1s);
  EXPECT_TRUE(picture.isShown());
  EXPECT_EQ(picture.picture().name(), Res::Common_default_man);
  avatar.show("null", app::UserRecord::SEX_BOY);
  EXPECT_TRUE(picture.isShown());
}

TEST_F(RoomWidgets, TheMiniInfoRestsAtOnePlaceAndLeadsToTheShopAndTheProfile) {
  std::string opened;
  qv().routes.openShop.set([&] { opened += "shop "; });
  qv().routes.openProfile.set([&] { opened += "profile"; });
  qv().player.setName("Sari Dewi");
  auto& info = stage().add<SelfMiniInfoView>({.at = {0, -107}});
  // The second entrance must end where the first did, so the slide may not add to the place it
  // left the view in.
  for (int entrance = 0; entrance < 2; ++entrance) {
    info.playShowAnim(107);
    player.wait(0.6s);
    EXPECT_EQ(player.waitFor("mini.avatar").worldBox().center(), (Vec2{74, 68}));
  }

  qv().player.setMoney(15500);
  info.updateChips();
  EXPECT_EQ(player.reads("mini.chips"), "15.5k");
  player.tap("mini.chips");
  player.tap("mini.avatar");
  EXPECT_EQ(opened, "shop profile");
}

// The sparkles and the centre's burst follow the banner's zoom; a table cleared before them shows neither.
TEST_F(RoomWidgets, TheWinBannerSparklesAfterItsZoomUnlessTheTableIsClearedFirst) {
  auto& youWin = stage().add<YouWin>({}, "win");
  const auto& centre = dynamic_cast<const engine::Particles&>(*youWin.find("win.centre"));
  youWin.play();
  player.wait(0.85s);
  EXPECT_TRUE(player.sees("win.sparkles"));
  EXPECT_TRUE(centre.emitting());
  player.wait(4s);
  EXPECT_FALSE(player.sees("win"));

  youWin.play();
  player.wait(0.2s);
  youWin.hide();
  // 0.2 s and 0.7 s make 0.9 s, later than the 0.85 s at which the first run sparkled, so a start
  // left pending by hide() would show.
  player.wait(0.7s);
  EXPECT_FALSE(player.sees("win.sparkles"));
  EXPECT_FALSE(centre.emitting());
}

}  // namespace
}  // namespace room
