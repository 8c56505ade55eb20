/*
 * Converts an engine colour into the platform's, channel for channel.
 */
#pragma once

#include "engine/Geometry.h"
#include "platform/Bitmap.h"

namespace engine {

constexpr platform::Rgba toRgba(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace engine
