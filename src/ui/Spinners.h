#pragma once

#include <functional>
#include <optional>

#include "ui/Types.h"

// The wheels that turn while the app waits for a server. Each belongs to the scene it was shown on, and showing one
// again replaces what it showed before.
namespace ui {

struct SpinnerOptions {
  bool isSwallowTouches = false;   // withholds touches from the scene; open popups still get theirs
  std::optional<Vec2> at;          // in place of its usual place
  std::function<void()> callback;  // when it gives up, after 10 s
};

class Spinner {
 public:
  void hide();
  bool isVisible() const { return bool(wheel_); }

 protected:
  // Null while no scene is running.
  Node* place(std::string_view name, Vec2 at, int z, bool swallowTouches);
  void giveUpLater(std::function<void()> callback);

 private:
  Ref<Node> wheel_, catcher_;
};

// The busy spinner of every screen, above the popups.
class Loading : public Spinner {
 public:
  void show(const SpinnerOptions& options = {});
  void cancel() { hide(); }
};

// The sign-in's spinner.
class LoadingPanel : public Spinner {
 public:
  void show(const SpinnerOptions& options = {});
};

// The hot update's spinner, with a percentage and no time limit.
class LoginProgress : public Spinner {
 public:
  void show(bool isSwallowTouches = false);
  void setPercent(double value);

 private:
  Ref<Label> percent_;
};

}  // namespace ui
