#pragma once

#include "base/Time.h"
#include "engine/Node.h"
#include "engine/Picture.h"

namespace engine {
class Label;
class NineSlice;
class Sprite;
}  // namespace engine

// The engine's names that every widget uses.
namespace ui {

using engine::Color;
using engine::Label;
using engine::NineSlice;
using engine::Node;
using engine::Picture;
using engine::Rect;
using engine::Ref;
using engine::Size;
using engine::Sprite;
using engine::Touch;
using engine::Vec2;
namespace anchors = engine::anchors;

}  // namespace ui
