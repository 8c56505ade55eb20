#pragma once

#include <array>
#include <string_view>

#include "ui/Res.h"

// The mobile operators that a top-up can go through.
namespace mall {

enum OperatorCode { NO_OPERATOR = 0, AIS = 1, TRUEMONEY = 2, DTAC = 3 };

struct Operator {
  OperatorCode code;
  std::string_view icon;
};

// In the order of their tiles.
inline constexpr std::array<Operator, 3> kOperators{{{TRUEMONEY, Res::hall_pointsmall_truemoney_icon},
                                                     {AIS, Res::hall_pointsmall_ais_icon},
                                                     {DTAC, Res::hall_pointsmall_dtac_icon}}};

}  // namespace mall
