#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Time.h"
#include "engine/Node.h"

namespace support {

class World;

// Someone holding the phone: they see only what is shown and act only through real touches. Like a person they wait a
// while for what they are after; when it does not come they throw, and say what they see instead.
class Player {
 public:
  static constexpr base::Seconds kPatience = 30s;

  explicit Player(World& world);

  // Of several nodes with one name, the topmost that can be reached. A covered or off-screen node cannot be.
  // The only node of its name is scrolled into view.
  void tap(std::string_view name);
  void tap(const engine::Node& node);
  void tapText(std::string_view text);
  // A second tap at the same spot `gap` after the first, whatever is there by then.
  void doubleTap(std::string_view name, base::Seconds gap = 0.12s);
  void tapAt(engine::Vec2 point);
  void drag(std::string_view name, engine::Vec2 to);
  void drag(engine::Vec2 from, engine::Vec2 to);
  void press(engine::Vec2 point);
  void moveTo(engine::Vec2 point);
  void release();
  // After a tap that closed a popup, the next comes no sooner than the second tap of a double tap would. Every tap at a
  // named target waits for it.
  void waitToTapAgain();
  // Taps the field and replaces what it holds.
  void type(std::string_view name, std::string_view text);
  void pressBack();

  void wait(base::Seconds span);
  void waitUntil(const std::function<bool()>& condition, base::Seconds patience = kPatience);
  engine::Node& waitFor(std::string_view name, base::Seconds patience = kPatience);
  void waitForPlace(std::string_view place, base::Seconds patience = kPatience);
  void waitForTip(std::string_view text, base::Seconds patience = kPatience);

  // From the start of the app to a hall that is connected and has nothing over it. The chips are then the server's.
  void signInAsGuest();
  void closePopups();

  // Shown nodes in drawing order.
  std::vector<engine::Node*> all(const std::function<bool(const engine::Node&)>& matches) const;
  std::vector<engine::Node*> all(std::string_view name) const;
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> found;
    for (engine::Node* node : all([](const engine::Node& node) { return dynamic_cast<const T*>(&node) != nullptr; })) {
      found.push_back(static_cast<T*>(node));
    }
    return found;
  }
  bool sees(std::string_view name) const { return !all(name).empty(); }
  bool seesText(std::string_view part) const;
  bool canTap(std::string_view name) const;
  // The words of that node, or else of its descendants joined by blanks.
  std::string reads(std::string_view name);
  // Every top tip seen so far.
  const std::vector<std::string>& tips() const { return tips_; }
  // A point at which a touch reaches the node, if there is one.
  std::optional<engine::Vec2> reach(const engine::Node& node) const;

 private:
  engine::Vec2 aimAt(std::string_view what, const std::function<bool(const engine::Node&)>& matches);
  bool waitUpTo(base::Seconds patience, const std::function<bool()>& condition);
  [[noreturn]] void giveUp(const std::string& what) const;
  void noteTip();
  void followGuide();

  World& world_;
  engine::Vec2 finger_;
  std::vector<engine::Ref<engine::Node>> openAtPress_;  // the popups that were open, not closing
  std::optional<base::Seconds> closedAPopupAt_;
  std::vector<std::string> tips_;
  std::string tipShown_;
};

}  // namespace support
