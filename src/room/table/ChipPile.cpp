#include "room/table/ChipPile.h"

#include <algorithm>
#include <array>

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "room/TableBalance.h"
#include "ui/Res.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr std::array<std::string_view, 6> kFaces = {"#roomchip50.png",     "#roomchip500.png",
                                                    "#roomchip5000.png",   "#roomchip50000.png",
                                                    "#roomchip500000.png", "#roomchip5000000.png"};
constexpr base::Seconds kBetFlight = 0.18s, kBetSlower = 0.07s;
constexpr base::Seconds kSweepGap = 0.01s, kSweepSlower = 0.045s;
constexpr base::Seconds kPourGap = 0.03s, kPourFlight = 0.4s;

}  // namespace

ChipPile::ChipPile(std::vector<int> tiers, Shape shape) : tiers_(std::move(tiers)) {
  for (const int tier : tiers_) {
    const float height = std::min(shape.step * chips_.size(), shape.tallest);
    chips_.push_back(&add<Sprite>({.at = {0, height}}, isGoldRoom() ? Res::Common_gold_coin : kFaces.at(tier)));
  }
}

void ChipPile::flyFrom(Vec2 from) {
  for (std::size_t chip = 0; chip < chips_.size(); ++chip) {
    chips_[chip]->run(moveTo(kBetFlight + kBetSlower * chip, chips_[chip]->position()));
    chips_[chip]->setPosition(from - position());
  }
}

base::Seconds ChipPile::sweepTo(Vec2 to, base::Seconds firstFlight) {
  base::Seconds end{};
  for (std::size_t chip = 0; chip < chips_.size(); ++chip) {
    const base::Seconds wait = kSweepGap * chip, flight = firstFlight + kSweepSlower * chip;
    send(chip, to, wait, flight);
    end = wait + flight;
  }
  run(sequence(delay(end), removeSelf()));
  return end;
}

// The chips of one value follow each other; all values set off together.
void ChipPile::pourTo(Vec2 to) {
  base::Seconds lastWait{};
  for (std::size_t chip = 0; chip < chips_.size(); ++chip) {
    const base::Seconds wait = kPourGap * std::count(tiers_.begin(), tiers_.begin() + chip + 1, tiers_[chip]);
    send(chip, to, wait, kPourFlight);
    lastWait = std::max(lastWait, wait);
  }
  run(sequence(delay(lastWait + kPourFlight), removeSelf()));
}

void ChipPile::send(std::size_t chip, Vec2 to, base::Seconds wait, base::Seconds flight) {
  chips_[chip]->stopAllActions();
  chips_[chip]->run(sequence(delay(wait), moveTo(flight, to - position()), vanish()));
}

}  // namespace room
