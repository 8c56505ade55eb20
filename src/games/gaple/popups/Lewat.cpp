/*
 * Offers the pass as a button over the table. The tap handler only sends the request; the cover's
 * closing is tied to passEnded, which HandFlow pushes when a turn ends.
 */
#include "games/gaple/popups/Lewat.h"

#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "games/gaple/DiceRes.h"
#include "protocol/messages/Gaple.h"
#include "room/TableBalance.h"

namespace gaple {

Lewat::Lewat()
    : TableCover({.name = "Lewat",
                  .buttonName = "gaple.pass",
                  .buttonPicture = DiceRes::Gaple_room_lewat,
                  .buttonAt = {0, -135},
                  .onTap = [] { qv().socket.send(protocol::gaple::Pass{room::ownUid()}); },
                  .closedBy = app::events::Lewat::passEnded}) {}

}  // namespace gaple
