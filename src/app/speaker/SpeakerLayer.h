#pragma once

#include <functional>

#include "app/speaker/SpeakerLine.h"
#include "ui/Types.h"

namespace app {

// The loudspeaker's bar, through which a line scrolls twice. A tap on it opens the popup for sending one.
class SpeakerLayer : public ui::Node {
 public:
  SpeakerLayer();

  void addContent(const SpeakerLine& line, std::function<void()> onEnded);
  bool isPlaying() const { return bool(text_); }

 private:
  ui::Node& window_;
  ui::Ref<ui::Node> text_;
};

}  // namespace app
