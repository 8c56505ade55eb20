#pragma once

#include "room/Names.h"
#include "rules/DominoChain.h"

namespace room {
class DominoView;
}

// The names from the floors below that all of Gaple uses.
namespace gaple {

using namespace room::names;
using room::DominoView;
using rules::ChainEnd;
using rules::Domino;

}  // namespace gaple
