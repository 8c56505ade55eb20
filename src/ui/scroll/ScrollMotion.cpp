#include "ui/scroll/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr float kMaxVelocity = 5000;
constexpr float kFlyingVelocity = 150;
constexpr float kRestVelocity = 12;
constexpr float kRestDistance = 0.5f;
// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kEdgeFriction = 35;
constexpr float kSpring = 12;
// The share of the finger's way that the content follows beyond an end.
constexpr float kEdgeFollow = 0.4f;
constexpr float kNewSampleWeight = 0.7f;
// A finger that rested this long before lifting throws nothing.
constexpr base::Seconds kRestTime = 0.1s;

float decay(float rate, base::Seconds elapsed) { return std::exp(-rate * static_cast<float>(elapsed.count())); }

}  // namespace

bool ScrollMotion::flying() const { return !held_ && std::abs(velocity_) > kFlyingVelocity; }

float ScrollMotion::clamped(float offset) const { return std::clamp(offset, 0.f, range_); }

void ScrollMotion::setRange(float range) {
  const bool shrank = range < range_;
  range_ = std::max(range, 0.f);
  if (shrank) offset_ = std::min(offset_, range_);
}

void ScrollMotion::jumpTo(float offset) {
  offset_ = clamped(offset);
  velocity_ = 0;
}

void ScrollMotion::hold(base::Seconds now) {
  held_ = true;
  velocity_ = unsampled_ = 0;
  sampledAt_ = now;
}

void ScrollMotion::dragBy(float distance, base::Seconds now) {
  const float before = overshoot();
  offset_ += distance;
  if (!bounce_) {
    offset_ = clamped(offset_);
  } else if (std::abs(overshoot()) > std::abs(before)) {
    offset_ -= (overshoot() - before) * (1 - kEdgeFollow);
  }

  // Several moves may arrive in one frame, with one time.
  unsampled_ += distance;
  if (now <= sampledAt_) return;
  const float sample = unsampled_ / static_cast<float>((now - sampledAt_).count());
  velocity_ = std::clamp(std::lerp(velocity_, sample, kNewSampleWeight), -kMaxVelocity, kMaxVelocity);
  unsampled_ = 0;
  sampledAt_ = now;
}

void ScrollMotion::release(base::Seconds now) {
  held_ = false;
  if (now - sampledAt_ > kRestTime || overshoot() != 0) velocity_ = 0;
}

void ScrollMotion::advance(base::Seconds elapsed) {
  if (!moving()) return;
  const float rate = overshoot() == 0 ? kFriction : kEdgeFriction;
  const float kept = decay(rate, elapsed);
  offset_ += velocity_ * (1 - kept) / rate;
  velocity_ *= kept;
  if (std::abs(velocity_) < kRestVelocity) velocity_ = 0;

  if (overshoot() == 0) return;
  offset_ = clamped(offset_) + overshoot() * decay(kSpring, elapsed);
  if (!bounce_ || (velocity_ == 0 && std::abs(overshoot()) < kRestDistance)) jumpTo(offset_);
}

}  // namespace ui
