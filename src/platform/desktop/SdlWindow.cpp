/*
 * Opens an SDL window and turns its events into input in design units, whose y grows upwards. poll
 * drains SDL's queue through translate, which hands keys and window events to helpers and drops
 * what the app has no use for. pressed_ ties a press to its moves and its release, so that a drag
 * is reported whole or not at all. A window on show draws through quiet_, which wraps renderer_;
 * one in memory uses renderer_ directly.
 */
#include "platform/desktop/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/desktop/SdlRenderer.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

constexpr PixelSize kSmallestWindow{320, 180};
constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
};

[[noreturn]] void failToOpen() { throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError()); }

std::string clipboardText() {
  // SDL hands over memory that must go back through SDL_free; the returned string is built before
  // that happens.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

bool isPaste(const SDL_Keysym& key) {
  // By position too, since a Thai layout has no key that gives "v".
  if (key.mod & KMOD_CTRL) return key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V;
  return (key.mod & KMOD_SHIFT) && key.sym == SDLK_INSERT;
}

std::optional<InputEvent> translateKey(const SDL_KeyboardEvent& event) {
  // Holding Esc goes back once: its repeats find no entry in the table below and give nothing.
  if (event.keysym.sym == SDLK_ESCAPE && !event.repeat) return InputEvent{Kind::Back};
  if (isPaste(event.keysym)) return InputEvent{.kind = Kind::Text, .text = clipboardText()};
  for (const auto& [code, key] : kEditKeys) {
    if (code == event.keysym.sym) return InputEvent{.kind = Kind::Key, .key = key};
  }
  // Ordinary characters end here, since they arrive as SDL_TEXTINPUT with the layout already
  // applied.
  return std::nullopt;
}

}  // namespace

SdlWindow::VideoSystem::VideoSystem(bool offscreen) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (offscreen) {
    // The override also beats a driver named in the environment, which a plain hint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would take SIGINT and SIGTERM for a tap on the close button, which a window in memory does not have; they
    // end the program instead, as they would without SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failToOpen();
  // Left to itself, SDL falls back to a window that nobody can see.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    // A constructor that throws gets no destructor call, so the subsystem is closed by hand. The
    // message is set after that, so that closing cannot replace it before failToOpen reads it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("there is no display");
    failToOpen();
  }
}

SdlWindow::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// The members' order matters: video_ comes first and so outlives the window, which outlives its
// renderer. The design's width is fixed here from the first shape, for example 720 * 1600 / 900 =
// 1280, and later resizing changes the bars instead.
SdlWindow::SdlWindow(const WindowOptions& options)
    : video_(options.offscreen),
      designWidth_(std::round(options.designHeight * options.size.width / options.size.height)),
      designHeight_(options.designHeight),
      window_(
          SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
                           options.size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
          SDL_DestroyWindow) {
  if (!window_) failToOpen();
  if (!options.offscreen) SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);
  renderer_ = std::make_unique<SdlRenderer>(window_.get(), designWidth_ / designHeight_, !options.offscreen);
  if (!options.offscreen) quiet_ = std::make_unique<QuietRenderer>(*renderer_);
  // SDL may start with text input switched on; here it stays off until setTyping asks for it.
  SDL_StopTextInput();
}

SdlWindow::~SdlWindow() = default;

std::vector<InputEvent> SdlWindow::poll() {
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = translate(event)) events.push_back(std::move(*translated));
  }
  return events;
}

void SdlWindow::setTyping(bool typing) {
  // Asking for the state that already holds does nothing, so repeated calls do not restart an
  // input in progress.
  if (typing == static_cast<bool>(SDL_IsTextInputActive())) return;
  typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::optional<InputEvent> SdlWindow::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      InputEvent press = pointerEvent(Kind::Press, event.button.x, event.button.y);
      // Nodes wait beyond the screen's edge, where the black bars are.
      pressed_ = press.x >= 0 && press.x <= designWidth_ && press.y >= 0 && press.y <= designHeight_;
      // A press on the bars is dropped, and with pressed_ false so are the moves and the release
      // that follow it.
      if (pressed_) return press;
      break;
    }
    case SDL_MOUSEMOTION:
      if (pressed_) return pointerEvent(Kind::Move, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      // The flag is cleared as it is read, so one press gives at most one release. That may lie
      // beyond the design's edges, because a drag can end on the bars.
      if (event.button.button != SDL_BUTTON_LEFT || !std::exchange(pressed_, false)) break;
      return pointerEvent(Kind::Release, event.button.x, event.button.y);
    case SDL_MOUSEWHEEL: {
      InputEvent wheel = pointerEvent(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
      wheel.wheel = event.wheel.preciseY;
      return wheel;
    }
    case SDL_KEYDOWN:
      return translateKey(event.key);
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      return translateWindowEvent(event.window.event);
    case SDL_QUIT:
      return InputEvent{Kind::Quit};
  }
  return std::nullopt;
}

std::optional<InputEvent> SdlWindow::translateWindowEvent(int what) {
  // What the window showed may be gone.
  constexpr int kLosses[] = {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED,
                             SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED};
  // Comes before the returns below, since restoring and maximising call for a redraw as well as
  // for Foreground.
  if (quiet_ && std::ranges::count(kLosses, what) > 0) quiet_->redraw();
  if (what == SDL_WINDOWEVENT_MINIMIZED) return InputEvent{Kind::Background};
  // A window that was maximised before it was minimised comes back maximised.
  if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED) return InputEvent{Kind::Foreground};
  // The button may be let go while another window has the focus, so a press under way is cancelled
  // rather than left open.
  if (what == SDL_WINDOWEVENT_FOCUS_LOST && std::exchange(pressed_, false)) return InputEvent{Kind::Cancel};
  return std::nullopt;
}

// Mouse positions come in window units, which on a high-density display are not pixels, so the
// frame is worked out again from the window's size. With a 1280x720 design in a 1280x1024 window
// the frame starts at y = 152: a mouse at 152 gives 720, the top, and one at 872 gives 0.
InputEvent SdlWindow::pointerEvent(Kind kind, int x, int y) const {
  PixelSize window;
  SDL_GetWindowSize(window_.get(), &window.width, &window.height);
  const PixelRect frame = letterBox(window, designWidth_ / designHeight_);
  return {kind, (x - frame.x) * designWidth_ / frame.width,
          designHeight_ - (y - frame.y) * designHeight_ / frame.height};
}

}  // namespace platform
