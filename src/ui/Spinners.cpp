/*
 * Shows a turning wheel on the running scene, with a touch catcher if asked, and takes both away
 * again. Each show() builds through place(), which first hides what the same spinner showed
 * before. Loading and LoadingPanel then start a time limit with giveUpLater(); LoginProgress adds
 * a percentage instead and stays until it is hidden or its scene goes.
 */
#include "ui/Spinners.h"

#include <cmath>

#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "ui/Layers.h"
#include "ui/Res.h"

namespace ui {
namespace {

using namespace engine::actions;

constexpr base::Seconds kTurn = 1.5s, kPatience = 10s;
constexpr Vec2 kSignInOffset{266, 104}, kUpdateOffset{266, 110};
constexpr float kPercentSize = 18;
// Darkens the chip in the wheel's middle, on which the figure would not read.
constexpr Size kPercentPlate{54, 54};

}  // namespace

// The old wheel goes even when no scene is running and nothing takes its place.
Node* Spinner::place(std::string_view name, Vec2 at, int z, bool swallowTouches) {
  hide();
  engine::Scene* scene = engine::services().director.runningScene();
  if (!scene) return nullptr;
  if (swallowTouches) {
    Node& catcher = scene->add({.z = layers::kTouchCatcher}, scene->size());
    catcher.swallowTouches();
    catcher_ = catcher;
  }
  Node& wheel = scene->add<Sprite>({.at = at, .z = z, .name = name}, Res::Loading_bg);
  // Only this inner picture turns. The wheel node stands still, so a percentage added to it stays
  // upright.
  wheel.add<Sprite>({.at = wheel.center()}, Res::Login_loading).run(forever(rotateBy(kTurn, 360)));
  wheel_ = wheel;
  return &wheel;
}

// Without a wheel there is no time limit, so the callback does not run either. The wait is given
// to the wheel, not to the spinner, which may show another one later.
void Spinner::giveUpLater(std::function<void()> callback) {
  if (!wheel_) return;
  engine::after(*wheel_, kPatience, [this, callback = std::move(callback)] {
    // Hiding comes first, so a callback that shows the spinner again keeps its new wheel.
    hide();
    if (callback) callback();
  });
}

void Spinner::hide() {
  wheel_.remove();
  catcher_.remove();
}

void Loading::show(const SpinnerOptions& options) {
  place("loading", options.at.value_or(engine::screen().center()), layers::kSpinner, options.isSwallowTouches);
  giveUpLater(options.callback);
}

void LoadingPanel::show(const SpinnerOptions& options) {
  const Vec2 at = options.at.value_or(engine::screen().center() + kSignInOffset);
  place("loading.signIn", at, layers::kTouchCatcher, options.isSwallowTouches);
  giveUpLater(options.callback);
}

void LoginProgress::show(bool isSwallowTouches) {
  const Vec2 at = engine::screen().center() + kUpdateOffset;
  if (Node* wheel = place("loading.update", at, layers::kTouchCatcher, isSwallowTouches)) {
    wheel->add<Sprite>({.at = wheel->center()}, Res::Common_head_mask).setSize(kPercentPlate);
    // Empty until the first setPercent().
    percent_ = wheel->add<Label>({.at = wheel->center(), .name = "loading.percent"}, "",
                                 engine::LabelStyle{.size = kPercentSize, .outline = engine::TextOutline{}});
  }
}

// Whole numbers fit the wheel, and rounding down keeps 100 for the end.
void LoginProgress::setPercent(double value) {
  // 99.7 shows as "99%". A value that comes while there is no label is dropped.
  if (percent_) percent_->setText(base::toText(std::floor(value)) + "%");
}

}  // namespace ui
