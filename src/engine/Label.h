#pragma once

#include <optional>
#include <string>

#include "engine/Node.h"
#include "engine/Picture.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextShadow {
  Color color{0, 0, 0, 160};
  Vec2 offset{1, -2};
  bool operator==(const TextShadow&) const = default;
};

struct TextOutline {
  Color color = kBlack;
  float width = 2;
  bool operator==(const TextOutline&) const = default;
};

struct LabelStyle {
  float size = 24;
  Color color = kWhite;
  bool bold = false;
  // Lines wrap at this width, and the node is this wide.
  float wrapWidth = 0;
  // Lines wrap at the box's width and the node takes the box's size; a height of 0 follows the text. A text that is
  // too tall shrinks to fit.
  Size box{};
  Align align = Align::Left;
  VerticalAlign verticalAlign = VerticalAlign::Center;
  // A wider text shrinks to this width.
  float maxWidth = 0;
  std::optional<TextShadow> shadow;
  std::optional<TextOutline> outline;
  // A family to try before the usual ones. The name must outlive the label.
  std::string_view font;

  bool operator==(const LabelStyle&) const = default;
};

// Text in any script, anchored at its centre; any bytes are safe. It is measured at once, so size() is always right,
// and painted when it is first drawn, at the resolution at which it is seen. A line is 1.2 times the font size high.
class Label : public Node {
 public:
  explicit Label(std::string text = {}, const LabelStyle& style = {});

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const LabelStyle& style() const { return style_; }
  void setStyle(const LabelStyle& style);
  void setTextColor(Color color);
  void setFontSize(float size);

  // Of the text itself, which may be smaller than a wrapping label.
  Size textSize() const { return textSize_; }
  int lineCount() const { return lineCount_; }
  std::string shownText() const override { return text_; }

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  void measure();
  void keepSharp(float windowScale, const Affine& toWorld);
  void paint(float pixelsPerUnit);
  Vec2 textTopLeft() const;

  std::string text_;
  LabelStyle style_;
  float fontSize_ = 0;  // after shrinking into the box
  float squeeze_ = 1;   // to the greatest width
  Size textSize_;
  int lineCount_ = 0;

  Picture painted_;
  Rect paintedBox_;         // from the text's top left corner
  float paintedScale_ = 0;  // 0 when the picture is out of date
  float drawnScale_ = 0;    // its scale in the world when it was last drawn
};

}  // namespace engine
