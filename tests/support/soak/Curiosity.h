#pragma once

#include <map>
#include <optional>
#include <set>

#include "base/Random.h"
#include "support/soak/Sight.h"

namespace support {
class Player;
}

namespace soak {

// Chooses what to touch next: rather what has seldom been touched or leads to such, and rather what has just appeared,
// as the buttons of the own turn do. It learns which controls end a stay, and can keep away from them.
class Curiosity {
 public:
  enum class Exits { avoided, allowed };

  struct Aim {
    engine::Vec2 point;
    std::string key;
  };

  Curiosity(const support::Player& eyes, base::Random& random) : eyes_(eyes), random_(random) {}

  // Nothing when no touch reaches anything below the node.
  std::optional<Aim> choose(engine::Node& root, Exits exits);
  // What the last choice has led to, unless it has been forgotten.
  void learnExit();
  void learnDoor(const std::string& screen);
  void forgetChoice() { choice_.reset(); }

 private:
  struct Choice {
    std::string key;
    std::string question;  // one dialog asks many
  };

  double promise(const std::string& key) const;

  const support::Player& eyes_;
  base::Random& random_;
  std::map<std::string, int> touches_;
  std::map<std::string, std::string> doors_;  // the screen that a control opens
  std::map<std::string, double> promises_;    // of each screen's best control, when last seen
  std::set<std::pair<std::string, std::string>> exits_;
  std::set<std::string> lastSeen_;
  std::optional<Choice> choice_;
};

}  // namespace soak
