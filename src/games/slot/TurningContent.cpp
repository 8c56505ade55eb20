/*
 * Builds five reels of symbol pictures behind a clipping window and turns them so that they come
 * to rest on a given grid. A spin passes from start through a delayed call for each reel to the
 * reel itself, which takes a strip with the result already worked into it and reports back through
 * landed_. Each picture carries its symbol's id as a tag, and shown and playAnim read the result
 * back from those tags and the strip's position.
 */
#include "games/slot/TurningContent.h"
#include "engine/Sprite.h"

#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/ClipPicture.h"
#include "engine/Services.h"
#include "games/slot/SlotRes.h"
#include "rules/SlotLines.h"
#include "ui/Audio.h"
#include "ui/Services.h"

namespace slot {
namespace {

using namespace engine::actions;

constexpr float kFirstAt = -TurningContent::ONE_HEIGHT;
// A landed strip rests with its 4th, 5th and 6th symbols in the bottom, middle and top rows.
constexpr float kRestOffset = -4 * TurningContent::ONE_HEIGHT;
// The end is 26 steps away because a strip holds two passes of 13 symbols after its extra first
// picture. A change to kPasses or to the number of symbols has to be matched here.
constexpr room::StripMotion kMotion{.pass = TurningContent::kPass,
                                    .step = TurningContent::ONE_HEIGHT,
                                    .end = -26 * TurningContent::ONE_HEIGHT,
                                    .park = 2 * TurningContent::ONE_HEIGHT};
// Indexed by symbol id and tied to the sheets: symbol 8 has 7 frames and symbol 12 has 9. A count
// above what the sheet holds would ask for a frame that does not exist.
constexpr int kFramesOf[rules::kSlotSymbols] = {4, 3, 4, 6, 6, 6, 5, 6, 7, 6, 6, 6, 9};
constexpr int kPasses = 2;

// Each row holds every id from 0 to 12 exactly once, so a strip at rest before the first spin can
// show any symbol.
const std::vector<int> kBaseOrders[TurningContent::kReels] = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                                              {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                                                              {0, 2, 4, 6, 8, 10, 12, 1, 3, 5, 7, 9, 11},
                                                              {1, 3, 5, 7, 9, 11, 0, 2, 4, 6, 8, 10, 12},
                                                              {7, 8, 9, 10, 11, 12, 0, 1, 2, 3, 4, 5, 6}};

int randomFirst() { return engine::services().random.between(1, 12); }

}  // namespace

TurningContent::TurningContent(Landed landed) : landed_(std::move(landed)) {
  auto& window = add<engine::ClipPicture>({.name = "slot.reels"}, engine::Picture(SlotRes::window));
  for (int reel = 0; reel < kReels; ++reel) {
    const int first = randomFirst();
    std::vector<int> fixed(13);
    for (int id = 0; id < 13; ++id) fixed[id] = id;
    reels_[reel] = &window.add<room::Reel>({.at = {kReelX[reel], 0}}, makeStrip(first, shuffled(kBaseOrders[reel])),
                                           makeStrip(first, fixed));
  }
}

// Draws without putting back: each id drawn leaves the list, so the result has the same ids in
// random order with none lost or repeated.
std::vector<int> TurningContent::shuffled(std::vector<int> order) const {
  std::vector<int> drawn;
  while (!order.empty()) {
    const auto at = order.begin() + engine::services().random.between(0, static_cast<int>(order.size()) - 1);
    drawn.push_back(*at);
    order.erase(at);
  }
  return drawn;
}

// Puts one extra symbol at index 0 and then the order twice, 27 pictures for 13 ids. Index 14
// therefore repeats index 1, as (14 - 1) % 13 is 0.
std::unique_ptr<room::ReelStrip> TurningContent::makeStrip(int first, const std::vector<int>& order) const {
  std::vector<engine::Picture> pictures{base::fill(SlotRes::logo, first)};
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int id : order) pictures.emplace_back(base::fill(SlotRes::logo, id));
  }
  auto strip = std::make_unique<room::ReelStrip>(pictures, kFirstAt, kMotion);
  for (int index = 0; index < static_cast<int>(pictures.size()); ++index) {
    strip->picture(index).setTag(index == 0 ? first : order[(index - 1) % order.size()]);
  }
  return strip;
}

