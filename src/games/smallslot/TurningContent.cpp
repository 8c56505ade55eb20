/*
 * Builds three reels behind one clipping picture and turns a spin's symbols into landing offsets.
 * A start staggers the reels from left to right, and each reports through the stopped callback
 * when it lands. The symbol on show is worked out from the strip's offset, not stored.
 */
#include "games/smallslot/TurningContent.h"

#include <cmath>

#include "base/Text.h"
#include "engine/ClipPicture.h"
#include "games/smallslot/SmallSlotRes.h"

namespace smallslot {
namespace {

// With a step of 77, end is -1540, two rounds of ten symbols, and park is 154.
constexpr room::StripMotion kMotion{.pass = TurningContent::ACCELERATE_TIME,
                                    .step = TurningContent::kStep,
                                    .end = -20 * TurningContent::kStep,
                                    .park = 2 * TurningContent::kStep};

// Symbol 9 below symbol 0, then 0 to 9 twice.
std::unique_ptr<room::ReelStrip> makeStrip() {
  // The extra 9 starts one step below zero, which puts symbol 0 at offset 0 and makes landAt
  // simply -77 times the symbol.
  std::vector<Picture> pictures{base::fill(SmallSlotRes::element, 9)};
  for (int pass = 0; pass < 2; ++pass) {
    for (int symbol = 0; symbol < TurningContent::kSymbols; ++symbol) {
      pictures.emplace_back(base::fill(SmallSlotRes::element, symbol));
    }
  }
  return std::make_unique<room::ReelStrip>(pictures, -TurningContent::kStep, kMotion);
}

}  // namespace

TurningContent::TurningContent(Stopped stopped) : stopped_(std::move(stopped)) {
  auto& window = add<engine::ClipPicture>({.name = "smallslot.reels"}, Picture(SmallSlotRes::window));
  for (int reel = 0; reel < kReels; ++reel) {
    reels_[reel] = &window.add<room::Reel>({.at = {(reel - 1) * kReelGap, 0}}, makeStrip(), makeStrip());
  }
}

void TurningContent::start(const Spin& spin) {
  // Delayed starts left from an earlier spin would otherwise set reels off with old symbols.
  starts_.clearAll();
  for (int reel = 0; reel < kReels; ++reel) {
    const int symbol = spin.values[reel];
    starts_.delayCall(kStagger * reel, [this, reel, symbol, result = spin.rewardMoney] {
      // Symbol 3 lands at -231. Reels are reported as 1 to 3, though indexed from 0.
      reels_[reel]->spin({.landAt = -kStep * symbol, .done = [this, reel, result] { stopped_(reel + 1, result); }});
    });
  }
}

void TurningContent::stop() {
  // Cleared first, or a reel still waiting its turn would start after the stop.
  starts_.clearAll();
  for (room::Reel* reel : reels_) reel->stop();
}

int TurningContent::shown(int reel) const {
  const int steps = static_cast<int>(std::lround(-reels_.at(reel)->first().offset() / kStep));
  // The remainder of a negative number is negative in C++: offset 77 gives -1 step, which becomes
  // 9.
  return ((steps % kSymbols) + kSymbols) % kSymbols;
}

}  // namespace smallslot
