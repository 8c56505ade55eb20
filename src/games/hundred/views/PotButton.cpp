/*
 * Shows the jackpot's amount on a button and flashes a light when the amount changes. setAmount
 * drives it all: it hands the number to the digits, which count to it, and starts pulse for every
 * change after the first.
 */
#include "games/hundred/views/PotButton.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "games/hundred/views/PotDigits.h"
#include "room/TableBalance.h"
#include "ui/Res.h"

namespace hundred {
namespace {

using namespace engine::actions;
using room::Sprite;

constexpr std::string_view kPlate = "image/hundredroom/potButtonBg.png",
                           kLight = "image/hundredroom/potButtonBgLight.png";
constexpr Vec2 kIconAt{-114, 0}, kCoinLift{0, 2}, kDigitsAt{10, 0}, kLightAt{0, 2};
constexpr float kGoldScale = 0.8f;
constexpr base::Seconds kPulse = 1.2s, kPulseRest = 0.2s, kPulseLasts = 2s;

}  // namespace

PotButton::PotButton(std::function<void()> onTap)
    : digits_(add<PotDigits>({.at = kDigitsAt, .z = 2, .name = "hundred.pot.amount", .visible = false})) {
  Sprite& plate = add<Sprite>({.name = "hundred.pot"}, kPlate);
  const bool gold = room::isGoldRoom();
  plate.add<Sprite>({.at = plate.center() + kIconAt + (gold ? Vec2{} : kCoinLift), .scale = gold ? kGoldScale : 1},
                    gold ? Res::Common_gold_icon : Res::Hall_top_coin_new);
  plate.setTouchHandler([onTap](const engine::Touch& touch) {
    if (touch.phase == engine::Touch::Phase::Ended) onTap();
    return true;
  });
}

void PotButton::setAmount(std::int64_t amount) {
  // A repeated amount neither counts again nor flashes.
  if (amount_ == amount) return;
  const bool first = !amount_;
  amount_ = amount;
  digits_.setVisible(true);
  digits_.countTo(amount);
  if (!first) pulse();
}

// A pulse that is still running gives way to the new one.
void PotButton::pulse() {
  pulse_.remove();
  room::Node& pulse = add({.at = kLightAt, .z = 1});
  pulse.add<Sprite>({}, kLight);
  pulse.add<Sprite>({}, kLight)
      .run(forever(sequence(spawn(scaleTo(kPulse, 1.07f, 1.4f), fadeOut(kPulse)), delay(kPulseRest), fadeIn(0s),
                            scaleTo(0s, 1))));
  // One cycle takes 1.2 + 0.2 = 1.4 s, so removal at 2 s cuts the second one 0.6 s in. The node
  // removes itself, so pulse_ must cope with a node already gone.
  pulse.run(sequence(delay(kPulseLasts), removeSelf()));
  pulse_ = pulse;
}

}  // namespace hundred
