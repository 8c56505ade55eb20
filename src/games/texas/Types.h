#pragma once

#include "room/Names.h"

namespace room::betting {
struct Move;
class PreAction;
struct RaiseRange;
}  // namespace room::betting

// The names that every part of the hold'em room uses.
namespace texas {

using namespace room::names;
using room::betting::Move;
using room::betting::PreAction;
using room::betting::RaiseRange;

inline constexpr int UserNum = 9;
inline constexpr Place kOwnPlace{5};

}  // namespace texas
