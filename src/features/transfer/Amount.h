#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace transfer {

struct Kind;

// A typed amount in the unit of the stored balance. Zero, negative and fractional ones are the server's to refuse.
class Amount {
 public:
  // Nothing for a text that is no number, or whose amount does not fit in 64 bits.
  static std::optional<Amount> parse(std::string_view typed, const Kind& kind);

  const base::Json& num() const { return num_; }
  // That fraction of the amount, in the units in which the balance is shown.
  std::string text(double fraction = 1) const;

 private:
  Amount(base::Json num, const Kind& kind);

  base::Json num_;
  double shown_;
};

// As a balance is shortened, for a value that may have a fraction: 617.25, 12.3k.
std::string shortText(double value);

}  // namespace transfer
