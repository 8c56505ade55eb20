#include "games/hundred/views/PotDigits.h"

#include "app/MoneyUtil.h"
#include "engine/Actions.h"
#include "room/TableBalance.h"

namespace hundred {
namespace {

using namespace engine::actions;

constexpr std::string_view kGlyphs = "image/hundredroom/pot_num_%s.png";
constexpr float kScale = 0.8f;
constexpr int kCount = 7;

// A step's share of the amount, rounded down, without the product that could overflow.
std::int64_t shareOf(std::int64_t amount, int step) {
  return amount / PotDigits::kSteps * step + amount % PotDigits::kSteps * step / PotDigits::kSteps;
}

std::string shown(std::int64_t amount) {
  return app::MoneyUtil::splitMoneyForThree(room::isGoldRoom() ? amount / 100 : amount);
}

}  // namespace

PotDigits::PotDigits() : NumberImage(kGlyphs) {
  setAnchor(engine::anchors::kCenter);
  setScale(kScale);
}

void PotDigits::countTo(std::int64_t amount) {
  stopAction(kCount);
  setNumber(shown(0));
  std::vector<engine::Action> steps;
  for (int step = 1; step <= kSteps; ++step) {
    steps.push_back(delay(kStep));
    steps.push_back(call([this, value = shareOf(amount, step)] { setNumber(shown(value)); }));
  }
  run(sequence(std::move(steps)), kCount);
}

}  // namespace hundred
