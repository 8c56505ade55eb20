#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "room/Types.h"

namespace hundred {

class PotDigits;
using room::Vec2;

// The jackpot above the regions: it counts up to each new amount and pulses, and a tap asks for the pot's news.
class PotButton : public room::Node {
 public:
  explicit PotButton(std::function<void()> onTap);

  void setAmount(std::int64_t amount);
  std::optional<std::int64_t> amount() const { return amount_; }

 private:
  void pulse();

  PotDigits& digits_;
  room::Ref<room::Node> pulse_;
  std::optional<std::int64_t> amount_;
};

}  // namespace hundred
