/*
 * Reads the own stack from the seats and sends the own moves to the server, both under the uid
 * from room::ownUid().
 */
#include "games/texas/OwnPlayer.h"

#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "games/texas/model/Hand.h"
#include "room/TableBalance.h"
#include "room/seats/Seats.h"

namespace texas {

std::int64_t ownStack(const room::Seats& seats) { return saneAmount(seats.amountOf(room::ownUid())); }

void send(Move move) { qv().socket.send(protocol::betting::Action{room::ownUid(), move.ptype, move.money}); }

}  // namespace texas
