#pragma once

#include <functional>
#include <vector>

#include "baker/Basics.h"

// The small language between braces in a catalogue's texts: "{n * 2}", "card_{pad(n, 2)}.png".
namespace baker {

struct Names {
  std::function<Json(const std::string& name)> variable;
  // Asked for the functions that the language does not have itself; may be empty.
  std::function<Json(const std::string& name, const std::vector<Json>& arguments)> function;
};

// A text that is one expression takes that expression's type. "{{" is a brace.
Json interpolate(std::string_view text, const Names& names);

// Whole numbers have no point, texts no quotes.
std::string toText(const Json& value);
double toNumber(const Json& value);
bool isTrue(const Json& value);

}  // namespace baker
