/*
 * Builds the hall's bottom bar: the player's own panel, six feature buttons spread over the
 * screen's width, and the shop button with its promotion tag. The constructor adds the parts in a
 * fixed order and records where each one rests; playItemInAnim later brings them up from below to
 * those places. Badges start hidden and are switched by setBadge, for the tasks after a request to
 * the server.
 */
#include "features/hall/BottomManager.h"

#include "app/Const.h"
#include "app/Events.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "engine/Particles.h"
#include "features/hall/OwnInfo.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace hall {
namespace {

using namespace engine::actions;
using base::Json;
using ui::UIButton;
using ui::Vec2;

constexpr float kBarY = 41, kBarHeight = 86;
// The buttons share the width from here to the margin in six equal steps.
constexpr float kButtonsFromCentre = -234, kRightMargin = 106;
constexpr int kButtonCount = 6;
constexpr float kButtonY = 35, kShopY = 48, kShopNudge = -15;
constexpr Vec2 kBadgeAt{32, 17}, kPromotionAt{60, 34};
constexpr std::string_view kShopSparkle = "image/hall/market_partical.particles";
constexpr float kSwingAngle = 10;
constexpr base::Seconds kSwing = 2.5s;

constexpr int kRiseAction = 1;
constexpr Vec2 kRise{0, 170};
constexpr base::Seconds kRiseStagger = 0.02s;
constexpr base::Seconds kRiseTimes[] = {0.32s, 0.35s, 0.38s, 0.42s, 0.46s, 0.51s, 0.56s, 0.61s};

void openShop() { qv().routes.openShop(); }

}  // namespace

BottomManager::BottomManager() {
  const ui::Rect screen = engine::screen();
  add<ui::NineSlice>({.at = {screen.center().x, kBarY}}, Res::Hall_bottom_bg, ui::Size{screen.size.width, kBarHeight});

  const float firstX = screen.center().x + kButtonsFromCentre;
  // On a screen 1280 wide with its centre at 640, the first button is at 406 and the step is (1280
  // - 406 - 106) / 6 = 128.
  const float pitch = (screen.size.width - firstX - kRightMargin) / kButtonCount;
  ownInfo_ = &add<OwnInfo>();
  addFeatureButtons(firstX, pitch);
  addShopButton(firstX + kButtonCount * pitch + kShopNudge);
  // The first child is the background, which stays still. The eight parts after it pair by index
  // with the eight entries of kRiseTimes, so another child added above needs a time of its own, or
  // playItemInAnim reads past the end.
  for (const auto& part : children().subspan(1)) parts_.push_back({part.get(), part->position()});
  marketConfig(qv().consts.SHOP);
}

void BottomManager::addFeatureButtons(float firstX, float pitch) {
  struct Feature {
    std::string_view name, picture;
    float nudge;
    std::optional<Badge> badge;
    std::function<void()> open;
  };
  const auto openFeedback = [this] {
    qv().routes.openFeedback();
    qv().consts.faqPoint = 0;
    setBadge(Badge::feedback, false);
  };
  const Feature features[kButtonCount] = {
      {"messages", Res::Hall_bottom_message, -5, Badge::messages, [] { qv().routes.openMessages(); }},
      {"tasks", Res::Hall_bottom_task, -10, Badge::tasks, [this] { onTaskBtnClicked(); }},
      {"friends", Res::Hall_bottom_friend, -6, Badge::friends, [] { qv().routes.openFriends(std::nullopt); }},
      {"ranks", Res::Hall_rank, -6, std::nullopt, [] { qv().routes.openRanks(); }},
      {"feedback", Res::Hall_bottom_feedback, -6, Badge::feedback, openFeedback},
      {"settings", Res::Hall_bottom_setting, -9, Badge::settings, [] { qv().routes.openSettings(); }},
  };
  float x = firstX;
  for (const Feature& feature : features) {
    // The nudge shifts this button alone; the next step is counted from the unshifted x.
    auto& button = add<UIButton>({.at = {x + feature.nudge, kButtonY}, .name = base::fill("hall.%s", feature.name)},
                                 {.normal = feature.picture, .callback = feature.open});
    x += pitch;
    if (!feature.badge) continue;
    // The badge is the button's child, so it rises with the button and needs no entry in parts_.
    badges_[*feature.badge] = &button.add<ui::Sprite>(
        {.at = button.center() + kBadgeAt, .name = base::fill("badge.%s", feature.name), .visible = false},
        Res::Common_new);
  }
}

void BottomManager::addShopButton(float x) {
  auto& shop =
      add<UIButton>({.at = {x, kShopY}, .name = "hall.shop"}, {.normal = Res::Hall_market_left, .callback = openShop});
  shop.add<engine::Particles>({.at = shop.center()}, kShopSparkle);
  promotion_ = &shop.add<UIButton>({.at = shop.center() + kPromotionAt, .name = "badge.shop", .visible = false},
                                   {.normal = Res::Hall_market_right, .callback = openShop});
}

void BottomManager::updateUserInfo() { ownInfo_->refresh(); }

void BottomManager::setBadge(Badge badge, bool shown) { badges_.at(badge)->setVisible(shown); }

void BottomManager::marketConfig(int state) {
  // A state other than 1 changes nothing and doesn't hide a tag already shown. The visibility test
  // keeps a second call from starting another endless swing.
  if (state != 1 || promotion_->isVisible()) return;
  promotion_->setVisible(true);
  promotion_->run(forever(sequence(rotateTo(kSwing, kSwingAngle), rotateTo(kSwing, -kSwingAngle))));
}

void BottomManager::playItemInAnim() {
  for (std::size_t index = 0; index < parts_.size(); ++index) {
    const auto& [node, rest] = parts_[index];
    // Stopping the earlier rise and starting from the recorded rest place, not from where the part
    // is now, lets the animation restart midway without drifting.
    node->stopAction(kRiseAction);
    node->setPosition(rest - kRise);
    // The last part waits 7 * 0.02 = 0.14 seconds and moves for 0.61, so the whole rise takes
    // 0.75.
    node->run(sequence(delay(index * kRiseStagger), moveTo(kRiseTimes[index], rest).eased(backOut)), kRiseAction);
  }
}

void BottomManager::onTaskBtnClicked() {
  // The bar may be gone when the tasks page calls back, so the callback holds a reference it can
  // test.
  qv().routes.openTasks([bar = ui::Ref(*this)] {
    if (bar) bar->requestTaskNew();
  });
}

void BottomManager::requestTaskNew() {
  qv().web.call("Task-unclaimed").withTimeoutTip(app::TimeoutTip::once).then(*this, [this](const Json& info) {
    // The reply can clear the badge as well as set it: 3 unclaimed shows it, 0 hides it.
    setBadge(Badge::tasks, info["unclaimed"].asInt() > 0);
  });
}

void BottomManager::requestNewMoneyTree() {
  qv().web.call("NewMoneyTree-basicInfo", {{"type", "money"}, {"gid", qv().consts.GID}})
      .then(*this, [](const Json& info) {
        // The bar itself doesn't change; the value travels on as an event, and a reply without
        // redPoint pushes none.
        if (info.has("redPoint")) qv().bus.pushEvent(app::events::EVT_MONEYTREE_NEW, {info["redPoint"].asInt()});
      });
}

}  // namespace hall
