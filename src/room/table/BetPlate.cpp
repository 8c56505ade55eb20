/*
 * Shows an amount as text over a stretched strip, and shows or hides the whole plate with each new
 * amount.
 */
#include "room/table/BetPlate.h"

#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "room/TableBalance.h"

namespace room {
namespace {

constexpr float kTextSize = 24, kRightMargin = 7;

}  // namespace

// The text may reach to kRightMargin before the strip's right end: with the default size and
// textLeft, 60 + 14 - 7 = 67 wide.
BetPlate::BetPlate(const Options& options)
    : text_(add<Label>({.at = {options.textLeft, 0}, .anchor = anchors::kLeft, .z = 1}, "",
                       engine::LabelStyle{.size = kTextSize,
                                          .color = options.color,
                                          .maxWidth = options.size.width / 2 - options.textLeft - kRightMargin})),
      strip_(add<NineSlice>({}, options.picture, options.size, engine::Insets{15, 14, 15, 14})) {
  setVisible(false);
}

void BetPlate::setPicture(std::string_view picture) { strip_.setPicture(picture); }

void BetPlate::setAmount(std::int64_t amount) {
  text_.setText(amountText(amount));
  setVisible(amount > 0);
}

}  // namespace room
