/*
 * Shows the rows that RoomTasks supplies and keeps its own copy in taskList_, so that it redraws
 * only on a change. The constructor draws what is already known, and once the popup has opened
 * reload asks the server for more. Ticks of the countdown come in through updateCountProcess,
 * which redraws just the first row where it can. A granted claim announces the chips and refreshes
 * the list.
 */
#include "room/popups/RoomTaskPopup.h"

#include "app/Services.h"
#include "app/views/GetRewardPopup.h"
#include "engine/Label.h"
#include "room/popups/Divider.h"
#include "room/popups/TaskRow.h"
#include "ui/Palette.h"
#include "ui/UIListView.h"

namespace room {
namespace {

struct Look {
  std::string_view name, background;
  Size size;
  Vec2 margin;  // to the screen's right and bottom edges
  Size list;
};
constexpr Look kCommon{"RoomTaskPopup_2", Res::Common_bubble_2, {428, 470}, {16, 12}, {400, 429}};
constexpr Look kDummy{"RoomTaskPopup", Res::dummy_pop_bg, {423, 430}, {-6, -8}, {400, 380}};

constexpr base::Seconds kOpening = 0.18s, kReloadAfterCelebration = 1.5s;

const Look& lookOf(RoomSkin skin) { return skin == RoomSkin::dummy ? kDummy : kCommon; }

Vec2 placeOf(const Look& look) {
  // Half the size plus the margin: the common popup's centre is 214 + 16 = 230 from the right edge
  // and 235 + 12 = 247 up. The other skin's negative margins push it slightly past the edges.
  const Vec2 fromCorner = look.size.center() + look.margin;
  return {engine::screen().right() - fromCorner.x, fromCorner.y};
}

}  // namespace

RoomTaskPopup::RoomTaskPopup(RoomSkin skin, std::shared_ptr<RoomTasks> tasks)
    : CornerPopup(lookOf(skin).name, lookOf(skin).size, lookOf(skin).background, placeOf(lookOf(skin))),
      skin_(skin),
      tasks_(std::move(tasks)),
      list_(add<ui::UIListView>({.name = "tasks.list"}, lookOf(skin).list)),
      emptyNote_(add<Label>({}, poker::text("TASK", "NO_TASK"), engine::LabelStyle{.color = ui::palette::kMuted})) {
  updateTaskItem();
}

void RoomTaskPopup::onShowPopUp() {
  CornerPopup::onShowPopUp();
  engine::after(*this, kOpening, [this] { reload(); });
}

void RoomTaskPopup::reload() {
  tasks_->requestTasks(*this, [this] { updateTaskItem(); });
  tasks_->requestTaskNew();
}

void RoomTaskPopup::updateTaskItem() {
  auto rows = tasks_->rows();
  // Must come before the early return: on a first call without tasks, rows equals the still empty
  // taskList_.
  emptyNote_.setVisible(rows.empty());
  if (rows == taskList_) return;
  taskList_ = std::move(rows);
  list_.removeAllItems();
  for (std::size_t index = 0; index < taskList_.size(); ++index) {
    list_.addRow(TaskRow::kSize, "tasks.row");
    drawRow(index);
  }
}

void RoomTaskPopup::updateCountProcess() {
  const auto rows = tasks_->rows();
  if (rows.empty() || !rows.front().isOnlineTime) return;
  // The online-time row has only now appeared, so the other rows move down and the whole list is
  // rebuilt.
  if (taskList_.empty() || !taskList_.front().isOnlineTime) return updateTaskItem();
  if (std::exchange(taskList_.front(), rows.front()) != rows.front()) drawRow(0);
}

void RoomTaskPopup::drawRow(std::size_t index) {
  Node& row = *list_.getItems()[index];
  row.removeAllChildren();
  row.add<TaskRow>({}, skin_, taskList_[index], [this, task = taskList_[index]] { claim(task); });
  if (index + 1 < taskList_.size()) addDivider(row, skin_);
}

void RoomTaskPopup::claim(const RoomTask& task) {
  tasks_->claim(task, *this, [this, isOnlineTime = task.isOnlineTime](std::int64_t chips) {
    announce(chips);
    updateTaskItem();
    // A claimed online-time reward brings its next countdown in the reply, so the dummy skin
    // reloads only after a task, and later, to leave time for the celebration.
    if (skin_ == RoomSkin::common) {
      reload();
    } else if (!isOnlineTime) {
      engine::after(*this, kReloadAfterCelebration, [this] { reload(); });
    }
  });
}

void RoomTaskPopup::announce(std::int64_t chips) const {
  if (chips <= 0) return;
  if (skin_ == RoomSkin::dummy) return app::celebrate({.money = chips});
  qv().tips.showTopTip(base::fill(poker::text("TASK", "RECEIVE_SUCCESS"), chips));
}

}  // namespace room
