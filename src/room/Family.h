#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Time.h"

namespace room {

// A server's code and the text that says it.
struct Wording {
  int ret = 0;
  std::string_view section, key;  // a text without a section is its key as it stands
};

std::string textOf(const Wording& wording);

// The games come from three families of servers, each with its own words and delays. A family is data: a game takes
// its family's record and may change a field of it.
struct Family {
  // Said when the server refuses a login, and when it gives a code that has no wording.
  std::span<const Wording> loginRefusals;
  Wording otherLoginRefusal;
  // Said when the server refuses a seat; a room with too little money is a popup in every family.
  std::span<const Wording> seatRefusals;
  // A player stood up for want of money, with more than the bankrupt line, hears why in a gold room too.
  bool tellsTooPoorInGold = true;
  // A player stood up for want of money is offered a pack even above the bankrupt line: the gold offer in a gold
  // room, the relief below the line and the in-room chip offer above it in a chip room.
  bool offersPackWhenStoodUp = false;
  // The server may answer a stand-up with a refusal; elsewhere the reply is its own decision.
  bool standMayBeRefused = false;
  // The reply to the own stand-up tells the account's chips, at a gold table too.
  bool standReplyInChips = false;
  // The server's word that the own player has left the table takes them to the hall.
  bool leavesWithOwnDeparture = true;
  // The exit reply carries the account's balance.
  bool exitReplyCarriesMoney = false;
  // Said when the server refuses the exit; without it the refusal is silent.
  std::optional<Wording> exitRefusal;
  // The only stop that ends the table, at once and silently; without it every stop leaves, with a tip.
  std::optional<int> stopsOnlyWith;
  // The tip before leaving comes this late, and the room stays this long after it.
  base::Seconds leaveTipDelay{}, leaveDelay{2};
  // Packets that arrive while the room is not the current place wait for it, or are dropped when it comes back.
  bool dropsPacketsWhileAway = false;
};

namespace families {

Family table();     // Gaple, King, hold'em
Family dice();      // Hi-Lo, fish-prawn-crab, Hundred
Family cardRoom();  // Pok Deng, Dummy, QiuQiu, Sangong

}  // namespace families

}  // namespace room
