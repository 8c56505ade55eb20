#pragma once

#include "room/Names.h"

namespace room {
class PokerCard;
}

// The names from the floors below that all of Dummy uses.
namespace dummy {

using namespace room::names;
using room::PokerCard;

}  // namespace dummy
