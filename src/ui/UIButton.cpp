#include "ui/UIButton.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "ui/Audio.h"
#include "ui/Services.h"

namespace ui {
namespace {

using namespace engine::actions;

constexpr int kPressAction = -1;
constexpr float kPressScale = 0.95f;
constexpr base::Seconds kPressTime = 0.07s, kDebounce = 0.1s, kLongPress = 2s;
// The button shrinks from under a finger at its rim; a finger that moved less than this is still on it.
constexpr float kSteadyFinger = 10;
// The share of the width that the label may take.
constexpr float kLabelRoom = 0.84f;

// The copy lets a callback replace itself.
void invoke(std::function<void()> callback) {
  if (callback) callback();
}

const Picture& either(const Picture& first, const Picture& second) { return first ? first : second; }

}  // namespace

UIButton::UIButton(const Options& options)
    : options_(options),
      resting_(options.normal),
      pressed_(either(options.press, options.normal)),
      face_(add<NineSlice>({.anchor = anchors::kBottomLeft, .z = -1}, options.normal)) {
  setAnchor(anchors::kCenter);
  setCascadeTint(true);
  setSize(options.size.value_or(face_.size()));
  if (!options.text.empty()) setButtonLabelString(options.text);
  setTouchHandler([this](const Touch& touch) { return touched(touch); });
}

void UIButton::onResize() {
  face_.setSize(size());
  fitLabel();
}

void UIButton::fitLabel() {
  if (!label_) return;
  auto style = label_->style();
  if (style.box.width == 0) style.maxWidth = std::max(width() * kLabelRoom - 2 * std::abs(options_.offset.x), 0.f);
  label_->setStyle(style);
  label_->setPosition(center() + options_.offset);
}

bool UIButton::touched(const Touch& touch) {
  const bool ignored = options_.popModel && kit().popups.holdsBack(touch);
  if (touch.phase == Touch::Phase::Began && !ignored) press();
  if (touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved) return true;

  const bool wasPressed = std::exchange(held_, false);
  if (!wasPressed) return true;
  letGo();
  if (ignored) return true;
  touch.phase == Touch::Phase::Ended&& isUnder(touch) ? click() : invoke(options_.releaseCallback);
  return true;
}

bool UIButton::isUnder(const Touch& touch) const {
  return contains(touch.point) || (touch.point - touch.start).length() < kSteadyFinger;
}

void UIButton::press() {
  held_ = true;
  clickTime_ = kit().clock.now();
  if (options_.sound) kit().sound.playSound(Audio::Effects::CLICK_BUTTON);
  face_.setPicture(pressed_);
  if (options_.pressLook == PressLook::Shrinks) {
    if (!restingScale_) restingScale_ = Vec2{scaleX(), scaleY()};
    stopAction(kPressAction);
    run(scaleTo(kPressTime, restingScale_->x * kPressScale, restingScale_->y * kPressScale), kPressAction);
  }
  invoke(options_.precallback);
}

void UIButton::letGo() {
  face_.setPicture(resting_);
  if (!restingScale_) return;
  stopAction(kPressAction);
  run(sequence(scaleTo(kPressTime, restingScale_->x, restingScale_->y), call([this] { restingScale_.reset(); })),
      kPressAction);
}

void UIButton::click() {
  const base::Seconds now = kit().clock.now();
  const auto previous = std::exchange(lastClickTime_, now);
  if (options_.longcallback && now - clickTime_ >= kLongPress) return invoke(options_.longcallback);
  // A release too soon after the previous one is no click, and its press must not stay open.
  if (!previous || now - *previous >= kDebounce) return invoke(options_.callback);
  invoke(options_.releaseCallback);
}

UIButton& UIButton::setParam(std::function<void()> callback) {
  options_.callback = std::move(callback);
  return *this;
}

void UIButton::setLastClickTime() { lastClickTime_ = kit().clock.now(); }

UIButton& UIButton::setButtonLabelString(std::string text) {
  if (!label_) {
    engine::LabelStyle style{.size = options_.textSize, .color = options_.textColor, .bold = true};
    style.align = options_.align.value_or(engine::Align::Center);
    if (options_.textColor == engine::kWhite) style.shadow = engine::TextShadow{};
    label_ = &add<Label>({}, "", style);
    fitLabel();
  }
  label_->setText(std::move(text));
  return *this;
}

UIButton& UIButton::enableShadow(Color color, Vec2 offset) {
  if (!label_) return *this;
  auto style = label_->style();
  style.shadow = engine::TextShadow{.color = color, .offset = offset};
  label_->setStyle(style);
  return *this;
}

UIButton& UIButton::setDimensions(Size box) {
  if (!label_) return *this;
  auto style = label_->style();
  style.box = box;
  style.maxWidth = 0;
  label_->setStyle(style);
  return *this;
}

void UIButton::showPicture(const Picture& picture) {
  resting_ = pressed_ = picture;
  face_.setPicture(picture);
  if (!options_.size && picture) setSize(picture.size());
}

UIButton& UIButton::updateImage(Picture image) {
  showPicture(image);
  return *this;
}

UIButton& UIButton::setButtonEnabled(bool enabled) {
  setTouchEnabled(enabled);
  if (enabled) {
    showPicture(options_.normal);
    pressed_ = either(options_.press, options_.normal);
    if (!options_.text.empty()) setButtonLabelString(options_.text);
  } else {
    showPicture(either(options_.disable, options_.normal));
    if (options_.textDisabled) setButtonLabelString(*options_.textDisabled);
  }
  if (label_)
    label_->setTextColor(enabled ? options_.textColor : options_.textDisableColor.value_or(label_->style().color));
  return *this;
}

std::string UIButton::shownText() const { return label_ ? label_->text() : std::string(); }

}  // namespace ui
