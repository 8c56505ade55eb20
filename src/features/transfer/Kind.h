#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/Routes.h"

namespace transfer {

// What sets a transfer of chips apart from one of gold.
struct Kind {
  static const Kind& of(app::Currency currency);

  double feeFraction() const;
  std::string balanceText() const;
  // The tip for a refused transfer; empty when there is none.
  std::string refusalText(int ret, const base::Json& info) const;

  app::Currency currency;
  std::string_view command, type;
  std::string_view picture;
  std::int64_t typedUnit;       // what a typed 1 is worth in the stored balance
  std::string_view unitLetter;  // beside the amount entry
};

}  // namespace transfer
