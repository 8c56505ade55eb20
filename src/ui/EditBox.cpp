/*
 * Edits text in a clipped field, drawing it as one label for each line on a sheet that slides
 * under the clip. Keys and taps change typed_, which holds the text and the caret; redraw() then
 * derives lines_, the labels and the caret's place from it. Focus belongs to the director, and the
 * caret shows only while this node has it. Positions are byte offsets into the real text, even
 * where bullets are drawn instead.
 */
#include "ui/EditBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Utf8.h"
#include "engine/Actions.h"
#include "engine/ClipRect.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "platform/Input.h"
#include "ui/text/TextWidth.h"

namespace ui {
namespace {

using namespace engine::actions;
using platform::EditKey;

// Between the field's edges and the text.
constexpr Vec2 kPadding{4, 4};
constexpr float kLineSpacing = 8;
constexpr float kCaretWidth = 2;
constexpr base::Seconds kBlink = 0.5s;
constexpr std::string_view kHiddenCharacter = "\u2022";

float lineHeight(const EditBoxOptions& options) { return options.fontSize + kLineSpacing; }

Size fieldSize(const EditBoxOptions& options) {
  if (options.mode == InputMode::MultiLine) return options.size;
  return {options.size.width, lineHeight(options) + 2 * kPadding.y};
}

TypedText::Accepts acceptedBy(InputMode mode) {
  if (mode == InputMode::Digits) return TypedText::Accepts::digits;
  return mode == InputMode::MultiLine ? TypedText::Accepts::lines : TypedText::Accepts::line;
}

}  // namespace

// labels_, placeHolder_ and caret_ are built inside sheet_, so sheet_ has to stay declared before
// them.
EditBox::EditBox(const Options& options)
    : Node(fieldSize(options)),
      options_(options),
      typed_(acceptedBy(options.mode), options.maxLength),
      sheet_(add<engine::ClipRect>({}, size()).add({.at = {kPadding.x, height() - kPadding.y}})),
      labels_(sheet_.add()),
      placeHolder_(sheet_.add<Label>({}, options.placeHolder)),
      caret_(sheet_.add<engine::ColorLayer>({.anchor = anchors::kLeft}, options.fontColor,
                                            Size{kCaretWidth, options.fontSize + kLineSpacing / 2})) {
  setAnchor(anchors::kLeft);
  if (options.image) add<Sprite>({.at = Vec2{0, height() / 2} + options.imageOffset, .z = -1}, options.image);

  engine::LabelStyle style{.size = options.fontSize, .color = options.holderColor};
  (multiLine() ? style.wrapWidth : style.maxWidth) = width() - 2 * kPadding.x;
  placeHolder_.setStyle(style);
  placeHolder_.setAnchor(multiLine() ? anchors::kTopLeft : anchors::kLeft);
  // A wrapped hint hangs from the top of the sheet; a single line is centred on the first row, at
  // -16 for font size 24.
  placeHolder_.setY(multiLine() ? 0 : -lineHeight(options) / 2);

  setTouchHandler([this](const Touch& touch) { return touched(touch); });
  // Fills lines_ for the first time; caretRow() and positionAt() rely on there being at least one
  // line.
  redraw();
}

EditBox& EditBox::setText(std::string_view text) {
  typed_.assign(text);
  redraw();
  return *this;
}

bool EditBox::isEditing() const { return engine::services().director.focus() == this; }

bool EditBox::touched(const Touch& touch) {
  if (touch.phase != Touch::Phase::Ended || !contains(touch.point)) return true;
  // Looked up before the editing begins, since placeCaret() may slide the sheet from under the
  // tapped point.
  typed_.moveTo(positionAt(touch.point));
  beginEditing();
  return true;
}

void EditBox::beginEditing() {
  // Focus comes first, because placeCaret() asks isEditing() whether to show the caret.
  engine::services().director.setFocus(this);
  placeCaret();
}

// The callback follows every event, even one that leaves the text as it was, such as Backspace in
// an empty field.
void EditBox::onTyped(const platform::InputEvent& event) {
  type(event);
  // A copy, since the callback may set the text.
  if (options_.onTyped) options_.onTyped(std::string(getText()));
}

void EditBox::type(const platform::InputEvent& event) {
  if (event.kind == platform::InputEvent::Kind::Text) {
    typed_.insert(event.text);
    return redraw();
  }
  switch (event.key) {
    case EditKey::Backspace:
      typed_.eraseBefore();
      break;
    case EditKey::Delete:
      typed_.eraseAfter();
      break;
    case EditKey::Left:
      typed_.moveTo(typed_.previous(typed_.caret()));
      break;
    case EditKey::Right:
      typed_.moveTo(typed_.next(typed_.caret()));
      break;
    case EditKey::Home:
      typed_.moveTo(lines_[caretRow()].start);
      break;
    case EditKey::End:
      typed_.moveTo(lines_[caretRow()].end);
      break;
    case EditKey::Enter:
      // The text has not changed, so there is nothing to redraw.
      if (!multiLine()) return engine::services().director.setFocus(nullptr);
      typed_.insert("\n");
      break;
  }
  redraw();
}

void EditBox::onFocusLost() {
  placeCaret();
  // A copy, since the callback may set the text.
  if (options_.callback) options_.callback(std::string(getText()));
}

// A password gives one bullet for each character, not each byte: "añ" is three bytes but two
// bullets. widthOf() measures this same string, so caret and taps fit what is drawn.
std::string EditBox::shown(std::size_t start, std::size_t end) const {
  std::string text = getText().substr(start, end - start);
  if (options_.mode != InputMode::Password) return text;
  std::string hidden;
  for (auto count = base::utf8::length(text); count > 0; --count) hidden += kHiddenCharacter;
  return hidden;
}

float EditBox::widthOf(std::size_t start, std::size_t end) const {
  return textWidth(shown(start, end), options_.fontSize);
}

// Up to a line feed, or as much as fits, broken after a blank where there is one.
EditBox::Line EditBox::lineFrom(std::size_t start) const {
  const std::string& text = getText();
  if (!multiLine()) return {start, text.size()};
  std::size_t end = start, afterBlank = start;
  for (; end < text.size() && text[end] != '\n'; end = typed_.next(end)) {
    // A blank is never measured, so it may hang over the right edge instead of opening the next
    // line.
    if (text[end] == ' ') {
      afterBlank = end + 1;
    } else if (end > start && widthOf(start, typed_.next(end)) > width() - 2 * kPadding.x) {
      // If the d of "ab cd" does not fit, the line is {0, 3} and "cd" moves down; a word without a
      // blank before it is cut at the character. A line takes at least one character however
      // narrow the field is, or the loop in redraw() would never end.
      return {start, afterBlank > start ? afterBlank : end};
    }
  }
  return {start, end};
}

// Finds the last line that starts at or before the caret. With starts 0, 6 and 12, a caret at 6 is
// in row 1, so at a wrap it belongs to the later line.
std::size_t EditBox::caretRow() const {
  return std::ranges::upper_bound(lines_, typed_.caret(), {}, &Line::start) - lines_.begin() - 1;
}

std::size_t EditBox::positionAt(Vec2 world) const {
  const Vec2 point = sheet_.toLocal(world);
  // Rows run downwards from y 0: at a line height of 32, y -40 gives 1.25, hence row 1. Points
  // above or below the text take the nearest row.
  const float row = std::clamp(-point.y / lineHeight(options_), 0.f, static_cast<float>(lines_.size() - 1));
  const Line line = lines_[static_cast<std::size_t>(row)];
  std::size_t position = line.start;
  for (float x = 0; position < line.end; position = typed_.next(position)) {
    const float nextX = widthOf(line.start, typed_.next(position));
    // The nearer side of a character wins: for one that spans 10 to 20, a tap at 14 puts the caret
    // before it and one at 16 after it.
    if (point.x < (std::exchange(x, nextX) + nextX) / 2) break;
  }
  return position;
}

// Has to follow every change of the text, as lines_ and the labels are not updated elsewhere.
void EditBox::redraw() {
  const std::string& text = getText();
  lines_ = {lineFrom(0)};
  while (lines_.back().end < text.size()) {
    const std::size_t end = lines_.back().end;
    // The line feed itself belongs to no line: "a\n" gives {0, 1} and an empty {2, 2}, where the
    // caret can stand. After a wrap the next line starts right where the last one ended.
    lines_.push_back(lineFrom(text[end] == '\n' ? end + 1 : end));
  }

  labels_.removeAllChildren();
  float y = -lineHeight(options_) / 2;
  for (const Line& line : lines_) {
    labels_.add<Label>({.at = {0, y}, .anchor = anchors::kLeft}, shown(line.start, line.end),
                       engine::LabelStyle{.size = options_.fontSize, .color = options_.fontColor});
    y -= lineHeight(options_);
  }
  placeHolder_.setVisible(text.empty());
  placeCaret();
}

void EditBox::placeCaret() {
  const Vec2 home{kPadding.x, height() - kPadding.y};
  // The old blink may have been stopped while the caret was hidden, so the visibility is set anew.
  // Each new blink begins with a delay, which keeps the caret steady during typing.
  caret_.stopAllActions();
  caret_.setVisible(isEditing());
  // A long line shows its beginning again once the editing is over.
  if (!isEditing()) return sheet_.setPosition(home);

  const std::size_t row = caretRow();
  const float x = widthOf(lines_[row].start, typed_.caret());
  const float bottom = static_cast<float>(row + 1) * lineHeight(options_);
  caret_.setPosition({x, lineHeight(options_) / 2 - bottom});
  caret_.run(forever(sequence(delay(kBlink), vanish(), delay(kBlink), appear())));

  // The text stays where it is for as long as the caret is in view.
  const Size room{width() - 2 * kPadding.x, height() - 2 * kPadding.y};
  // How far a single line may slide. Text 250 wide in a room of 182 has 68 to spare, and the limit
  // shrinks as text is deleted, so no gap opens at the right.
  const float spare = multiLine() ? 0 : std::max(widthOf(0, getText().size()) - room.width, 0.f);
  // With that text, a caret at 250 shifts the sheet by 68; moved back to 100 it leaves the shift
  // alone, and at 30 it reduces it to 30.
  const float shiftX = std::min(spare, std::max(std::min(home.x - sheet_.x(), x), x - room.width));
  // The same for rows: in a room 92 high, the fourth row of 32 ends at 128 and lifts the sheet by
  // 36.
  const float shiftY = std::max(std::min(sheet_.y() - home.y, bottom - lineHeight(options_)), bottom - room.height);
  sheet_.setPosition(home + Vec2{-shiftX, shiftY});
}

}  // namespace ui
