#pragma once

#include <string>

#include "room/Family.h"

// What a player is told when the server says no, or takes their seat.
namespace room {

std::string loginRefusalText(const Family& family, int ret);
void showSitRefusal(const Family& family, int ret);
void showStandReason(const Family& family, int reason);

}  // namespace room
