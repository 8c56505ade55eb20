/*
 * Draws a text as a row of sprites, looking up each character's picture in a map. The node's width
 * grows with the row.
 */
#include "ui/NumberImage.h"

#include "base/Text.h"
#include "engine/Sprite.h"

namespace ui {
namespace {

constexpr std::string_view kNamedAsWritten = "0123456789xkmbtKMBT";
constexpr std::pair<char, std::string_view> kSigns[] = {{'+', "plus"},    {'-', "minus"}, {'.', "dot"},  {',', "comma"},
                                                        {'%', "percent"}, {':', "colon"}, {'/', "slash"}};

}  // namespace

// With "#pot_%s.png", '7' gives "#pot_7.png" and '+' gives "#pot_plus.png".
NumberImage::Glyphs NumberImage::glyphSet(std::string_view pattern) {
  Glyphs glyphs;
  for (const char character : kNamedAsWritten) glyphs[character] = base::fill(pattern, std::string(1, character));
  for (const auto& [character, name] : kSigns) glyphs[character] = base::fill(pattern, name);
  return glyphs;
}

NumberImage::NumberImage(std::string_view pattern) : NumberImage(glyphSet(pattern)) {}

NumberImage& NumberImage::setNumber(std::string_view text, float xoffset) {
  removeAllChildren();
  shown_.clear();
  float x = 0;
  for (const char character : text) {
    const auto glyph = glyphs_.find(character);
    if (glyph == glyphs_.end()) continue;
    const auto& sprite = add<Sprite>({.at = {x, 0}, .anchor = anchors::kLeft}, glyph->second);
    // The offset stays out of the width until another glyph follows: two glyphs of 20 with offset
    // -3 end at 20, then 37.
    setSize({x + sprite.width(), sprite.height()});
    x = width() + xoffset;
    shown_ += character;
  }
  // Done last, because the height is that of the last glyph drawn.
  for (const auto& sprite : children()) sprite->setY(height() / 2);
  return *this;
}

}  // namespace ui
