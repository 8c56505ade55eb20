#pragma once

#include "engine/Node.h"
#include "engine/Sheet.h"

namespace hall {

// The stars and the hopping discount badge of the first-purchase icon.
class FirstPayDecorations : public engine::Node {
 public:
  FirstPayDecorations();

 private:
  engine::Sheet flashSheet_{"firstpay_dazhe.sheet"};
};

}  // namespace hall
