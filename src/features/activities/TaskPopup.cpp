/*
 * Lists the player's tasks with their progress and reward, and lets the player claim a finished
 * one or go where an unfinished one can be done. The list is requested when the popup is shown and
 * again after each successful claim, and each reply with tasks rebuilds all rows, so a row never
 * has to change its state. Balances and the celebration don't depend on the popup, so closing it
 * early loses neither. Going elsewhere hides the popup first.
 */
#include "features/activities/TaskPopup.h"

#include <array>
#include <ranges>

#include "app/Events.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "app/views/GetRewardPopup.h"
#include "base/Text.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "features/activities/Glory.h"
#include "ui/Palette.h"
#include "ui/ProgressBar.h"
#include "ui/Twinkle.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace activities {
namespace {

using base::Json;
using ui::Sprite;
using ui::Vec2;

constexpr std::string_view kTitle = "image/activities/task_title.png";
constexpr std::string_view kFlower = "image/activities/task_flower.png";
constexpr std::string_view kCoin = "image/activities/task_coin.png";

constexpr ui::Size kSize{1008, 610}, kListSize{924, 504}, kRowSize{924, 110}, kButton{150, 66};
constexpr Vec2 kTitleAt{0, 268}, kListAt{0, -30};
constexpr float kFlowerX = 210;
// Along a row, from its left end.
constexpr float kCoinX = 70, kNameX = 140, kNameWidth = 270, kBarX = 420, kRewardX = 672, kButtonX = 842;
constexpr float kProcessGap = 10, kAmountGap = 24;
constexpr ui::ProgressBar::Sizes kBar{161, 14, 10, 8};
constexpr base::Seconds kCelebrationDelay = 0.3s;
constexpr int kHalfOpacity = 127;
enum Status { kInProgress = 0, kClaimable = 1 };

// Each waits, grows to its size with an ease-back, fades in and fades out; the second and the fourth are smaller.
constexpr std::array<ui::Twinkling, 4> kStars{
    {{.at = {-30, 26}, .wait = 0.7s, .scale = 1, .time = 0.7s, .opacity = 0},
     {.at = {32, 30}, .wait = 0.3s, .scale = 0.65f, .time = 0.6s, .opacity = 0},
     {.at = {34, -24}, .wait = 1.3s, .scale = 1, .time = 0.6s, .opacity = 0},
     {.at = {-28, -28}, .wait = 0.9s, .scale = 0.65f, .time = 0.6s, .opacity = 0}}};

constexpr engine::LabelStyle kNameStyle{.size = 24, .bold = true, .wrapWidth = kNameWidth};
constexpr engine::LabelStyle kProcessStyle{.size = 20, .color = ui::palette::kMuted, .maxWidth = 80};
constexpr engine::LabelStyle kRewardStyle{.size = 26, .color = ui::palette::kGold, .bold = true, .maxWidth = 72};

std::string text(std::string_view key) { return poker::text("TASK", key); }

// Decides both whether the button of an unfinished task can be pressed and whether jump() acts on
// a target.
bool knows(const std::string& to) {
  for (const char* known : {"room", "shop", "friendInvite", "game", "goldShop", "goldRoom"}) {
    if (to == known) return true;
  }
  return false;
}

}  // namespace

// "3/4" gives 0.75 and "7/5" is held at 1. Text without exactly two parts, with a part that is no
// number or with a total of 0 or less gives nothing, which also rules out a division by zero.
std::optional<double> TaskPopup::progressOf(std::string_view process) {
  const std::vector<std::string> parts = base::split(process, "/");
  if (parts.size() != 2) return std::nullopt;
  const auto done = base::parseDouble(parts[0]), total = base::parseDouble(parts[1]);
  if (!done || !total || *total <= 0) return std::nullopt;
  return std::clamp(*done / *total, 0.0, 1.0);
}

TaskPopup::TaskPopup(std::function<void()> onLeft)
    : Panel({.name = "TaskPopup", .size = kSize, .background = Res::hall_popup_bg}),
      onLeft_(std::move(onLeft)),
      none_(add<ui::Label>({.at = kListAt, .name = "tasks.none", .visible = false}, text("NO_TASK"),
                           engine::LabelStyle{.size = 28, .color = ui::palette::kMuted})) {
  add<Sprite>({.at = kTitleAt, .name = "tasks.title"}, kTitle);
  for (const float side : {-1.f, 1.f})
    add<Sprite>({.at = {side * kFlowerX, kTitleAt.y}}, kFlower).setFlippedX(side > 0);
  addClose({kSize.width / 2 - 34, kSize.height / 2 - 34});
}

void TaskPopup::onShowed() { requestTasks(); }

// Tells the opener that the popup is being left, whether it was closed or the player jumped to
// another place.
void TaskPopup::onClearPopup() {
  if (onLeft_) onLeft_();
}

void TaskPopup::requestTasks() {
  qv().web.call("Task-getAllTask")
      .withSpinner(app::Spinner::blocking)
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .then(*this, [this](const Json& tasks) { showTasks(tasks); });
}

void TaskPopup::showTasks(const Json& tasks) {
  const bool none = tasks.items().empty();
  none_.setVisible(none);
  if (none) {
    // The old list is hidden but kept, so list_ stays valid for the next reply that has tasks.
    if (list_) list_->setVisible(false);
    return;
  }
  // Replaces the whole list, so buttons of tasks already claimed disappear with their rows.
  if (list_) list_->removeFromParent();
  list_ = &add<ui::UIListView>({.at = kListAt, .name = "tasks.list"}, kListSize);
  // Rows beyond the app's limit are dropped, which bounds the nodes built from one reply.
  for (const Json& task : tasks.items() | std::views::take(app::kMostRows)) addRow(task);
}

