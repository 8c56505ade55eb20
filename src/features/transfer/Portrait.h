#pragma once

#include "engine/Node.h"

namespace app {
class Avatar;
}
namespace engine {
class Label;
}

namespace transfer {

struct Recipient;

// A round avatar over a banner with the player's id, placed by the avatar's centre. At first it shows nobody.
class Portrait : public engine::Node {
 public:
  Portrait();

  void show(const Recipient& player);

 private:
  app::Avatar& avatar_;
  engine::Label& id_;
};

}  // namespace transfer
