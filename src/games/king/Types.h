#pragma once

#include "room/Names.h"

namespace room {
class PokerCard;
}

// The names from the floors below that all of King uses.
namespace king {

using namespace room::names;
using room::PokerCard;

}  // namespace king
