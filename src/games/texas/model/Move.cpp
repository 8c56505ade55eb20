/*
 * Packs a move's type and amount into a betting action under the own uid.
 */
#include "games/texas/model/Move.h"

#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "room/TableBalance.h"

namespace texas {

void send(Move move) { qv().socket.send(protocol::betting::Action{room::ownUid(), move.ptype, move.money}); }

}  // namespace texas
