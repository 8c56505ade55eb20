/*
 * Shows a closed bag with a shaking lid and, after a tap, plays a chain of animations that ends
 * with one or two prize frames. Each stage is started from the end of the animation before it, so
 * open, burst and showReward run in that order. The frames get their contents only when they have
 * landed, and the chips frame then brings up the OK button. The withheld welcome money is released
 * at the reveal and once more on closing, which covers a popup that goes away unopened.
 */
#include "features/hall/GiftbagPopup.h"
#include "base/Url.h"

#include "app/Events.h"
#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Label.h"
#include "ui/NumberImage.h"
#include "ui/Twinkle.h"
#include "ui/UIButton.h"

namespace hall {
namespace {

using namespace engine::actions;
using ui::Node;
using ui::Sprite;
using ui::Vec2;

constexpr std::string_view kBanner = "image/gift/giftbag_banner.png", kRays = "image/gift/giftbag_rays_%s.png";
constexpr std::string_view kSplashSheet = "image/gift/giftbag_splash.sheet", kSplashFrame = "#giftbag_splash_%s.png";

constexpr Vec2 kBannerAt{0, 209}, kRaysAt{0, 40}, kBottomAt{0, 13}, kGlowAt{0, 60}, kSplashAt{0, 70}, kLidAt{0, 82};
constexpr Vec2 kButtonAt{0, -152}, kLidLift{0, 21};
constexpr float kButtonTextSize = 32, kLidTilt = 5, kGlowSwell = 1.4f;
constexpr ui::Twinkling kStars[] = {{{-112, 98}, 0.7s, 1, 0.7s},
                                    {{-120, 12}, 0.3s, 0.4f, 0.5s},
                                    {{63, 128}, 1.3s, 0.75f, 0.6s, 23, 204},
                                    {{118, 48}, 0.5s, 1, 0.8s, 25},
                                    {{-18, 26}, 0.8s, 0.75f, 0.9s, 0, 153}};
constexpr int kSplashFrames = 10;
constexpr base::Seconds kStep = 0.3s, kSwing = 0.1s, kSwell = 0.2s, kSplashFrameTime = 0.1s;

// A frame starts at y 52, which is 46 + 6, and at 0.3 of its size, then settles at 46.
constexpr float kFrameY = 46, kFrameDrop = 6, kFrameStartScale = 0.3f;
constexpr float kLoneFrameX = 1, kChipsFrameX = -96, kPictureFrameX = 94;
// From a frame's centre.
constexpr Vec2 kPrizeAt{0, 14}, kCaptionAt{0, -50};
constexpr float kPictureScale = 0.9f, kPictureRoom = 100;
constexpr engine::LabelStyle kCaption{.size = 22, .color = {255, 246, 201}, .bold = true, .maxWidth = 124};

constexpr Vec2 kAmountAt{200, 100}, kAmountRise{0, 30};
constexpr base::Seconds kAmountTime = 1.9s;

}  // namespace

// May be called repeatedly and from several places. The event goes out only if the release changed
// the visible money, so a call with nothing left to release stays silent.
void releaseWelcomeGift() {
  const std::int64_t before = qv().player.getMoney();
  qv().player.releaseWithheldMoney();
  if (qv().player.getMoney() != before) qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
}

GiftbagPopup::GiftbagPopup(const Options& options)
    : Panel({.name = "GiftbagPopup", .size = {engine::kDesignWidth, engine::kDesignHeight}}), options_(options) {
  add<Sprite>({}, Res::giftbag_light);
  addRays();
  addBanner();
  addBag();
  openButton_ = add<ui::UIButton>({.at = kButtonAt, .name = "giftbag.open"}, {.normal = Res::Common_btn_yellow_big_btn,
                                                                              .text = poker::text("GIFTBAG", "OPENBAG"),
                                                                              .textSize = kButtonTextSize,
                                                                              .callback = [this] { open(); }});
  // Waits hidden in the same place as the open button until fillChipsFrame shows it.
  okButton_ =
      add<ui::UIButton>({.at = kButtonAt, .name = "giftbag.ok", .visible = false}, {.normal = Res::Common_btn_green_big,
                                                                                    .text = poker::text("COMMON", "OK"),
                                                                                    .textSize = kButtonTextSize,
                                                                                    .callback = [this] { hide(); }});
  // An early request whose result is ignored. fillPictureFrame asks for the same address at the
  // reveal, when the picture may already be in the gift cache.
  if (!options_.giftImg.empty()) fetchGiftPicture([](const ui::Picture&) {});
}

void GiftbagPopup::addBanner() {
  const bool isNew = options_.giftType == GiftType::NEWGIFTTYPE;
  auto& banner = add<Sprite>({.at = kBannerAt}, kBanner);
  // The title is a child of the banner, so its place counts from the banner's own centre, with a
  // vertical shift taken from the style table.
  banner.add<Sprite>({.at = banner.center() + Vec2{0, qv().style.getAttr("GiftBag", "TITLEY").asInt()},
                      .name = isNew ? "giftbag.newTitle" : "giftbag.returnTitle"},
                     isNew ? Res::giftbag_new_title : Res::giftbag_return_title);
}

// Two layers turn in opposite directions, one full turn in 25 and in 35 seconds, so their pattern
// keeps shifting.
void GiftbagPopup::addRays() {
  add<Sprite>({.at = kRaysAt}, base::fill(kRays, 1)).run(forever(rotateBy(25s, -360)));
  add<Sprite>({.at = kRaysAt}, base::fill(kRays, 2)).run(forever(rotateBy(35s, 360)));
}

void GiftbagPopup::addBag() {
  bottom_ = add<Sprite>({.at = kBottomAt}, Res::giftbag_bottom);
  glow_ = add<Sprite>({.at = kGlowAt}, Res::giftbag_open_light);
  lid_ = add<Sprite>({.at = kLidAt}, Res::giftbag_head);
  // The lid begins at one end of its swing. From 0 the first stroke would cover only half the
  // angle in the same time.
  lid_->setRotation(-kLidTilt);
  lid_->run(forever(sequence(rotateTo(kSwing, kLidTilt), rotateTo(kSwing, -kLidTilt))));
  // The stars share one parent, so open() can take them all away with a single remove.
  stars_ = add();
  for (const ui::Twinkling& star : kStars) stars_->add<ui::Twinkle>({}, Res::giftbag_star, star);
}

// The request is bound to this popup. A failed load is dropped without a word, so onLoaded must
// not be the only way to something that the player needs.
void GiftbagPopup::fetchGiftPicture(std::function<void(const ui::Picture&)> onLoaded) {
  qv().images.loadImage(
      *this, base::joinUrl(qv().player.getImgUrl(), options_.giftImg),
      [onLoaded = std::move(onLoaded)](const poker::ImageLoader::Result& result) {
        if (result) onLoaded(result.picture);
      },
      poker::CACHE_TYPE_GIFT);
}

void GiftbagPopup::open() {
  // With its button gone, the bag cannot be opened a second time.
  openButton_.remove();
  stars_.remove();
  // The endless swing has to stop before the lid is set straight, or its next step would tilt the
  // lid again.
  lid_->stopAllActions();
  lid_->setRotation(0);
  lid_->run(sequence(moveBy(kStep, kLidLift), call([this] { burst(); })));
}

void GiftbagPopup::burst() {
  glow_->run(sequence(scaleTo(kSwell, kGlowSwell), scaleTo(kSwell, 1)));
  // The sheet must be loaded before its frames are looked up by name. The member keeps hold of it
  // after this method returns, while the splash is still playing.
  splashSheet_ = engine::Sheet(kSplashSheet);
  const auto frames = engine::numberedFrames(kSplashFrame, 1, kSplashFrames);
  // The sprite starts with the first frame, plays all ten, calls showReward and only then removes
  // itself.
  add<Sprite>({.at = kSplashAt}, frames.front())
      .run(sequence(animate(frames, kSplashFrameTime), call([this] { showReward(); }), removeSelf()));
}

void GiftbagPopup::showReward() {
  glow_.remove();
  bottom_->run(fadeOut(kStep));
  lid_->run(fadeOut(kStep));

  const bool withPicture = !options_.giftImg.empty();
  // A lone frame stands near the middle, at x 1. With a picture the two stand at -96 and 94, with
  // the plus sign between them.
  addFrame(withPicture ? kChipsFrameX : kLoneFrameX, [this](Node& frame) { fillChipsFrame(frame); });
  if (withPicture) {
    add<Sprite>({.at = {0, kFrameY}}, Res::giftbag_plus);
    addFrame(kPictureFrameX, [this](Node& frame) { fillPictureFrame(frame); });
  }
  if (options_.addMoney > 0) playAddMoney();
  // From here on the player's chips include the gift, at the moment when the prize is shown.
  releaseWelcomeGift();
}

// The frame grows, sinks into place and makes one full turn, all within 0.3 seconds. onEntered
// runs after that, so the contents neither spin nor scale with it.
void GiftbagPopup::addFrame(float x, std::function<void(Node& frame)> onEntered) {
  auto& frame = add<Sprite>({.at = {x, kFrameY + kFrameDrop}, .scale = kFrameStartScale}, Res::giftbag_frame);
  frame.run(sequence(spawn(scaleTo(kStep, 1), moveTo(kStep, {x, kFrameY}), rotateBy(kStep, 360)),
                     call([&frame, onEntered = std::move(onEntered)] { onEntered(frame); })));
}

void GiftbagPopup::fillChipsFrame(Node& frame) {
  frame.add<Sprite>({.at = frame.center() + kPrizeAt}, Res::common_reward_coin);
  // Without added money the caption stays blank, while an amount of 5000 reads "x 5000".
  frame.add<ui::Label>({.at = frame.center() + kCaptionAt, .name = "giftbag.amount"},
                       options_.addMoney > 0 ? base::fill("x %d", options_.addMoney) : "", kCaption);
  // The chips frame appears with or without a gift picture, so closing the popup never depends on
  // a download.
  okButton_->setVisible(true);
}

// The frame has landed before the picture is asked for. If the load fails, it stays empty, without
// the caption too.
void GiftbagPopup::fillPictureFrame(Node& frame) {
  fetchGiftPicture([&frame](const ui::Picture& picture) {
    // Fits the longer side into 100 but never draws above 0.9. A side of 200 gives min(0.9, 0.5) =
    // 0.5, and a side of 80 gives min(0.9, 1.25) = 0.9.
    const float extent = std::max(picture.size().width, picture.size().height);
    frame.add<Sprite>({.at = frame.center() + kPrizeAt,
                       .scale = std::min(kPictureScale, kPictureRoom / extent),
                       .name = "giftbag.picture"},
                      picture);
    frame.add<ui::Label>({.at = frame.center() + kCaptionAt}, poker::text("GIFTMALL", "SPECIAL_GIFT"), kCaption);
  });
}

void GiftbagPopup::playAddMoney() {
  // The start point is converted into the popup's own coordinates. The number then rises by 30,
  // slowing towards the end, and removes itself.
  auto& amount = add<ui::NumberImage>(
      {.at = toLocal(kAmountAt), .anchor = ui::anchors::kCenter, .name = "giftbag.rising"}, "#c_addnum_%s.png");
  amount.setNumber("+" + app::MoneyUtil::splitMoney(options_.addMoney));
  amount.run(sequence(moveBy(kAmountTime, kAmountRise).eased(sineOut), removeSelf()));
}

void GiftbagPopup::onClearPopup() {
  // The money comes first, so that whatever the callback opens next already finds the full amount.
  // After a normal reveal this call changes nothing.
  releaseWelcomeGift();
  if (options_.closeCallback) options_.closeCallback();
}

}  // namespace hall
