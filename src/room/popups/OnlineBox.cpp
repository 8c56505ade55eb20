/*
 * Shows a box in one of two looks, closed with a countdown or open with sparkles, and brings it up
 * to date once a second. onEnter loads the tasks and starts the tick; onSecond moves tasks_ on and
 * then reads the time and the waiting reward from it. The tasks are shared with the popup that a
 * tap opens.
 */
#include "room/popups/OnlineBox.h"

#include "app/Events.h"
#include "app/Services.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "room/popups/RoomTaskPopup.h"
#include "room/popups/RoomTasks.h"
#include "ui/UIButton.h"

namespace room {
namespace {

constexpr Vec2 kPlateAt{0, -20}, kSparklesAt{0, 10};
constexpr engine::LabelStyle kTimeStyle{.size = 18, .color = Color::hex(0xfff6c9), .bold = true};
constexpr float kTimeScale = 0.9f;

}  // namespace

// time_ is a child of closed_ and takes its first text from tasks_, so both must be declared
// before it.
OnlineBox::OnlineBox(RoomSkin skin)
    : skin_(skin),
      tasks_(std::make_shared<RoomTasks>()),
      closed_(addLook("box.closed", Res::Hall_header_box_close)),
      open_(addLook("box.open", Res::Hall_header_box_open)),
      time_(closed_.add<Label>({.at = kPlateAt, .scale = kTimeScale, .z = 1, .name = "box.time"}, tasks_->timeLeft(),
                               kTimeStyle)) {
  closed_.add<Sprite>({.at = kPlateAt}, Res::Hall_header_box_time);
  open_.add<engine::Particles>({.at = kSparklesAt}, "image/hall/box_partical.particles");
  open_.setVisible(false);
}

Node& OnlineBox::addLook(std::string_view name, std::string_view picture) {
  Node& look = add({.name = name});
  look.add<ui::UIButton>({.name = "room.box"},
                         {.normal = picture, .popModel = true, .callback = [this] { openTasks(); }});
  return look;
}

void OnlineBox::onEnter() {
  tasks_->load();
  engine::every(*this, 1s, [this] { onSecond(); });
  qv().bus.addListener(app::events::EVT_UPDATE_TASK_NEW, *this, [this] { tasks_->requestTaskNew(); });
}

void OnlineBox::onSecond() {
  // Skips a popup that was never opened, is gone or is closing.
  if (roomTaskPop_ && !roomTaskPop_->isClosing()) roomTaskPop_->updateCountProcess();
  tasks_->passSecond();
  time_.setText(tasks_->timeLeft());
  open_.setVisible(tasks_->hasRewardWaiting());
  // Exactly one look is visible after each tick.
  closed_.setVisible(!open_.isVisible());
}

void OnlineBox::openTasks() { roomTaskPop_ = ui::show<RoomTaskPopup>(skin_, tasks_); }

}  // namespace room
