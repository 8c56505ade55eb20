#pragma once

#include <functional>
#include <vector>

#include "room/Types.h"

namespace room {

// Throws props: the icon flies, and the hit plays where it lands. The hit frames of the props used last stay loaded.
class HddjAnim : public Node {
 public:
  static bool isProp(int id);

  // Nothing for an id that is no prop.
  void playHddj(Vec2 from, Vec2 to, int id, std::function<void()> onDone);
  // Least recently used first.
  std::vector<int> loadedHddjIds() const;

 private:
  struct Loaded {
    int id;
    std::vector<Picture> frames;
  };

  const std::vector<Picture>& hitFrames(int id);

  std::vector<Loaded> loaded_;
};

}  // namespace room
