/*
 * Shows one chat message in a bubble beside a seat for five seconds. The text is cut first, the
 * label made from it sets the bubble's width, and the width then decides the centre, so the
 * constructor's steps must keep their order.
 */
#include "room/anim/ChatBubbleAnim.h"

#include <algorithm>

#include "app/Services.h"
#include "app/bridge/NativeBridge.h"

#include "base/Utf8.h"
#include "engine/Actions.h"
#include "engine/Label.h"

namespace room {
namespace {

using namespace engine::actions;
using app::Const;

constexpr std::string_view kLeftBubble = "image/diceyxxroom/chat_bubble_left.png";
constexpr std::string_view kRightBubble = "image/diceyxxroom/chat_bubble_right.png";
constexpr float kHeight = 54, kMargin = 25;
constexpr float kPointOffset = 8, kLeftEdge = 52, kRightEdge = 102, kPlainRise = 5.5f;
constexpr int kFittedSize = 24, kFittedWidth = 300, kPlainSize = 22;
// A peer chooses the text, so even the plain layout has a limit.
constexpr std::size_t kMostCharacters = 100;
constexpr float kWidestText = 700;
constexpr Color kInk{27, 27, 38};
constexpr base::Seconds kStay = 5s;

// Both layouts get one line of limited length; the fitted one is then also cut by the platform to
// a fixed width.
std::string lineOf(const std::string& text, BubbleLayout layout) {
  std::string line = base::utf8::oneLine(text, kMostCharacters);
  return layout == BubbleLayout::plain ? line : qv().native.getFixedWidthText("", kFittedSize, line, kFittedWidth);
}

engine::LabelStyle styleOf(BubbleLayout layout) {
  const int size = layout == BubbleLayout::plain ? kPlainSize : kFittedSize;
  return {.size = static_cast<float>(size), .color = kInk, .maxWidth = kWidestText};
}

// The bubble's near edge stays put and long text grows away from it. For a fitted 200 by 54 box on
// the left at {100, 300}, the point is {108, 308} and the centre {260, 335}, so the left edge is
// at 160 whatever the width. DIRECTION_TOP_RIGHT centres the box on the point itself.
Vec2 centreOf(Size box, Vec2 position, Const::Direction direction, BubbleLayout layout) {
  const Vec2 point = position + Vec2{direction == Const::DIRECTION_LEFT ? kPointOffset : -kPointOffset, kPointOffset};
  if (direction == Const::DIRECTION_TOP_RIGHT) return point;
  const float x = direction == Const::DIRECTION_LEFT ? kLeftEdge + box.width / 2 : kRightEdge - box.width / 2;
  return point + Vec2{x, box.height / 2 + (layout == BubbleLayout::plain ? kPlainRise : 0)};
}

}  // namespace

ChatBubbleAnim::ChatBubbleAnim(Vec2 position, const std::string& text, Const::Direction direction, BubbleLayout layout)
    : NineSlice(direction == Const::DIRECTION_LEFT ? kLeftBubble : kRightBubble),
      label_(add<Label>({}, lineOf(text, layout), styleOf(layout))) {
  // Text 150 wide gives a bubble of 200. The size must be set before centreOf reads it.
  setSize({label_.width() + 2 * kMargin, kHeight});
  setPosition(centreOf(size(), position, direction, layout));
  label_.setPosition(center() + Vec2{0, layout == BubbleLayout::plain ? 1 : 0});
  run(sequence(delay(kStay), removeSelf()));
}

std::string ChatBubbleAnim::shownText() const { return label_.text(); }

}  // namespace room
