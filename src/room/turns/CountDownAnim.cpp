/*
 * Shows a number in a bubble and lowers it once a second until it drops below zero, then takes the
 * bubble away.
 */
#include "room/turns/CountDownAnim.h"

#include "core/Services.h"
#include "engine/Label.h"

namespace room {
namespace {

constexpr engine::LabelStyle kCountStyle{
    .size = 32, .color = {251, 233, 76}, .bold = true, .maxWidth = 300, .shadow = engine::TextShadow{{106, 57, 6}}};

}  // namespace

CountDownAnim::CountDownAnim(int count, const Picture& bubble)
    : Sprite(bubble), count_(count), label_(add<Label>({.at = center()}, "", kCountStyle)) {
  setName("room.countdown");
  showCount();
  engine::every(*this, 1s, [this] {
    // A count of 2 shows 2, 1 and 0 and is gone at the third tick.
    if (--count_ < 0) return removeFromParent();
    showCount();
  });
}

void CountDownAnim::showCount() { label_.setText(base::fill(poker::text("GAPLE", "READY"), count_)); }

}  // namespace room
