/*
 * Decides what one press of the back key does: it hides the loading display, else deals with a
 * popup, else leaves the place that qv().app.name gives. A press stops at the first of these that
 * applies. Leaving is a question, an event or leaveRoom(), depending on the place.
 */
#include "app/KeypadManager.h"

#include "app/BaseScene.h"
#include "app/Events.h"
#include "app/GameCatalogue.h"
#include "app/LeaveRoom.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/bridge/NativeBridge.h"
#include "app/net/GameSocket.h"
#include "ui/CommonPopup.h"

namespace app {
namespace {

void closePopup() {
  const Game* game = qv().games.withRoom(qv().app.name);
  const auto popups = qv().popups.getPopups();
  ui::Panel& popup = game && game->leaving.backKeyClosesOldestPopup ? *popups.front() : *popups.back();
  // A popup for which isbackCanClosePopu() returns true stays, and the press is still used up.
  if (!popup.isbackCanClosePopu()) qv().popups.removePopup(popup);
}

// The place is judged by name and not by the scene, because a lobby can be shown inside the hall.
void leavePlace(engine::Scene& scene) {
  const std::string& place = qv().app.name;
  if (place == kLoginScene || place == kHallScene) return KeypadManager::showExitPopup();
  if (place == kErrorScene) return qv().director.end();
  if (qv().app.isInLobby()) return qv().bus.pushEvent(events::EVT_OUT_LOBBY);
  if (auto* room = dynamic_cast<BaseScene*>(&scene)) leaveRoom(*room, LeaveBy::backKey);
}

}  // namespace

void KeypadManager::addToScene(engine::Scene& scene) {
  scene.setBackKeyHandler([&scene] {
    if (qv().loading.isVisible()) return qv().loading.hide();
    if (qv().popups.isTopLevelPop()) return closePopup();
    leavePlace(scene);
  });
}

void KeypadManager::showExitPopup() {
  ui::confirm(qv().lifetime, poker::text("POPUPFRAME", "EXITPOPUP"), [] {
    qv().socket.disconnect();
    qv().director.end();
    qv().native.exit();
  });
}

}  // namespace app
