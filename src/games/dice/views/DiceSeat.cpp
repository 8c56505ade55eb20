#include "games/dice/views/DiceSeat.h"

#include "app/MyApp.h"
#include "app/Services.h"
#include "room/seats/AmountPlate.h"

namespace dice {
namespace {

using app::Const;

constexpr float kAvatar = 86, kOwnAvatar = 100;
constexpr room::Place kOwnPlace{5};

// The seats on the right talk to the left.
bool onTheRight(room::Place place) { return number(place) >= 1 && number(place) <= 4; }

room::SeatLook lookAt(room::Place place, float diameter) {
  return {.diameter = diameter,
          .plate = {.at = {0, -diameter / 2 - 12}, .size = {112, 28}, .textSize = 20},
          .vipAt = {0, diameter / 2 - 2},
          .giftAt = {onTheRight(place) ? -diameter / 2 : diameter / 2, -diameter / 4},
          .chatAt = {onTheRight(place) ? -40.f : 40.f, 20},
          .chatDirection = onTheRight(place) ? Const::DIRECTION_LEFT : Const::DIRECTION_RIGHT};
}

}  // namespace

DiceSeat::DiceSeat(room::Place place)
    : room::SeatView(place, lookAt(place, place == kOwnPlace ? kOwnAvatar : kAvatar),
                     lookAt(place, place == kOwnPlace ? kOwnAvatar : kAvatar)) {
  setPosition(seatPoint(variantOf(qv().app.gameId), place));
}

// At Hi-Lo the own balance is in the chip bar beside the seat.
void DiceSeat::onFilled() {
  plate().setVisible(!isOwn() || variantOf(qv().app.gameId).rules != rules::dice::Variant::HiLo);
}

}  // namespace dice
