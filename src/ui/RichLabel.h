#pragma once

#include <vector>

#include "ui/Types.h"

namespace ui {

struct RichLabelOptions {
  // "[color=FF0000]red[/color]" tags, a JSON list of {text, color}, or plain text.
  std::string str = "传入的字符串为nil";
  // For its %s and %d. Put names here rather than into `str`: a value is never read as markup.
  std::vector<std::string> values;
  float fontSize = 14;
  float rowWidth = 280;
  float rowSpace = 2;
  bool narrowRows = false;  // 50 less, for Android's wider glyphs
};

// A short text in several colours, wrapped at any character. Its rows extend right and down from its position.
class RichLabel : public Node {
 public:
  using Options = RichLabelOptions;

  explicit RichLabel(const Options& options);

  // Of the last row.
  float getWidth() const { return pen_.x; }
  float widestRow() const { return widest_; }
  // From the top of the first row to the top of the last.
  float getHeight() const { return -pen_.y; }
  // From the top of the first row to the bottom of the last.
  float fullHeight() const { return -pen_.y + lastRowHeight_; }
  std::string shownText() const override { return text_; }

 private:
  Vec2 pen_;
  float widest_ = 0;
  float lastRowHeight_ = 0;
  std::string text_;
};

}  // namespace ui
