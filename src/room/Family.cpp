#include "room/Family.h"

#include "core/Services.h"
#include "protocol/messages/Room.h"

namespace room {
namespace {

using namespace protocol::refusal;

constexpr Wording kTableLogin[] = {{kTooPoor, "DICE", "STR_MONEY_NOT_ENOUGH"}, {kTooRich, "DICE", "STR_TOO_MONEY"}};
constexpr Wording kTableSeat[] = {{kNoTable, "DICE", "STR_NOT_TABLE"},
                                  {kTableFull, "POKDENG", "TABLE_FULL"},
                                  {kSeatTaken, "DICE", "SIT_ERROR"},
                                  {kTooRich, "DICE", "STR_TOO_MONEY"}};
constexpr Wording kCardRoomLogin[] = {{kLoginError, "POKDENG", "LOGIN_ERROR"},
                                      {kNoTable, "POKDENG", "TABLE_NOT_EXIST"},
                                      {kTableFull, "POKDENG", "TABLE_FULL"},
                                      {kTooPoor, "POKDENG", "LESS_MONEY"},
                                      {kTooRich, "POKDENG", "TOO_MUCH_MONEY"}};
constexpr Wording kCardRoomSeat[] = {{kNoTable, "POKDENG", "TABLE_NOT_EXIST"},
                                     {kSeatTaken, "POKDENG", "SEAT_NOT_EMPTY0"},
                                     {kTooRich, "POKDENG", "TOO_MUCH_MONEY"}};
// The card rooms' servers also send the stop as a mere warning.
constexpr int kStopNow = 2;

}  // namespace

std::string textOf(const Wording& wording) {
  if (wording.section.empty()) return std::string(wording.key);
  return poker::text(wording.section, wording.key);
}

namespace families {

Family table() {
  return {.loginRefusals = kTableLogin,
          .otherLoginRefusal = {.section = "DICE", .key = "STR_LOGIN_ERROR"},
          .seatRefusals = kTableSeat,
          .exitRefusal = Wording{.section = "DICE", .key = "STR_MIXEDTEN_OUTROOM"}};
}

Family dice() {
  Family dice = table();
  dice.leaveTipDelay = base::Seconds(1);
  return dice;
}

Family cardRoom() {
  return {.loginRefusals = kCardRoomLogin,
          .otherLoginRefusal = {.key = "unknown error"},
          .seatRefusals = kCardRoomSeat,
          .tellsTooPoorInGold = false,
          .standMayBeRefused = true,
          .leavesWithOwnDeparture = false,
          .exitReplyCarriesMoney = true,
          .stopsOnlyWith = kStopNow,
          .leaveDelay = base::Seconds(1.5)};
}

}  // namespace families
}  // namespace room
