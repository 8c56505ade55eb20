#pragma once

#include "app/Const.h"
#include "engine/NineSlice.h"
#include "room/Types.h"

namespace room {

// Fitted cuts a long line short; plain shows it as it was sent.
enum class BubbleLayout { fitted, plain };

// One chat line beside a seat, which removes itself after a few seconds.
class ChatBubbleAnim : public NineSlice {
 public:
  ChatBubbleAnim(Vec2 position, const std::string& text, app::Const::Direction direction, BubbleLayout layout);

  std::string shownText() const override;

 private:
  Label& label_;
};

}  // namespace room
