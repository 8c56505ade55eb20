#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {
class Label;
}
namespace ui {
class InputField;
}

namespace transfer {

// The agent's message to all players, with the number of loudspeakers left.
class ProxyLabaView : public engine::Node {
 public:
  ProxyLabaView();

  void requestLabaNums();

 private:
  void updateNum(std::int64_t count);
  void sendLaba();

  ui::InputField& entry_;
  engine::Label& count_;
  bool sending_ = false;
};

}  // namespace transfer
