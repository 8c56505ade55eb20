#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace ui {

// A stretch of text in one colour.
struct TextRun {
  std::string text;
  engine::Color color{255, 255, 255};
};

// Reads "[color=FF0000]red[/color]" tags or a JSON list of {text, color}; anything else is one plain run.
// The values take the place of %s and %d after the markup is read, so nothing in them is markup.
std::vector<TextRun> parseRuns(std::string_view markup, std::span<const std::string> values = {});

// RRGGBB; a character that is no hex digit counts as 0.
engine::Color colorFromHex(std::string_view sixDigits);

}  // namespace ui
