#pragma once

#include <functional>
#include <optional>

#include "app/net/WebApi.h"
#include "base/Json.h"
#include "ui/Panel.h"

namespace ui {
class UIListView;
}

namespace activities {

// The player's tasks with their progress and reward; each row's button claims a finished task or leads to where the
// task is done. The server keeps the tasks; the popup only the last list it loaded.
class TaskPopup : public ui::Panel {
 public:
  // Runs when the popup has left the screen: the bar's task badge is asked for again.
  explicit TaskPopup(std::function<void()> onLeft);

  // Done out of total from "3/5", held to 0..1; none when the text is not two numbers with a total above 0.
  static std::optional<double> progressOf(std::string_view process);

 private:
  void onShowed() override;
  void onClearPopup() override;

  void requestTasks();
  void showTasks(const base::Json& tasks);
  void addRow(const base::Json& task);
  void claim(const base::Json& id);
  void jump(const base::Json& target);

  std::function<void()> onLeft_;
  app::TimeoutFlag timeouts_;
  ui::Node& none_;
  ui::UIListView* list_ = nullptr;
};

}  // namespace activities