void TaskPopup::addRow(const Json& task) {
  ui::Node& row = list_->addRow(kRowSize, "tasks.row");
  row.add<ui::NineSlice>({.at = row.center()}, Res::hall_popup_item_bg, kRowSize);
  // Sits at the row's left end, halfway up, so that the x constants count from the left and a y of
  // 0 is the middle.
  ui::Node& line = row.add({.at = {0, row.height() / 2}});
  const int status = task["status"].asInt();
  const Json target = task["jump"];
  const bool hasTarget = knows(target["to"].asString());
  const Vec2 coinAt{kCoinX, 0};
  // The light goes in before the coin to lie behind it, and the stars after the coin to lie in
  // front.
  if (status != kInProgress) {
    addTurningLight(line, coinAt, Res::hall_popup_task_light);
    line.add<Sprite>({.at = coinAt}, kCoin);
    for (const ui::Twinkling& star : kStars) line.add<ui::Twinkle>({}, Res::common_star, star, coinAt);
  } else {
    line.add<Sprite>({.at = coinAt}, kCoin);
  }
  line.add<ui::Label>({.at = {kNameX, 0}, .anchor = ui::anchors::kLeft, .name = "tasks.name"}, task["name"].asString(),
                      kNameStyle);

  const std::string process = task["process"].asString();
  auto& bar = line.add<ui::ProgressBar>({.at = {kBarX, 0}, .name = "tasks.bar"}, Res::Common_progress_bg_2,
                                        Res::Common_progress, kBar);
  // Progress that can't be parsed leaves the bar as it was created, while the raw text still
  // appears beside it.
  if (const auto share = progressOf(process)) bar.setValue(*share);
  line.add<ui::Label>(
      {.at = {kBarX + kBar.bgWidth + kProcessGap, 0}, .anchor = ui::anchors::kLeft, .name = "tasks.process"}, process,
      kProcessStyle);

  const std::int64_t points = task["point"].asInt64();
  // Points take precedence: a task with both 5 points and 100 money shows the point icon and 5.
  const bool paysPoints = points > 0;
  line.add<Sprite>({.at = {kRewardX, 0}}, paysPoints ? Res::Common_point_2 : Res::Common_coin_2);
  line.add<ui::Label>({.at = {kRewardX + kAmountGap, 0}, .anchor = ui::anchors::kLeft, .name = "tasks.reward"},
                      std::to_string(paysPoints ? points : task["money"].asInt64()), kRewardStyle);

  const bool finished = status != kInProgress;
  auto& button = line.add<ui::UIButton>({.at = {kButtonX, 0}, .name = finished ? "tasks.finish" : "tasks.goto"},
                                        {.normal = finished ? Res::Common_btn_yellow_small_2 : Res::Common_btn_green_2,
                                         .size = kButton,
                                         .text = text(finished ? "FINISH" : "GOTO"),
                                         .textSize = 26,
                                         .callback = [this, status, id = task["id"], target] {
                                           if (status == kClaimable) return claim(id);
                                           jump(target);
                                         }});
  // An unfinished task without a known destination offers nothing to press. A finished one stays
  // enabled whatever its target, because claiming doesn't need one.
  if (!finished && !hasTarget) {
    button.setButtonEnabled(false);
    button.setOpacity(kHalfOpacity);
  }
}

void TaskPopup::claim(const Json& id) {
  qv().web.call("Task-reward", {{"tid", id}})
      .withSpinner(app::Spinner::blocking)
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .apply([](const Json& info) {
        // A reply without a total leaves that balance alone.
        if (const auto money = info["money"].toInt64()) qv().player.setMoney(*money);
        const std::int64_t points = info["addPoint"].asInt64();
        // The total of points is taken over only when this task added some; a reward in money
        // alone leaves the points untouched.
        if (const auto total = info["point"].toInt64(); total && points > 0) qv().player.setPoints(*total);
        qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
        // Tied to the app's lifetime and not the popup's, so closing the popup within the 0.3 s
        // doesn't cancel the celebration. The amounts are copied out because the reply won't last
        // that long.
        engine::after(qv().lifetime, kCelebrationDelay, [money = info["add_money"].asInt64(), points] {
          app::celebrate({.money = money, .points = points});
        });
      })
      .then(*this, [this](const Json&) { requestTasks(); });
}

void TaskPopup::jump(const Json& target) {
  const std::string to = target["to"].asString();
  if (to == "friendInvite" || to == "goldRoom" || !knows(to)) return;
  // Comes after the check, so an ignored target leaves the popup open, and before the move, so the
  // popup doesn't stay over the new place.
  hide();
  if (to == "room") return qv().bus.pushEvent(app::events::EVT_ENTER_ROOM, app::events::EnterRoom{});
  if (to == "game") return qv().bus.pushEvent(app::events::EVT_ENTER_ROOM, {target["gameid"].toInt()});
  // Only "shop" and "goldShop" get this far, as the tests above have returned for every other
  // name.
  qv().routes.openShopAt(to == "goldShop" ? app::Currency::gold : app::Currency::chips);
}

}  // namespace activities
