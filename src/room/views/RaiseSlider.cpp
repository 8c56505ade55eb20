/*
 * Turns the height of a thumb, or a tap on a quick amount, into one bet for the callback. A drag
 * and setSliderPercentValue both end in applyFraction, which carries the thumb's height on to the
 * bar, the shown amount, the confirm button and the all-in effects. The unit and the carry have to
 * be set before the range, and all three before setAddNum, since each step reads what the earlier
 * ones stored. hidePanel goes back to a range of 0 to 0, which also ends the effects.
 */
#include "room/views/RaiseSlider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Actions.h"
#include "engine/Particles.h"
#include "engine/ProgressTimer.h"
#include "room/TableBalance.h"
#include "ui/Audio.h"
#include "ui/NumberImage.h"
#include "ui/Res.h"
#include "ui/Services.h"
#include "ui/UIButton.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr std::string_view kSheets[] = {"image/commonroom/room_white_num.sheet", "image/commonroom/room_y_num.sheet",
                                        "image/commonroom/add_num.sheet"};
constexpr std::string_view kSparks[] = {"image/commonroom/allin_star_particle.particles",
                                        "image/commonroom/allin_slider_particle.particles"};

constexpr float kFromRight = 132, kTrackY = 330, kButtonY = 52, kButtonPitch = 232;
// From the track's centre.
constexpr float kThumbBottom = -173, kThumbTop = 160, kTravel = kThumbTop - kThumbBottom;
constexpr Vec2 kBarAt{0, -12}, kDisplayAt{0, 267}, kLightAt = kDisplayAt + Vec2{-40, -4};
constexpr Vec2 kButtonLabelAt{0, 2};
constexpr float kDigitGap = -3, kWidestDigits = 150;

constexpr float kSmallestDrag = 8;
constexpr int kStepsPerTick = 16;
constexpr float kDisabledOpacity = 128;
constexpr float kLightRest = 0.7f, kLightEnd = 0.6f;
constexpr base::Seconds kLightRise = 0.15s, kLightFall = 0.55s;

// Low enough that rounding up cannot overflow.
std::int64_t bounded(std::int64_t amount) { return std::clamp<std::int64_t>(amount, 0, INT64_MAX / 4); }

}  // namespace

// An amount in a glyph set, or that set's all-in picture.
class RaiseSlider::AmountDigits : public Node {
 public:
  AmountDigits(std::string_view glyphs, std::string_view allIn)
      : digits_(add<ui::NumberImage>({.anchor = anchors::kCenter}, glyphs)),
        allIn_(add<Sprite>({.visible = false}, allIn)) {}

  void setAmount(std::int64_t amount) {
    digits_.setNumber(amountText(amount), kDigitGap);
    // Only digits wider than 150 are shrunk: a width of 300 gives a scale of 0.5, a width of 100
    // gives 1.
    digits_.setScale(kWidestDigits / std::max(digits_.width(), kWidestDigits));
    // Each new amount brings the digits back, so the all-in look has to be set after the amount.
    setAllIn(false);
  }

  void setAllIn(bool allIn) {
    allIn_.setVisible(allIn);
    digits_.setVisible(!allIn);
  }

  std::string shownText() const override { return digits_.isVisible() ? digits_.shownText() : "ALL IN"; }

 private:
  ui::NumberImage& digits_;
  Sprite& allIn_;
};

// Shows the amount that it reports.
class RaiseSlider::AmountButton : public ui::UIButton {
 public:
  AmountButton(std::string_view picture, std::string_view glyphs, std::string_view allIn)
      : UIButton({.normal = picture, .popModel = true}),
        label_(add<AmountDigits>({.at = center() + kButtonLabelAt}, glyphs, allIn)) {}

  std::int64_t amount() const { return amount_; }
  void setAmount(std::int64_t amount) { label_.setAmount(amount_ = amount); }
  void showAsAllIn() { label_.setAllIn(true); }

  void setOffered(bool offered) {
    setButtonEnabled(offered);
    setOpacity(offered ? 255 : kDisabledOpacity);
  }

  std::string shownText() const override { return label_.shownText(); }

 private:
  AmountDigits& label_;
  std::int64_t amount_ = 0;
};

