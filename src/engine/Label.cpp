#include "engine/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Canvas.h"
#include "engine/Services.h"
#include "engine/drawing/PictureData.h"
#include "engine/drawing/Rgba.h"
#include "platform/TextShaper.h"

namespace engine {
namespace {

// A text shrinks into its box step by step, down to a share of its size at which it can still be read.
constexpr float kShrinkStep = 0.92f, kSmallestShare = 0.55f;
// Boxes are often as high as the font size, a little less than one line.
constexpr float kBoxTolerance = 0.25f;
// Between these scales a text looks well as it is painted for scale 1; beyond them it is painted for its own.
constexpr float kSmallestAsItIs = 0.5f, kLargestAsItIs = 1.2f, kLargestPainted = 4, kScaleStep = 0.125f;
// A long text gives up resolution before the shaper would cut it off.
constexpr float kMostPixels = 4000;

// In the order of the alignments.
constexpr platform::TextAlign kShaperAligns[] = {platform::TextAlign::Left, platform::TextAlign::Center,
                                                 platform::TextAlign::Right};
constexpr float kSpareBefore[] = {0, 0.5f, 1};

float wrapWidthOf(const LabelStyle& style) { return style.box.width > 0 ? style.box.width : style.wrapWidth; }

platform::TextLayout layoutOf(std::string_view text, const LabelStyle& style, float fontSize) {
  return {text, fontSize, style.bold, wrapWidthOf(style), kShaperAligns[static_cast<int>(style.align)], style.font};
}

platform::TextPaint paintOf(const LabelStyle& style) {
  platform::TextPaint paint{.color = toRgba(style.color)};
  if (style.outline) {
    paint.outlineColor = toRgba(style.outline->color);
    paint.outlineWidth = style.outline->width;
  }
  if (style.shadow) {
    paint.shadowColor = toRgba(style.shadow->color);
    paint.shadowX = style.shadow->offset.x;
    paint.shadowY = -style.shadow->offset.y;
  }
  return paint;
}

float paintingScale(float scale) {
  if (scale >= kSmallestAsItIs && scale <= kLargestAsItIs) return 1;
  return std::clamp(std::round(scale / kScaleStep) * kScaleStep, kScaleStep, kLargestPainted);
}

bool onlyMoves(const Affine& m) { return m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0; }

}  // namespace

Label::Label(std::string text, const LabelStyle& style) : text_(std::move(text)), style_(style) {
  setAnchor(anchors::kCenter);
  measure();
}

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  measure();
}

void Label::setStyle(const LabelStyle& style) {
  if (std::exchange(style_, style) != style) measure();
}

void Label::setTextColor(Color color) {
  if (std::exchange(style_.color, color) != color) paintedScale_ = 0;
}

void Label::setFontSize(float size) {
  if (std::exchange(style_.size, size) != size) measure();
}

void Label::measure() {
  const auto measureAt = [this](float fontSize) {
    fontSize_ = fontSize;
    return services().ports.text.measure(layoutOf(text_, style_, fontSize));
  };
  const auto overflows = [this](const platform::TextExtent& extent) {
    return style_.box.height > 0 && extent.lines > 1 && extent.height > style_.box.height + fontSize_ * kBoxTolerance;
  };
  platform::TextExtent extent = measureAt(style_.size);
  while (overflows(extent) && fontSize_ * kShrinkStep > style_.size * kSmallestShare)
    extent = measureAt(fontSize_ * kShrinkStep);

  squeeze_ = style_.maxWidth > 0 && extent.width > style_.maxWidth ? style_.maxWidth / extent.width : 1;
  textSize_ = {squeeze_ < 1 ? style_.maxWidth : extent.width, extent.height * squeeze_};
  lineCount_ = extent.lines;
  paintedScale_ = 0;
  const float wrapWidth = wrapWidthOf(style_);
  setSize({wrapWidth > 0 ? wrapWidth : textSize_.width, style_.box.height > 0 ? style_.box.height : textSize_.height});
}

Vec2 Label::textTopLeft() const {
  return {(width() - textSize_.width) * kSpareBefore[static_cast<int>(style_.align)],
          height() - (height() - textSize_.height) * kSpareBefore[static_cast<int>(style_.verticalAlign)]};
}

// While its scale is changing, a label keeps the picture that it has.
void Label::keepSharp(float windowScale, const Affine& toWorld) {
  const float scale = std::max(Vec2{toWorld.a, toWorld.b}.length(), Vec2{toWorld.c, toWorld.d}.length());
  const bool atRest = std::exchange(drawnScale_, scale) == scale;
  if (!atRest && paintedScale_ != 0) return;
  const float wanted = windowScale * paintingScale(atRest ? scale : std::max(scale, 1.0f));
  const float affordable = std::max(1.0f, kMostPixels / std::max({textSize_.width, textSize_.height, 1.0f}));
  if (const float density = std::min(wanted, affordable); density != paintedScale_) paint(density);
}

void Label::paint(float pixelsPerUnit) {
  auto [bitmap, left, top] =
      services().ports.text.paint(layoutOf(text_, style_, fontSize_), paintOf(style_), pixelsPerUnit * squeeze_);
  paintedScale_ = pixelsPerUnit;
  paintedBox_ = {Vec2{left, -top - bitmap.height} * (1 / pixelsPerUnit),
                 {bitmap.width / pixelsPerUnit, bitmap.height / pixelsPerUnit}};
  // The pixels are asked for once, to be uploaded, so they need not be kept.
  auto handOver = [pixels = std::move(bitmap)]() mutable { return std::move(pixels); };
  painted_ = Picture(std::make_shared<PictureData>("", paintedBox_.size, std::move(handOver)));
}

void Label::draw(Canvas& canvas, const DrawState& state) {
  if (text_.empty()) return;
  DrawState placed = state;
  const Vec2 corner = textTopLeft();
  placed.transform = state.transform * Affine{.tx = corner.x, .ty = corner.y};
  if (!canvas.shows(placed.transform.apply(Rect{{0, -textSize_.height}, textSize_}))) return;
  keepSharp(canvas.pixelsPerUnit(), placed.transform);
  if (onlyMoves(placed.transform)) {
    const Vec2 onPixel = canvas.snapped(placed.transform.apply(Vec2{}));
    placed.transform = {.tx = onPixel.x, .ty = onPixel.y};
  }
  canvas.draw(painted_, paintedBox_, placed);
}

}  // namespace engine
