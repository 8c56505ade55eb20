#include "app/LeaveRoom.h"

#include "app/BaseScene.h"
#include "app/Const.h"
#include "app/GameCatalogue.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "engine/Services.h"
#include "protocol/messages/Room.h"
#include "ui/CommonPopup.h"
#include "ui/PopupManager.h"

namespace app {
namespace {

void leaveNow(BaseScene& room, const Game& game) {
  // The room may be on its way out already.
  if (qv().app.name != game.roomName) return;
  const bool connected = qv().socket.isConnected();
  if (connected) qv().socket.send(protocol::ExitRoom{.uid = qv().player.getUid()});
  qv().consts.lastGameId = room.lobbyAfterLeaving();
  // With the connection down no reply would ever come.
  if (!game.leaving.waitsForReply || !connected) {
    qv().routes.enterHall();
    return;
  }
  // A wait under way keeps its end, so that pressing back again and again cannot hold the player at the table.
  if (room.isLeaving()) return;
  room.exitWait().renewLifetime();
  room.setLeaving(true);
  engine::after(room.exitWait(), kExitReplyWait, [&game] {
    if (qv().app.name == game.roomName) qv().routes.enterHall();
  });
}

// With the connection down nobody could answer a refusal, so the room lets go.
bool refuses(BaseScene& room) { return qv().socket.isConnected() && room.refusesToLeave(); }

}  // namespace

void leaveRoom(BaseScene& room, LeaveBy way) {
  const Game* game = qv().games.withRoom(qv().app.name);
  if (!game) return;

  const Game::Leaving& leaving = game->leaving;
  const bool mayAsk = way == LeaveBy::menu || (way == LeaveBy::backKey && leaving.backKeyConfirms);
  const bool asks = mayAsk && !leaving.confirmKey.empty() && room.isInHand();
  // The menu asks first and refuses after the answer; every other way refuses before asking.
  if ((way != LeaveBy::menu || !asks) && refuses(room)) return;
  if (!asks) return leaveNow(room, *game);

  if (qv().popups.find(kLeaveQuestion)) return;
  ui::confirm(room, poker::text(leaving.confirmSection, leaving.confirmKey), [&room, game] {
    if (!refuses(room)) leaveNow(room, *game);
  }).setName(kLeaveQuestion);
}

}  // namespace app
