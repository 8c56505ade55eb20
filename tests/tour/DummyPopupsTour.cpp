/*
 * Shoots the Dummy result, its score detail and a player's card without playing a game, and the
 * Dummy lobby as reached from the hall. For the popups, the hall is replaced by a bare scene with
 * a background, and the finished game is built by hand, so a test can alter its figures before
 * showing it. The lobby test keeps the hall, since it starts from a tile there.
 */
#include "app/MyApp.h"
#include "app/player/PlayerManager.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/dummy/popups/Popups.h"
#include "support/app/Tour.h"

namespace dummy {
namespace {

// What the Dummy room opens over its table, on a table of its own.
class DummyPopupsTour : public support::Tour {
 protected:
  DummyPopupsTour() { player.signInAsGuest(); }

  // The game id is what sets the kind of table: 500 by default, and 10'500 for the gold version of
  // the result.
  void emptyTable(int gameId = 500) {
    qv().app.gameId = gameId;
    qv().director.replaceScene(std::make_unique<engine::Scene>());
    // The step lets the director carry out the replacement; the background must go to the new
    // scene, not to the one on its way out.
    phone.step();
    engine::Scene& scene = *qv().director.runningScene();
    scene.add<engine::Sprite>({.at = scene.center()}, "image/common/night.png").setSize(scene.size());
  }

  // A game of four that the own player knocked and won.
  GameEnd knockedGame() {
    const int own = qv().player.getUid();
    GameEnd end{.over = {.nextGameTime = 8}, .ownSeat = 0, .ownUid = own, .firstCard = 0x2C};
    // The rows differ in what they have to show: the own player has no cards left in hand, seat 1
    // has both melds and a hand, seat 2 has melded nothing, and seat 3 has a flower card worth 0.
    // The chips balance, with three losses of 1'000 against the own gain of 3'000.
    end.over.users = {{.uid = own,
                       .seatId = 0,
                       .totalScores = 245,
                       .chgMoney = 3'000,
                       .suitCards = {0x2C, 0x2D, 0x2E, 0x07, 0x17, 0x27, 0x37, 0x12, 0x13, 0x14},
                       .suitScores = 195,
                       .flowerCards = {65, 68},
                       .flowerScores = 100},
                      {.uid = 31,
                       .seatId = 1,
                       .totalScores = 40,
                       .chgMoney = -1'000,
                       .suitCards = {0x33, 0x34, 0x35},
                       .suitScores = 15,
                       .handCards = {0x0E, 0x3C},
                       .handScores = -65,
                       .flowerCards = {82},
                       .flowerScores = -50},
                      {.uid = 32,
                       .seatId = 2,
                       .totalScores = -75,
                       .chgMoney = -1'000,
                       .handCards = {0x09, 0x19, 0x1B, 0x3D},
                       .handScores = -30,
                       .flowerCards = {81, 83},
                       .flowerScores = -100},
                      {.uid = 33,
                       .seatId = 3,
                       .totalScores = 90,
                       .chgMoney = -1'000,
                       .suitCards = {0x0A, 0x0B, 0x0C, 0x0D, 0x1A, 0x2A, 0x3A},
                       .suitScores = 70,
                       .handCards = {0x22},
                       .handScores = -5,
                       .flowerCards = {66},
                       .flowerScores = 0}};
    // The keys must match the uids in the rows above, as they tie a name to its row.
    end.players = {{own, {.nickName = "Ploy ดัมมี่"}},
                   {31, {.nickName = "สมชาย ใจดี", .gender = 1}},
                   {32, {.nickName = "Nok", .gender = 2}},
                   {33, {.nickName = "Krit_the_knocker_9", .gender = 1}}};
    return end;
  }
};

TEST_P(DummyPopupsTour, TheResultAndItsDetail) {
  emptyTable();
  showResult(knockedGame(), {});
  player.wait(1.2s);
  shoot("dummy_result");
  player.tap("dummy.result.detail");
  player.wait(0.8s);
  shoot("dummy_score_detail");
  player.tap("popup.close");

  emptyTable(10'500);
  GameEnd two = knockedGame();
  // The own row comes first, so cutting the list to two keeps the own player and uid 31.
  two.over.users.resize(2);
  two.over.users[1].chgMoney = -12'345;
  showResult(two, {});
  player.wait(1.2s);
  shoot("dummy_result_gold");
}

TEST_P(DummyPopupsTour, APlayersCard) {
  emptyTable();
  // Set before the card opens and asks for it. The figures are filed under "500", the game id that
  // emptyTable() has just set.
  server.web.faults["User-info"] = {
      .reply = base::Json::decode(R"({"name": "สมชาย ใจดี", "money": 1285000, "gender": 1, "exp": 5400, "friend": 0,
        "poker": {"500": {"win": 182, "lose": 121, "maxwin": 96500, "ly": 7, "k": 1, "ok": 1, "tk": 1}}})")};
  openPlayerCard(31);
  player.wait(1s);
  shoot("dummy_card");
}

TEST_P(DummyPopupsTour, TheLobby) {
  // When the hall does not show the Dummy tile itself, it is found behind the tile for more games.
  if (!player.sees("rooms.dummy")) player.tap("tile.more");
  player.tap("rooms.dummy");
  player.waitFor("lobby.level.1");
  player.wait(1.5s);
  shoot("dummy_lobby");
}

TOUR_ONE_MARKET(DummyPopupsTour, "th");

}  // namespace
}  // namespace dummy
