#pragma once

#include "protocol/CommandTable.h"

// Every command table. A game's table falls back on the common one.
namespace protocol {

const CommandTable& SOCKET_PROTOCOL();  // the common table; it alone serves Hi-Lo
// For the places outside the games. It builds with the common formats but does not decode with them.
const CommandTable& HALL_SOCKET_PROTOCOL();

const CommandTable& YXX_SOCKET_PROTOCOL();
const CommandTable& GAPLE_SOCKET_PROTOCOL();
const CommandTable& KING_SOCKET_PROTOCOL();
const CommandTable& TEXAS_SOCKET_PROTOCOL();
const CommandTable& QIUQIU_SOCKET_PROTOCOL();
const CommandTable& SANGONG_SOCKET_PROTOCOL();
const CommandTable& POKDENG_SOCKET_PROTOCOL();
const CommandTable& DUMMY_SOCKET_PROTOCOL();
const CommandTable& HUNDRED_SOCKET_PROTOCOL();

}  // namespace protocol
