#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Bitmap.h"
#include "platform/QuietRenderer.h"
#include "platform/Window.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

struct WindowOptions {
  std::string title = "Parlor";
  PixelSize size{1280, 720};
  float designHeight = 720;
  // Draws into memory and needs no display.
  bool offscreen = false;
};

// A resizable desktop window that stands in for a phone's screen: the mouse is the finger, Esc is the back key, and
// minimising sends the app to the background.
class SdlWindow final : public Window {
 public:
  // Throws std::runtime_error when there is no display or no way to draw.
  explicit SdlWindow(const WindowOptions& options);
  ~SdlWindow() override;

  float designWidth() const override { return designWidth_; }
  // A window on show draws only frames that differ from the one it shows.
  Renderer& renderer() override { return quiet_ ? static_cast<Renderer&>(*quiet_) : *renderer_; }
  std::vector<InputEvent> poll() override;
  void setTyping(bool typing) override;

 private:
  struct VideoSystem {
    explicit VideoSystem(bool offscreen);
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem();
  };

  std::optional<InputEvent> translate(const SDL_Event& event);
  std::optional<InputEvent> translateWindowEvent(int what);
  InputEvent pointerEvent(InputEvent::Kind kind, int x, int y) const;

  VideoSystem video_;
  float designWidth_, designHeight_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<QuietRenderer> quiet_;
  bool pressed_ = false;
};

}  // namespace platform
