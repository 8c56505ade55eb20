// Preloaded into a program, this ends it as soon as its first frame has been drawn, and says so on standard output.
#include <SDL.h>
#include <unistd.h>

#include <cstdint>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  // Reading a pixel back waits for the drawing, which presenting to an offscreen window does not.
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  const bool drawn = SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel) == 0;
  _exit(drawn && write(STDOUT_FILENO, "!", 1) == 1 ? 0 : 1);
}
