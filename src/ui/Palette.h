#pragma once

#include "engine/Geometry.h"

// The text colours that read well on the night-blue panels.
namespace ui::palette {

inline constexpr engine::Color kMessage{133, 168, 255};
inline constexpr engine::Color kBody = engine::Color::hex(0xe6defa);
inline constexpr engine::Color kMuted = engine::Color::hex(0xa397c9);
inline constexpr engine::Color kGold = engine::Color::hex(0xffd152);

}  // namespace ui::palette
