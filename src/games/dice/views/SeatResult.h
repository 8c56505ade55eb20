#pragma once

#include <cstdint>
#include <string_view>

namespace room {
class PlacedSeat;
}

namespace dice {

// Fish-prawn-crab's settlement at a seat: the amount rises on the seat's money plate, and a winner's seat flashes.
// At place 3 the amount is named seat.3.result and the flash seat.3.winner.
inline constexpr std::string_view kSeatResultSheet = "image/yxxroom/dice_result.sheet";

// "+" and the number for 0 or more, in yellow; the number with its minus sign otherwise, in white.
void showSeatAmount(room::PlacedSeat& seat, std::int64_t net);
void playSeatWinner(room::PlacedSeat& seat);

}  // namespace dice
