/*
 * Shows widgets that the game rooms share, the raise slider, the room menu and the dealer queue,
 * on a bare scene with made-up values. `emptyRoom` replaces the login scene first; the tests then
 * add or open the widgets by hand and shoot.
 */
#include "app/MyApp.h"
#include "app/player/PlayerManager.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "room/banker/DealerQueuePopup.h"
#include "room/popups/RoomMenuPopup.h"
#include "room/views/RaiseSlider.h"
#include "support/app/Tour.h"

namespace {

// The widgets that rooms share, without a game behind them.
class RoomWidgetTour : public support::Tour {
 protected:
  engine::Scene& emptyRoom() {
    player.waitFor("login.guest");
    // The step lets the director make the switch, so that `runningScene` returns the new scene and
    // not the login. The reference holds until the scene is replaced again.
    qv().director.replaceScene(std::make_unique<engine::Scene>());
    phone.step();
    engine::Scene& scene = *qv().director.runningScene();
    scene.add<engine::Sprite>({.at = scene.center()}, "image/common/night.png").setSize(scene.size());
    return scene;
  }
};

TEST_P(RoomWidgetTour, RaiseSliderAndDummyMenu) {
  engine::Scene& scene = emptyRoom();
  auto& slider = scene.add<room::RaiseSlider>();
  // Two of the added amounts, 100,000 and 1,250,000, exceed the 90,000 carried, so the picture
  // includes raises that the player cannot pay.
  slider.setABet(100).setMCarry(90'000).setValueRange(2000, 90'000).setAddNum({4000, 25'500, 100'000, 1'250'000});
  slider.setSliderPercentValue(0.6);
  shoot("raise_slider");

  slider.setSliderPercentValue(1);
  ui::show<room::RoomMenuPopup>(scene, room::MenuOptions{.skin = room::RoomSkin::dummy},
                                room::RoomMenuPopup::Handlers{});
  player.wait(0.4s);
  shoot("raise_all_in");
}

TEST_P(RoomWidgetTour, DealerQueue) {
  emptyRoom();
  qv().app.gameId = 300;
  // Set before the queue is filled, because the second entry uses this uid to stand for the own
  // player.
  qv().player.setUid(12);
  auto& popup = ui::show<room::DealerQueuePopup>(room::DealerState::queued, 500'000);
  // The queue takes a player's details as encoded JSON text, not as an object.
  const auto info = [](std::string_view name, int gender) {
    return base::Json{{"nickName", name}, {"gender", gender}, {"icon", ""}}.encode();
  };
  popup.showQueue({{0, "", 0}, {qv().player.getUid(), info("Ploy", 2), 1'250'000}, {77, info("Somchai", 1), 640'000}});
  player.wait(0.5s);
  shoot("dealer_queue");
}

TOUR_EVERY_MARKET(RoomWidgetTour);

}  // namespace
