/*
 * Draws a share of the sprite's picture, either as a bar cut from it or as a sector made of up to
 * four pieces around its middle. Both go through flipped(), so a mirrored timer also grows in the
 * mirrored direction.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Canvas.h"

namespace engine {
namespace {

constexpr float kFull = 100;
constexpr Vec2 kMiddle{0.5, 0.5};

// Where a hand that has turned this many quarters clockwise from twelve o'clock meets the picture's edge.
Vec2 edgePoint(float quarters, ProgressTimer::Sweep sweep) {
  // The hand is stretched until its longer component is 0.5. At half a quarter it points at 45
  // degrees and lands on the corner (1, 1). That component is never below about 0.7 beforehand, so
  // the division is sound.
  const float angle = quarters * std::numbers::pi_v<float> / 2;
  const Vec2 hand{sweep == ProgressTimer::Sweep::Clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle)};
  return kMiddle + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

ProgressTimer::ProgressTimer(Picture picture, Sweep sweep) : Sprite(std::move(picture)), sweep_(sweep) {}

ProgressTimer::ProgressTimer(Picture picture, const Bar& bar) : Sprite(std::move(picture)), bar_(bar) {}

// Written as a test for more than 0 so that NaN ends up as 0 too.
void ProgressTimer::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0; }

void ProgressTimer::draw(Canvas& canvas, const DrawState& state) {
  if (percentage_ == 0) return;
  if (bar_) return drawBar(canvas, flipped(state));
  drawSector(canvas, flipped(state));
}

void ProgressTimer::drawBar(Canvas& canvas, const DrawState& state) const {
  const Size share{bar_->alongX ? percentage_ / kFull : 1, bar_->alongY ? percentage_ / kFull : 1};
  // At 25 percent from right to left the share is 0.25 wide and starts at 1 * (1 - 0.25) = 0.75.
  // The same part picks the pixels and the place, so the picture is uncovered rather than
  // squeezed.
  const Rect part{{bar_->origin.x * (1 - share.width), bar_->origin.y * (1 - share.height)}, share};
  canvas.draw(shownPicture(), Affine{.a = width(), .d = height()}.apply(part), state, blend(), part);
}

void ProgressTimer::drawSector(Canvas& canvas, const DrawState& state) const {
  const float quarters = 4 * percentage_ / kFull;
  const auto edge = [&](float at) { return edgePoint(std::min(at, quarters), sweep_); };
  // Each piece runs from the middle over an edge point, the corner and the next edge point. At 30
  // percent quarters is 1.2: the first piece is whole, and the second has its points at 1, 1.2 and
  // 1.2, held there by edge().
  for (int quarter = 0; quarter < quarters; ++quarter) {
    canvas.drawPiece(shownPicture(), size(), {kMiddle, edge(quarter), edge(quarter + 0.5f), edge(quarter + 1)}, state,
                     blend());
  }
}

}  // namespace engine
