#include "games/hundred/views/PotButton.h"

#include "app/MoneyUtil.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "room/TableBalance.h"
#include "ui/Res.h"

namespace hundred {
namespace {

using namespace engine::actions;
using room::Sprite;

constexpr std::string_view kPlate = "image/hundredroom/potButtonBg.png",
                           kLight = "image/hundredroom/potButtonBgLight.png";
constexpr Vec2 kIconAt{-114, 0}, kDigitsAt{10, 0};
constexpr int kCountSteps = 24, kCountAction = 7, kPulseAction = 8;
constexpr base::Seconds kCountStep = 0.02s, kPulse = 1.2s, kPulseRest = 0.2s, kPulseLasts = 2s;
constexpr room::Color kDigitColor{255, 226, 120};

std::string shown(std::int64_t amount) {
  return app::MoneyUtil::splitMoneyForThree(room::isGoldRoom() ? amount / 100 : amount);
}

}  // namespace

PotButton::PotButton(std::function<void()> onTap)
    : digits_(add<room::Label>({.at = kDigitsAt, .z = 2, .name = "hundred.pot.amount", .visible = false}, "",
                               engine::LabelStyle{.size = 30, .color = kDigitColor, .bold = true, .maxWidth = 200})) {
  Sprite& plate = add<Sprite>({.name = "hundred.pot"}, kPlate);
  plate.add<Sprite>({.at = plate.center() + kIconAt},
                    room::isGoldRoom() ? Res::Common_gold_icon : Res::Hall_top_coin_new);
  plate.setTouchHandler([onTap](const engine::Touch& touch) {
    if (touch.phase == engine::Touch::Phase::Ended) onTap();
    return true;
  });
}

void PotButton::setAmount(std::int64_t amount) {
  if (amount_ == amount) return;
  const bool first = !amount_;
  amount_ = amount;
  stopAction(kCountAction);
  digits_.setVisible(true);
  digits_.setText(shown(0));
  std::vector<engine::Action> steps;
  for (int step = 1; step <= kCountSteps; ++step) {
    steps.push_back(delay(kCountStep));
    steps.push_back(call([this, value = amount / kCountSteps * step, step, amount] {
      digits_.setText(shown(step == kCountSteps ? amount : value));
    }));
  }
  run(sequence(std::move(steps)), kCountAction);
  if (!first) pulse();
}

void PotButton::pulse() {
  stopAction(kPulseAction);
  Sprite& still = add<Sprite>({.z = 1}, kLight);
  Sprite& wave = add<Sprite>({.z = 1}, kLight);
  wave.run(forever(
      sequence(spawn(scaleTo(kPulse, 1.07f, 1.4f), fadeOut(kPulse)), delay(kPulseRest), fadeIn(0s), scaleTo(0s, 1))));
  run(sequence(delay(kPulseLasts), call([&still, &wave] {
                 still.removeFromParent();
                 wave.removeFromParent();
               })),
      kPulseAction);
}

}  // namespace hundred
