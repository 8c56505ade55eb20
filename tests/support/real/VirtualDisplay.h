#pragma once

#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "support/real/Process.h"

namespace support {

// An X server of its own, with a mouse. It has no window manager, so a window of its size fills it.
class VirtualDisplay {
 public:
  static constexpr platform::PixelSize kSize{1280, 720};

  VirtualDisplay();
  ~VirtualDisplay();

  // What makes a program open its window here, and keeps it from the user's own speakers and keyring.
  Process::Words environment() const;

  platform::Bitmap read(const platform::PixelRect& area) const;
  void click(int x, int y) const;
  // Presses at the first point, moves to the second and lets go there.
  void drag(int fromX, int fromY, int toX, int toY) const;

 private:
  struct Connection;

  Process server_;
  std::string name_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace support
