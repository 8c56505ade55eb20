/*
 * Shows a prize wheel and turns it to the sector that the server names. Showing the popup loads
 * the configuration, which draws the prizes and either enables the pointer button or puts up a
 * banner with a goal. A tap starts the request and the turning together: update() speeds the face
 * up, holds that speed until endAngle_ is known, then slows down to it, and showPrize() follows.
 * The reply lives in a shared Prize, so its totals are stored at most once, whether the prize is
 * shown or the popup closes first.
 */
#include "features/activities/TurnTablePopup.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "app/Events.h"
#include "app/Services.h"
#include "app/Umeng.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "base/Url.h"
#include "core/TimeUtil.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "features/activities/Glory.h"
#include "features/activities/TurnTableRewardPopup.h"
#include "ui/NumberImage.h"

namespace activities {
namespace {

using namespace engine::actions;
using base::Json;
using ui::Sprite;
using ui::Vec2;

constexpr engine::Size kSize{796, 665};
constexpr std::string_view kFace = "image/daily/turntable_face.png", kLights = "image/daily/turntable_lights_%s.png",
                           kBanner = "image/daily/turntable_banner_%s.png",
                           kDigitSheet = "image/daily/turntable_num.sheet", kDigit = "#turntable_num_%s.png";
// The wheel is drawn a little smaller than its pictures so that the count of games played fits between its rim and
// the button.
constexpr Vec2 kWheelAt{0, 44}, kGoAt{0, -282}, kPlayedAt{0, -222}, kAimAt{0, -6};
constexpr float kWheelScale = 0.92f;
constexpr int kSectors = 8;
// kPrizeDegrees is five sectors of 45 degrees, the 5 in wheelRestAngle(), so moving the pointer
// means changing both.
constexpr float kSectorDegrees = 360.f / kSectors, kSectorRadius = 130, kPointerRadius = 236, kPrizeDegrees = 225;
// Seconds per turn: at the tap, and the quickest.
constexpr double kStartRoundTime = 8, kTopRoundTime = 0.8;
constexpr double kSpeedUp = 120, kLastPush = 110;  // degrees per second squared; a share of the deceleration
constexpr base::Seconds kSnap = 0.1s, kPrizeWait = 1s, kBlink = 0.25s;

// Degrees start on the positive y axis and grow towards positive x, hence sine for x and cosine
// for y: 90 degrees at radius 130 is (130, 0).
Vec2 onCircle(float degrees, float radius) {
  const double radians = degrees * std::numbers::pi / 180;
  return {static_cast<float>(radius * std::sin(radians)), static_cast<float>(radius * std::cos(radians))};
}

std::string imageAddress(const Json& path) { return base::joinUrl(qv().player.getImgUrl(), path.asString()); }

}  // namespace

// The angle repeats every 8 ids, so the id is first brought into one turn: any int is then safe to compute with.
float wheelRestAngle(int id) {
  // The face turns by what a sector lacks to reach 225 degrees: id 3 is drawn at 135 and gets 2
  // sectors, 90 degrees. The remainder can be negative, which the added 8 mends: id 7 gives -2,
  // then 6, so 270 degrees.
  const int sector = ((5 - id % kSectors) % kSectors + kSectors) % kSectors;
  return static_cast<float>(sector) * kSectorDegrees;
}

TurnTablePopup::TurnTablePopup(std::function<void()> closeCallback)
    : Panel({.name = "TurnTablePopup", .size = kSize}), closeCallback_(std::move(closeCallback)), digits_(kDigitSheet) {
  add<Sprite>({}, Res::turntable_bg);
  addClose({kSize.width / 2 - 40, kSize.height / 2 - 40}, Res::turntable_close);
  addFace();

  played_ = add<ui::Label>({.at = kPlayedAt, .name = "wheel.played"}, "",
                           engine::LabelStyle{.size = 24, .color = {255, 236, 170}, .bold = true, .maxWidth = 600});
  goButton_ = add<ui::UIButton>({.at = kGoAt, .name = "wheel.go"}, {.normal = Res::Common_btn_green_big,
                                                                    .text = poker::text("TURNTABLE", "GO_PLAY"),
                                                                    .textSize = 30,
                                                                    .callback = [] {
                                                                      qv().umeng.report(app::KUmengTurntableToRoom);
                                                                      qv().bus.pushEvent(app::events::EVT_ENTER_ROOM,
                                                                                         app::events::EnterRoom{});
                                                                    }});
}

void TurnTablePopup::addFace() {
  auto& wheel = add({.at = kWheelAt});
  wheel.setScale(kWheelScale);
  // Only this node turns in a spin. The logo and the prize pictures become its children and turn
  // with it; the frame, lights and pointer are its siblings and stay still.
  face_ = wheel.add<Sprite>({.name = "wheel.face"}, kFace);
  wheel.add<Sprite>({}, Res::turntable_frame);
  highlight_ =
      wheel.add<Sprite>({.anchor = {1, 1}, .name = "wheel.highlight", .visible = false}, Res::turntable_gift_light);
  auto& lights = wheel.add({.name = "wheel.lights", .visible = false});
  for (int frame = 1; frame <= 2; ++frame) {
    lights.add<Sprite>({.anchor = {1, 1}, .visible = frame == 1}, base::fill(kLights, frame));
  }
  lights_ = lights;
  wheel.add<Sprite>({.at = onCircle(kPrizeDegrees, kPointerRadius)}, Res::turntable_pointer).setRotation(kPrizeDegrees);
  pointer_ = wheel.add<ui::UIButton>({.name = "wheel.spin"},
                                     {.normal = Res::turntable_pointer_btn, .callback = [this] { spin(); }});
  pointer_->add<Sprite>({.at = pointer_->center()}, Res::pointer_text);
  // Off until applyConfig() reads that a spin is allowed.
  pointer_->setButtonEnabled(false);
  // The goal covers the wheel, its pointer button too.
  mask_ = wheel.add<Sprite>({.visible = false}, Res::turntable_mask);
  banner_ = wheel.add<Sprite>({.name = "wheel.banner", .visible = false}, base::fill(kBanner, 1));
  aim_ = banner_->add<ui::NumberImage>(
      {.at = banner_->center() + kAimAt, .anchor = ui::anchors::kCenter, .name = "wheel.aim"},
      ui::NumberImage::glyphSet(kDigit));
}

void TurnTablePopup::onShowed() {
  qv().web.call("Activity-turntableConfig").withSpinner(app::Spinner::blocking).then(*this, [this](const Json& info) {
    applyConfig(info);
  });
}

void TurnTablePopup::applyConfig(const Json& info) {
  if (info.has("fontImg")) {
    qv().images.loadImage(
        *this, imageAddress(info["fontImg"]),
        [face = face_](const poker::ImageLoader::Result& result) {
          if (result && face) face->add<Sprite>({.at = face->center(), .name = "wheel.logo"}, result.picture);
        },
        poker::CACHE_TYPE_GIFT);
  }
  infoIds_ = info["ids"].isArray() ? info["ids"] : Json::array();
  // The place in the list decides where a picture is drawn, record 1 at 0 degrees and record 3 at
  // 90, while the landing goes by the prize's id. The two agree when ids count up from 0 in list
  // order. A record without a picture leaves its sector bare.
  for (int k = 1; k <= kSectors && k <= static_cast<int>(infoIds_.items().size()); ++k) {
    const Json& record = infoIds_[k - 1];
    if (!record.has("img")) continue;
    const float degrees = (k - 1) * kSectorDegrees;
    qv().images.loadImage(
        *this, imageAddress(record["img"]),
        [face = face_, degrees](const poker::ImageLoader::Result& result) {
          if (!result || !face) return;
          face->add<Sprite>({.at = face->center() + onCircle(degrees, kSectorRadius), .name = "wheel.sector"},
                            result.picture)
              .setRotation(degrees);
        },
        poker::CACHE_TYPE_GIFT);
  }
  played_->setText(base::fill(poker::text("TURNTABLE", "HAVE_PLAYED"), info["complete"].asInt64()));
  // Only a 1 allows a spin; a missing value leads to the banner.
  if (info["can"].toInt() == 1) {
    hideBanner();
  } else {
    showBanner(info["show"].toInt().value_or(1), info["aim"].toInt64().value_or(1));
  }
  nextAim_ = info["nextAim"].asInt64();
}

// Variant 0 changes nothing, so after addFace() the wheel has no banner but its pointer button is
// still off. A variant other than 0, 1 or 2 shows the banner with the picture it already has.
void TurnTablePopup::showBanner(int variant, std::int64_t aim) {
  if (variant == 0) return;
  mask_->setVisible(true);
  banner_->setVisible(true);
  std::string digits = std::to_string(aim);
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  aim_->setNumber(digits);
  // banner_ is held as a plain Node; the cast relies on addFace() creating it as a Sprite.
  if (variant == 1 || variant == 2) static_cast<Sprite&>(*banner_).setPicture(base::fill(kBanner, variant));
  pointer_->setButtonEnabled(false);
}

void TurnTablePopup::hideBanner() {
  mask_->setVisible(false);
  banner_->setVisible(false);
  pointer_->setButtonEnabled(true);
}

void TurnTablePopup::spin() {
  qv().umeng.report(app::KUmengRotateClicked);
  highlight_->setVisible(false);
  lights_->stopAllActions();
  lights_->setVisible(false);
  pointer_->setButtonEnabled(false);
  endAngle_.reset();
  prize_.reset();
  // The first handler holds this record and not the popup, so a reply that arrives after the
  // closing can still be stored. Whichever comes second, the reply or the closing, sees the mark
  // of the other.
  auto prize = std::make_shared<Prize>();
  qv().web.call("Activity-playTurntable")
      .apply([prize](const Json& info) {
        // A prize that the wheel will not show is kept in the record all the same.
        prize->info = info;
        if (prize->wheelGone) storeTotals(*prize);
      })
      .then(*this,
            [this, prize](const Json& info) {
              prize_ = prize;
              onSpinReply(info);
            })
      // A failure says so even when the wheel has been closed meanwhile.
      .refused(qv().lifetime, [wheel = ui::Ref<TurnTablePopup>(*this)](int, const Json&) { failSpin(wheel); })
      .failed(qv().lifetime, [wheel = ui::Ref<TurnTablePopup>(*this)](int) { failSpin(wheel); });
  prize_ = prize;

  aRoundTime_ = kStartRoundTime;
  lastProgress_ = initRotation_;
  lastTime_ = poker::getTime().count();
  isAddSpeed_ = true;
  // A zero reduceA_ tells update() that the slowing down is not planned yet; without the reset the
  // next spin would follow the old plan.
  reduceA_ = startTime_ = needTime_ = 0;
  setUpdating(true);
}

void TurnTablePopup::onSpinReply(const Json& info) {
  const int id = info["id"].toInt().value_or(-1);
  // Without a sector to land on the wheel would turn for ever.
  if (id < 0) return failSpin(ui::Ref<TurnTablePopup>(*this));
  rewardId_ = id;
  endAngle_ = wheelRestAngle(id);
}

void TurnTablePopup::failSpin(const ui::Ref<TurnTablePopup>& wheel) {
  qv().tips.showTopTip(poker::text("HTTP", "TIMEOUT"));
  if (wheel) wheel->hide();
}

// Takes its step from the clock, not from the argument. The speed is 360 / aRoundTime_ degrees per
// second, since aRoundTime_ holds seconds per turn.
void TurnTablePopup::update(base::Seconds) {
  const double now = poker::getTime().count(), dt = now - lastTime_;
  if (reduceA_ > 0 && now - startTime_ >= needTime_ && endAngle_) return stop();
  if (isAddSpeed_) {
    // The speed climbs from 45 to about 450 degrees per second in some 3.4 seconds. A reply that
    // comes sooner has to wait for that.
    if (aRoundTime_ >= kTopRoundTime) {
      aRoundTime_ = 360 / (360 / aRoundTime_ + kSpeedUp * dt);
    } else {
      isAddSpeed_ = false;
    }
  }
  if (!isAddSpeed_ && endAngle_) {
    const double speed = 360 / aRoundTime_;
    if (reduceA_ == 0) {
      // Slowing evenly from speed v to 0 in time t covers v * t / 2, so t is 2 * distance / v. The
      // 720 keeps the way longer than one turn. From 0 to an end of 90 at 450 degrees per second
      // the distance is 810, the time 3.6 seconds and the deceleration 125.
      const double reached = std::fmod(lastProgress_ + dt * speed, 360);
      const double distance = *endAngle_ + 720 - reached;
      needTime_ = 2 * distance / speed;
      reduceA_ = speed / needTime_;
      startTime_ = now;
      // Later frames move at their already lowered speed and lose some ground; this small raise,
      // about 1.1 degrees per second for a deceleration of 125, makes up part of it.
      aRoundTime_ = 360 / (speed + reduceA_ / kLastPush);
    } else {
      // The speed would reach 0 only after the stop; a face that stood still would not turn back.
      const double slower = speed - reduceA_ * dt;
      // An infinite turn time makes the speed 0, so the face waits in place until the planned time
      // is over.
      aRoundTime_ = slower > 0 ? 360 / slower : std::numeric_limits<double>::infinity();
    }
  }
  lastProgress_ = std::fmod(lastProgress_ + dt * 360 / aRoundTime_, 360);
  lastTime_ = now;
  face_->setRotation(static_cast<float>(lastProgress_));
}

void TurnTablePopup::stop() {
  setUpdating(false);
  face_->run(rotateBy(kSnap, static_cast<float>(*endAngle_ - lastProgress_)));
  // The next spin starts from here; lastProgress_ still holds the angle before the snap.
  initRotation_ = *endAngle_;
  highlight_->setVisible(true);
  lights_->setVisible(true);
  lights_->run(forever(sequence(delay(kBlink), call([lights = lights_] {
                                  for (const auto& frame : lights->children()) frame->setVisible(!frame->isVisible());
                                }))));
  engine::after(*this, kPrizeWait, [this] { showPrize(); });
}

void TurnTablePopup::showPrize() {
  if (!goButton_ || !prize_) return;
  goButton_->setVisible(false);
  const Json& info = prize_->info;
  storeTotals(*prize_);
  pointer_->setButtonEnabled(true);
  // Stays empty when no record has the prize's id; the reward popup then opens without a picture.
  Json sector = Json::object();
  for (const Json& record : infoIds_.items()) {
    if (record["id"].toInt() != rewardId_) continue;
    sector = record;
    break;
  }
  // The wheel may hide itself below while the reward is still up, so the callback tests a Ref to
  // the button.
  ui::show<TurnTableRewardPopup>(WheelPrize{.imgUrl = sector.has("img") ? imageAddress(sector["img"]) : "",
                                            .name = sector["name"].asString(),
                                            .isPoints = info["addPoint"].asInt64() > 0,
                                            .callback = [go = goButton_] {
                                              if (go) go->setVisible(true);
                                            }});
  // With a further aim showBanner() turns the pointer button off again; without one the wheel
  // closes.
  if (nextAim_ > 0) {
    showBanner(2, nextAim_);
  } else {
    qv().bus.pushEvent(app::events::EVT_NEW);
    hide();
  }
}

// Balances are set to the reply's totals, not added to: addPoint 50 with point 350 makes the
// points 350. The amounts won only decide whether a balance is touched.
void TurnTablePopup::storeTotals(Prize& prize) {
  // Marked before anything is set, so a second call for the same prize does nothing.
  if (std::exchange(prize.stored, true)) return;
  const Json& info = prize.info;
  // A reply without a total leaves that balance alone.
  if (const auto points = info["point"].toInt64(); points && info["addPoint"].asInt64() > 0) {
    qv().player.setPoints(*points);
  }
  if (info["addMoney"].asInt64() > 0) {
    if (const auto money = info["money"].toInt64()) qv().player.setMoney(*money);
    qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
  }
}

// wheelGone is set even while no reply is there, because the late reply reads it. A null record
// has nothing to store yet.
void TurnTablePopup::onClearPopup() {
  if (prize_) {
    prize_->wheelGone = true;
    if (!prize_->info.isNull()) storeTotals(*prize_);
  }
  if (closeCallback_) closeCallback_();
}

}  // namespace activities
