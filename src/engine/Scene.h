#pragma once

#include <functional>

#include "engine/Node.h"

namespace engine {

// The root of one screen, as large as the design area.
class Scene : public Node {
 public:
  Scene();

  void setBackKeyHandler(std::function<void()> handler) { backKeyHandler_ = std::move(handler); }

 protected:
  // After every node of the scene has entered.
  virtual void onEnterTransitionFinish() {}

 private:
  friend class Director;
  std::function<void()> backKeyHandler_;
};

}  // namespace engine
