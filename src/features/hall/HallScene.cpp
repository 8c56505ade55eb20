#include "features/hall/HallScene.h"

#include "app/Catalogues.h"
#include "app/Const.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "core/NodeHelpers.h"
#include "engine/Sprite.h"
#include "ui/Res.h"

namespace hall {

HallScene::HallScene() : BaseScene(app::kHallScene) {
  qv().app.gameId = qv().consts.level = 0;
  poker::checkScaleBg(add<engine::Sprite>({.at = center()}, Res::Login_bg));
}

void HallScene::onEnterTransitionFinish() {
  BaseScene::onEnterTransitionFinish();
  if (!std::exchange(qv().consts.IS_NEED_CONNECT_SERVER, false)) return;
  app::catalogues::getRoomInfo();
  if (qv().socket.address.start(qv().player.getHallIP(), qv().player.getBackupIp())) qv().socket.serverConnect();
}

}  // namespace hall
