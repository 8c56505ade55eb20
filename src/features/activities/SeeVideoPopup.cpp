/*
 * Asks the server for today's video offer once the popup is on screen and shows it in one of three
 * states: used up, waiting or available. The waiting state counts down on a timer and then swaps
 * its button for the available one, with no second request. What the reply brings is added under
 * content_, and a live button plays the video and closes the popup.
 */
#include "features/activities/SeeVideoPopup.h"

#include <cmath>

#include "app/Services.h"
#include "app/Util.h"
#include "app/net/WebApi.h"
#include "base/Text.h"
#include "core/TimeUtil.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Palette.h"
#include "ui/RichLabel.h"
#include "ui/UIButton.h"

namespace activities {
namespace {

using base::Json;
using ui::Sprite;
using ui::Vec2;

constexpr std::string_view kTitle = "image/activities/seevideo_title.png";
constexpr std::string_view kPicture = "image/activities/seevideo_picture.png";
constexpr std::string_view kGreenIcon = "image/activities/seevideo_icon_green.png";
constexpr std::string_view kGreyIcon = "image/activities/seevideo_icon_grey.png";

constexpr ui::Size kSize{720, 520}, kButton{300, 84};
constexpr Vec2 kTitleAt{0, 226}, kPictureAt{0, 70}, kTextAt{0, -66}, kButtonAt{0, -168};
constexpr float kIconX = -100, kButtonTextX = 24;
constexpr base::Seconds kTick = 1s;

constexpr float kOfferSize = 28, kOfferWidth = 620;
constexpr engine::LabelStyle kNoVideoStyle{
    .size = 28, .color = ui::palette::kGold, .bold = true, .wrapWidth = 620, .align = engine::Align::Center};
constexpr engine::LabelStyle kButtonStyle{.size = 30, .bold = true, .maxWidth = 170};

std::string text(std::string_view key) { return poker::text("SEEVIDEO", key); }

}  // namespace

// Pads one digit only: 7 gives 00:07, and 120 gives 00:120.
std::string SeeVideoPopup::countdownText(std::int64_t seconds) {
  const std::string digits = std::to_string(seconds);
  return (digits.size() < 2 ? "00:0" : "00:") + digits;
}

SeeVideoPopup::SeeVideoPopup()
    : Panel({.name = "SeeVideoPopup", .size = kSize, .background = Res::Common_popup_bg_small_2}),
      content_(add({.name = "video.offer"})) {
  add<Sprite>({.at = kTitleAt, .name = "video.title"}, kTitle);
  addClose({kSize.width / 2 - 34, kSize.height / 2 - 34});
}

void SeeVideoPopup::onShowed() {
  qv().web.call("Activity-watchAdsVideo")
      .withSpinner(app::Spinner::blocking)
      .withTimeoutTip()
      .keepingSpinnerOnFailure()
      .then(*this, [this](const Json& info) { showOffer(info); });
}

// Ends the countdown along with the popup, since its tick uses the popup's members and button.
void SeeVideoPopup::onClearPopup() { timers_.renewLifetime(); }

void SeeVideoPopup::showOffer(const Json& info) {
  content_.add<Sprite>({.at = kPictureAt, .name = "video.picture"}, kPicture);
  const std::int64_t left = info["todayCanReward"].asInt64(), money = info["money"].asInt64();
  second_ = info["seconds"].asInt64();
  // Being used up outranks a remaining wait. It returns before the offer text is added because its
  // own label takes the same place.
  if (left <= 0) return showUsedUp();
  addOfferText(money, left);
  if (second_ <= 0) return showAvailable();
  showWaiting();
}

void SeeVideoPopup::addOfferText(std::int64_t money, std::int64_t left) {
  auto& offer = content_.add<ui::RichLabel>(
      {.name = "video.text"}, ui::RichLabel::Options{.str = text("TIPS"),
                                                     .values = {std::to_string(money), std::to_string(left)},
                                                     .fontSize = kOfferSize,
                                                     .rowWidth = kOfferWidth});
  // Moves left by half the widest row, not half the wrap width, so short text is centred too. A
  // single row 300 wide and 28 high moves 150 left and 28 up.
  offer.setPosition(kTextAt + Vec2{-offer.widestRow() / 2, (offer.getHeight() + kOfferSize) / 2});
}

void SeeVideoPopup::showWaiting() {
  // The wait is measured from this moment by the clock instead of by counting ticks, so late ticks
  // don't lengthen it.
  beginTime_ = poker::getTime();
  ui::UIButton& button = addButton(false, countdownText(second_));
  button.setName("video.wait");
  engine::every(timers_, kTick, [this, &button] {
    // Rounds to the nearest second, so a tick that comes slightly early, at 2.96 s, still counts
    // as 3.
    const auto elapsed = static_cast<std::int64_t>(std::floor((poker::getTime() - beginTime_).count() + 0.5));
    if (second_ > elapsed) return timeLabel_->setText(countdownText(second_ - elapsed));
    // The timer must stop before the button goes, or a later tick would remove the button again.
    timers_.renewLifetime();
    button.removeFromParent();
    showAvailable();
  });
}

void SeeVideoPopup::showAvailable() {
  addButton(true, text("SEE_ADS")).setParam([this] {
    app::Util::playVideoAd();
    hide();
  });
}

void SeeVideoPopup::showUsedUp() {
  content_.add<ui::Label>({.at = kTextAt, .name = "video.text"}, text("NOVIDEO"), kNoVideoStyle);
  addButton(false, text("SEE_ADS"));
}

// Builds the button for all three states; one that isn't live is grey and can't be pressed.
// showWaiting() renames its own afterwards to tell it from the used-up one.
ui::UIButton& SeeVideoPopup::addButton(bool live, std::string_view words) {
  ui::UIButton& button = content_.add<ui::UIButton>(
      {.at = kButtonAt, .name = live ? "video.watch" : "video.off"},
      {.normal = live ? Res::Common_btn_green_big : Res::Common_btn_gray_big, .size = kButton});
  button.setButtonEnabled(live);
  button.add<Sprite>({.at = button.center() + Vec2{kIconX, 0}}, live ? kGreenIcon : kGreyIcon);
  // Points to the newest button's label, which is the one the countdown rewrites.
  timeLabel_ = &button.add<ui::Label>({.at = button.center() + Vec2{kButtonTextX, 0}, .name = "video.buttonText"},
                                      std::string(words), kButtonStyle);
  return button;
}

}  // namespace activities
