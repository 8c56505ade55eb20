#pragma once

#include <string>

// What a player is told when the server says no, or takes their seat.
namespace room {

// The games come from three families of servers, each with its own words and delays.
enum class Manner {
  table,     // Gaple, King, hold'em
  dice,      // Hi-Lo, fish-prawn-crab, Hundred
  cardRoom,  // Pok Deng, Dummy, QiuQiu, Sangong
};

std::string loginRefusalText(Manner manner, int ret);
void showSitRefusal(Manner manner, int ret);
void showStandReason(Manner manner, int reason);

}  // namespace room
