/*
 * Answers `isInHand` from the app-wide `isInGapleGame` flag.
 */
#include "room/turns/TurnRoomScene.h"

#include "app/Const.h"
#include "app/Services.h"

namespace room {

bool TurnRoomScene::isInHand() const { return qv().consts.isInGapleGame; }

}  // namespace room
