#pragma once

#include <functional>
#include <string_view>

namespace app {

void logUnregisteredRoute(std::string_view name);

// A call upward or sideways, to a screen that the caller may not include. Until its feature has set it, it logs and
// does nothing.
template <class... Args>
class Route {
 public:
  explicit Route(std::string_view name) : name_(name) {}

  void set(std::function<void(Args...)> opener) { opener_ = std::move(opener); }
  bool isSet() const { return static_cast<bool>(opener_); }

  // False when nothing was opened, so that a caller who waits for the screen to close can go on.
  bool operator()(Args... args) const {
    if (!opener_) {
      logUnregisteredRoute(name_);
      return false;
    }
    opener_(std::move(args)...);
    return true;
  }

 private:
  std::string_view name_;
  std::function<void(Args...)> opener_;
};

}  // namespace app
