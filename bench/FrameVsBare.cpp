// What the engine adds to a frame of 2,000 moving sprites, against a bare loop that hands SDL the same quads.
// Both are timed up to the end of their submission; the graphics driver's work after it is the same for both.
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "bench/Median.h"
#include "engine/Actions.h"
#include "engine/Canvas.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/stage/TestPorts.h"

namespace {

using namespace engine;
using namespace engine::actions;

constexpr int kSprites = 2000, kWarmUpFrames = 20, kFrames = 300;
constexpr int kSide = 16;
constexpr Vec2 kVelocity{3, 2};
constexpr base::Seconds kJourney = 60s;

// The graphics driver's threads allocate too.
thread_local long allocations = 0;

// Fifty to a row, 22 apart across and 15 down; the division drops the remainder before it is
// scaled. Sprite 1999 is in column 49 of row 39, at (1098, 605).
Vec2 startOf(int sprite) { return {20 + sprite % 50 * 22, 20 + sprite / 50 * 15}; }

class BareLoop {
 public:
  explicit BareLoop(SDL_Renderer* renderer)
      : renderer_(renderer),
        texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2 * kSide, kSide)) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    for (int sprite = 0; sprite < kSprites; ++sprite) {
      places_.push_back(startOf(sprite));
      // Two triangles share the diagonal from corner 0 to corner 2, so sprite 1 adds 4, 5, 6, 4,
      // 6, 7. Only the vertices change later, so this list is built once.
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(4 * sprite + corner);
    }
  }

  void frame() {
    constexpr SDL_Color kPlain{255, 255, 255, 255};
    SDL_RenderClear(renderer_);
    for (int sprite = 0; sprite < kSprites; ++sprite) {
      // The stored place moves on first, and x and y are copies of the result.
      const auto [x, y] = places_[sprite] += kVelocity * support::TestPorts::kFrame.count();
      // Odd sprites take the right half of the texture and even ones the left, so neighbours
      // differ within one texture.
      const float u = sprite % 2 * 0.5f;
      SDL_Vertex* quad = &vertices_[4 * sprite];
      quad[0] = {{x, y}, kPlain, {u, 0}};
      quad[1] = {{x + kSide, y}, kPlain, {u + 0.5f, 0}};
      quad[2] = {{x + kSide, y + kSide}, kPlain, {u + 0.5f, 1}};
      quad[3] = {{x, y + kSide}, kPlain, {u, 1}};
    }
    // One call takes all the quads: 8,000 vertices and 12,000 indices.
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), std::ssize(vertices_), indices_.data(),
                       std::ssize(indices_));
  }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;  // goes with the renderer
  std::vector<Vec2> places_;
  std::vector<SDL_Vertex> vertices_ = std::vector<SDL_Vertex>(4 * kSprites);
  std::vector<int> indices_;
};

void enterBusyScene(support::TestPorts& world) {
  // The two squares lie side by side; the rectangles written out in the sheet below have to follow
  // kSide.
  world.addResource("chips.png", platform::encodePng(platform::Bitmap({2 * kSide, kSide}, 0xffffd152)));
  world.addResource("chips.sheet", R"({"image": "chips.png", "frames": {"a": [0, 0, 16, 16], "b": [16, 0, 16, 16]}})");
  const Sheet sheet("chips.sheet");
  auto scene = std::make_unique<Scene>();
  for (int sprite = 0; sprite < kSprites; ++sprite) {
    // The distance is velocity times duration, 180 by 120 in 60 seconds, which gives these sprites
    // the bare loop's speed.
    scene->add<Sprite>({.at = startOf(sprite)}, sprite % 2 ? "#a" : "#b")
        .run(moveBy(kJourney, kVelocity * kJourney.count()));
  }
  services().director.replaceScene(std::move(scene));
}

double microseconds(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Replaces the allocator of the whole program, so allocations made with new inside libraries count
// too, while direct calls of malloc do not. The deletes below must stay paired with malloc.
void* operator new(std::size_t size) {
  ++allocations;
  return std::malloc(size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

int main() {
  support::TestPorts world;
  Services services(world.setup());
  enterBusyScene(world);
  services.draw();
  SDL_Renderer* sdl = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
  BareLoop bare(sdl);

  // The two take turns, so that a busy machine slows both alike.
  std::vector<double> engineTimes, bareTimes;
  long steadyAllocations = 0;
  // Frames -20 to -1 run in full but are not recorded, which leaves 300 measured ones.
  for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
    const long before = allocations;
    const double engineTime = microseconds([&] {
      world.step();
      services.draw();
    });
    // Read before the bare frame and before the vectors grow, so that neither counts as the
    // engine's.
    const long allocated = allocations - before;
    // Each side presents outside its timed part, so the wait for the display stays out of both
    // figures.
    SDL_RenderPresent(sdl);
    const double bareTime = microseconds([&] { bare.frame(); });
    SDL_RenderPresent(sdl);
    if (frame < 0) continue;
    steadyAllocations += allocated;
    engineTimes.push_back(engineTime);
    bareTimes.push_back(bareTime);
  }

  using bench::median;
  fmt::print("frame_engine {:.0f} us\nframe_bare {:.0f} us\n", median(engineTimes), median(bareTimes));
  fmt::print("frame_vs_bare {:.2f} x\n", median(engineTimes) / median(bareTimes));
  // The allocations are the sum over all measured frames, not a figure per frame.
  fmt::print("frame_draw_calls {} calls\nframe_allocations {} allocations\n", services.canvas().drawCalls(),
             steadyAllocations);
}
