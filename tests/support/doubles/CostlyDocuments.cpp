/*
 * Builds one repetitive text of a requested size, either as JSON or in a brace notation, with a
 * Notation supplying the punctuation. Both public functions go through costly(), which picks the
 * repeated item and leaves the filling to listOf() or distinctKeys().
 */
#include "support/doubles/CostlyDocuments.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace support {
namespace {

struct Notation {
  std::string_view open, close, emptyList, keyFormat;
};

constexpr Notation kJson{"[", "]", "[]", "\"{}\":0,"};
constexpr Notation kBraces{"{", "}", "{}", "k{}=0,"};

// Whole units of at least 64 KiB go in first, then single items that still leave room for the
// closing mark. The last comma becomes that mark, so "0" in a size of 6 gives "[0,0]", 5 bytes.
std::string listOf(std::string_view item, std::size_t size, const Notation& notation) {
  std::string unit, text(notation.open);
  while (unit.size() < (64 << 10)) unit.append(item).append(1, ',');
  text.reserve(size);
  while (text.size() + unit.size() < size) text += unit;
  while (text.size() + item.size() + notation.close.size() <= size) text.append(item).append(1, ',');
  text.back() = notation.close.back();
  return text;
}

std::string distinctKeys(std::size_t size, const Notation& notation) {
  std::string text = "{";
  text.reserve(size);
  // The longest entry is 15 bytes, a ten-digit key in JSON, so a margin of 24 keeps the text
  // within size.
  for (int key = 0; text.size() + 24 < size; ++key)
    fmt::format_to(std::back_inserter(text), fmt::runtime(notation.keyFormat), key);
  text.back() = '}';
  return text;
}

std::string costly(std::string_view shape, std::size_t size, const Notation& notation) {
  if (shape == "keys") return distinctKeys(size, notation);
  if (shape == "nests") {
    std::string nest;
    for (int depth = 0; depth < 60; ++depth) nest.insert(0, notation.open).append(notation.close);
    return listOf(nest, size, notation);  // 61 deep
  }
  using Item = std::pair<std::string_view, std::string_view>;
  // The shape must be one of kCostlyShapes, since the result of the search is used unchecked.
  const Item items[] = {{"zeros", "0"}, {"lists", notation.emptyList}, {"objects", "{}"}, {"strings", R"("")"}};
  return listOf(std::ranges::find(items, shape, &Item::first)->second, size, notation);
}

}  // namespace

std::string costlyJson(std::string_view shape, std::size_t size) { return costly(shape, size, kJson); }

std::string costlyBraces(std::string_view shape, std::size_t size) {
  constexpr std::string_view kBefore = "return {stage=", kAfter = "}";
  // The wrapping takes 15 bytes, so a size of 100 leaves 85 for the shape.
  return std::string(kBefore) + costly(shape, size - kBefore.size() - kAfter.size(), kBraces) + std::string(kAfter);
}

}  // namespace support