// sheets_ is the first member, so the sheets are loaded before the views are built and outlive the
// references to them here.
RaiseSlider::RaiseSlider(int btnNum)
    : Node(engine::screen().size),
      sheets_(std::begin(kSheets), std::end(kSheets)),
      slider_(add({.at = {width() - kFromRight, kTrackY}})),
      bar_(slider_.add<engine::ProgressTimer>({.at = kBarAt}, "image/commonroom/raise_bar.png",
                                              engine::ProgressTimer::kBottomToTop)),
      thumb_(slider_.add<Sprite>({.name = "raise.thumb"}, "image/commonroom/raise_thumb.png")),
      light_(slider_.add<Sprite>({.at = kLightAt}, "image/commonroom/allin_light2.png")),
      display_(slider_.add<AmountDigits>({.at = kDisplayAt, .z = 1, .name = "raise.amount"}, "#room_w_%s.png",
                                         "image/commonroom/raise_allin.png")) {
  // Hides before it reports, the other way round from choose, so what the callback sets on the
  // panel stays.
  const auto dismiss = [this] {
    hidePanel();
    if (buttonClickedCallback_) buttonClickedCallback_(BACKGROUND_CLICK, 0);
  };
  add<ui::UIButton>({.at = center(), .z = -1, .name = "raise.outside"},
                    {.size = size(), .pressLook = ui::PressLook::Still, .sound = false, .callback = dismiss});
  // The track and the display swallow touches, so that a tap on them does not reach the dismissing
  // button behind.
  slider_.add<Sprite>({.z = -1}, "image/commonroom/raise_bg.png").swallowTouches();
  slider_.add<Sprite>({.at = kDisplayAt, .z = -1}, "image/commonroom/raise_display.png").swallowTouches();
  for (const auto effect : kSparks) sparks_.push_back(&slider_.add<engine::Particles>({.at = kDisplayAt}, effect));
  thumb_.setTouchHandler([this](const Touch& touch) { return dragThumb(touch); });
  addButtons(std::clamp<int>(btnNum, BTN1_CLICK, BTN5_CLICK));
  // Has to follow addButtons, because setValue writes to the last button.
  setValueRange(0, 0);
}

void RaiseSlider::addButtons(int btnNum) {
  for (int number = 1; number <= btnNum; ++number) {
    const bool confirms = number == btnNum;
    const std::string name = base::fill("raise.%s", number);
    // The last button stands under the slider and the others run to its left: of five, the first
    // is 4 * 232 = 928 away. The quick ones stay hidden until setAddNum gives them an amount.
    const engine::Placement place{
        .at = {slider_.x() - (btnNum - number) * kButtonPitch, kButtonY}, .name = name, .visible = confirms};
    auto& button = confirms ? add<AmountButton>(place, Res::room_yellow_btn, "#room_y_%s.png", "")
                            : add<AmountButton>(place, Res::room_blue_btn, "#pokdeng_add%s.png", "#pokdeng_adda.png");
    // The button's number doubles as its Tag, and its amount is read at the tap, not now.
    button.setParam([this, &button, number] { choose(static_cast<Tag>(number), button.amount()); });
    buttons_.push_back(&button);
  }
}

RaiseSlider& RaiseSlider::onButtonClicked(Callback callback) {
  buttonClickedCallback_ = std::move(callback);
  return *this;
}

RaiseSlider& RaiseSlider::setABet(std::int64_t unit) {
  range_.unit = bounded(unit);
  return *this;
}

RaiseSlider& RaiseSlider::setMCarry(std::int64_t carry) {
  mCarry_ = bounded(carry);
  return *this;
}

RaiseSlider& RaiseSlider::setValueRange(std::int64_t min, std::int64_t max) {
  range_.valueMin = bounded(min);
  range_.valueMax = bounded(max);
  // No choice is left when the range is empty or the carry does not exceed the minimum: with a
  // range of 100 to 500 and a carry of 80, the thumb is locked at the top and the bet is 80.
  const bool forcedAllIn = range_.valueMin != 0 && (range_.valueMax <= range_.valueMin || mCarry_ <= range_.valueMin);
  thumb_.setTouchEnabled(!forcedAllIn);
  setSliderPercentValue(forcedAllIn ? 1 : 0);
  if (forcedAllIn) {
    // Replaces the range's maximum, which the slider has just set, and comes before showAllIn
    // because setting an amount brings the digits back.
    setValue(std::min(mCarry_, range_.valueMax));
    showAllIn(true);
  }
  return *this;
}

RaiseSlider& RaiseSlider::setAddNum(const std::vector<std::int64_t>& amounts) {
  const std::int64_t most = std::min(mCarry_, range_.valueMax);
  bool allInTaken = false;
  // Leaves out the last button, which follows the slider.
  for (std::size_t index = 0; index + 1 < buttons_.size(); ++index) {
    AmountButton& button = *buttons_[index];
    button.setOffered(true);
    const std::int64_t asked = index < amounts.size() ? bounded(amounts[index]) : 0;
    // Rounding must not take an allowed amount below the minimum: with a unit of 20 and a minimum
    // of 50, 50 rounds to 40 and is lifted back to 50.
    const std::int64_t amount = asked >= range_.valueMin ? std::max(calc(asked), range_.valueMin) : calc(asked);
    if (amount == 0) continue;

    // Only the first amount beyond reach becomes the all-in. With 500 at most, 200, 600 and 800
    // give 200, an all-in of 500, and a dimmed 800.
    const bool isAllIn = amount > most && !std::exchange(allInTaken, true);
    button.setVisible(true);
    button.setAmount(isAllIn ? most : amount);
    button.setOffered(isAllIn || amount <= most);
    if (isAllIn) button.showAsAllIn();
  }
  return *this;
}