// Pending starts are dropped even when the grid is refused. In that case no reel is started and
// landed_ is not called for this result.
void TurningContent::start(const std::vector<int>& ids, const BuyReply& result) {
  starts_.clearAll();
  if (!rules::isSlotGrid(ids)) return;
  for (int reel = 0; reel < kReels; ++reel) {
    // Entries 3, 4 and 5 come to rest in the bottom, middle and top rows; the others only pass by.
    // The second reel, index 1, takes ids[11], ids[6] and ids[1].
    const std::vector<int> landing{0, 1, 2, ids[reel + 10], ids[reel + 5], ids[reel], 6, 7, 8, 9, 10, 11, 12};
    // The result is captured by value because the last reel starts 2 seconds later, when the
    // caller's reply may be gone.
    starts_.delayCall(kStagger * reel, [this, reel, landing, result] {
      reels_[reel]->spin({.landAt = kRestOffset,
                          .renew = [this, landing] { return makeStrip(randomFirst(), landing); },
                          .midway = [] { ui::kit().sound.playSound(Audio::SLOT_STOP); },
                          .done = [this, reel, result] { landed_(reel + 1, result); }});
    });
  }
}

void TurningContent::stop() {
  // Goes first, so that no waiting reel can start after the loop has stopped it.
  starts_.clearAll();
  for (room::Reel* reel : reels_) reel->stop();
}

std::array<int, 3> TurningContent::shown(int reel) const {
  const room::ReelStrip& strip = reels_.at(reel)->first();
  // From the offset: which pictures stand at +120, 0 and -120.
  std::array<int, 3> rows{};
  for (int row = 0; row < 3; ++row) {
    const float at = ONE_HEIGHT * (1 - row) - strip.offset();
    // Rounds because the offset is a float. At the rest offset of -480 the top row gives (120 +
    // 480 + 120) / 120 = 6 and the bottom row gives 4.
    const int index = static_cast<int>(std::lround((at - kFirstAt) / ONE_HEIGHT));
    rows[row] = strip.picture(index).tag();
  }
  return rows;
}

// Loads a sheet once and keeps it. References into a std::map stay valid when other symbols are
// added.
const engine::Sheet& TurningContent::animation(int symbol) {
  auto found = animations_.find(symbol);
  if (found == animations_.end())
    found = animations_.emplace(symbol, engine::Sheet(base::fill(SlotRes::logoAnim, symbol))).first;
  return found->second;
}

void TurningContent::playAnim(int cell) {
  if (cell < 1 || cell > rules::kSlotCells) return;
  // Cells count from 1 along the rows: cell 8 is reel 2 and row 1, both from 0, the middle of the
  // window.
  const int reel = (cell - 1) % kReels, row = (cell - 1) / kReels;
  const room::ReelStrip& strip = reels_[reel]->first();
  // Holds only for a strip resting at kRestOffset, where the rows from the top are pictures 6, 5
  // and 4.
  engine::Sprite& picture = strip.picture(6 - row);
  const int symbol = picture.tag();
  const engine::Sheet& sheet = animation(symbol);
  const int count = kFramesOf[symbol];
  std::vector<engine::Picture> frames;
  for (int frame = 1; frame <= count; ++frame)
    frames.push_back(sheet.frame(base::fill(SlotRes::logoFrame, symbol, frame)));
  const engine::Picture resting = picture.picture();
  picture.stopAllActions();
  // The frame time is divided by the count, so a round lasts one second for every symbol and the
  // two rounds last two.
  picture.run(
      sequence(repeat(animate(frames, 1.0s / count), 2), call([&picture, resting] { picture.setPicture(resting); })));
}

}  // namespace slot
