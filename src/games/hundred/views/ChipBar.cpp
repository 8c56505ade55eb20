/*
 * Draws the row of chip buttons and reports a tap as a button number counted from 1. The caller
 * hands the chip values to setChips, which picks the pictures, and the limits' verdict to show,
 * which sets the masks and the ring. A tap changes nothing here beyond the press animation: it
 * goes out through onChoose, and the ring moves once show is called with the new choice.
 */
#include "games/hundred/views/ChipBar.h"

#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "games/hundred/Layout.h"
#include "room/TableBalance.h"

namespace hundred {
namespace {

using namespace engine::actions;
using room::Sprite;

constexpr std::string_view kPanel = "image/hundredroom/bottom_panel.png";
constexpr std::string_view kMask = "image/hundredroom/chip_big_mask.png", kRing = "image/hundredroom/chip_select.png",
                           kGoldRing = "image/hundredroom/chip_select_gold.png";
constexpr std::string_view kOtherChip = "image/hundredroom/chip_big_0.png";
constexpr std::pair<std::int64_t, std::string_view> kChipFaces[] = {
    {10, "10"}, {100, "100"}, {1'000, "1k"}, {10'000, "10k"}, {100'000, "100k"}};
constexpr std::int64_t kGoldFaces[] = {1, 5, 20, 50, 200};
constexpr std::int64_t kHundredths = 100;
constexpr base::Seconds kPress = 0.1s;
constexpr float kPressed = 0.95f;

// Matches the wire value exactly: in a gold room 500 equals 5 * 100 and gets gold_big_5.png,
// elsewhere 1000 gets chip_big_1k.png. A value outside the table falls back to kOtherChip.
std::string faceOf(std::int64_t value) {
  if (room::isGoldRoom()) {
    for (const std::int64_t gold : kGoldFaces) {
      if (gold * kHundredths == value) return base::fill("image/hundredroom/gold_big_%s.png", gold);
    }
    return std::string(kOtherChip);
  }
  for (const auto& [chip, face] : kChipFaces) {
    if (chip == value) return base::fill("image/hundredroom/chip_big_%s.png", face);
  }
  return std::string(kOtherChip);
}

}  // namespace

ChipBar::ChipBar(std::function<void(int button)> onChoose)
    : ring_(add<Sprite>({.z = 1, .name = "hundred.chip.ring", .visible = false},
                        room::isGoldRoom() ? kGoldRing : kRing)) {
  add<Sprite>({.at = fromBottomCentre(kPanelAt), .z = -1}, kPanel);
  for (int index = 0; index < rules::kHundredChips; ++index) {
    Button& button = buttons_[index];
    const Vec2 at = fromBottomCentre(kFirstChipAt + Vec2{kChipSpacing * static_cast<float>(index), 0});
    button.face = &add<Sprite>({.at = at, .z = 2, .name = base::fill("hundred.chip.%s", index + 1)}, kOtherChip);
    // The mask is a child of the face, so it scales with it. Its visibility doubles as the
    // button's disabled state, which the touch handler reads.
    button.mask = &button.face->add<Sprite>({.at = button.face->center(), .name = "mask", .visible = false}, kMask);
    button.face->setTouchHandler([this, onChoose, index, &face = *button.face](const engine::Touch& touch) {
      if (buttons_[index].mask->isVisible()) return false;
      if (touch.phase == engine::Touch::Phase::Began) face.run(scaleTo(kPress, kPressed));
      if (touch.phase == engine::Touch::Phase::Ended || touch.phase == engine::Touch::Phase::Cancelled) {
        face.run(scaleTo(kPress, 1));
        onChoose(index + 1);
      }
      return true;
    });
  }
}

void ChipBar::setChips(std::span<const std::int64_t> values) {
  for (std::size_t index = 0; index < buttons_.size(); ++index) {
    // With fewer values than buttons the rest show the fallback face; values past the last button
    // are ignored.
    const std::string face = index < values.size() ? faceOf(values[index]) : std::string(kOtherChip);
    buttons_[index].face->setPicture(face);
  }
}

void ChipBar::show(const rules::ChipChoice& choice) {
  // With allowed at 3, indexes 0 to 2 stay open and 3 and 4 are masked.
  for (int index = 0; index < rules::kHundredChips; ++index) buttons_[index].mask->setVisible(index >= choice.allowed);
  selected_ = choice.selected;
  // The selection counts from 1, hence the - 1 for the array; anything lower means no chip is
  // selected and hides the ring.
  ring_.setVisible(selected_ >= 1);
  if (selected_ >= 1) ring_.setPosition(buttons_[selected_ - 1].face->position());
}

Vec2 ChipBar::selectedPoint() const { return buttons_[selected_ >= 1 ? selected_ - 1 : 0].face->position(); }

}  // namespace hundred
