#pragma once

#include <vector>

#include "platform/Input.h"

namespace platform {

class Renderer;

// The app's one window.
class Window {
 public:
  virtual ~Window() = default;

  // The design area's width. It follows from the window's first shape and never changes: a later resize scales the
  // picture and adds black bars.
  virtual float designWidth() const = 0;
  virtual Renderer& renderer() = 0;
  // What has happened since the last call.
  virtual std::vector<InputEvent> poll() = 0;
  // Whether a text field has the focus; only then do keys and the input method make text.
  virtual void setTyping(bool typing) = 0;
};

}  // namespace platform
