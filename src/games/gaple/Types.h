#pragma once

#include "room/Types.h"
#include "rules/DominoChain.h"

namespace room {
class DominoView;
}

// The names from the floors below that all of Gaple uses.
namespace gaple {

using room::DominoView;
using room::Label;
using room::Node;
using room::Ref;
using room::Size;
using room::Sprite;
using room::Touch;
using room::Vec2;
using rules::ChainEnd;
using rules::Domino;
namespace anchors = engine::anchors;

}  // namespace gaple
