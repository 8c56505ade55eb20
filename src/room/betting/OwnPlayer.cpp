/*
 * Reads the own stack from the seats, clamped like any other amount, and sends a move under the
 * own uid.
 */
#include "room/betting/OwnPlayer.h"

#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "room/TableBalance.h"
#include "room/betting/Hand.h"
#include "room/seats/Seats.h"

namespace room::betting {

std::int64_t ownStack(const room::Seats& seats) { return saneAmount(seats.amountOf(ownUid())); }

void send(Move move) { qv().socket.send(protocol::betting::Action{ownUid(), move.ptype, move.money}); }

}  // namespace room::betting
