/*
 * Shows an amount on a strip or in glyphs on a plate; the constructor makes just one of the two,
 * and setAmount() goes by which exists.
 */
#include "room/table/PotView.h"

#include <algorithm>

#include "engine/Sprite.h"
#include "ui/NumberImage.h"

namespace room {

PotView::PotView(const PotLook& look) : look_(look) {
  if (look_.plate.empty()) {
    strip_ = &add<BetPlate>({}, look_.strip);
  } else {
    add<Sprite>({.z = -1}, look_.plate);
    if (!look_.coin.empty()) add<Sprite>({.at = look_.coinAt}, look_.coin);
    digits_ = &add<ui::NumberImage>({.anchor = anchors::kCenter}, look_.digits);
  }
  setAmount(0);
}

void PotView::setAmount(std::int64_t amount) {
  if (strip_) {
    strip_->setAmount(amount);
    setVisible(amount > 0);
    return;
  }
  digits_->setNumber(amount);
  // Measured after the number is set: a width of 200 with a widest of 100 gives a scale of 0.5,
  // and short numbers stop at `largest`.
  digits_->setScale(std::min(look_.largest, look_.widest / digits_->width()));
}

}  // namespace room
