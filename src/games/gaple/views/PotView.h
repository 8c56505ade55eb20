#pragma once

#include <cstdint>

#include "games/gaple/Types.h"

namespace room {
class PotView;
}

namespace gaple {

// The pot at the top of the table, with the table's bet under it.
class PotView : public Node {
 public:
  PotView();

  void setBetTx(std::int64_t money);
  void setPotTx(std::int64_t money);

 private:
  Label& bet_;
  room::PotView& total_;
};

}  // namespace gaple
