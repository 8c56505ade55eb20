/*
 * Counts a jackpot up from zero by queuing one delayed text change for each growing share of the
 * amount, with the raw amount split first and turned into shown digits only at each step.
 */
#include "games/hundred/views/PotDigits.h"

#include "app/MoneyUtil.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "room/TableBalance.h"

namespace hundred {
namespace {

using namespace engine::actions;

constexpr std::string_view kDigit = "image/hundredroom/hundredPotNum%s.png",
                           kComma = "image/hundredroom/hundredPotComma.png";
constexpr float kScale = 0.8f;
constexpr int kCount = 7;

// A step's share of the amount, rounded down, without the product that could overflow.
std::int64_t shareOf(std::int64_t amount, int step) {
  // For 1000 at step 5 this gives 41 * 5 + 16 * 5 / 24 = 205 + 3 = 208, and step 24 gives back
  // exactly 1000.
  return amount / PotDigits::kSteps * step + amount % PotDigits::kSteps * step / PotDigits::kSteps;
}

std::string shown(std::int64_t amount) {
  return app::MoneyUtil::splitMoneyForThree(room::isGoldRoom() ? amount / 100 : amount);
}

ui::NumberImage::Glyphs glyphs() {
  ui::NumberImage::Glyphs glyphs{{',', std::string(kComma)}};
  for (char digit = '0'; digit <= '9'; ++digit) glyphs[digit] = base::fill(kDigit, std::string(1, digit));
  return glyphs;
}

}  // namespace

PotDigits::PotDigits() : NumberImage(glyphs()) {
  setAnchor(engine::anchors::kCenter);
  setScale(kScale);
}

void PotDigits::countTo(std::int64_t amount) {
  // A count still running under this tag would go on writing its own numbers between the new ones.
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
