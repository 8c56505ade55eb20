/*
 * Fills in the cover for auto play; a tap merely asks the server to cancel, and leaves the closing
 * to the `autoPlayEnded` event, which `TurnRoomController::endAutoPlay` pushes.
 */
#include "room/turns/TrustShip.h"

#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "protocol/messages/Room.h"
#include "room/TableBalance.h"

namespace room {

TrustShip::TrustShip(const CoverLook& look)
    : TableCover({.name = "TrustShip",
                  .buttonName = "autoPlay.cancel",
                  .buttonPicture = look.button,
                  .shade = look.shade,
                  .buttonAt = look.buttonAt,
                  .onTap = [] { qv().socket.send(protocol::CancelAutoPlay{ownUid()}); },
                  .closedBy = app::events::Lewat::autoPlayEnded}) {}

}  // namespace room
