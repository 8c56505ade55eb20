/*
 * Builds a task row in its constructor, in one of two looks chosen by the room skin. Both put the
 * name, the progress and the reward at the same points but offer a claim differently: the common
 * look puts a button in place of the reward, the dummy look lays a button without a picture over
 * the row. Nothing is updated afterwards, so a changed task needs a new row.
 */
#include "room/popups/TaskRow.h"

#include "app/MoneyUtil.h"
#include "core/Services.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "room/popups/RoomTasks.h"
#include "ui/Palette.h"
#include "ui/ProgressBar.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace room {
namespace {

using engine::LabelStyle;

constexpr Vec2 kNameAt{16, 60}, kProgressAt{16, 24}, kAmountAt{320, 44}, kRedPointAt{376, 68};
constexpr float kNameWidth = 226, kAmountWidth = 124;
constexpr Size kAmountPlate{138, 46}, kDummyTapArea{350, 88};
constexpr ui::ProgressBar::Sizes kBar{160, 14, 10, 8};
constexpr Color kLightYellow{255, 255, 159}, kPaleGold = Color::hex(0xffe3a1);

std::string chipsText(const RoomTask& task) {
  return app::MoneyUtil::splitMoneyForThree(task.money) + poker::text("MALL", "MALL_GAMECOIN_COINLABEL");
}

// Points win over money: a task with point 50 and money 1000 shows the points alone, and chips
// appear only when point is 0 or less.
std::string rewardText(const RoomTask& task) {
  if (task.point <= 0) return chipsText(task);
  return app::MoneyUtil::splitMoneyForThree(task.point) + " " + poker::text("LOTTERY", "POINTS");
}

// Of a progress such as "3/10"; only one digit may stand before the slash.
std::optional<double> shareDone(std::string_view process) {
  // "3/10" passes, while "10/20" has '0' at index 1 and yields nothing, so its row shows the text
  // without a bar. The size is checked first because index 1 must exist before it is read.
  if (process.size() < 3 || process[1] != '/') return std::nullopt;
  const auto done = base::parseDouble(process.substr(0, 1)), total = base::parseDouble(process.substr(2));
  if (!done || !total) return std::nullopt;
  // "3/10" gives 0.3; a total of 0 gives an empty bar instead of a division by zero.
  return *total > 0 ? *done / *total : 0;
}

}  // namespace

TaskRow::TaskRow(RoomSkin skin, const RoomTask& task, std::function<void()> onClaim) : Node(kSize) {
  if (skin == RoomSkin::dummy) {
    drawDummy(task, std::move(onClaim));
  } else {
    drawCommon(task, std::move(onClaim));
  }
}

void TaskRow::addName(const RoomTask& task, float fontSize, Color color) {
  add<Label>({.at = kNameAt, .anchor = anchors::kLeft}, task.name,
             LabelStyle{.size = fontSize, .color = color, .box = {kNameWidth, 44}});
}

void TaskRow::drawCommon(const RoomTask& task, std::function<void()> onClaim) {
  addName(task, 24, task.claimable ? kLightYellow : engine::kWhite);
  addProgress(task.process);
  if (task.claimable) {
    add<ui::UIButton>(
        {.at = kAmountAt, .name = "task.claim"},
        {.normal = Res::Common_btn_yellow_small_2, .text = chipsText(task), .textSize = 21, .callback = onClaim});
    return;
  }
  add<NineSlice>({.at = kAmountAt}, Res::Common_pop_content, kAmountPlate);
  add<Label>({.at = kAmountAt}, rewardText(task),
             LabelStyle{.size = 20, .color = ui::palette::kMessage, .maxWidth = kAmountWidth});
}

void TaskRow::addProgress(const std::string& process) {
  const LabelStyle style{
      .size = 14, .bold = true, .maxWidth = kNameWidth, .outline = engine::TextOutline{.width = 1.5f}};
  const auto share = shareDone(process);
  if (share)
    add<ui::ProgressBar>({.at = kProgressAt}, Res::Common_progress_bg_2, Res::Common_progress, kBar).setValue(*share);
  // Centred over the bar when there is one; otherwise the text starts at the left point itself.
  add<Label>({.at = kProgressAt + Vec2{share ? kBar.bgWidth / 2 : 0, 0},
              .anchor = share ? anchors::kCenter : anchors::kLeft,
              .name = "task.progress"},
             process, style);
}

void TaskRow::drawDummy(const RoomTask& task, std::function<void()> onClaim) {
  addName(task, 25, kPaleGold);
  auto& plate = add<Sprite>({.at = kProgressAt, .anchor = anchors::kLeft}, Res::task_bg);
  plate.add<Label>({.at = plate.center(), .name = "task.progress"}, task.process,
                   LabelStyle{.size = 20, .maxWidth = plate.width() - 16});
  add<Label>({.at = kAmountAt}, rewardText(task), LabelStyle{.size = 23, .color = kPaleGold, .maxWidth = kAmountWidth});
  if (!task.claimable) return;
  add<Sprite>({.at = kRedPointAt}, Res::red_point);
  // At 350 by 88 it covers the full height and most of the width of the 400 by 88 row.
  add<ui::UIButton>({.at = center(), .name = "task.claim"}, {.size = kDummyTapArea, .callback = onClaim});
}

}  // namespace room
