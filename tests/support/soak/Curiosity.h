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

// Chooses what to touch next: rather what has seldom been touched, and rather what has just appeared, as the buttons
// of the own turn do. It learns which controls end a stay, and can keep away from them.
class Curiosity {
 public:
  enum class Exits { avoided, allowed };

  struct Aim {
    engine::Ref<> node;
    engine::Vec2 point;
    std::string key;
  };

  Curiosity(const support::Player& eyes, base::Random& random) : eyes_(eyes), random_(random) {}

  // Nothing when no touch reaches anything below the node.
  std::optional<Aim> choose(engine::Node& root, Exits exits);
  void learnExit(const std::string& key) { exits_.insert(key); }

 private:
  double appeal(const Target& target, Exits exits) const;

  const support::Player& eyes_;
  base::Random& random_;
  std::map<std::string, int> touches_;
  std::set<std::string> exits_, lastSeen_;
};

}  // namespace soak
