/*
 * Pushes hand-made SDL events into the queue of an offscreen 800x400 window and checks what poll
 * makes of them. The fixture empties the queue before a test starts. A test then resizes the
 * window or pushes its events, and a single poll returns the resulting input events in order.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/desktop/SdlWindow.h"
#include "support/stage/OffscreenRenderer.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

class AWindow : public testing::Test {
 protected:
  AWindow() {
    support::keepGraphicsDriverLoaded();
    // Creating the window can queue events of its own, which would come ahead of the test's.
    window.poll();
  }

  static void push(SDL_Event event) { SDL_PushEvent(&event); }
  static void button(Uint32 type, int x, int y) {
    push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }
  static void tell(Uint8 what) { push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

  std::vector<Kind> kinds() {
    std::vector<Kind> result;
    for (const InputEvent& event : window.poll()) result.push_back(event.kind);
    return result;
  }

  SdlWindow window{{.size = {800, 400}, .offscreen = true}};
};

TEST_F(AWindow, KeepsItsDesignWidthThroughAResizeAndIgnoresTheBlackBars) {
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 400);
  EXPECT_EQ(window.designWidth(), 1440);

  button(SDL_MOUSEBUTTONDOWN, 100, 50);
  button(SDL_MOUSEBUTTONUP, 100, 50);
  button(SDL_MOUSEBUTTONDOWN, 100, 150);
  const auto events = window.poll();
  ASSERT_EQ(events.size(), 1u);
  // The 2:1 design area, 1440 by 720, now fills rows 100 to 300 at 3.6 units a pixel. So x is 100
  // * 3.6 = 360, and y, counted from the bottom, is (300 - 150) * 3.6 = 540.
  EXPECT_EQ(events[0].x, 360);
  EXPECT_EQ(events[0].y, 540);
}

TEST_F(AWindow, MinimisingDuringAPressCancelsItAndGoesToTheBackground) {
  button(SDL_MOUSEBUTTONDOWN, 100, 150);
  tell(SDL_WINDOWEVENT_FOCUS_LOST);
  tell(SDL_WINDOWEVENT_MINIMIZED);
  button(SDL_MOUSEBUTTONUP, 100, 150);
  tell(SDL_WINDOWEVENT_RESTORED);
  EXPECT_THAT(kinds(), ElementsAre(Kind::Press, Kind::Cancel, Kind::Background, Kind::Foreground));
}

}  // namespace
}  // namespace platform
