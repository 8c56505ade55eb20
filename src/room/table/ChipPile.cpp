/*
 * Stacks sprites by tier and sends them flying, each timed by its index through ChipTimes.
 * flyFrom() brings the chips in and leaves the pile in place, while sweepTo() and pourTo() end
 * with the pile removing itself, so it must not be used after them.
 */
#include "room/table/ChipPile.h"

#include <algorithm>
#include <array>

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "room/TableBalance.h"
#include "room/table/ChipFlight.h"
#include "ui/Res.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr std::array<std::string_view, 6> kFaces = {"#roomchip50.png",     "#roomchip500.png",
                                                    "#roomchip5000.png",   "#roomchip50000.png",
                                                    "#roomchip500000.png", "#roomchip5000000.png"};
constexpr ChipTimes kBet{.flight = 0.18s, .slower = 0.07s};
constexpr base::Seconds kSweepGap = 0.01s, kSweepSlower = 0.045s;
// The chips of one value follow each other; all values set off together.
constexpr base::Seconds kPourGap = 0.03s, kPourFlight = 0.4s;

}  // namespace

ChipPile::ChipPile(std::vector<int> tiers, Shape shape) : tiers_(std::move(tiers)) {
  for (const int tier : tiers_) {
    // The height counts the chips already stacked: with a step of 5 and a limit of 50 the third
    // lies at 10, and from the eleventh on all lie at 50.
    const float height = std::min(shape.step * chips_.size(), shape.tallest);
    // Outside a gold room a tier must be 0 to 5, as `at` throws for others.
    chips_.push_back(&add<Sprite>({.at = {0, height}}, isGoldRoom() ? Res::Common_gold_coin : kFaces.at(tier)));
  }
}

void ChipPile::flyFrom(Vec2 from) {
  for (std::size_t chip = 0; chip < chips_.size(); ++chip) {
    // The place in the pile is read as the target before the chip is moved to its start; the other
    // way round it would fly to where it already is.
    chips_[chip]->run(flightTo(kBet, chip, chips_[chip]->position()));
    chips_[chip]->setPosition(from - position());
  }
}

base::Seconds ChipPile::sweepTo(Vec2 to, base::Seconds firstFlight) {
  const ChipTimes times{.gap = kSweepGap, .flight = firstFlight, .slower = kSweepSlower};
  base::Seconds end{};
  for (std::size_t chip = 0; chip < chips_.size(); ++chip) {
    send(chip, to, times, chip);
    // The last chip both waits and flies longest, so its end is the sweep's: three chips with a
    // first flight of 0.3s take 0.02 + 0.39 = 0.41s. An empty pile gives 0.
    end = times.wait(chip) + times.length(chip);
  }
  run(sequence(delay(end), removeSelf()));
  return end;
}

void ChipPile::pourTo(Vec2 to) {
  const ChipTimes times{.gap = kPourGap, .flight = kPourFlight};
  std::size_t lastInRow = 0;
  for (std::size_t chip = 0; chip < chips_.size(); ++chip) {
    // Counts the chips of this value up to and including this one, so tiers 2, 2, 1 give 1, 2, 1
    // and even the first of a value waits one gap.
    const auto inRow = static_cast<std::size_t>(std::count(tiers_.begin(), tiers_.begin() + chip + 1, tiers_[chip]));
    send(chip, to, times, inRow);
    lastInRow = std::max(lastInRow, inRow);
  }
  run(sequence(delay(times.wait(lastInRow) + kPourFlight), removeSelf()));
}

void ChipPile::send(std::size_t chip, Vec2 to, const ChipTimes& times, std::size_t inFlight) {
  // A chip still flying in is cut short and leaves from where it is.
  chips_[chip]->stopAllActions();
  chips_[chip]->run(sequence(flightTo(times, inFlight, to - position()), vanish()));
}

}  // namespace room
