#pragma once

#include <array>
#include <string_view>

#include "app/Events.h"
#include "room/Types.h"
#include "room/seats/Seats.h"
#include "rules/DiceAreas.h"
#include "ui/Audio.h"

namespace dice {

using room::Vec2;

inline constexpr int UserNum = 9;

// What sets the two dice tables apart; everything else is one table.
struct Variant {
  int gameId = 0;
  rules::dice::Variant rules = rules::dice::Variant::HiLo;
  std::string_view roomName, lobbyName;
  std::string_view background, goldBackground;
  std::string_view areas;  // the felt's areas, drawn unscaled at the centre so that they meet the hit boxes
  std::string_view music, chatPhrases;
  poker::Event<> roomUpdate;
  // Hi-Lo bets as the finger comes down; fish-prawn-crab on a click that ends on the same area.
  bool betsOnTouchDown = true;
  // Hi-Lo keeps a flag for the server's "bet limit reached" until the next round.
  bool hasBetLimit = true;
  // Hi-Lo hides the free seats from a seated player; fish-prawn-crab always shows them.
  bool hidesFreeSeats = true;
  room::SitRequest sitRequest = room::SitRequest::thatSeat;
  bool hasStreaks = true, hasDoubling = true, hasOverlay = true;
  // Fish-prawn-crab shows the settled amounts on the seats' plates and flashes a winner's seat; Hi-Lo rises them over
  // the seats and turns a ring round a winner.
  bool amountsOnPlates = false;
  // Seat centres by place 1 to 9 on a 16:9 screen, from the screen's centre; the side columns keep to the edges of a
  // narrower screen.
  std::array<Vec2, UserNum> seats;
  // Chip buttons, from the bottom right corner; the repeat button beside them.
  std::array<Vec2, 4> chipButtons;
  Vec2 repeatButton;
};

const Variant& hiLo();
const Variant& fishPrawnCrab();
// The variant of a game id, its gold one included.
const Variant& variantOf(int gameId);

// Where a seat stands on this screen.
Vec2 seatPoint(const Variant& variant, room::Place place);
Vec2 fromCentre(Vec2 offset);
Vec2 fromBottomRight(Vec2 offset);
Vec2 fromTopCentre(Vec2 offset);

}  // namespace dice
