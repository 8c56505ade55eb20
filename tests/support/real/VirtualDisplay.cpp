/*
 * Runs Xvfb as a child process and talks to it in two ways: pictures are read over an Xlib
 * connection that is kept open, while mouse actions each start xdotool and wait for it to end. The
 * constructor first has to learn the display's number from the server's output, as the connection,
 * the error texts and the environment for other programs are built from that name.
 */
#include "support/real/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

#include "base/Text.h"

namespace support {
namespace {

constexpr std::uint32_t kOpaque = 0xff000000;

}  // namespace

struct VirtualDisplay::Connection {
  ~Connection() {
    // Null if opening failed: the constructor then throws, and the member already built is still
    // destroyed.
    if (display) XCloseDisplay(display);
  }

  Display* display;
};

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
               base::fill("%dx%dx24", kSize.width, kSize.height)}) {
  // The newline shows that the number is complete. An output of "99\n" becomes ":99\n", and
  // pop_back leaves ":99".
  server_.await("its display's number", [this] { return server_.output().ends_with('\n'); });
  name_ = ":" + server_.output();
  name_.pop_back();
  connection_ = std::make_unique<Connection>(XOpenDisplay(name_.c_str()));
  if (!connection_->display) throw std::runtime_error("cannot open the display " + name_);
}

// Defined here because unique_ptr needs the complete Connection to delete it. Members go in
// reverse order, so the connection closes before the server is ended.
VirtualDisplay::~VirtualDisplay() = default;

Process::Words VirtualDisplay::environment() const {
  return {"DISPLAY=" + name_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "DBUS_SESSION_BUS_ADDRESS=disabled:"};
}

platform::Bitmap VirtualDisplay::read(const platform::PixelRect& area) const {
  Display* display = connection_->display;
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
  if (!image) throw std::runtime_error("cannot read the display " + name_);
  platform::Bitmap bitmap({area.width, area.height});
  for (int y = 0; y < area.height; ++y) {
    // A 24-bit pixel carries no alpha, so the top byte is filled in: 0x00102030 becomes
    // 0xff102030.
    for (int x = 0; x < area.width; ++x) bitmap.at(x, y) = XGetPixel(image, x, y) | kOpaque;
  }
  XDestroyImage(image);
  return bitmap;
}

void VirtualDisplay::click(int x, int y) const {
  // "click" would sleep afterwards, and the client be done with the tap before anyone looks.
  Process mouse({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "mousedown", "1", "mouseup", "1"},
                environment());
  if (mouse.wait() != 0) throw std::runtime_error("cannot click: " + mouse.errors());
}

void VirtualDisplay::drag(int fromX, int fromY, int toX, int toY) const {
  Process mouse({"xdotool", "mousemove", std::to_string(fromX), std::to_string(fromY), "mousedown", "1", "mousemove",
                 std::to_string(toX), std::to_string(toY), "mouseup", "1"},
                environment());
  if (mouse.wait() != 0) throw std::runtime_error("cannot drag: " + mouse.errors());
}

}  // namespace support
