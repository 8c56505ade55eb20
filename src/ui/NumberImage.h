#pragma once

#include <map>

#include "ui/Types.h"

namespace ui {

// A number drawn with one picture for each character, anchored at the middle of its left end.
class NumberImage : public Node {
 public:
  using Glyphs = std::map<char, std::string>;

  explicit NumberImage(Glyphs glyphs) : glyphs_(std::move(glyphs)) { setAnchor(anchors::kLeft); }
  // A whole glyph set, by a picture name with %s where the glyph's name goes: "#pot_%s.png".
  explicit NumberImage(std::string_view pattern);
  // The same set as a table, for a caller that adds words to it.
  static Glyphs glyphSet(std::string_view pattern);

  // Characters without a picture are skipped. The offset is added between glyphs.
  NumberImage& setNumber(std::string_view text, float xoffset = 0);
  NumberImage& setNumber(std::int64_t number, float xoffset = 0) { return setNumber(std::to_string(number), xoffset); }
  std::string shownText() const override { return shown_; }

 private:
  Glyphs glyphs_;
  std::string shown_;
};

}  // namespace ui
