#include "room/turns/TrustShip.h"

#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "protocol/messages/Room.h"
#include "room/TableBalance.h"
#include "room/turns/TurnsRes.h"

namespace room {

TrustShip::TrustShip(Vec2 buttonAt)
    : TableCover({.name = "TrustShip",
                  .buttonName = "autoPlay.cancel",
                  .buttonPicture = TurnsRes::Gaple_trustship,
                  .buttonAt = buttonAt,
                  .onTap = [] { qv().socket.send(protocol::CancelAutoPlay{ownUid()}); },
                  .closedBy = app::events::Lewat::autoPlayEnded}) {}

}  // namespace room