RaiseSlider& RaiseSlider::hidePanel() {
  setValueRange(0, 0);
  setVisible(false);
  return *this;
}

std::int64_t RaiseSlider::calc(std::int64_t amount) const { return range_.rounded(bounded(amount)); }

// The track is 333 long, so a thumb at -6.5 gives 166.5 / 333 = 0.5.
double RaiseSlider::getSliderPercentValue() const { return (double{thumb_.y()} - kThumbBottom) / kTravel; }

// Unlike a slider of one turn, this one rounds its lower end too.
std::int64_t RaiseSlider::getValue() const {
  const auto span = static_cast<long double>(range_.valueMax - range_.valueMin);
  const std::int64_t raw = range_.valueMin + std::llround(getSliderPercentValue() * span);
  // The top of the range is returned unrounded, so that it can be reached when it is no multiple
  // of the unit. Elsewhere, halfway from 100 to 1000 is 550, which a unit of 100 rounds down to
  // 500.
  return raw == range_.valueMax ? raw : std::min(std::max(calc(raw), range_.valueMin), range_.valueMax);
}

void RaiseSlider::setSliderPercentValue(double fraction) {
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(fraction >= 0 && fraction <= 1)) throw std::invalid_argument("slider value must be between 0 and 1");
  thumb_.setY(static_cast<float>(kThumbBottom + fraction * kTravel));
  applyFraction();
}

void RaiseSlider::applyFraction() {
  bar_.setPercentage(static_cast<float>(getSliderPercentValue() * 100));
  setValue(getValue());
  // Goes by the amount, not the thumb, so rounding up to the maximum also counts as all-in. The
  // empty range of a hidden panel never does.
  showAllIn(range_.valueMax != 0 && curValue_ == range_.valueMax);
}

void RaiseSlider::setValue(std::int64_t value) {
  curValue_ = value;
  display_.setAmount(value);
  buttons_.back()->setAmount(value);
}

void RaiseSlider::showAllIn(bool allIn) {
  display_.setAllIn(allIn);
  for (engine::Particles* sparks : sparks_) allIn ? sparks->restart() : sparks->stop();
  // A flash still running would go on changing the scale and opacity that are reset here.
  light_.stopAllActions();
  light_.setVisible(allIn);
  light_.setScale(kLightRest);
  light_.setOpacity(0);
  if (!allIn) return;
  light_.run(sequence(spawn(scaleTo(kLightRise, 1), fadeIn(kLightRise)),
                      spawn(scaleTo(kLightFall, kLightEnd), fadeOut(kLightFall))));
}

bool RaiseSlider::dragThumb(const Touch& touch) {
  if (touch.phase == Touch::Phase::Began) thumbTouchLastY_ = touch.point.y;
  const float step = touch.point.y - thumbTouchLastY_;
  // A smaller step leaves the last height as it was, so slow moves add up: two of 5 make a step of
  // 10.
  if (touch.phase != Touch::Phase::Moved || std::abs(step) < kSmallestDrag) return true;

  const float target = std::clamp(thumb_.y() + step, kThumbBottom, kThumbTop);
  // The all-in sound plays on reaching the top and is armed again only by a step that ends below
  // it.
  const bool wasArmed = std::exchange(allInSoundArmed_, target < kThumbTop);
  if (target == kThumbTop) {
    if (wasArmed) ui::kit().sound.playSound(Audio::QIUQIU_ALLINSLIDER);
  } else if (target > kThumbBottom) {
    // Not updated at either end, so the thumb leaves an end only when the finger is 8 or more back
    // past the last height noted.
    thumbTouchLastY_ = touch.point.y;
    if (dragSteps_++ % kStepsPerTick == 0) ui::kit().sound.playSound(Audio::QIUQIU_SLIDER);
  }
  // Without this, pushing on at the top would restart the sparks and the light with each step.
  if (target == thumb_.y()) return true;
  thumb_.setY(target);
  applyFraction();
  return true;
}

void RaiseSlider::choose(Tag tag, std::int64_t money) {
  if (buttonClickedCallback_) buttonClickedCallback_(tag, money);
  // Comes after the callback, so whatever that sets on the panel is reset and hidden again.
  hidePanel();
}

}  // namespace room
