#pragma once

#include "ui/Types.h"

// The engine's names that every view of a room uses.
namespace room {

using ui::Color;
using ui::Label;
using ui::NineSlice;
using ui::Node;
using ui::Picture;
using ui::Rect;
using ui::Ref;
using ui::Size;
using ui::Sprite;
using ui::Touch;
using ui::Vec2;
namespace anchors = engine::anchors;

// Whether a change is shown as it happens or is simply there, as after a reconnection.
enum class Motion { instant, animated };

}  // namespace room
