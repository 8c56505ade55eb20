/*
 * Shows six days of sign-in rewards, marks today's slot and claims it from the server. The
 * constructor works out today from the days already claimed and builds the slots, whose look
 * depends on whether the day is past, today or to come. A claim updates the player and starts the
 * celebration through state that outlives the popup, and only then does the popup hide. Two shared
 * flags make sure that either the celebration or the popup's closing moves the login queue on, not
 * both.
 */
#include "features/activities/SignPopup.h"

#include <algorithm>
#include <array>

#include "app/Events.h"
#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "app/views/GetRewardPopup.h"
#include "base/Saturating.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "features/activities/Glory.h"
#include "ui/UIButton.h"

namespace activities {
namespace {

using base::Json;
using ui::Sprite;
using ui::Vec2;

constexpr std::string_view kFlower = "image/daily/daily_login_flower.png";
constexpr int kDays = 6;
constexpr int kPackageDay = 3, kSurpriseDay = 6;
constexpr int kClaimedOpacity = 127;
constexpr int kAlreadyClaimed = 1;

constexpr engine::Size kSize{1000, 520};
constexpr float kFlowerX = 250, kPromptY = 140, kDaysY = -10, kDayStep = 150, kButtonY = -185;
// From a slot's centre.
constexpr Vec2 kDayTitleAt{0, 76}, kCoinAt{0, 6}, kBarAt{0, -70}, kTagAt{60, 106};
constexpr float kBarCoinX = -38, kBarTextX = 12;
constexpr engine::Color kTitleColor{255, 246, 201}, kTodayTitleColor{122, 42, 6}, kPromptColor{255, 230, 150};

constexpr std::array<StarBeat, 4> kStars{{{{-40, 30}, 1.3s, 1.3s, 1.5s},
                                          {{42, 46}, 1s, 1s, 1.8s},
                                          {{46, -30}, 1.6s, 1.6s, 2s},
                                          {{-36, -36}, 1.2s, 1.2s, 1s}}};

// The config may be an array counted from 0 or an object keyed by day number: day 3 is config[2]
// or config["3"]. An amount that can't be read counts as 0.
std::int64_t moneyOf(const Json& config, int day) {
  const Json& entry = config.isArray() ? config[static_cast<std::size_t>(day - 1)] : config[std::to_string(day)];
  return entry["money"].toInt64().value_or(0);
}

}  // namespace

// Two days claimed give day 3; nine give day 6, where a long streak stays. The saturating addition
// keeps a huge count from wrapping round before the clamp, and a negative count ends at day 1.
int signToday(const Json& signData) {
  const std::int64_t claimed = signData["reward_info"]["num"].toInt64().value_or(0);
  return static_cast<int>(std::clamp<std::int64_t>(base::saturatingAdd(claimed, 1), 1, kDays));
}

SignPopup::SignPopup(const Options& options)
    : Panel({.name = "SignPopup",
             .size = kSize,
             .background = Res::Common_popup_bg_2,
             .at = engine::screen().center() - Vec2{0, 4}}),
      options_(options) {
  // The style supplies an offset from the popup's top edge, shared by the title and both flowers.
  const float titleY = kSize.height / 2 + static_cast<float>(qv().style.getAttr("SignPop", "TITLEY").asInt());
  add<Sprite>({.at = {0, titleY}, .name = "sign.title"}, Res::daily_login_title);
  for (const float side : {-1.f, 1.f}) {
    add<Sprite>({.at = {side * kFlowerX, titleY}, .scale = 1}, kFlower).setFlippedX(side > 0);
  }
  addClose({kSize.width / 2 - 30, kSize.height / 2 - 30});
  add<ui::Label>({.at = {0, kPromptY}, .name = "sign.prompt"}, poker::text("SIGN", "PROMT"),
                 engine::LabelStyle{.size = 26, .color = kPromptColor, .bold = true, .maxWidth = kSize.width - 80});

  const int today = signToday(options_.signData);
  for (int day = 1; day <= kDays; ++day) addDay(day, today);

  add<ui::UIButton>({.at = {0, kButtonY}, .name = "sign.claim"}, {.normal = Res::Common_btn_yellow_big_btn,
                                                                  .text = poker::text("SIGN", "REWARD"),
                                                                  .textSize = 32,
                                                                  .callback = [this] { requestPHPRewardSign(); }});
}

void SignPopup::addDay(int day, int today) {
  const bool isToday = day == today, isClaimed = day < today && day != kDays;
  // Spreads the slots evenly about the popup's centre: day 1 lands at (1 - 3.5) * 150 = -375 and
  // day 6 at 375.
  const float x = (static_cast<float>(day) - (kDays + 1) / 2.f) * kDayStep;
  auto& slot = add<Sprite>({.at = {x, kDaysY},
                            .name = isToday     ? "sign.today"
                                    : isClaimed ? "sign.claimed"
                                                : "sign.day"},
                           isToday ? Res::daily_login_today : Res::daily_login_daybg);
  const Vec2 centre = slot.center();

  // The plus sign shows that the last slot also stands for the days after the sixth.
  const std::string title = poker::text("SIGN", "DAY") + " " + std::to_string(day) + (day == kDays ? "+" : "");
  slot.add<ui::Label>(
      {.at = centre + kDayTitleAt, .name = isToday ? "sign.todayTitle" : "sign.dayTitle"}, title,
      engine::LabelStyle{.size = 22, .color = isToday ? kTodayTitleColor : kTitleColor, .bold = true, .maxWidth = 120});
  // Light, coin and stars are added in this order so that the coin covers the light and the stars
  // lie over the coin.
  if (isToday) addTurningLight(slot, centre + kCoinAt, Res::daily_login_rotate_light);
  slot.add<Sprite>({.at = centre + kCoinAt}, base::fill(Res::daily_login_coin, day));
  if (isToday) addStars(slot, centre + kCoinAt, kStars);

  auto& bar =
      slot.add<Sprite>({.at = centre + kBarAt}, isToday ? Res::daily_login_coinbg_red : Res::daily_login_coinbg_blue);
  const Vec2 barCentre = bar.center();
  const std::int64_t money = moneyOf(options_.signData["config"], day);
  // Days 3 and 6 show words and a tag instead of a number, but only while the config gives them no
  // amount. Any other day without one shows a bare coin.
  const bool isPackage = money <= 0 && (day == kPackageDay || day == kSurpriseDay);
  const engine::LabelStyle amountStyle{.size = 22, .color = engine::kWhite, .bold = true, .maxWidth = 96};
  if (isPackage) {
    bar.add<ui::Label>({.at = barCentre, .anchor = ui::anchors::kCenter, .name = "sign.amount"},
                       poker::text("SIGN", day == kPackageDay ? "RANDOM1" : "RANDOM2"), amountStyle);
    slot.add<Sprite>({.at = centre + kTagAt, .name = "sign.tag"}, Res::daily_login_coin_tag);
  } else {
    bar.add<Sprite>({.at = barCentre + Vec2{kBarCoinX, 0}, .scale = 0.7f}, Res::Common_coin_2);
    if (money > 0) {
      bar.add<ui::Label>({.at = barCentre + Vec2{kBarTextX, 0}, .name = "sign.amount"},
                         app::MoneyUtil::splitMoney(money), amountStyle);
    }
  }

  if (isClaimed) {
    slot.add<Sprite>({.at = centre, .name = "sign.received"}, Res::daily_login_receive);
    // Set on the slot after its children are in place, to dim a day that has been claimed.
    slot.setOpacity(kClaimedOpacity);
  }
}

void SignPopup::requestPHPRewardSign() {
  qv().web.call("Sign-reward")
      .withTimeoutTip(timeouts_)
      .withRefusalTip([](int ret, const Json&) { return ret == kAlreadyClaimed ? poker::text("SIGN", "GET") : ""; })
      .apply([claim = claim_](const Json& info) {
        // Points are overwritten only by a positive total, so a reply without one doesn't reset
        // them to 0.
        if (info["point"].asInt64() > 0) qv().player.setPoints(info["point"].asInt64());
        // A reply without the total leaves the balance alone.
        if (const auto money = info["money"].toInt64()) qv().player.setMoney(*money);
        qv().player.setSign(1);
        // Sent after the setters, so listeners read the new balances.
        qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
        // Closed by hand, the popup has already moved the login queue on.
        std::function<void()> onClosed;
        if (!claim->queueMoved) onClosed = [] { qv().bus.pushEvent(app::events::EVT_SYS_NOTICE); };
        // Has to be set before hide() below leads to onClearPopup(), which would otherwise call
        // closeCallback while the celebration is also due to move the queue.
        claim->rewardShown = true;
        app::celebrate({.money = info["add_money"].asInt64(),
                        .points = info["addPoint"].asInt64(),
                        .vipMoney = info["addVipMoney"].asInt64(),
                        .callback = std::move(onClosed)});
      })
      .then(*this, [this](const Json&) { hide(); })
      .refused(*this, [this](int, const Json&) { hide(); });
}

// Runs for a close by hand as well as after a reply. Once the reward is shown, the queue is left
// to the celebration; otherwise it moves now, and the flag tells a late reply not to move it
// again.
void SignPopup::onClearPopup() {
  if (claim_->rewardShown) return;
  claim_->queueMoved = true;
  if (options_.closeCallback) options_.closeCallback();
}

}  // namespace activities
